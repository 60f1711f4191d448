/*
 * Works from parameter 0, which counts as a range only when it equals one of the first addresses
 * passed in: with 25, 33 and 41, address 26 gives icon mode 0 and the text "?". The icon reads the
 * parameter with GetParam, the text with GetParamForMode.
 */
#include "fct/blocks/io/FctSupervision.h"

#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/blocks/FctBlockText.h"

namespace
{

constexpr const char* kAddressParam = "P1_ADRESSE";
constexpr int kWordsPerRange = 8;

/// The range's position (1 to 3) of an address, 0 when it starts none.
int RangeOf(s16 address, const FctSupervisionRanges& ranges)
{
    for (std::size_t i = 0; i < ranges.size(); ++i)
    {
        if (address == ranges[i])
        {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

} // namespace

void FctUpdateSupervisionIcon(CFctBase& block, const FctSupervisionRanges& ranges)
{
    block.SetIconMode(RangeOf(static_cast<s16>(block.GetParam(0)), ranges));
}

void FctClearSupervisionAddressOnPaste(CFctBase& block, CBaseBuffer& stream)
{
    // Storing must leave the address alone, and a load from a file must keep what was saved; other
    // loads go on to clear it.
    if (stream.IsStoring() || stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        return;
    }
    const int index = block.FindParamIndex(kAddressParam);
    if (index >= 0)
    {
        block.SetParam(index, 0);
    }
}

std::string FctSupervisionRangeText(const CFctBase& block, unsigned heading,
                                    const FctSupervisionRanges& ranges)
{
    const s16 address = static_cast<s16>(block.GetParamForMode(0));
    std::string text = FctText(heading) + "\n";
    if (RangeOf(address, ranges) == 0)
    {
        return text + "?";
    }
    return text + FctPrintf("%d-%d", address, address + kWordsPerRange - 1);
}
