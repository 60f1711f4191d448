#pragma once

// The project document's dialogs as the program's own: the configuration sheet, the macro
// password, the controller change through the new-project wizard, the controller chooser, the
// waits of loader operations and of a macro check, the write options and the list dialog.

#include "ihm/doc/IDocumentDialogs.h"

class QWidget;

class CIhmQtDocumentDialogs : public IDocumentDialogs
{
public:
    /// `parent` (may be null) owns the dialogs.
    explicit CIhmQtDocumentDialogs(QWidget* parent) : m_parent(parent) {}

    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override;
    /// The chooser without Cancel: a project's controller must be chosen.
    CDevJ9* ChooseController(const CDevCatalogue& catalogue) override;
    bool RunConfigurationSheet(SIhmProgramSettings& settings, EConfigurationPage page) override;
    bool AskMacroPassword(int& number) override;
    CDevJ9* RunControllerChange(const CDevCatalogue& catalogue, const CDevJ9& current) override;
    void WaitForTransfer(unsigned textId, const std::function<bool(int timeoutMs)>& ended) override;
    bool RunCheckProgress(const std::string& text,
                          const std::function<bool(int timeoutMs)>& ended) override;
    bool RunWriteOptions(SIhmWriteOptions& options,
                         const SIhmWriteOptionsContext& context) override;

private:
    QWidget* m_parent;
};
