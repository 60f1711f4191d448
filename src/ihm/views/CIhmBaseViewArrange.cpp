// CIhmBaseView: align, distribute, order, group, ungroup and the grid.
#include "ihm/views/CIhmBaseView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/IhmArrangement.h"

#include <algorithm>
#include <vector>

namespace
{

// The 370xx ids go to message boxes, while the 390xx ids label the undoable action handed to
// BeginAction.
constexpr u32 kTextOverlap = 37016;
constexpr u32 kTextBadSelection = 37017;
constexpr u32 kTextOffSheet = 37018;
constexpr u32 kTextMoveLabel = 39007;
constexpr u32 kTextDistributeLabel = 39008;
constexpr u32 kTextFrontLabel = 39011;
constexpr u32 kTextBackLabel = 39012;
constexpr u32 kTextGroupLabel = 39001;
constexpr u32 kTextUngroupLabel = 39005;

/// The rectangle of a selected object: what its frame frames.
RECT ObjectRect(CBaseObjet* frame)
{
    RECT rect{};
    GfxUnionSubscriberRects(frame, rect, 1);
    return rect;
}

// A copy of the pointers in list order, so that callers can remove, delete or reorder entries of
// the set while they loop. The order matters to OnAlign, which takes the first entry as its
// reference.
std::vector<CBaseObjet*> Members(const CBaseGestObjet& set)
{
    std::vector<CBaseObjet*> members;
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(set.GetNext(position));
    }
    return members;
}

/// The graphics a frame frames and what hangs on them.
std::vector<CGfxObjet*> FramedGraphics(CBaseObjet* frame, u32 depth)
{
    // The graphics returned are used after this local set is gone, so it must not delete what it
    // holds.
    CBaseGestObjet collected(false);
    BaseCollectSubscribers(frame, &collected, depth, 0);
    std::vector<CGfxObjet*> graphics;
    for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
    {
        if (auto* graphic = dynamic_cast<CGfxObjet*>(collected.GetNext(position)))
        {
            graphics.push_back(graphic);
        }
    }
    return graphics;
}

} // namespace

// Decides and warns but moves nothing; the caller does the move on true. A frame of neutral kind
// skips both overlap tests but must still stay within the page. overlapShown passes in and out:
// once true it mutes the overlap message, never the off-sheet one.
bool CIhmBaseView::MayMoveTo(CGfxObjet& frame, const RECT& moved, bool& overlapShown)
{
    const u32 kinds = GfxGetSubscriberKinds(&frame);
    bool refused = false;
    if (!IsNeutralKind(kinds))
    {
        // The other selected frames are tested where they stand now. Those the running command has
        // already moved count at their new place, those still to come at their old one, so the
        // order of the moves can decide a refusal.
        for (CBaseObjet* other : Members(m_selection))
        {
            if (other == &frame || GfxIsRectEmpty(GfxIntersectRect(ObjectRect(other), moved)))
            {
                continue;
            }
            if (!IsNeutralKind(GfxGetSubscriberKinds(other)))
            {
                refused = true;
                break;
            }
        }
        if (!refused)
        {
            // Unselected objects block the move too: the mask is asked without the object's
            // own cells.
            const std::vector<CGfxObjet*> own = FramedGraphics(&frame, 0xFFFF);
            // A short move overlaps the object's own old place: a frame 100 wide shifted by 20
            // still covers 80 of it, and its own cells would refuse the move. The loop after the
            // query must mark the same graphics again, so no return may come between the two.
            for (CGfxObjet* graphic : own)
            {
                m_graphics.UnmarkObject(*graphic);
            }
            refused = !IsNeutralKind(m_graphics.GetAreaKinds(moved));
            for (CGfxObjet* graphic : own)
            {
                m_graphics.MarkObject(*graphic);
            }
        }
    }
    if (refused)
    {
        if (!overlapShown)
        {
            IhmMessageBoxId(kTextOverlap, MB_ICONWARNING);
            overlapShown = true;
        }
        return false;
    }
    if (m_grille.ExceedsPage(moved))
    {
        IhmMessageBoxId(kTextOffSheet, MB_ICONWARNING);
        return false;
    }
    return true;
}

// The first selected frame is the reference and stays put; the others move to it one by one. A
// refused frame is skipped and the rest still go on, with at most one overlap message for the
// whole command.
void CIhmBaseView::OnAlign(u32 commandId)
{
    const std::vector<CBaseObjet*> members = Members(m_selection);
    if (members.empty())
    {
        return;
    }
    const int action = BeginAction(kTextMoveLabel);
    const RECT reference = ObjectRect(members.front());
    bool overlapShown = false;
    for (std::size_t i = 1; i < members.size(); ++i)
    {
        auto* frame = dynamic_cast<CGfxObjet*>(members[i]);
        if (frame == nullptr)
        {
            continue;
        }
        const RECT r = ObjectRect(frame);
        const POINT delta = IhmAlignOffset(commandId, reference, r);
        if (delta.x == 0 && delta.y == 0)
        {
            continue;
        }
        if (!MayMoveTo(*frame, GfxOffsetRect(r, delta.x, delta.y), overlapShown))
        {
            continue;
        }
        // Invalidated before and after the move, so that both the place left and the place taken
        // are redrawn.
        InvalidateArea(frame->GetRect(), true, true);
        frame->MoveBy(delta, false);
        InvalidateArea(frame->GetRect(), true, true);
    }
    EndAction(action, false);
}

void CIhmBaseView::OnDistribute(u32 commandId)
{
    const std::vector<CBaseObjet*> members = Members(m_selection);
    // With two objects there is none in between to space out.
    if (members.size() < 3)
    {
        return;
    }
    // Any other command id distributes vertically.
    const bool horizontal = commandId == 32805;
    const int action = BeginAction(kTextDistributeLabel);
    std::vector<RECT> rects;
    for (CBaseObjet* member : members)
    {
        rects.push_back(ObjectRect(member));
    }
    // Worked out from the rectangles as they were before any move; entry i of the result belongs
    // to member i. A null result means that no placement was found, and nothing moves.
    const auto placed = IhmDistribute(rects, horizontal);
    bool moved = false;
    if (!placed)
    {
        IhmMessageBoxId(kTextBadSelection, MB_ICONWARNING);
    }
    else
    {
        bool overlapShown = false;
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            auto* frame = dynamic_cast<CGfxObjet*>(members[i]);
            // The result holds new left edges, or top edges when vertical. With a left of 50 and a
            // placed value of 70 the shift is 20 and the delta (20, 0).
            const s32 shift = (*placed)[i] - (horizontal ? rects[i].left : rects[i].top);
            if (frame == nullptr || shift == 0)
            {
                continue;
            }
            const POINT delta{horizontal ? shift : 0, horizontal ? 0 : shift};
            // Each refusal shows its own overlap message here.
            overlapShown = false;
            if (!MayMoveTo(*frame, GfxOffsetRect(rects[i], delta.x, delta.y), overlapShown))
            {
                continue;
            }
            InvalidateArea(frame->GetRect(), true, true);
            frame->MoveBy(delta, false);
            InvalidateArea(frame->GetRect(), true, true);
            moved = true;
        }
    }
    // Cancelled when no frame moved, whether the placement failed, the shifts were zero or the
    // moves were refused.
    EndAction(action, !moved);
}

void CIhmBaseView::OnOrder(u32 commandId)
{
    if (m_selection.GetCount() == 0 || m_selection.HasTerminalBoundBlock())
    {
        return;
    }
    const bool front = commandId == 32807;
    const int action = BeginAction(front ? kTextFrontLabel : kTextBackLabel);
    std::vector<CGfxObjet*> collected;
    const std::vector<CBaseObjet*> members = Members(m_selection);
    // The order and any duplicates gathered here do not matter, since the list is rebuilt below
    // from m_graphics.
    for (auto it = members.rbegin(); it != members.rend(); ++it)
    {
        for (CGfxObjet* graphic : FramedGraphics(*it, 0xFFFF))
        {
            collected.push_back(graphic);
        }
        InvalidateArea(ObjectRect(*it), true, true);
    }
    // In drawing order, so that the moved graphics keep their relative order.
    std::vector<CGfxObjet*> ordered;
    for (CBaseObjet* member : Members(m_graphics))
    {
        auto* graphic = dynamic_cast<CGfxObjet*>(member);
        // Graphics of type kPlotES are left out and are not moved themselves, even when they hang
        // on a selected frame.
        if (graphic != nullptr && graphic->GetType() != GfxClass::kPlotES &&
            std::find(collected.begin(), collected.end(), graphic) != collected.end())
        {
            ordered.push_back(graphic);
        }
    }
    if (front)
    {
        // Moving to the end in forward order keeps the relative order: with A and B selected, X A
        // Y B becomes X Y B A, then X Y A B.
        for (CGfxObjet* graphic : ordered)
        {
            m_graphics.MoveToEnd(graphic, true);
        }
    }
    else
    {
        // Going to the start needs the reverse order: X A Y B becomes B X A Y, then A B X Y. A
        // forward loop would leave B before A.
        for (auto it = ordered.rbegin(); it != ordered.rend(); ++it)
        {
            m_graphics.MoveToEnd(*it, false);
        }
    }
    EndAction(action, false);
}

void CIhmBaseView::OnGroup()
{
    if (SelectionHoldsTerminals())
    {
        return;
    }
    const int action = BeginAction(kTextGroupLabel);
    if (!m_selection.HasTerminalBoundBlock())
    {
        CBaseGestObjet collected(false);
        for (CBaseObjet* member : Members(m_selection))
        {
            for (CGfxObjet* graphic : FramedGraphics(member, 1))
            {
                // A graphic reached through two frames joins the group once.
                if (collected.Find(graphic) == nullptr)
                {
                    collected.Add(graphic);
                }
            }
            if (auto* frame = dynamic_cast<CGfxSelection*>(member); frame && frame->IsGroupFrame())
            {
                // Groups do not nest: a group of groups is one flat group.
                m_groups.Remove(frame);
                frame->SetGroupFrame(false);
            }
        }
        m_graphics.ReorderLike(collected);
        m_selection.DeleteAll();
        CGfxSelection* group = GfxNewSelection(nullptr, 0);
        group->SetZoom(GetZoomNum(), GetZoomDen());
        group->AttachGroup(collected);
        group->SetGroupFrame(true);
        // The group frame sits in both sets; OnUngroup recognises it by finding a selected member
        // in m_groups.
        m_selection.Add(group);
        m_groups.Add(group);
        InvalidateArea(group->GetRect(), true, true);
    }
    EndAction(action, false);
}

// Selected frames that are not groups are left as they are. The graphics of a dissolved group end
// up selected one by one.
void CIhmBaseView::OnUngroup()
{
    if (SelectionHoldsTerminals())
    {
        return;
    }
    InvalidateSelection();
    const int action = BeginAction(kTextUngroupLabel);
    std::vector<CGfxObjet*> freed;
    for (CBaseObjet* member : Members(m_selection))
    {
        if (m_groups.Find(member) == nullptr)
        {
            continue;
        }
        // The frame leaves both sets and its graphics are read from it before the delete, as
        // nothing can be reached through it afterwards.
        m_groups.Remove(member);
        m_selection.Remove(member);
        for (CGfxObjet* graphic : FramedGraphics(member, 1))
        {
            freed.push_back(graphic);
        }
        delete member;
    }
    // Run once the group frames are gone, so that the graphics get frames of their own.
    for (CGfxObjet* graphic : freed)
    {
        SelectObject(*graphic);
    }
    InvalidateSelection();
    EndAction(action, false);
}

// The grid switch opens no undoable action. It also works without a window; the client area is
// then simply not invalidated.
void CIhmBaseView::OnGrid()
{
    m_grille.ToggleGrid();
    Redraw(false);
    if (m_window != nullptr)
    {
        m_window->InvalidateClient(m_window->GetClientRect());
    }
}
