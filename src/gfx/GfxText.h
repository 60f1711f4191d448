#pragma once

// Texts of the graphics: the Windows-1252 bytes of the model measured and drawn in a rectangle
// with the text-format flags the records keep (the values of the original format), mapped to
// Qt's; and the fonts made from a face and a size in tenths of a point.

#include "base/BaseTypes.h"
#include "gfx/SGfxFont.h"

#include <QFont>

#include <string>

class QPaintDevice;
class QPainter;

/// Text-format flags, as stored in the records.
namespace GfxDT
{
inline constexpr u32 kCenter = 0x1;
inline constexpr u32 kRight = 0x2;
inline constexpr u32 kVCenter = 0x4; ///< with kSingleLine only
inline constexpr u32 kBottom = 0x8;  ///< with kSingleLine only
inline constexpr u32 kWordBreak = 0x10;
inline constexpr u32 kSingleLine = 0x20;
inline constexpr u32 kExpandTabs = 0x40;
inline constexpr u32 kNoClip = 0x100;
inline constexpr u32 kCalcRect = 0x400;
inline constexpr u32 kNoPrefix = 0x800;
inline constexpr u32 kEndEllipsis = 0x8000;
} // namespace GfxDT

/// The Qt alignment and text flags of the format flags.
int GfxQtTextFlags(u32 format);
/// The font of that face and size, bold when asked. Sheets are laid out in pixels of a screen
/// of 96 dots per inch whatever the device (a printer's painter is scaled to them): the
/// font's height is a whole number of those pixels (size × 96 / 72, rounded), so that what is
/// measured is what is drawn, on every device.
QFont GfxMakeFont(const SGfxFont& font);
/// The device texts are measured on when no drawing context is given: a screen of 96 dots per
/// inch.
QPaintDevice* GfxMeasureDevice();
/// How far the pen moves over the text in that font on that device (null: the measure device):
/// the font's own advance in whole pixels, as a text extent gives it. A measured rectangle
/// rounds each glyph's fraction of a pixel up instead, so that glyphs set one by one by their
/// rectangles drift apart.
s32 GfxTextAdvance(const QFont& font, QPaintDevice* device, const std::string& text);
/// The rectangle the text covers from (0, 0) in that font on that device (null: the measure
/// device); `width` limits a word-broken text. Empty for an empty text.
RECT GfxMeasureText(const QFont& font, QPaintDevice* device, const std::string& text, u32 format,
                    int width = 0);
/// Draws the text in the rectangle with the painter's font, pen and background mode.
void GfxDrawText(QPainter& painter, const std::string& text, const RECT& rect, u32 format);
