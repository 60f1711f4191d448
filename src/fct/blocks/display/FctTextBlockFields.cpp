/*
 * Finds and interprets the three-parameter records of a text block's value fields, which lie after
 * the fixed text with field 0 last. The marker and position readers go through GetParamForMode,
 * while the tests and the release use the stored parameters once RecordIndex has checked the
 * bounds. The index is worked out from the text length on each call, so changing that length moves
 * the records.
 */
#include "fct/blocks/display/FctTextBlockFields.h"

#include "fct/core/CFctBase.h"

#include <algorithm>

namespace
{
constexpr s32 kInUse = 0x80;
constexpr s32 kClockFlag = 0x02;
constexpr s32 kNotPlaced = 255;
constexpr s32 kLinkedValue = 20;
constexpr s32 kDate = 1;
constexpr s32 kTime = 2;
constexpr s32 kCalibration = 30;

/// Index of field k's record when the whole record lies within the block's parameters, else -1.
int RecordIndex(const CFctBase& block, int field)
{
    if (field < 0 || field >= CFctDisplayBase::kEditableFields)
    {
        return -1;
    }
    const int at = FctTextFieldIndex(block, field);
    // The kind at at + 2 is the record's last parameter. With no text, field 0 starts at 12 and so
    // needs at least 15 parameters.
    return at + 2 < block.GetParamCount() ? at : -1;
}
} // namespace

int FctTextFieldIndex(const CFctBase& block, int field)
{
    // Clamping keeps an out-of-range length from pushing the index off the record area. A length
    // of 10 puts field 0 at 22 and field 3 at 13.
    const s32 length = std::clamp<s32>(block.GetParamForMode(2), 0, CFctDisplayBase::kScreenCells);
    return length + 12 - 3 * field;
}

int FctTextFieldMarker(const CFctBase& block, int field)
{
    if (field < 0 || field >= CFctDisplayBase::kEditableFields)
    {
        return -1;
    }
    const int at = FctTextFieldIndex(block, field);
    // The cell alone decides; the in-use flag is not consulted. A released field gives -1 through
    // its 255.
    if (block.GetParamForMode(at + 1) == kNotPlaced)
    {
        return -1;
    }
    return block.GetParamForMode(at) & 1;
}

void FctTextFieldPosition(const CFctBase& block, int field, SFctScreenPosition& out)
{
    out = {0, 0};
    if (field < 0 || field >= CFctDisplayBase::kEditableFields)
    {
        return;
    }
    const int at = FctTextFieldIndex(block, field);
    if ((block.GetParamForMode(at) & 0xFF) == 0)
    {
        return;
    }
    const s32 cell = block.GetParamForMode(at + 1);
    constexpr int columns = CFctDisplayBase::kScreenColumns;
    // Cells count from 0, so this value falls outside the range below and is mapped to the bottom
    // right corner on its own.
    if (cell == CFctDisplayBase::kScreenCells)
    {
        out = {columns, CFctDisplayBase::kScreenLines};
        return;
    }
    if (cell >= 0 && cell < CFctDisplayBase::kScreenCells)
    {
        out = {cell % columns + 1, cell / columns + 1};
    }
}

bool FctTextFieldIsLinkedValue(const CFctBase& block, int field)
{
    const int at = RecordIndex(block, field);
    return at >= 0 && (block.GetParam(at) & kInUse) != 0 && block.GetParam(at + 2) == kLinkedValue;
}

bool FctTextFieldIsClock(const CFctBase& block, int field)
{
    const int at = RecordIndex(block, field);
    if (at < 0)
    {
        return false;
    }
    const s32 flags = block.GetParam(at);
    const s32 kind = block.GetParam(at + 2);
    return (flags & kInUse) != 0 &&
           ((flags & kClockFlag) != 0 || kind == kDate || kind == kTime || kind == kCalibration);
}

void FctTextFieldRelease(CFctBase& block, int field)
{
    const int at = RecordIndex(block, field);
    if (at < 0)
    {
        return;
    }
    block.SetParam(at, kInUse);
    block.SetParam(at + 1, kNotPlaced);
    block.SetParam(at + 2, 0);
}
