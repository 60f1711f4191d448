/*
 * Validates a typed password by parsing, range and length in that order, and stores the number
 * only after all three, so a refusal leaves the earlier one in place.
 */
#include "ihm/dialogs/logic/CIhmMacroPasswordModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"

#include <optional>

namespace
{

constexpr unsigned kTextIncomplete = 37237;

SIhmDialogCheck Refuse(unsigned textId, std::string message)
{
    SIhmDialogCheck check;
    check.textId = textId;
    check.message = std::move(message);
    check.icon = MB_ICONEXCLAMATION;
    check.field = 0;
    return check;
}

} // namespace

SIhmDialogCheck CIhmMacroPasswordModel::Check(const std::string& text)
{
    long long number = m_password;
    if (!text.empty())
    {
        const std::optional<long long> typed = IhmScanNumber(text, "%d");
        if (!typed)
            return Refuse(kPromptParseInt, IhmLoadString(kPromptParseInt));
        number = *typed;
    }
    if (number < kMinimum || number > kMaximum)
        return Refuse(kPromptIntRange, IhmIntRangePrompt(kMinimum, kMaximum));
    // The text is measured because leading zeros count: "42" is in range but refused here, "0042"
    // gives 42, and "0000" has already failed the range.
    if (text.size() != kDigits)
        return Refuse(kTextIncomplete, IhmLoadString(kTextIncomplete));
    m_password = static_cast<int>(number);
    return {};
}
