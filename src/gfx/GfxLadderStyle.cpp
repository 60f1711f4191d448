#include "gfx/GfxLadderStyle.h"

namespace
{

u32 g_ladderSymbolStyle = GfxLdSymbol::kElectrical;

} // namespace

void GfxSetLadderSymbolStyle(u32 style)
{
    g_ladderSymbolStyle = style <= GfxLdSymbol::kLadder ? style : GfxLdSymbol::kElectrical;
}

u32 GfxGetLadderSymbolStyle()
{
    return g_ladderSymbolStyle;
}
