/*
 * Builds the rows of the values page from a block's outputs, follows the live values in them and
 * writes the result to the values record. A row's tick decides who owns its text: Refresh
 * overwrites unticked rows, while ticked ones keep what was typed. Check judges the texts without
 * changing anything, and Store does not repeat its range test, so Check has to pass before Store.
 */
#include "ihm/params/logic/CIhmValueRows.h"

#include "fct/core/CFctBase.h"
#include "shared/SBlocValeurs.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <charconv>
#include <limits>

std::vector<SIhmValueOutput> CIhmValueRows::ReadBlock(CFctBase& block,
                                                      const std::vector<bool>& shown)
{
    std::vector<SIhmValueOutput> outputs;
    const int count = std::min<int>(block.GetOutputCount(), kBlocMaxOutputs);
    for (int i = 0; i < count; ++i)
    {
        SIhmValueOutput output;
        output.output = i;
        block.GetOutputLabel(i, output.label);
        std::replace(output.label.begin(), output.label.end(), '_', ' ');
        output.dataType = block.GetOutputDataType(i);
        output.value = block.GetPinValue(i, kPinOutput);
        // These bounds cover a whole signed 16-bit word and stand if the call leaves them as they
        // are.
        s16 minimum = -32768;
        s16 maximum = 32767;
        block.GetValueRange(i, &minimum, &maximum);
        output.minimum = minimum;
        output.maximum = maximum;
        output.shown = i >= static_cast<int>(shown.size()) || shown[i];
        outputs.push_back(output);
    }
    return outputs;
}

bool CIhmValueRows::IsListed(u32 dataType)
{
    return dataType != kTypeBit && dataType != kTypeYesNo;
}

bool CIhmValueRows::ParseValue(const std::string& text, s32& value)
{
    if (text.empty())
    {
        value = 0;
        return true;
    }
    // Counts the sign, so that a lone "-" (size 1, digits 1) is refused while "-12" passes. "+5"
    // and "1-2" fail on the character search.
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
    {
        return false;
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range)
    {
        // from_chars leaves number unchanged on overflow, so it would stay 0. The extreme of the
        // right sign is put in instead, and the clamp below brings it to the 32-bit bound.
        number = digits != 0 ? std::numeric_limits<long long>::min()
                             : std::numeric_limits<long long>::max();
    }
    value = static_cast<s32>(std::clamp<long long>(number, std::numeric_limits<s32>::min(),
                                                   std::numeric_limits<s32>::max()));
    return true;
}

// The output count includes the outputs that get no row, since Store has to refresh those in the
// record as well.
CIhmValueRows::CIhmValueRows(const std::vector<SIhmValueOutput>& outputs)
    : m_outputCount(std::min(static_cast<int>(outputs.size()), kBlocMaxOutputs))
{
    for (const SIhmValueOutput& output : outputs)
    {
        if (output.shown && IsListed(output.dataType))
        {
            m_rows.push_back({output, std::to_string(output.value), false});
        }
    }
}

void CIhmValueRows::Refresh(const std::function<s32(int output)>& live)
{
    for (SIhmValueRow& row : m_rows)
    {
        if (!row.ticked)
        {
            row.text = std::to_string(live(row.output.output));
        }
    }
}

void CIhmValueRows::Toggle(int row)
{
    if (IsRow(row))
    {
        m_rows[row].ticked = !m_rows[row].ticked;
    }
}

void CIhmValueRows::StartEdit(int row)
{
    if (IsRow(row))
    {
        m_rows[row].ticked = true;
    }
}

void CIhmValueRows::SetText(int row, const std::string& text)
{
    if (IsRow(row))
    {
        m_rows[row].text = text;
    }
}

SIhmValueCheck CIhmValueRows::EndEdit(int row)
{
    // The check covers all the rows, so a failure in another row also unticks this one. Once
    // unticked, the row takes the live value again at the next Refresh.
    const SIhmValueCheck check = Check();
    if (check.textId != 0 && IsRow(row))
    {
        m_rows[row].ticked = false;
    }
    return check;
}

SIhmValueCheck CIhmValueRows::Check() const
{
    for (int r = 0; r < GetRowCount(); ++r)
    {
        const SIhmValueRow& row = m_rows[r];
        s32 value = 0;
        if (!ParseValue(row.text, value))
        {
            return {kTextNotInteger, r, 0, 0};
        }
        if (value < row.output.minimum || value > row.output.maximum)
        {
            return {kTextRange, r, row.output.minimum, row.output.maximum};
        }
    }
    return {};
}

void CIhmValueRows::Store(SBlocValeurs& record, const std::function<s32(int output)>& live) const
{
    // Every output the user did not mark takes the value it has now, so that nothing newer
    // than the opening is written over.
    for (int i = 0; i < m_outputCount; ++i)
    {
        record.outputs[i].value = live(i);
    }
    for (const SIhmValueRow& row : m_rows)
    {
        s32 value = 0;
        // Ticked rows come after the live values so that they win. A ticked text that is not a
        // number leaves the live value in place.
        if (row.ticked && ParseValue(row.text, value))
        {
            record.outputs[row.output.output].value = value;
        }
    }
}
