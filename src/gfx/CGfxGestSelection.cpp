/*
 * Handles a set of selected objects as one group: it stores, scales, draws, measures and places
 * them together. Positions are relative to m_origin, which is scaled along with the contents, and
 * the two zoom bytes record the scale in force. The graphics a selection stands for are reached as
 * subscribers of its members, which is how storing and the block checks find them. Blocks that may
 * not be taken are swapped for frames around a text, kept in m_rejected until DeleteAll. Most
 * loops walk a copy of the member list, so they can remove or add members on the way.
 */
#include "gfx/CGfxGestSelection.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseLoadException.h"
#include "base/CBaseSerialiseList.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxObjet.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/CIhmRect.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IGfxGrid.h"
#include "gfx/IGfxView.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

/// Step of a paste away from the previous place, logical units.
constexpr s32 kPasteStep = 11;
constexpr u32 kWholeTree = 0xFFFF;

// A copy of the pointers, not of the objects: the container may change during a loop over it, but
// a member deleted meanwhile leaves a dangling pointer in the copy.
std::vector<CBaseObjet*> Members(const CBaseGestObjet& container)
{
    std::vector<CBaseObjet*> members;
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(container.GetNext(position));
    }
    return members;
}

bool IsGroupFrame(CBaseObjet* object)
{
    const auto* frame = dynamic_cast<CGfxSelection*>(object);
    return frame != nullptr && frame->IsGroupFrame();
}

bool Inside(const RECT& inner, const RECT& outer)
{
    // The inner rectangle lies inside when joining it adds nothing. With an outer one of 0 to 100,
    // an inner one reaching 110 widens the union to 110, and the comparison fails.
    return GfxUnionRect(outer, inner) == outer;
}

} // namespace

CGfxGestSelection::CGfxGestSelection()
{
    SetType(GfxClass::kGestSelection);
}

CGfxGestSelection::~CGfxGestSelection() = default;

void CGfxGestSelection::SetZoomBytes(u8 numerator, u8 denominator)
{
    m_zoomNum = numerator;
    m_zoomDen = denominator;
}

bool CGfxGestSelection::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        const u16 count = BaseCount16(GetCount());
        CBaseObjet::Serialize(stream);
        stream.WriteU16(count);
        stream.WriteU32(static_cast<u32>(m_origin.x));
        stream.WriteU32(static_cast<u32>(m_origin.y));
        // The kind is worked out from the present members, not taken from m_firstGraphicKind,
        // which is filled by loading and copying.
        stream.WriteU32(GetFirstGraphicKind());
        stream.WriteBool(m_keepCopies);
        stream.WriteU8(m_zoomNum);
        stream.WriteU8(m_zoomDen);
        CBaseSerialiseList members(*this, GetId());
        members.Serialize(stream);
        return true;
    }
    u16 count = 0;
    u32 x = 0;
    u32 y = 0;
    stream.ReadU16(count);
    stream.ReadU32(x);
    stream.ReadU32(y);
    m_origin = POINT{static_cast<s32>(x), static_cast<s32>(y)};
    stream.ReadU32(m_firstGraphicKind);
    stream.ReadBool(m_keepCopies);
    for (u8* zoom : {&m_zoomNum, &m_zoomDen})
    {
        // The offset is taken before the read, so the exception points at the bad byte itself.
        // Neither byte may be zero, since each serves as a divisor: the denominator in RescaleAll,
        // the numerator in RescaleContents.
        const u32 offset = stream.GetPosition();
        stream.ReadU8(*zoom);
        if (*zoom == 0)
        {
            throw CBaseLoadException::UnreadableObject(GetType(), offset);
        }
    }
    return true;
}

void CGfxGestSelection::CopyFrom(const CBaseObjet& other)
{
    if (const auto* set = dynamic_cast<const CGfxGestSelection*>(&other))
    {
        m_keepCopies = set->m_keepCopies;
        m_origin = set->m_origin;
        m_firstGraphicKind = set->m_firstGraphicKind;
        m_zoomNum = set->m_zoomNum;
        m_zoomDen = set->m_zoomDen;
    }
    CBaseGestObjet::CopyFrom(other);
}

void CGfxGestSelection::DeleteAll()
{
    // Without kept copies, Append has put in the very group frames of the other set. They are
    // taken out of the list first, so that the base DeleteAll does not delete them.
    if (!m_keepCopies)
    {
        for (CBaseObjet* member : Members(*this))
        {
            if (IsGroupFrame(member))
            {
                CBaseGestObjet::Remove(member);
            }
        }
    }
    m_workingWords[0] = 0;
    m_workingWords[1] = 0;
    CBaseGestObjet::DeleteAll();
    // Cleared after the members, because the replacement frames among them are attached to these
    // texts.
    m_rejected.clear();
}

void CGfxGestSelection::Append(const CBaseGestObjet& other)
{
    // Appending takes the other set's orphans out of it for good.
    auto& source = const_cast<CBaseGestObjet&>(other);
    for (CBaseObjet* member : Members(source))
    {
        if (BaseGetFirstSubscriber(member) == nullptr)
        {
            source.Remove(member);
            delete member;
        }
        else if (!m_keepCopies || IsGroupFrame(member))
        {
            Add(member);
        }
    }
}

void CGfxGestSelection::RescaleAll(u8 numerator, u8 denominator)
{
    CGfxGestObjet::RescaleAll(numerator, denominator);
    if (denominator != 0)
    {
        // The origin has to follow the contents, or later moves would start from the wrong place.
        // At 3/2 an x of 50 becomes 3 * 50 / 2 = 75; integer division drops any remainder.
        m_origin.x = numerator * m_origin.x / denominator;
        m_origin.y = numerator * m_origin.y / denominator;
    }
    SetZoomBytes(numerator, denominator);
}

void CGfxGestSelection::DrawAll(CGfxDC& dc)
{
    const std::vector<CBaseObjet*> members = Members(*this);
    CGfxSelection* first = nullptr;
    // The highlight tells the first frame from the others, so a single member is drawn without it.
    // That frame is drawn before the rest and left out of the loop below, and the flag is reset at
    // the end so that it does not outlast this drawing.
    if (members.size() >= 2)
    {
        first = dynamic_cast<CGfxSelection*>(members.front());
        if (first != nullptr)
        {
            first->SetHighlight(true);
            first->Draw(dc);
        }
    }
    for (CBaseObjet* member : members)
    {
        CGfxObjet* graphic = GfxAsGraphic(member);
        if (graphic != nullptr && graphic != first && graphic->IsVisible())
        {
            graphic->Draw(dc);
        }
    }
    if (first != nullptr)
    {
        first->SetHighlight(false);
    }
}

void CGfxGestSelection::RescaleContents()
{
    // The ratio is passed upside down to undo the zoom: at 3/2 an x of 75 goes back to 75 * 2 / 3
    // = 50. The zoom bytes stay as they are, so a second call would shrink the contents again.
    CGfxGestObjet::RescaleAll(m_zoomDen, m_zoomNum);
    if (m_zoomNum != 0)
    {
        m_origin.x = m_origin.x * m_zoomDen / m_zoomNum;
        m_origin.y = m_origin.y * m_zoomDen / m_zoomNum;
    }
}

void CGfxGestSelection::CollectInvalidRects(RECT& rect, CBaseGestObjet* collector, u32 depth)
{
    for (CBaseObjet* member : Members(*this))
    {
        CGfxObjet* graphic = GfxAsGraphic(member);
        if (graphic == nullptr)
        {
            continue;
        }
        // With a collector, each graphic gets an outline of its own, which stays in the collector
        // after the call. Without one, only the united rectangle is produced.
        CIhmRect* outline = nullptr;
        if (collector != nullptr)
        {
            outline = new CIhmRect;
            collector->Add(outline);
        }
        RECT area{};
        GfxCollectInvalidRect(graphic, area, outline, depth);
        rect = GfxUnionRect(rect, area);
    }
}

u32 CGfxGestSelection::GetFirstGraphicKind() const
{
    for (CBaseObjet* member : Members(*this))
    {
        // Members without subscribers are passed over; 0 means that no member has one.
        if (const CBaseAbonne* subscriber = BaseGetFirstSubscriber(member))
        {
            return subscriber->GetType();
        }
    }
    return 0;
}

void CGfxGestSelection::MoveContentsTo(POINT target, const IGfxGrid* grid)
{
    for (CBaseObjet* member : Members(*this))
    {
        CGfxObjet* graphic = GfxAsGraphic(member);
        if (graphic == nullptr)
        {
            continue;
        }
        POINT point = graphic->GetTopLeft();
        if (grid != nullptr)
        {
            point = grid->SnapPoint(point);
        }
        // Each graphic keeps its distance from the origin: with the origin at (10, 10), a corner
        // at (30, 20) and the target (110, 60), it goes to (130, 70). The grid snaps the point
        // before and after the shift. The origin is not updated here, so repeating the call would
        // shift everything once more.
        point.x += target.x - m_origin.x;
        point.y += target.y - m_origin.y;
        if (grid != nullptr)
        {
            point = grid->SnapPoint(point);
        }
        graphic->MoveTo(point);
    }
}

void CGfxGestSelection::PlaceOnSheet(POINT& position, const IGfxGrid* grid, RECT bounds)
{
    if (IsEmpty() || grid == nullptr)
    {
        return;
    }
    // At least one unit, so that the search always leaves the bounds and ends.
    const s32 step = std::max<s32>(1, GfxZoomed(kPasteStep, m_zoomNum, m_zoomDen));
    const RECT sheet = grid->GetRect();
    RECT group{};
    CollectInvalidRects(group, nullptr, kWholeTree);
    const POINT start{group.left, group.top};
    const s32 width = GfxWidth(group);
    const s32 height = GfxHeight(group);
    bool lastPass = false;
    // The position is the caller's and keeps its new value, so the next paste starts from there.
    // With a step of 11, no snapping, a sheet of 0 to 1000 and a group 100 wide, a start at x = 20
    // gives 31 and fits at once. A start at 895 gives 906, whose right edge 1006 is outside, so
    // the steps go on until x passes 1000 and the position restarts at 11.
    do
    {
        position.x += step;
        position.y += step;
        bounds = GfxIntersectRect(bounds, sheet);
        // Bounds too small to hold the group are widened to the whole sheet.
        if (GfxWidth(bounds) < width || GfxHeight(bounds) < height)
        {
            bounds = sheet;
        }
        if (!GfxPtInRect(bounds, position))
        {
            position = POINT{bounds.left + step, bounds.top + step};
            // After a restart the place is accepted as it is, even if the group is larger than the
            // sheet; otherwise the loop could go round for ever.
            lastPass = true;
        }
        position = grid->SnapPoint(position);
        group = RECT{position.x, position.y, position.x + width, position.y + height};
    } while (!lastPass && !Inside(group, sheet));
    // One common shift for all members keeps their layout exact, whereas MoveContentsTo snaps each
    // graphic separately.
    const POINT delta{position.x - start.x, position.y - start.y};
    for (CBaseObjet* member : Members(*this))
    {
        if (CGfxObjet* graphic = GfxAsGraphic(member))
        {
            const POINT topLeft = graphic->GetTopLeft();
            graphic->MoveTo(POINT{topLeft.x + delta.x, topLeft.y + delta.y});
        }
    }
}

bool CGfxGestSelection::HasTerminalBoundBlock() const
{
    // The temporary set does not own what it collects, so the frames outlive it.
    CBaseGestObjet framed(false);
    CollectSubscribers(framed, 1, GfxClass::kFonction);
    for (CBaseObjet* object : Members(framed))
    {
        const auto* frame = dynamic_cast<const CGfxFonction*>(object);
        if (frame != nullptr && frame->GetTerminal() != nullptr)
        {
            return true;
        }
    }
    return false;
}

void CGfxGestSelection::MarkRejectedBlocks(IGfxView* view)
{
    u8 numerator = 1;
    u8 denominator = 1;
    if (view != nullptr)
    {
        view->GetZoom(numerator, denominator);
    }
    // The outer loop walks a copy, so the replacements added below are not examined in their turn.
    for (CBaseObjet* member : Members(*this))
    {
        CBaseGestObjet framed(false);
        BaseCollectSubscribers(member, &framed, 1, GfxClass::kFonction);
        for (CBaseObjet* object : Members(framed))
        {
            auto* frame = dynamic_cast<CGfxFonction*>(object);
            CFctBase* block = frame != nullptr ? frame->GetBlock() : nullptr;
            // Only macro blocks are rejected; frames without a block and other blocks keep their
            // place in the selection.
            if (block == nullptr || !FctIsMacroType(block->GetType()))
            {
                continue;
            }
            // The member is only taken out of the selection, not deleted. The new text takes the
            // frame's corner and the block's own size, so it covers the same spot.
            CBaseGestObjet::Remove(member);
            int width = 0;
            int height = 0;
            block->GetSize(width, height);
            CGfxTexte* text = GfxNewTexte(frame->GetTopLeft(), POINT{width, height},
                                          kGfxRejectedStandIn, false, true, 1, 0, 0xFFFFFF);
            // The text is recorded here because the selection lists only the frame around it.
            m_rejected.emplace_back(text);
            SGfxFrameStyle style;
            text->GetFrameStyle(style);
            CGfxSelection* replacement = GfxNewSelection(&style, 0);
            replacement->SetZoom(numerator, denominator);
            replacement->Attach(*text);
            Add(replacement);
            // The member has already been replaced, so a second macro block under it must not add
            // another frame.
            break;
        }
    }
}

bool CGfxGestSelection::SerializeWithGraphics(CBaseBuffer& stream)
{
    // This path only writes; with a loading stream it returns false before touching any data.
    if (!stream.IsStoring())
    {
        return false;
    }
    // The set comes first, then its members, then the graphics they frame, each followed by its
    // links in both directions. A reader has to follow the same order.
    Serialize(stream);
    SerializeMembers(stream, 0);
    CBaseGestObjet framed(false);
    CollectSubscribers(framed, 1, 0);
    for (CBaseObjet* graphic : Members(framed))
    {
        graphic->Serialize(stream);
        BaseSerializeSubscriptions(stream, graphic, 1);
        BaseSerializeSubscribers(stream, graphic, 1);
    }
    return true;
}

bool GfxIsRejectedStandIn(const CGfxTexte& text)
{
    // The text alone decides, so any text object with exactly this content is recognised, wherever
    // it was made.
    return text.GetText() == kGfxRejectedStandIn;
}
