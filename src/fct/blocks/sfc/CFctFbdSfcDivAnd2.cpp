/*
 * Requests parameters without extra pages and finds pin places in a fixed table.
 */
#include "fct/blocks/sfc/CFctFbdSfcDivAnd2.h"

#include "fct/blocks/sfc/FctStepPins.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdSfcDivAnd2::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

SFctPoint CFctFbdSfcDivAnd2::GetPinPosition(const std::string& pinName) const
{
    // I1U and O1D share (24, 0); only the code tells them apart.
    static constexpr SFctPinOffset kOffsets[] = {
        {"I1U", {24, 0}},
        {"I2U", {36, 0}},
        {"O1D", {24, 0}},
        {"O2D", {60, 0}},
    };
    return FctFindPinOffset(kOffsets, pinName);
}
