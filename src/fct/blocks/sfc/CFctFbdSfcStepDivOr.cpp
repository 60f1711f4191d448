/*
 * Requests parameters without extra pages and finds pin places in a fixed table.
 */
#include "fct/blocks/sfc/CFctFbdSfcStepDivOr.h"

#include "fct/blocks/sfc/FctStepPins.h"
#include "fct/templates/FctPageRequest.h"

void CFctFbdSfcStepDivOr::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {});
}

SFctPoint CFctFbdSfcStepDivOr::GetPinPosition(const std::string& pinName) const
{
    // I1U and O1D share (24, 0), so the edge has to be read from the code.
    static constexpr SFctPinOffset kOffsets[] = {
        {"I1L", {0, 24}}, {"I2L", {0, 36}}, {"I1U", {24, 0}}, {"I2U", {36, 0}},
        {"O1R", {0, 12}}, {"O1D", {24, 0}}, {"O2D", {60, 0}},
    };
    return FctFindPinOffset(kOffsets, pinName);
}
