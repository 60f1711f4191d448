#pragma once

#include "ihm/doc/IDocumentDialogs.h"

class QWidget;

/// The project document's dialogs as the program's Qt dialogs over the main window: the list
/// dialog, the configuration sheet, the macro password, the wait of a loader operation and the
/// write options. The controller choices belong to the new-project sheet, not reached from
/// here yet: they answer as cancelled, so that nothing is changed without the user.
class CQtDocumentDialogs : public IDocumentDialogs
{
public:
    explicit CQtDocumentDialogs(QWidget* parent) : m_parent(parent) {}

    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override;
    CDevJ9* ChooseController(const CDevCatalogue&) override { return nullptr; }
    bool RunConfigurationSheet(SIhmProgramSettings& settings, EConfigurationPage page) override;
    bool AskMacroPassword(int& number) override;
    CDevJ9* RunControllerChange(const CDevCatalogue&, const CDevJ9&) override { return nullptr; }
    void WaitForTransfer(unsigned textId, const std::function<bool(int timeoutMs)>& ended) override;
    /// The check's wait, to its end.
    bool RunCheckProgress(const std::string& text,
                          const std::function<bool(int timeoutMs)>& ended) override;
    bool RunWriteOptions(SIhmWriteOptions& options,
                         const SIhmWriteOptionsContext& context) override;

private:
    QWidget* m_parent;
};
