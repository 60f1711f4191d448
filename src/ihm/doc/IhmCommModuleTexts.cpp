/*
 * Composes display strings for the communication module's alarm settings. The message block is
 * built in stages: the variable is marked first, then trailing blanks are cut, and only then is
 * the body split into lines, so line breaks count the marked text.
 */
#include "ihm/doc/IhmCommModuleTexts.h"

#include "app/IhmMessages.h"

#include <algorithm>

namespace
{

constexpr std::size_t kLineLength = 30;
constexpr const char* kIndentedLine = "\n   ";
constexpr const char* kVariableMark = "___";
constexpr unsigned kTextPowerBack = 41562;
constexpr unsigned kTextLinkBroken = 41563;
constexpr unsigned kTextPowerBackOrLinkBroken = 41575;
constexpr unsigned kTextEveryModuleError = 41564;
constexpr u8 kEveryModuleError = 0x04;

} // namespace

std::string IhmPredefinedMessageText(unsigned labelText, const std::string& title,
                                     const std::string& body, int variablePosition)
{
    std::string text = IhmLoadString(labelText) + " :" + kIndentedLine + title;
    std::string shown = body;
    if (variablePosition >= 0 && static_cast<std::size_t>(variablePosition) < shown.size())
    {
        const auto at = static_cast<std::size_t>(variablePosition);
        // Near the end of the body fewer than three characters are replaced, yet the mark stays
        // three long: position 4 in a 5-character body gives 7 characters.
        shown.replace(at, std::min<std::size_t>(3, shown.size() - at), kVariableMark);
    }
    const std::size_t end = shown.find_last_not_of(' ');
    shown.resize(end == std::string::npos ? 0 : end + 1);
    // Cuts at fixed widths, not at words: 65 characters give lines of 30, 30 and 5. An empty or
    // blank body adds no line.
    for (std::size_t at = 0; at < shown.size(); at += kLineLength)
    {
        text += kIndentedLine + shown.substr(at, kLineLength);
    }
    return text;
}

std::string IhmAlarmConditionText(u8 conditions)
{
    switch (conditions)
    {
    case 0:
        return "---";
    case 1:
        return IhmLoadString(kTextPowerBack);
    case 2:
        return IhmLoadString(kTextLinkBroken);
    case 3:
        return IhmLoadString(kTextPowerBackOrLinkBroken);
    default:
        return (conditions & kEveryModuleError) != 0 ? IhmLoadString(kTextEveryModuleError)
                                                     : "???";
    }
}
