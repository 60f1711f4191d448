#pragma once

#include <cstdint>

/// What a row of a menu table stands for.
enum class EMenuRowType : uint32_t
{
    SubMenu = 0,
    Item = 1,
    Separator = 2,
    End = 3,
};

/// One row of a constant menu table: a command item, a sub-menu, a separator or the end. The
/// row is kept in a situation when its condition mask passes (`IhmMenuRowVisible`).
struct SMenuRow
{
    uint32_t id; ///< command id of an item, sub-menu number of a sub-menu, 0 otherwise
    EMenuRowType type;
    uint32_t textId; ///< numbered text of the row, 0 for a separator
    uint32_t mask;   ///< condition mask on the situation
};
static_assert(sizeof(SMenuRow) == 16, "a menu row is four 32-bit words");
