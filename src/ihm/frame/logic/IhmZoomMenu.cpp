/*
 * Builds the zoom entries of a view type by joining its zoom table with the command texts found in
 * the sub-menu tables.
 */
#include "ihm/frame/logic/IhmZoomMenu.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/frame/logic/IhmSubMenuTables.h"

namespace
{

constexpr uint32_t kTextZoom = 35095;
constexpr uint32_t kTextZoomY = 35140;

} // namespace

std::vector<SZoomMenuEntry> IhmZoomMenuEntries(uint32_t viewType)
{
    std::vector<SZoomMenuEntry> entries;
    // A command that no item row has keeps its entry, with text 0.
    for (const SIhmZoomEntry& zoom : IhmZoomTable(viewType))
        entries.push_back({zoom.commandId, IhmGetCommandTextId(zoom.commandId), zoom.ratioKey});
    return entries;
}

uint32_t IhmZoomMenuTextId(uint32_t viewType)
{
    return viewType == GfxViewType::kLadder ? kTextZoomY : kTextZoom;
}
