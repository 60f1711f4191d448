#pragma once

// The project document's dialogs in the running workbench: each request runs the program's
// own dialog modally over the parent window. The controller chooser, the controller change
// through the new-project sheet and the macro check's progress box are not built yet; those
// three answer as the headless dialogs do (no choice, the check waited for to its end).

#include "ihm/doc/IDocumentDialogs.h"

class QWidget;

class CIhmDocumentDialogs : public IDocumentDialogs
{
public:
    /// `parent` (may be null) is the window the dialogs open over.
    explicit CIhmDocumentDialogs(QWidget* parent) : m_parent(parent) {}

    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override;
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
