#pragma once

// The application's colours and brushes: the system colours read once from the application's
// palette when the program starts (later changes of the palette are not followed), the fixed
// brushes of the sheets, bars and palettes, and the one conversion between the model's
// COLORREF (0x00BBGGRR) and Qt's colours.

#include "base/BaseTypes.h"

#include <QBrush>
#include <QColor>

/// The colours read at start-up, COLORREF.
struct SGfxSystemColours
{
    u32 buttonFace = 0xC0C0C0;
    u32 highlight = 0x800000;
    u32 window = 0xFFFFFF;
    u32 windowText = 0x000000;
    /// The colour that masks treat as transparent when none is given.
    u32 transparent = 0xFFFFFF;
};

/// The application's solid brushes.
enum class EGfxBrush
{
    Dialog,     ///< button face: dialog panels, bars, the palette window, the search bar
    Highlight,  ///< highlight: the pressed button of a palette icon
    Header,     ///< button face: header control, ladder element text grid
    LadderFace, ///< button face: ladder line-number boxes, header corner, comment column
    White,      ///< ladder contact column titles
    Coil,       ///< 0x99CC99: ladder coil column title
    Green,      ///< 0x00C800: the title-block bar
    Selection,  ///< 0xFFA43E: the selection preview
};

/// The Qt colour of a COLORREF (its high byte ignored).
QColor GfxColour(u32 colourRef);
/// The COLORREF of a Qt colour.
u32 GfxColourRef(const QColor& colour);

/// Reads the system colours from the application's palette and makes the brushes; the
/// program calls it once at start-up, after the application object exists. Before it, the
/// colours keep their defaults above.
void GfxInitColours();
const SGfxSystemColours& GfxSystemColours();
/// The colour of one of the application's brushes, COLORREF.
u32 GfxBrushColour(EGfxBrush brush);
QBrush GfxBrush(EGfxBrush brush);
