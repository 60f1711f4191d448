/*
 * Locates the value-field records behind the fixed text and reads a field's marker and screen
 * position from them. Both readers reject field numbers out of range before they compute an index.
 */
#include "fct/blocks/FctTextBlockFields.h"

#include "fct/CFctBase.h"

#include <algorithm>

namespace
{
constexpr s32 kNotPlaced = 255;
}

int FctTextFieldIndex(const CFctBase& block, int field)
{
    // The records lie in reverse order: with 20 characters, field 0 starts at 32 and field 3 at
    // 23. Clamping keeps a bad length from moving the index out of the text's range.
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
    // This value is one past the last cell the division below accepts, so it is mapped to the last
    // column and line directly.
    if (cell == CFctDisplayBase::kScreenCells)
    {
        out = {columns, CFctDisplayBase::kScreenLines};
        return;
    }
    if (cell >= 0 && cell < CFctDisplayBase::kScreenCells)
    {
        // Cells count from 0 and positions from 1, so cell 0 gives (1, 1).
        out = {cell % columns + 1, cell / columns + 1};
    }
}
