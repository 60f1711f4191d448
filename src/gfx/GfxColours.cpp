/*
 * Holds one set of system colours for the whole program. GfxInitColours replaces their defaults
 * with the Qt palette's, and GfxBrushColour works from that set at each call, so a brush made
 * earlier keeps its old colour.
 */
#include "gfx/GfxColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace
{

SGfxSystemColours g_systemColours;

} // namespace

QColor GfxColour(u32 colourRef)
{
    // Red is the low byte: 0xFFA43E gives red 0x3E, green 0xA4 and blue 0xFF.
    return QColor(colourRef & 0xFF, (colourRef >> 8) & 0xFF, (colourRef >> 16) & 0xFF);
}

u32 GfxColourRef(const QColor& colour)
{
    return static_cast<u32>(colour.red()) | static_cast<u32>(colour.green()) << 8 |
           static_cast<u32>(colour.blue()) << 16;
}

void GfxInitColours()
{
    // The transparent colour is not read here and keeps its default.
    const QPalette palette = QGuiApplication::palette();
    g_systemColours.buttonFace = GfxColourRef(palette.color(QPalette::Button));
    g_systemColours.highlight = GfxColourRef(palette.color(QPalette::Highlight));
    g_systemColours.window = GfxColourRef(palette.color(QPalette::Base));
    g_systemColours.windowText = GfxColourRef(palette.color(QPalette::Text));
}

const SGfxSystemColours& GfxSystemColours()
{
    return g_systemColours;
}

u32 GfxBrushColour(EGfxBrush brush)
{
    switch (brush)
    {
    case EGfxBrush::Highlight:
        return g_systemColours.highlight;
    case EGfxBrush::White:
        return 0xFFFFFF;
    case EGfxBrush::Coil:
        return 0x99CC99;
    case EGfxBrush::Green:
        return 0x00C800;
    case EGfxBrush::Selection:
        return 0xFFA43E;
    case EGfxBrush::Dialog:
    case EGfxBrush::Header:
    case EGfxBrush::LadderFace:
        // These brushes share the button face returned below.
        break;
    }
    return g_systemColours.buttonFace;
}

QBrush GfxBrush(EGfxBrush brush)
{
    return QBrush(GfxColour(GfxBrushColour(brush)));
}
