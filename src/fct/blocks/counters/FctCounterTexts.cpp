/*
 * Builds the summary pieces of the counting blocks from text resources and the block's parameters.
 * The direction text serves the list column and the high-speed text alike, and the high-speed text
 * ends with the cycle text, so a change to either piece shows in all its users.
 */
#include "fct/blocks/counters/FctCounterTexts.h"

#include "fct/core/CFctBase.h"
#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/timers/FctTimerTexts.h"

namespace
{

constexpr unsigned kTextTowardsPreset = 34239;
constexpr unsigned kTextDownFromPreset = 34240;
constexpr unsigned kTextCycle = 34241;
constexpr unsigned kTextSingle = 34242;
constexpr unsigned kTextRepetitive = 34243;
constexpr unsigned kTextPulseDuration = 34052;
constexpr unsigned kTextTimes100Ms = 34247;
constexpr unsigned kTextCounting = 34013;
constexpr unsigned kTextPreset = 34031;

} // namespace

std::string FctCounterDirectionText(int direction)
{
    return FctText(direction != 0 ? kTextDownFromPreset : kTextTowardsPreset);
}

bool FctLdCounterColumnText(CFctBase& block, int column, std::string& out)
{
    // Callers must test the result, since out is assigned only for the three columns handled.
    switch (column)
    {
    case kFctDocColumnName:
        out = block.GetChoiceText(0);
        return true;
    case kFctDocColumnParameters:
        out = FctCounterDirectionText(static_cast<u8>(block.GetParamForMode(1)));
        return true;
    case kFctDocColumnOutputs:
        out = FctDocCountText(block, 1);
        return true;
    default:
        return false;
    }
}

std::string FctCounterCycleText(const CFctBase& block)
{
    std::string text = FctText(kTextCycle) + " ";
    // Parameter 0 is shown only for a repetitive cycle; a single one leaves it out.
    if (static_cast<u8>(block.GetParamForMode(2)) != 0)
    {
        text += FctText(kTextRepetitive);
        // The raw count is printed before its unit text: 5 gives "5" followed by the 100 ms text.
        // No line feed ends it.
        text +=
            FctPrintf("\n   %s%s%d %s", FctText(kTextPulseDuration).c_str(), kFctLabelSeparator,
                      static_cast<int>(block.GetParamForMode(0)), FctText(kTextTimes100Ms).c_str());
    }
    else
    {
        text += FctText(kTextSingle);
    }
    return text;
}

std::string FctHighSpeedCounterText(const CFctBase& block)
{
    std::string text = FctText(kTextCounting) + "\n   ";
    text += FctCounterDirectionText(static_cast<u8>(block.GetParamForMode(1)));
    // The preset is read as a signed word, unlike the pulse duration, which is printed at full
    // width.
    text += FctPrintf("\n   %s%s%d\n", FctText(kTextPreset).c_str(), kFctLabelSeparator,
                      static_cast<int>(static_cast<s16>(block.GetSetpointForMode(0))));
    text += FctCounterCycleText(block);
    return text;
}
