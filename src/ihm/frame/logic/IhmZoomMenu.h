#pragma once

// The zoom entries the main window offers for its active view, in the zoom sub-menu and the
// display bar's zoom box: the view's zoom table in its order, each entry named by the text of
// its zoom command.

#include <cstdint>
#include <vector>

struct SZoomMenuEntry
{
    uint32_t commandId = 0;
    uint32_t textId = 0;   ///< the first item row of the sub-menus with that command
    uint32_t ratioKey = 0; ///< numerator << 8 | denominator

    bool operator==(const SZoomMenuEntry&) const = default;
};

/// The entries of a view of that type id; none for a view without zooms.
std::vector<SZoomMenuEntry> IhmZoomMenuEntries(uint32_t viewType);
/// The text of the sub-menu that lists them: "&Zoom Y" for the ladder program view, else
/// "&Zoom".
uint32_t IhmZoomMenuTextId(uint32_t viewType);
