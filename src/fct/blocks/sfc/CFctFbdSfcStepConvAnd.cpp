/*
 * Requests parameters without extra pages and finds pin places in a fixed table.
 */
#include "fct/blocks/sfc/CFctFbdSfcStepConvAnd.h"

#include "fct/blocks/sfc/FctStepPins.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdSfcStepConvAnd::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

SFctPoint CFctFbdSfcStepConvAnd::GetPinPosition(const std::string& pinName) const
{
    // I3U and O1D share (48, 0), so a pin cannot be found back from its offset alone.
    static constexpr SFctPinOffset kOffsets[] = {
        {"I1L", {0, 36}}, {"I1U", {12, 0}}, {"I2U", {24, 0}}, {"I3U", {48, 0}},
        {"I4U", {60, 0}}, {"O1R", {0, 12}}, {"O2R", {0, 24}}, {"O1D", {48, 0}},
    };
    return FctFindPinOffset(kOffsets, pinName);
}
