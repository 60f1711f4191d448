/*
 * Turns keyboard keys, a screen resolution and front-panel records into the bits, font size, texts
 * and rectangles the panel needs. The functions keep no state: a caller takes the four texts of a
 * record from LcdLines, then passes an old and a new text of one line to ChangedCells to learn
 * which cells to repaint. The key zones and lamps are constant tables built on first use.
 */
#include "ihm/views/panel/IhmFaceAvantLayout.h"

#include "gfx/GfxGeometry.h"
#include "shared/SFaceAvant.h"

#include <algorithm>

namespace IhmFaceAvant
{
namespace
{

/// Virtual-key codes of the keyboard keys the panel reads.
constexpr int kVkReturn = 13;
constexpr int kVkShift = 16;
constexpr int kVkEscape = 27;
constexpr int kVkUp = 38;
constexpr int kVkDown = 40;
constexpr int kVkA = 65;
constexpr int kVkB = 66;
/// The font size is this divided by the screen's pixels per inch (260 at 96).
constexpr u32 kFontSizeDividend = 24960;
// The same size as at 96 pixels per inch: 24960 / 96 = 260.
constexpr u32 kFontSizeWithoutScreen = 260;
/// The run-indicator phase lights the lamps from bit 3 up.
constexpr int kPhaseShift = 3;

} // namespace

const std::array<SZone, 6>& Zones()
{
    static const std::array<SZone, 6> zones{{
        {kKeyA, {30, 172}, {30, 30}, 34305},
        {kKeyB, {80, 172}, {30, 30}, 34306},
        {kKeyEsc, {133, 172}, {30, 30}, 34303},
        {kKeyMinus, {181, 165}, {40, 30}, 34302},
        {kKeyPlus, {232, 169}, {40, 30}, 34301},
        {kKeyOk, {295, 169}, {40, 30}, 34304},
    }};
    return zones;
}

const std::vector<SGfxStripItem>& Lamps()
{
    // A lamp's place in this list is its bit in the lamp word, so entries must keep their order.
    static const std::vector<SGfxStripItem> lamps{
        {11, 2, 1022},   {15, 0, 1023},  {6, 0, 1036},   {41, 0, 1028},  {41, 0, 1029},
        {41, 0, 1026},   {41, 0, 1030},  {41, 0, 1031},  {41, 0, 1027},  {64, 1, 1048},
        {63, 0, 1035},   {65, -1, 1043}, {89, 0, 1049},  {112, 1, 1047}, {113, 0, 1034},
        {113, -2, 1040}, {138, 0, 1024}, {155, 0, 1044}, {154, 0, 1045}, {159, 0, 1046},
        {167, 0, 1038},  {162, 2, 1041}, {173, 1, 1039}, {189, 1, 1025}, {207, 0, 1037},
    };
    return lamps;
}

u8 KeyBit(int virtualKey)
{
    switch (virtualKey)
    {
    case kVkReturn:
        return kKeyOk;
    case kVkUp:
        return kKeyPlus;
    case kVkDown:
        return kKeyMinus;
    case kVkShift:
    case kVkEscape:
        return kKeyEsc;
    case kVkB:
        return kKeyB;
    case kVkA:
        return kKeyA;
    default:
        return 0;
    }
}

u32 LcdFontSize(int pixelsPerInch)
{
    return pixelsPerInch > 0 ? kFontSizeDividend / static_cast<u32>(pixelsPerInch)
                             : kFontSizeWithoutScreen;
}

std::array<std::string, kLines> LcdLines(const SFaceAvant& record)
{
    std::array<std::string, kLines> lines;
    for (int i = 0; i < kLines; ++i)
    {
        // The characters are copied by count, so the record needs no terminator and a zero byte
        // stays in the text.
        lines[i].assign(record.screen + kColumns * i, kColumns);
        lines[i] += i < kLines - 1 ? " \n" : " ";
    }
    return lines;
}

std::vector<RECT> ChangedCells(const std::string& before, const std::string& after, int line,
                               const RECT& textRect, int q)
{
    const s32 w = GfxWidth(textRect);
    const s32 h = GfxHeight(textRect);
    const s32 grow = std::max(q, 1);
    // Integer division loses a part: 235 / 18 gives 13 with 1 left over, so the cell is then
    // widened by at least one pixel on both sides.
    RECT cell{0, 0, w / kColumns, h / kLines};
    if (w % kColumns != 0)
    {
        cell.left -= grow;
        cell.right += grow;
    }
    if (h % kLines != 0)
    {
        cell.top -= grow;
        cell.bottom += grow;
    }
    std::vector<RECT> cells;
    const std::size_t shorter = std::min(before.size(), after.size());
    for (std::size_t j = 0; j < shorter; ++j)
    {
        if (before[j] == after[j])
        {
            continue;
        }
        // Multiplying before dividing keeps the rounding error from adding up: at width 250, cell
        // 9 starts at 2250 / 18 = 125, not at 9 * 13 = 117.
        const s32 across = w * static_cast<s32>(j);
        const s32 dx = across / kColumns + (across % kColumns != 0 ? q : 0) + textRect.left;
        const s32 dy = h * line / kLines + textRect.top;
        cells.push_back(RECT{cell.left + dx, cell.top + dy, cell.right + dx, cell.bottom + dy});
    }
    return cells;
}

u32 ShownLamps(u32 lampWord, u8 phase, bool simulation)
{
    // Phase 1 becomes 0x08 and phase 2 becomes 0x10; lamps already lit stay lit.
    return simulation ? lampWord | (static_cast<u32>(phase) << kPhaseShift) : lampWord;
}

} // namespace IhmFaceAvant
