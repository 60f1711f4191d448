/*
 * Maps a view type to the fixed list of zoom ratios it offers and tests a ratio against that list.
 * Both sides build their keys with Key, so a lookup is a plain comparison of numbers.
 */
#include "ihm/doc/IhmViewTypes.h"

#include "gfx/GfxViewTypes.h"

#include <algorithm>

namespace
{

constexpr u32 Key(u32 numerator, u32 denominator)
{
    // 3/2 gives 3 * 256 + 2 = 770. The denominator must stay below 256, and ratios are not
    // reduced: 2/2 (514) does not match 1/1 (257).
    return numerator << 8 | denominator;
}

} // namespace

const std::vector<SIhmZoomEntry>& IhmZoomTable(u32 viewType)
{
    // The tables are static because the function returns references to them.
    static const std::vector<SIhmZoomEntry> sheet = {
        {Key(3, 2), 32947}, {Key(5, 4), 32948}, {Key(1, 1), 32949}, {Key(3, 4), 32950},
        {Key(2, 3), 32951}, {Key(1, 2), 32952}, {Key(1, 4), 32953}};
    static const std::vector<SIhmZoomEntry> frontPanel = {
        {Key(3, 2), 32947}, {Key(1, 1), 32949}, {Key(1, 2), 32952}};
    static const std::vector<SIhmZoomEntry> single = {{Key(1, 1), 32949}};
    static const std::vector<SIhmZoomEntry> none;
    switch (viewType)
    {
    case GfxViewType::kFbd:
    case GfxViewType::kMacro:
    case GfxViewType::kLadder:
    case GfxViewType::kSupervision:
    case GfxViewType::kClone:
    case GfxViewType::kCloneLadder:
        return sheet;
    case GfxViewType::kFrontPanel:
    case GfxViewType::kLadderFrontPanel:
        return frontPanel;
    case GfxViewType::kLadderParams:
    case GfxViewType::kLadderTexts:
        return single;
    default:
        return none;
    }
}

bool IhmIsZoomOffered(u32 viewType, u8 numerator, u8 denominator)
{
    const std::vector<SIhmZoomEntry>& table = IhmZoomTable(viewType);
    const u32 key = Key(numerator, denominator);
    return std::any_of(table.begin(), table.end(),
                       [key](const SIhmZoomEntry& entry) { return entry.ratioKey == key; });
}
