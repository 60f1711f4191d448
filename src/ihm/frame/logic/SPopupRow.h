#pragma once

#include <cstdint>

/// One row of a context pop-up table: an item, a separator (command and text 0) or a sub-menu
/// borrowed from the menu bar (command 0, text holding the borrowing code).
struct SPopupRow
{
    uint32_t commandId;
    uint32_t textId;
    uint32_t condition; ///< 0 for always, else tested by `IhmPopupRowVisible`
};
static_assert(sizeof(SPopupRow) == 12, "a pop-up row is three 32-bit words");
