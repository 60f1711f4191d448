#pragma once

#include "ihm/doc/IDocumentDialogs.h"

/// The project document's dialogs in a batch compile: nobody is there to answer, so each is
/// answered at once as the batch answers a box (Cancel) and written as a line of the batch
/// log. A dialog that asks for a decision counts as a failure of the file (the log sink marks
/// it); the macro password prompt does not, since locked macros still compile.
class CAppBatchDialogs : public IDocumentDialogs
{
public:
    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override;
    CDevJ9* ChooseController(const CDevCatalogue& catalogue) override;
    bool RunConfigurationSheet(SIhmProgramSettings& settings, EConfigurationPage page) override;
    bool AskMacroPassword(int& number) override;
    CDevJ9* RunControllerChange(const CDevCatalogue& catalogue, const CDevJ9& current) override;
    /// A loader operation is waited for to its end, without a box.
    void WaitForTransfer(unsigned textId, const std::function<bool(int timeoutMs)>& ended) override;
    /// A macro definition's check is waited for to its end, without a box.
    bool RunCheckProgress(const std::string& text,
                          const std::function<bool(int timeoutMs)>& ended) override;
    bool RunWriteOptions(SIhmWriteOptions& options,
                         const SIhmWriteOptionsContext& context) override;

private:
    /// Logs the lines with the answer Cancel as a question; always false.
    static bool Refuse(std::vector<std::string> lines);
};
