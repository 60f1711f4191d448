/*
 * Requests parameters without extra pages and finds pin places in a fixed table.
 */
#include "fct/blocks/sfc/CFctFbdSfcConvOr2.h"

#include "fct/blocks/sfc/FctStepPins.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdSfcConvOr2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

SFctPoint CFctFbdSfcConvOr2::GetPinPosition(const std::string& pinName) const
{
    // The inputs lie in pairs around the output at x = 36.
    static constexpr SFctPinOffset kOffsets[] = {
        {"I1U", {12, 0}}, {"I2U", {24, 0}}, {"I3U", {48, 0}}, {"I4U", {60, 0}}, {"O1D", {36, 0}},
    };
    return FctFindPinOffset(kOffsets, pinName);
}
