/*
 * Decides whether an outline may be dropped where it lies, by setting its kind bits against those
 * already present under it. Blocks over a terminal of their side take a separate path, which looks
 * for a free terminal and gives a snap offset. Other kinds are judged by the page, by what is
 * occupied, or by both, so the order of the tests decides which rule wins.
 */
#include "ihm/views/IhmPlacement.h"

#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/CIhmGrille.h"

#include <cstdint>

namespace
{

using namespace IhmOccupancy;

bool SticksOut(u32 kind, const RECT& rect, const CIhmGrille* sheet)
{
    if (sheet == nullptr || kind == kTerminalComment)
    {
        return false;
    }
    RECT tested = rect;
    if (kind == kInputTerminal || kind == kOutputTerminal)
    {
        // A terminal stands beside the page: only its vertical extent counts.
        tested.left = sheet->GetRect().left;
        tested.right = sheet->GetRect().right;
    }
    return sheet->ExceedsPage(tested);
}

bool IsTerminalAttachment(u32 occupied, u32 kind)
{
    return ((occupied & kInputTerminal) != 0 &&
            (kind == kFreeInputBlock || kind == kBoundInputBlock)) ||
           ((occupied & kOutputTerminal) != 0 &&
            (kind == kFreeOutputBlock || kind == kBoundOutputBlock));
}

std::int64_t Area(const RECT& rect)
{
    // Widened before multiplying: 65536 by 65536 no longer fits in 32 bits.
    return GfxIsRectEmpty(rect) ? 0 : static_cast<std::int64_t>(GfxWidth(rect)) * GfxHeight(rect);
}

/// The free terminal the widened rectangle overlaps most; null when none.
CGfxPlotES* BestFreeTerminal(CGfxGestVue& graphics, const RECT& rect, u8 num, u8 den)
{
    // The margin follows the sheet's zoom and lets a block that only comes near a terminal still
    // reach it.
    const s32 margin = GfxZoomed(12, num, den);
    const RECT widened = GfxInflateRect(rect, margin, margin);
    CGfxPlotES* best = nullptr;
    std::int64_t bestArea = 0;
    POSITION position = graphics.GetHeadPosition();
    while (CGfxObjet* hit = graphics.NextHitInRect(position, widened))
    {
        auto* terminal =
            hit->GetType() == GfxClass::kPlotES ? dynamic_cast<CGfxPlotES*>(hit) : nullptr;
        if (terminal == nullptr || terminal->IsConnected())
        {
            continue;
        }
        // Shrunk by the margin, so that a bound block merely touching the terminal's edge does not
        // make it count as taken.
        const RECT own = GfxInflateRect(terminal->GetRect(), -margin, -margin);
        if ((graphics.GetAreaKinds(own) & kBoundBlocks) != 0)
        {
            continue;
        }
        const std::int64_t area = Area(GfxIntersectRect(widened, terminal->GetRect()));
        // On equal areas the first one met stays: 240, 300, 300 picks the second. The null test
        // accepts a first hit whose overlap is empty.
        if (best == nullptr || area > bestArea)
        {
            best = terminal;
            bestArea = area;
        }
    }
    return best;
}

} // namespace

bool IhmIsPlacementRefused(const SIhmPlacementQuery& query, CGfxGestVue* graphics,
                           const CIhmGrille* sheet, POINT& snap)
{
    const u32 kind = query.kind;
    const u32 occupied = graphics != nullptr ? graphics->GetAreaKinds(query.rect) : 0;
    const bool out = SticksOut(kind, query.rect, sheet);
    if (IsNeutralKind(kind))
    {
        return out;
    }
    // Comes before the general occupancy test, which would see the terminal itself as an obstacle.
    // The page is not considered on this path.
    if (IsTerminalAttachment(occupied, kind))
    {
        const u8 num = sheet != nullptr ? sheet->GetZoomNum() : 1;
        const u8 den = sheet != nullptr ? sheet->GetZoomDen() : 1;
        CGfxPlotES* terminal =
            graphics != nullptr ? BestFreeTerminal(*graphics, query.rect, num, den) : nullptr;
        if (terminal == nullptr)
        {
            return true;
        }
        snap = terminal->SnapOffset(query.rect, kind);
        return false;
    }
    // Cells over cells of the same kind may share the place, so only the page counts. A ladder
    // comment gets this only when nothing but ladder comments lies under it.
    if (((occupied & kind & kCoilCell) != 0) || ((occupied & kind & kCell) != 0) ||
        (occupied == kLadderComment && (kind & kLadderComment) != 0))
    {
        return out;
    }
    if (kind == kTerminalComment)
    {
        return !IsNeutralKind(occupied);
    }
    // An outline hanging on a dragged object is tested for occupancy but may stick out of the
    // page.
    if ((kind == kBoundInputBlock || kind == kBoundOutputBlock) && query.extraMode)
    {
        return !IsNeutralKind(occupied);
    }
    return out || !IsNeutralKind(occupied);
}
