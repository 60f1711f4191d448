#pragma once

// The saved fields of a view's sheet background, in the order of its record: what a view
// without windows keeps of its sheet so that a project saves what it read.

#include "base/BaseTypes.h"

#include <string>

class CBaseBuffer;

struct SIhmSheetRecord
{
    u8 gridShown = 0;
    u16 step = 12;     ///< the zone's current step, sheet units
    u16 baseStep = 12; ///< the zone's step at zoom 1
    RECT page{};       ///< at the current zoom
    RECT pageAtZoom1{};
    std::string pictureFile; ///< empty when none
    u32 colour = 0xFFFFFF;
    u8 zoomNumerator = 1;
    u8 zoomDenominator = 1;

    friend bool operator==(const SIhmSheetRecord&, const SIhmSheetRecord&) = default;
};

/// The record after its object header: grid flag, the two steps, the two pages, a zero byte,
/// the picture file, the colour and the zoom bytes.
void IhmWriteSheetRecord(CBaseBuffer& stream, const SIhmSheetRecord& record);
/// Reads the record after the 8 bytes of its object header, which it skips. The base step
/// wins: both steps take it, as the sheet's zone does when it is given both steps.
void IhmReadSheetRecord(CBaseBuffer& stream, SIhmSheetRecord& record);
