/*
 * Holds the state of the parameter page apart from its widgets: user actions come in as method
 * calls, and the page redraws from the controls kept here. Mode and range go to the working record
 * at once, while an edit stays as text until it is left and is then parsed. Open must run first,
 * since it fills the controls from the record.
 */
#include "blocklibs/00413/C00413PageLogic.h"

#include "blocklibs/00413/C00413Library.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierFormat.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <optional>

namespace
{
constexpr uint32_t kTextZeroDenominator = 10007;
/// "Enter an integer between %1 and %2."
constexpr uint32_t kTextIntegerRange = 61714;
constexpr int kWordMin = -32768;
constexpr int kWordMax = 32767;
// The edits start at the numerator, so the denominator is edit 2 - 1 = 1.
constexpr int kDenominatorEdit = k413Denominator - k413Numerator;

/// The edit's text as a 16-bit integer: optional blanks, a sign and digits only.
std::optional<int> ReadWord(const std::string& text)
{
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+')
        ++i;
    const std::size_t last = text.find_last_not_of(' ');
    // True for a lone sign: "-" leaves i at 1 and last at 0.
    if (i > last)
        return std::nullopt;
    long long value = 0;
    for (; i <= last; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checked at each digit, so a long text cannot overflow. 32768 passes here because -32768
        // is valid; the test after the loop refuses it without a minus sign.
        if (value > -static_cast<long long>(kWordMin))
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < kWordMin || value > kWordMax)
        return std::nullopt;
    return static_cast<int>(value);
}
} // namespace

C00413PageLogic::C00413PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts)
    : m_record(record), m_texts(texts)
{
}

int& C00413PageLogic::Parameter(int index)
{
    return m_record.params[index].value;
}

void C00413PageLogic::Open()
{
    const int range = Parameter(k413Range);
    // An invalid stored range shows as radio 1, but the record keeps it until a range is selected.
    m_controls.range = range >= 1 && range <= static_cast<int>(k413Ranges.size()) ? range : 1;
    for (int i = 0; i < k413EditCount; ++i)
        m_controls.edits[i] = std::to_string(Parameter(k413Numerator + i));
    // Both calls also write the mode, so a stored value other than 1 becomes 0 as the page opens.
    if (Parameter(k413Automatic) == 1)
        SelectAutomatic();
    else
        SelectManual();
}

void C00413PageLogic::ShowPicture()
{
    m_controls.picture = m_controls.automatic ? RangePicture(Parameter(k413Range)) : 0;
}

void C00413PageLogic::SelectManual()
{
    Parameter(k413Automatic) = 0;
    m_controls.automatic = false;
    ShowPicture();
}

void C00413PageLogic::SelectAutomatic()
{
    Parameter(k413Automatic) = 1;
    m_controls.automatic = true;
    ShowPicture();
}

void C00413PageLogic::SelectRange(int range)
{
    if (range < 1 || range > static_cast<int>(k413Ranges.size()))
        return;
    Parameter(k413Range) = range;
    m_controls.range = range;
    ShowPicture();
}

void C00413PageLogic::SetEditText(int edit, const std::string& text)
{
    if (edit >= 0 && edit < k413EditCount)
        m_controls.edits[edit] = text;
}

void C00413PageLogic::LeaveEdit(int edit)
{
    if (edit < 0 || edit >= k413EditCount)
        return;
    const std::optional<int> value = ReadWord(m_controls.edits[edit]);
    // The bad text stays in the edit and the record keeps its old value; Check reports the text
    // later.
    if (!value)
        return;
    int& parameter = Parameter(k413Numerator + edit);
    if (edit == kDenominatorEdit && *value == 0)
    {
        m_controls.edits[edit] = std::to_string(parameter);
        return;
    }
    parameter = *value;
}

std::string C00413PageLogic::Check() const
{
    // Reads the texts, not the record, and in either mode, so an edit hidden by automatic mode can
    // still refuse. The first bad edit decides the message.
    for (int i = 0; i < k413EditCount; ++i)
    {
        const std::optional<int> value = ReadWord(m_controls.edits[i]);
        if (!value)
            return MetierInsert(m_texts.Text(kTextIntegerRange),
                                {std::to_string(kWordMin), std::to_string(kWordMax)});
        if (i == kDenominatorEdit && *value == 0)
            return m_texts.Text(kTextZeroDenominator);
    }
    return std::string();
}
