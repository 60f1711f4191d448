/*
 * Answers each document dialog immediately from public fields, and records most requests so that a
 * caller can check them afterwards. The two controller dialogs return null and leave no record.
 * Transfers and checks have no box, but their completion function is still called with an
 * unlimited timeout, so these calls can block.
 */
#include "ihm/doc/CIhmHeadlessDialogs.h"

#include "platform/Event.h"

bool CIhmHeadlessDialogs::ShowList(const std::string&, const std::string&,
                                   const std::vector<std::string>& items, const std::string&)
{
    listsShown.push_back(items);
    return listAnswer;
}

CDevJ9* CIhmHeadlessDialogs::ChooseController(const CDevCatalogue&)
{
    return nullptr;
}

bool CIhmHeadlessDialogs::RunConfigurationSheet(SIhmProgramSettings& settings,
                                                EConfigurationPage page)
{
    sheetsShown.push_back(page);
    return configurationSheet != nullptr && configurationSheet(settings, page);
}

bool CIhmHeadlessDialogs::AskMacroPassword(int& number)
{
    ++passwordPrompts;
    // The prompt is counted even when no answer is queued, and `number` is then left untouched.
    if (passwordAnswers.empty())
    {
        return false;
    }
    number = passwordAnswers.front();
    passwordAnswers.pop_front();
    return true;
}

CDevJ9* CIhmHeadlessDialogs::RunControllerChange(const CDevCatalogue&, const CDevJ9&)
{
    return nullptr;
}

void CIhmHeadlessDialogs::WaitForTransfer(unsigned textId,
                                          const std::function<bool(int timeoutMs)>& ended)
{
    transfersWaited.push_back(textId);
    // The completion function's answer is ignored, since this dialog has nothing to return.
    ended(Event::kWaitForever);
}

bool CIhmHeadlessDialogs::RunCheckProgress(const std::string& text,
                                           const std::function<bool(int timeoutMs)>& ended)
{
    checksShown.push_back(text);
    // Giving up short-circuits the test, so the completion function is not called at all.
    return !giveUpCheck && ended(Event::kWaitForever);
}

bool CIhmHeadlessDialogs::RunWriteOptions(SIhmWriteOptions& options,
                                          const SIhmWriteOptionsContext& context)
{
    ++writeOptionsShown;
    // An unset function means acceptance here, whereas for the configuration sheet it means
    // cancellation.
    return writeOptions == nullptr || writeOptions(options, context);
}
