#pragma once

// The dialogs of a project document without a display (tests, the batch compile), answered
// at once: a list is accepted, the macro password is not given (the macros stay locked), the
// configuration sheet and the controller choice are cancelled, a loader operation is waited
// for without a box and the write options are accepted as proposed. Tests set other answers.

#include "ihm/doc/IDocumentDialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class CIhmHeadlessDialogs : public IDocumentDialogs
{
public:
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

    /// The answer to the list dialog.
    bool listAnswer = true;
    /// The lists shown, their items.
    std::vector<std::vector<std::string>> listsShown;
    /// The numbers typed at the password prompts, in order; an empty queue cancels.
    std::deque<int> passwordAnswers;
    int passwordPrompts = 0;
    /// Edits the settings as the user would and answers OK (true) or Cancel; null cancels.
    std::function<bool(SIhmProgramSettings&, EConfigurationPage)> configurationSheet;
    std::vector<EConfigurationPage> sheetsShown;
    /// The text numbers of the loader operations waited for.
    std::vector<unsigned> transfersWaited;
    /// The texts of the check progress boxes; a check is given up when `giveUpCheck` is set,
    /// else waited for to its end.
    std::vector<std::string> checksShown;
    bool giveUpCheck = false;
    /// Edits the options as the user would and answers OK (true) or Cancel; null accepts them
    /// as proposed.
    std::function<bool(SIhmWriteOptions&, const SIhmWriteOptionsContext&)> writeOptions;
    int writeOptionsShown = 0;
};
