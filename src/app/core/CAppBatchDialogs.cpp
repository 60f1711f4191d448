/*
 * Answers the project document's dialogs when there is no user. Requests for a decision go through
 * Refuse, which logs one box ending with the Cancel text; the caller then gets false or a null
 * controller. The password prompt logs an information box instead, and the two waits block in the
 * caller's `ended` callback.
 */
#include "app/core/CAppBatchDialogs.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "platform/Event.h"

namespace
{

constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextPassword = 36035;
/// What the configuration sheet and the controller change are called in the undo list.
constexpr unsigned kTextConfiguration = 39020;
constexpr unsigned kTextControllerChange = 39019;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
    {
        // Empty lines are dropped, so an absent title or question leaves no blank line: "A", ""
        // and "B" give "A\nB".
        if (line.empty())
            continue;
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

bool CAppBatchDialogs::Refuse(std::vector<std::string> lines)
{
    // The answer goes last, after the lines that say what was asked.
    lines.push_back(IhmLoadString(kTextCancel));
    IhmMessageBox(Joined(lines), MB_OKCANCEL | MB_ICONQUESTION);
    return false;
}

bool CAppBatchDialogs::ShowList(const std::string& title, const std::string& text,
                                const std::vector<std::string>& items, const std::string& question)
{
    std::vector<std::string> lines = {title, text};
    lines.insert(lines.end(), items.begin(), items.end());
    lines.push_back(question);
    return Refuse(std::move(lines));
}

CDevJ9* CAppBatchDialogs::ChooseController(const CDevCatalogue&)
{
    // The box before the list (37236) has said what is asked.
    Refuse({});
    return nullptr;
}

bool CAppBatchDialogs::RunConfigurationSheet(SIhmProgramSettings&, EConfigurationPage)
{
    return Refuse({IhmLoadString(kTextConfiguration)});
}

bool CAppBatchDialogs::AskMacroPassword(int&)
{
    IhmMessageBox(IhmLoadString(kTextPassword) + "\n" + IhmLoadString(kTextCancel),
                  MB_OK | MB_ICONINFORMATION);
    return false;
}

CDevJ9* CAppBatchDialogs::RunControllerChange(const CDevCatalogue&, const CDevJ9&)
{
    Refuse({IhmLoadString(kTextControllerChange)});
    return nullptr;
}

void CAppBatchDialogs::WaitForTransfer(unsigned, const std::function<bool(int timeoutMs)>& ended)
{
    // One call with no time limit replaces the polling a progress box would need; its result is
    // not used here.
    ended(Event::kWaitForever);
}

bool CAppBatchDialogs::RunCheckProgress(const std::string&,
                                        const std::function<bool(int timeoutMs)>& ended)
{
    // Here the callback's result is the answer of the check, so it is passed on.
    return ended(Event::kWaitForever);
}

bool CAppBatchDialogs::RunWriteOptions(SIhmWriteOptions&, const SIhmWriteOptionsContext&)
{
    return Refuse({});
}
