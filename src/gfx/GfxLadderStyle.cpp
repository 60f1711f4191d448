#include "gfx/GfxLadderStyle.h"

#include "app/SAppSettings.h"

// The style is the settings file's ladder cell style, so that it is kept from one run to the
// next with the other settings.

void GfxSetLadderSymbolStyle(u32 style)
{
    g_AppSettings.ladderCursorStyle =
        style <= GfxLdSymbol::kLadder ? style : GfxLdSymbol::kElectrical;
}

u32 GfxGetLadderSymbolStyle()
{
    const u32 style = g_AppSettings.ladderCursorStyle;
    return style <= GfxLdSymbol::kLadder ? style : GfxLdSymbol::kElectrical;
}
