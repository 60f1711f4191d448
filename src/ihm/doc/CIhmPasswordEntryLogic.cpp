/*
 * Supplies the texts of a password dialog and judges what the user types into it. Check and Value
 * scan the text with the same format and the same bounds, so they must change together: a text
 * that passes Check converts to its number, and any other text converts to 0.
 */
#include "ihm/doc/CIhmPasswordEntryLogic.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"

#include "app/IhmTextUtils.h"

#include <optional>

namespace
{

constexpr unsigned kTextProtected = 38027;
constexpr unsigned kTextWrongPassword = 38226;
constexpr unsigned kTextPrompt = 36088;
/// The suffixes of the second to the fifth attempt.
constexpr unsigned kTextAttemptSuffixes[] = {38023, 38024, 38025, 38026};
/// The controller's answers to the first to the fourth wrong password.
constexpr int kFirstWrongPassword = 34;
constexpr int kLastWrongPassword = 37;
constexpr u32 kMaximum = 9999;

} // namespace

CIhmPasswordEntryLogic::CIhmPasswordEntryLogic(int lastResult, int attemptIndex, u32 value)
    : m_lastResult(lastResult), m_attemptIndex(attemptIndex), m_value(value)
{
}

unsigned CIhmPasswordEntryLogic::GetStateTextId() const
{
    if (m_lastResult == kFirstPrompt)
        return kTextProtected;
    if (m_lastResult >= kFirstWrongPassword && m_lastResult <= kLastWrongPassword)
        return kTextWrongPassword;
    return 0;
}

std::string CIhmPasswordEntryLogic::GetPrompt() const
{
    std::string prompt = IhmLoadString(kTextPrompt);
    // The attempt index counts from 1 and the array from 0: index 2 adds text 38024. An index
    // outside 1 to 4 leaves the prompt bare.
    if (m_attemptIndex >= 1 && m_attemptIndex <= static_cast<int>(std::size(kTextAttemptSuffixes)))
    {
        prompt += ' ';
        prompt += IhmLoadString(kTextAttemptSuffixes[m_attemptIndex - 1]);
    }
    return prompt;
}

std::string CIhmPasswordEntryLogic::GetInitialText() const
{
    return m_value == 0 ? std::string() : std::to_string(m_value);
}

u32 CIhmPasswordEntryLogic::Value(const std::string& text)
{
    const std::optional<long long> value = IhmScanNumber(text, "%u");
    // 0 lies outside the accepted range, so it can stand for no password.
    return value && *value >= 1 && *value <= kMaximum ? static_cast<u32>(*value) : 0;
}

SIhmDialogCheck CIhmPasswordEntryLogic::Check(const std::string& text) const
{
    const std::optional<long long> value = IhmScanNumber(text, "%u");
    if (!value)
        return {kPromptParseInt, IhmLoadString(kPromptParseInt), MB_ICONEXCLAMATION, 0};
    // A scanned 0 or 10000 gets the range message; text that gives no number has already returned
    // above.
    if (*value < 1 || *value > kMaximum)
        return {kPromptIntRange, IhmIntRangePrompt(1, kMaximum), MB_ICONEXCLAMATION, 0};
    return {};
}
