#pragma once

// Where the simulation clock's date display puts things: the glyph of each character of the
// date (16 x 20 glyphs, character i at x = 16 (i + 1)) and the six column labels above the
// digits, in the order of the date format.

#include <array>

struct SIhmMagnetoLabel
{
    unsigned textId = 0;
    int x = 0;
};

inline constexpr int kIhmMagnetoGlyphWidth = 16;
inline constexpr int kIhmMagnetoGlyphHeight = 20;
inline constexpr int kIhmMagnetoGlyphCount = 40;
inline constexpr int kIhmMagnetoTextY = 28;
inline constexpr int kIhmMagnetoLabelY = 6;

/// The glyph of a character: 0-9 the digits, 10-35 A-Z, 36 ':', 37 '.', 38 blank, 39 '/';
/// a character without a glyph is drawn as a blank.
int IhmMagnetoGlyphIndex(char c);
/// The x of character i of the text.
int IhmMagnetoGlyphX(int i);
/// The character a glyph stands for.
char IhmMagnetoGlyphChar(int index);
/// The labels of formats 0 (day/month/year), 1 (month/day/year) and 2 (year/month/day), then
/// hour, minute and second; another format reads as 0.
std::array<SIhmMagnetoLabel, 6> IhmMagnetoLabels(int format);
