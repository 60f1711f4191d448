#pragma once

// The fixed layout of the virtual front panel and the plain rules behind what it shows: the
// key zones over the controller picture, the lamp strip, the keys of the keyboard, the LCD font
// size, the LCD lines of a front-panel record and the character cells a changed line repaints.

#include "base/BaseTypes.h"
#include "gfx/CGfxIconeBar.h"

#include <array>
#include <string>
#include <vector>

struct SFaceAvant;

namespace IhmFaceAvant
{
/// Key bits of byte 0 of the key record.
inline constexpr u8 kKeyOk = 0x01;
inline constexpr u8 kKeyPlus = 0x02;
inline constexpr u8 kKeyMinus = 0x04;
inline constexpr u8 kKeyEsc = 0x08;
inline constexpr u8 kKeyB = 0x10;
inline constexpr u8 kKeyA = 0x20;
/// The key record sent to the target.
inline constexpr std::size_t kKeyRecordSize = 32;

/// The controller picture, the key pointers and the LCD cells.
inline constexpr u32 kPicture = 137;
inline constexpr u32 kCursorOverKey = 305;
inline constexpr u32 kCursorPressing = 306;
inline constexpr int kLines = 4;
inline constexpr int kColumns = 18;
/// The LCD and the lamp strip at 1/1, sheet pixels.
inline constexpr POINT kLcdPosition{29, 31};
inline constexpr POINT kLcdSize{235, 90};
inline constexpr POINT kStripPosition{31, 119};
inline constexpr u32 kStripBackground = 0xFFFFFF;

/// One key zone: its bit, its ellipse at 1/1 and its tooltip text.
struct SZone
{
    u8 key = 0;
    POINT position;
    POINT size;
    u32 tooltipId = 0;
};

/// The six zones in their order of creation: A, B, ESC, -, +, OK.
const std::array<SZone, 6>& Zones();
/// The 25 lamps of the strip, bit i showing picture i.
const std::vector<SGfxStripItem>& Lamps();
/// The key bit of a keyboard key (Windows virtual-key code); 0 for any other key.
u8 KeyBit(int virtualKey);
/// The LCD font size, tenths of a point, for the screen's horizontal pixels per inch; 260 when
/// no screen can be asked (0 or less).
u32 LcdFontSize(int pixelsPerInch);
/// Line i of the record: its 18 characters, then " \n" (lines 0-2) or " " (line 3).
std::array<std::string, kLines> LcdLines(const SFaceAvant& record);
/// The cells of line `line` that differ between the two texts, for a text rectangle of 18 × 4
/// cells at zoom ratio q (numerator / denominator, integer division); device rectangles.
std::vector<RECT> ChangedCells(const std::string& before, const std::string& after, int line,
                               const RECT& textRect, int q);
/// The lamp bits a record shows: the lamp word, with the run-indicator phase over bits 3 and up
/// in simulation.
u32 ShownLamps(u32 lampWord, u8 phase, bool simulation);
} // namespace IhmFaceAvant
