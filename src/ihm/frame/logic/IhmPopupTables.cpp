#include "ihm/frame/logic/IhmPopupTables.h"

namespace
{

// Rows are command and text, a separator (0, 0) or a borrowed sub-menu (0, its code).
// An FBD link: its wiring kind, erase.
constexpr SPopupRow kKind3[] = {
    {0, 2, 0x00000000},
    {0, 0, 0x00000000},
    {57632, 35340, 0x00000000},
};
// The grid-spacing drop-down of the display bar.
constexpr SPopupRow kKind5[] = {
    {32782, 35370, 0x00000000},
    {32783, 35371, 0x00000000},
    {32784, 35372, 0x00000000},
    {32785, 35373, 0x00000000},
};
// The line-thickness drop-down of the drawing bar.
constexpr SPopupRow kKind6[] = {
    {32786, 35414, 0x00000000},
    {32787, 35415, 0x00000000},
    {32788, 35416, 0x00000000},
};
// An FBD function block in edition.
constexpr SPopupRow kKind7[] = {
    {32834, 35417, 0x00000000}, {0, 0, 0x00000000},         {42000, 35391, 0x00000000},
    {42002, 35392, 0x00000000}, {0, 0, 0x00000000},         {57634, 35336, 0x00000000},
    {57635, 35335, 0x00000000}, {57632, 35340, 0x00000000}, {0, 0, 0x00000000},
    {0, 13, 0x00000000},        {32810, 35390, 0x00000000},
};
// The FBD sheet in edition.
constexpr SPopupRow kKind8[] = {
    {57637, 35337, 0x00000000}, {0, 0, 0x00000000},  {57642, 35341, 0x00000000}, {0, 0, 0x00000000},
    {57636, 35342, 0x00000000}, {0, 0, 0x00000000},  {0, 1, 0x00000000},         {0, 4, 0x00000000},
    {0, 11, 0x00000000},        {0, 12, 0x00000000},
};
// The ladder sheet; the borrowed display menus for condition 0x10.
constexpr SPopupRow kKind9[] = {
    {42000, 35391, 0x00000000}, {0, 0, 0x00000000},         {57637, 35337, 0x00000000},
    {0, 0, 0x00000000},         {57642, 35341, 0x00000000}, {0, 0, 0x00000000},
    {57636, 35342, 0x00000000}, {33086, 35343, 0x00000000}, {0, 0, 0x00000010},
    {0, 1, 0x00000010},         {0, 4, 0x00000010},         {0, 11, 0x00000010},
    {0, 12, 0x00000010},
};
// An FBD selection of several objects.
constexpr SPopupRow kKind10[] = {
    {42000, 35391, 0x00000000}, {0, 0, 0x00000000},         {57634, 35336, 0x00000000},
    {57635, 35335, 0x00000000}, {57632, 35340, 0x00000000}, {0, 0, 0x00000000},
    {0, 14, 0x00000000},        {0, 15, 0x00000000},        {32809, 35389, 0x00000000},
    {32810, 35390, 0x00000000},
};
// A function block in a live mode: its parameters and forcing.
constexpr SPopupRow kKind16[] = {
    {32834, 35417, 0x00000000}, {0, 0, 0x00000000},         {32890, 35418, 0x00000000},
    {32891, 35419, 0x00000000}, {32892, 35420, 0x00000000}, {32893, 35421, 0x00000000},
};
// An input in a live mode: forcing.
constexpr SPopupRow kKind17[] = {
    {32890, 35418, 0x00000000},
    {32891, 35419, 0x00000000},
    {32892, 35420, 0x00000000},
    {32893, 35421, 0x00000000},
};
// The sheet in a live mode.
constexpr SPopupRow kKind18[] = {
    {57636, 35342, 0x00000000},
    {0, 0, 0x00000000},
    {32893, 35421, 0x00000000},
};
// A ladder cell: contacts and editing in edition (0x1...), forcing live (0x2...).
constexpr SPopupRow kKind19[] = {
    {33083, 35422, 0x10000001}, {33084, 35423, 0x10000001}, {0, 0, 0x10000001},
    {32834, 35417, 0x30000003}, {0, 0, 0x30000003},         {57634, 35336, 0x1000000F},
    {57635, 35335, 0x1000000F}, {57637, 35337, 0x1000000F}, {57632, 35340, 0x10000007},
    {32890, 35418, 0x20000003}, {32891, 35419, 0x20000003}, {32892, 35420, 0x20000003},
    {32893, 35421, 0x2000000F},
};
// A ladder selection in edition.
constexpr SPopupRow kKind20[] = {
    {57634, 35336, 0x1000000F},
    {57635, 35335, 0x1000000F},
    {57637, 35337, 0x1000000F},
    {57632, 35340, 0x10000007},
};
// A ladder line in edition.
constexpr SPopupRow kKind21[] = {
    {32917, 35338, 0x1000000F},
    {32981, 35339, 0x1000000F},
};

struct SPopupKind
{
    uint32_t kind;
    std::span<const SPopupRow> rows;
};

constexpr SPopupKind kKinds[] = {
    {3, kKind3},   {5, kKind5},   {6, kKind6},   {7, kKind7},   {8, kKind8},
    {9, kKind9},   {10, kKind10}, {16, kKind16}, {17, kKind17}, {18, kKind18},
    {19, kKind19}, {20, kKind20}, {21, kKind21},
};

} // namespace

std::span<const SPopupRow> IhmFindPopup(uint32_t kind)
{
    for (const SPopupKind& entry : kKinds)
        if (entry.kind == kind)
            return entry.rows;
    return {};
}
