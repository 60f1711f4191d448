/*
 * Picks the analogue inputs that get a simulation slider and converts between slider positions,
 * converter counts and displayed text. SelectFbd or SelectLadder builds the list, SetInputs takes
 * it over, and ApplyChanged then compares the sliders' positions with those last applied and
 * returns the indexes that moved. The applied positions belong to slider slots, not to inputs, so
 * a new list inherits them.
 */
#include "ihm/params/logic/CIhmSimuAiModel.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctLabels.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr u16 kTypeAnalogue = 33;
constexpr u16 kTypeAnalogueFiltered = 34;
constexpr u16 kTypeAnalogue10Bit = 88;
constexpr u16 kTypeAnalogue12Bit = 99;
constexpr SIhmSimuAiSize kEmptyBar{350, 50};
constexpr int kBarWidth = 363;

} // namespace

bool CIhmSimuAiModel::IsAnalogueInputType(u16 type)
{
    return type == kTypeAnalogue || type == kTypeAnalogueFiltered || type == kTypeAnalogue10Bit ||
           type == kTypeAnalogue12Bit;
}

int CIhmSimuAiModel::FullScale(u16 type)
{
    return type == kTypeAnalogue12Bit ? 4095 : 1023;
}

bool CIhmSimuAiModel::ShowsPercent(CFctBase& block)
{
    if (block.IsLadderElement())
    {
        return false;
    }
    switch (block.GetType())
    {
    case kTypeAnalogue:
        // Parameter 1 exists only when the block has at least two, so the count is tested before
        // the read.
        return block.GetParamCount() > 1 && block.GetParamForMode(1) != 0;
    case kTypeAnalogueFiltered:
        return block.GetParamCount() > 2 && block.GetParamForMode(2) != 0;
    case kTypeAnalogue10Bit:
    case kTypeAnalogue12Bit:
        return true;
    default:
        return false;
    }
}

int CIhmSimuAiModel::RawFromPosition(int position, int fullScale)
{
    // Multiplying before dividing keeps the precision: position 500 on a scale of 1023 gives
    // 511500 / 1000 = 511.
    return std::clamp(position, 0, kMaxPosition) * fullScale / kMaxPosition;
}

int CIhmSimuAiModel::PositionFromRaw(int raw, int fullScale)
{
    // A scale of zero or less gives 0 instead of a division by zero. Truncation makes the round
    // trip lossy: 511 of 1023 comes back as 499, not 500.
    return fullScale > 0 ? std::clamp(raw, 0, fullScale) * kMaxPosition / fullScale : 0;
}

std::string CIhmSimuAiModel::ValueText(int position, bool percent)
{
    // Position 505 gives 50 tenths, shown as " 05.0 " or " 050 "; the full 1000 gives " 10.0 " or
    // " 100 ".
    const int tenths = std::clamp(position, 0, kMaxPosition) / 10;
    char text[16];
    if (percent)
    {
        std::snprintf(text, sizeof text, " %03d ", tenths);
    }
    else
    {
        std::snprintf(text, sizeof text, " %02d.%01d ", tenths / 10, tenths % 10);
    }
    return text;
}

std::string CIhmSimuAiModel::TerminalLabel(const std::string& name)
{
    // Without a dash, find returns npos and substr keeps the whole name.
    std::string label = name.substr(0, name.find('-'));
    FctLowercaseSecondChar(label);
    return label;
}

SIhmSimuAiSize CIhmSimuAiModel::BarSize(int sliders)
{
    // Three sliders give 363 x 165.
    return sliders <= 0 ? kEmptyBar : SIhmSimuAiSize{kBarWidth, kGroupHeight * sliders};
}

std::vector<SIhmSimuAiInput>
CIhmSimuAiModel::SelectFbd(const std::vector<SIhmSimuAiTerminal>& terminals, int firstAnalogue)
{
    std::vector<SIhmSimuAiInput> inputs;
    for (const SIhmSimuAiTerminal& terminal : terminals)
    {
        if (terminal.block == nullptr || !IsAnalogueInputType(terminal.block->GetType()))
        {
            continue;
        }
        SIhmSimuAiInput input;
        input.block = terminal.block;
        input.label = TerminalLabel(terminal.name);
        // With the first analogue connection at 16, controller connection 18 becomes channel 2.
        input.channel = static_cast<u8>(terminal.extension ? terminal.connection
                                                           : terminal.connection - firstAnalogue);
        input.percent = ShowsPercent(*terminal.block);
        input.fullScale = FullScale(terminal.block->GetType());
        inputs.push_back(input);
    }
    return inputs;
}

std::vector<SIhmSimuAiInput>
CIhmSimuAiModel::SelectLadder(const std::vector<CFctBase*>& elements,
                              const std::vector<std::string>& comparedNames)
{
    std::vector<SIhmSimuAiInput> inputs;
    for (CFctBase* element : elements)
    {
        if (element == nullptr || element->GetType() != kLadderAnalogueType)
        {
            continue;
        }
        const std::string name = element->GetLabel(true);
        // The lookup uses the label as the element gives it; the second character is lower-cased
        // only afterwards, for display, as doing it earlier could break the match.
        if (std::find(comparedNames.begin(), comparedNames.end(), name) == comparedNames.end())
        {
            continue;
        }
        SIhmSimuAiInput input;
        input.block = element;
        input.label = name;
        FctLowercaseSecondChar(input.label);
        // Only the low byte of the number counts: 12 gives channel 2, while 3, below the first
        // analogue index, stays 3.
        const int low = element->GetNumber() & 0xFF;
        input.channel =
            static_cast<u8>(low >= kLadderFirstAnalogue ? low - kLadderFirstAnalogue : low);
        input.fullScale = FullScale(kLadderAnalogueType);
        inputs.push_back(input);
    }
    return inputs;
}

void CIhmSimuAiModel::SetInputs(std::vector<SIhmSimuAiInput> inputs)
{
    m_inputs = std::move(inputs);
    // The list only grows, so going from four sliders to two and back keeps the last two
    // positions. It is thus at least as long as m_inputs, which ApplyChanged relies on when
    // indexing.
    if (m_applied.size() < m_inputs.size())
    {
        m_applied.resize(m_inputs.size(), 0);
    }
}

std::vector<int> CIhmSimuAiModel::ApplyChanged(const std::vector<int>& positions)
{
    std::vector<int> changed;
    for (std::size_t i = 0; i < positions.size() && i < m_inputs.size(); ++i)
    {
        if (positions[i] != m_applied[i])
        {
            // The position is recorded at once, so a second call with the same positions returns
            // nothing; the caller has to act on the indexes it gets.
            m_applied[i] = positions[i];
            changed.push_back(static_cast<int>(i));
        }
    }
    return changed;
}

int CIhmSimuAiModel::GetAppliedPosition(int slider) const
{
    return slider >= 0 && slider < static_cast<int>(m_applied.size()) ? m_applied[slider] : 0;
}
