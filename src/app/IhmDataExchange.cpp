/*
 * Moves integers between dialog fields and variables, and reports bad input. The direction comes
 * from the exchange: loading formats the value into the field, saving scans the field back. Each
 * field exchange records its control, and the range checks fail the exchange on that recorded
 * control, so a check must directly follow the exchange of its own field.
 */
#include "app/IhmDataExchange.h"

#include "app/CIhmDataExchange.h"
#include "app/CTextFormat.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"

namespace
{

constexpr unsigned kPromptNonZero = 37072;
/// The edit fields were read into a 32-character buffer.
constexpr size_t kFieldTextLimit = 31;

// Falls back to plain decimal when CTextFormat refuses the format, for instance one that asks for
// text, so a number is shown in either case.
std::string FormatNumber(std::string_view format, long value)
{
    std::string text;
    const CFormatArg args[] = {value};
    if (!CTextFormat::Format(format, args, text))
        text = std::to_string(value);
    return text;
}

/// The prompt with its two bounds: "%1" and "%2" where the text has them, else its printf
/// conversions.
std::string FormatRangePrompt(unsigned promptId, const std::string& minimum,
                              const std::string& maximum)
{
    std::string text = IhmLoadString(promptId);
    size_t first = text.find("%1");
    // Without a "%1" the text is taken as a printf format, and IhmFormat loads it again by its id.
    if (first == std::string::npos)
        return IhmFormat(promptId, {minimum, maximum});
    text.replace(first, 2, minimum);
    // The search starts past the inserted minimum, so its characters are not searched. With 1 and
    // 99, "between %1 and %2" becomes "between 1 and %2", then "between 1 and 99".
    size_t second = text.find("%2", first + minimum.size());
    if (second != std::string::npos)
        text.replace(second, 2, maximum);
    return text;
}

} // namespace

bool IhmDdxTextFormat(CIhmDataExchange& exchange, int controlId, std::string_view format,
                      unsigned promptId, int& value)
{
    // Recorded in both directions and before any return, for the range check that follows.
    exchange.SetLastControl(controlId);
    if (!exchange.IsSaving())
    {
        std::string text = FormatNumber(format, value);
        if (text.size() > kFieldTextLimit)
            text.resize(kFieldTextLimit);
        exchange.SetFieldText(controlId, text);
        return true;
    }
    std::string text = exchange.GetFieldText(controlId);
    if (text.size() > kFieldTextLimit)
        text.resize(kFieldTextLimit);
    // Success with value untouched, so a following range check tests the old value.
    if (text.empty())
        return true;
    // The same format drives the scan and the display, so a field is read back in the notation it
    // was written in.
    std::optional<long long> number = IhmScanNumber(text, format);
    if (!number)
    {
        IhmMessageBoxId(promptId, MB_OK | MB_ICONEXCLAMATION);
        exchange.Fail(controlId);
        return false;
    }
    value = static_cast<int>(*number);
    return true;
}

bool IhmDdxInt(CIhmDataExchange& exchange, int controlId, int& value)
{
    return IhmDdxTextFormat(exchange, controlId, "%d", kPromptParseInt, value);
}

bool IhmDdvFailRange(CIhmDataExchange& exchange, long minimum, long maximum,
                     std::string_view format, unsigned promptId)
{
    // The value is not compared here: the caller has already found it out of range.
    if (!exchange.IsSaving())
        return true;
    IhmShowMessage(
        FormatRangePrompt(promptId, FormatNumber(format, minimum), FormatNumber(format, maximum)),
        MB_OK | MB_ICONEXCLAMATION);
    exchange.Fail(exchange.GetLastControl());
    return false;
}

std::string IhmIntRangePrompt(long minimum, long maximum)
{
    return FormatRangePrompt(kPromptIntRange, FormatNumber("%ld", minimum),
                             FormatNumber("%ld", maximum));
}

bool IhmDdvIntRangeNonZero(CIhmDataExchange& exchange, int value, int minimum, int maximum)
{
    if (!exchange.IsSaving())
        return true;
    // The range is tested first, so 0 against 1..10 gets the range prompt; the prompt for zero
    // appears only when the range includes 0, as -5..5 does.
    if (value < minimum || value > maximum)
        return IhmDdvFailRange(exchange, minimum, maximum, "%ld", kPromptIntRange);
    if (value == 0)
    {
        IhmMessageBoxId(kPromptNonZero, MB_OK | MB_ICONEXCLAMATION);
        exchange.Fail(exchange.GetLastControl());
        return false;
    }
    return true;
}
