/*
 * Requests parameters without extra pages and finds pin places in a fixed table.
 */
#include "fct/blocks/sfc/CFctFbdSfcResetInitStep.h"

#include "fct/blocks/sfc/FctStepPins.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdSfcResetInitStep::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

SFctPoint CFctFbdSfcResetInitStep::GetPinPosition(const std::string& pinName) const
{
    // I1L and O1R share (0, 12), I2U and O1D share (24, 0): offsets do not identify a pin.
    static constexpr SFctPinOffset kOffsets[] = {
        {"I1L", {0, 12}}, {"I2L", {0, 24}}, {"I1U", {12, 0}},
        {"I2U", {24, 0}}, {"O1R", {0, 12}}, {"O1D", {24, 0}},
    };
    return FctFindPinOffset(kOffsets, pinName);
}
