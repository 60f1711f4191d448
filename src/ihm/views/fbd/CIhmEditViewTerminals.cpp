// CIhmEditView: the I/O terminals down the sheet's edges, built from the controller model and
// its extensions, kept against the edges, and the binding of dropped input and output blocks.
#include "ihm/views/fbd/CIhmEditView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxNote.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmViewGeometry.h"

#include <algorithm>
#include <strings.h>

namespace
{

// Keeps a row of terminals along each side of the sheet in step with the controller and its
// extensions, and ties dropped input and output blocks to them. A build goes column by column:
// terminals that still match are reused, missing ones are made, stale ones removed, and a running
// height passes from one column to the next. The terminal list is a second index over objects that
// also stand in the view's graphics, so both must be changed together. A drop pastes first, then
// looks for the best overlapped terminal under each selected frame. Loading rebuilds the list from
// the graphics that were read.
constexpr u32 kTextIncompatible = 37125;
/// Occupancy kinds of the terminals and the selection kinds of the blocks they take.
constexpr u32 kInputTerminalKind = 0x10000;
constexpr u32 kOutputTerminalKind = 0x800000;
// Masks, as a block may be of either kind. Inputs give 0x140000 and outputs 0x280000, which share
// no bit, so a block of kind 0x40000 fits an input terminal and not an output one.
constexpr u32 kInputBlockKinds = 0x100000 | 0x40000;
constexpr u32 kOutputBlockKinds = 0x200000 | 0x80000;
constexpr u32 kBoundInputCells = 0x40000;
constexpr u32 kBoundOutputCells = 0x80000;
constexpr u32 kInputBlockKind = 0x100000;
/// Grid step of the terminal rows, sheet units.
constexpr s32 kRowStep = 12;

// Zero for an empty rectangle, so that a missed intersection can't win the comparison of overlaps.
s32 Area(const RECT& r)
{
    return GfxIsRectEmpty(r) ? 0 : GfxWidth(r) * GfxHeight(r);
}

} // namespace

// Matches on the whole connection, the model's entry included. A terminal whose entry no longer
// agrees is therefore not found, and the column build makes a new one and discards the old.
CGfxPlotES* CIhmEditView::FindTerminal(u16 slot, u32 index, s32 position,
                                       const SConnectionEntry& entry, bool input) const
{
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(at));
        if (terminal != nullptr &&
            terminal->IsSameConnection(slot, index, static_cast<u32>(position), entry, input))
        {
            return terminal;
        }
    }
    return nullptr;
}

// Looser than FindTerminal: neither the entry nor the direction is compared, and the first match
// in list order is returned.
CGfxPlotES* CIhmEditView::FindTerminalByKey(u32 index, u16 slot, s32 position) const
{
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(at));
        if (terminal != nullptr && terminal->GetConnectionIndex() == index &&
            terminal->GetConnectionKind() == slot &&
            terminal->GetReference() == static_cast<u32>(position))
        {
            return terminal;
        }
    }
    return nullptr;
}

// `position` is a cursor owned by the caller. It already stands past the returned link, so calling
// again continues the search; it may be null while the result is still valid, which is why the
// result and not the cursor tells whether something was found.
CGfxLien* CIhmEditView::FindOverlappingLink(POINT p, POINT q, POSITION& position) const
{
    const CGfxGestVue& graphics = const_cast<CIhmEditView*>(this)->GetGraphics();
    while (position != nullptr)
    {
        auto* link = dynamic_cast<CGfxLien*>(graphics.GetNext(position));
        if (link != nullptr && link->OverlapsSegment(p, q))
        {
            return link;
        }
    }
    return nullptr;
}

CGfxPlotES* CIhmEditView::NewTerminal(u16 slot, u32 index, s32 position,
                                      const SConnectionEntry& entry, bool input)
{
    // Starts outside the sheet at negative coordinates; the caller places it once its row is
    // known.
    CGfxPlotES* terminal = GfxNewPlotES(POINT{-40, -36}, CGfxPlotES::kSize);
    terminal->SetZoom(GetZoomNum(), GetZoomDen());
    terminal->SetConnection(slot, index, static_cast<u32>(position), entry, input);
    GetGraphics().Add(terminal);
    // Drawn first, under the blocks, as ResolveAfterLoad puts the terminals back after a load:
    // a project then saves as it was read.
    if (CBaseObjet* head = GetGraphics().GetHead(); head != terminal)
    {
        GetGraphics().MoveBefore(terminal, head);
    }
    m_terminals.Add(terminal);
    // Each terminal gets a hidden, borderless note, tied to it by subscription alone.
    // RemoveTerminal finds it the same way in order to delete it.
    auto* note = new CGfxNote;
    note->SetZoom(GetZoomNum(), GetZoomDen());
    note->SetVisible(false);
    note->SetBorder(false);
    GetGraphics().Add(note);
    BaseSubscribe(terminal, note);
    return terminal;
}

// Takes and returns zoomed coordinates but works in unzoomed ones, so the 12-unit snap gives the
// same rows at every zoom. Both zoom terms are divisors and must not be zero. It may enlarge the
// sheet as a side effect.
POINT CIhmEditView::ComputeTerminalPosition(POINT p, bool input)
{
    const s32 num = GetZoomNum();
    const s32 den = GetZoomDen();
    const s32 h = CGfxPlotES::kSize.y * num / den;
    const RECT sheet = GetGrille().GetRect();
    if (sheet.bottom < p.y + h)
    {
        SetSheetSize(RECT{sheet.left, sheet.top, sheet.right, sheet.bottom + 2 * h});
    }
    // The grid rectangle is read again here because the sheet may just have grown; the old bottom
    // would clamp the new row upwards.
    const RECT page{GetGrille().GetRect().left * den / num, GetGrille().GetRect().top * den / num,
                    GetGrille().GetRect().right * den / num,
                    GetGrille().GetRect().bottom * den / num};
    POINT q{p.x * den / num, IhmSnapToGrid12(POINT{0, p.y * den / num}).y};
    // `p.x` picks the nearer edge, the exact middle counting as right, and `input` picks the side
    // of that edge. With an edge at 0 and a terminal 40 wide, an input gets x = -39 and so
    // overlaps the sheet by one unit; with an edge at 1200, an output gets 1199.
    const s32 edge = q.x < (page.left + page.right) / 2 ? page.left : page.right;
    q.y = std::clamp(q.y, page.top, page.bottom);
    q.x = input ? edge + 1 - CGfxPlotES::kSize.x : edge - 1;
    return POINT{q.x * num / den, q.y * num / den};
}

// `except` lets a terminal look around itself without meeting itself. The hit search moves the
// cursor and may end on null, hence the test inside the loop.
CGfxPlotES* CIhmEditView::TerminalMeeting(const RECT& rect, const CGfxPlotES* except) const
{
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* met = dynamic_cast<CGfxPlotES*>(m_terminals.NextHitInRect(at, rect));
        if (met != nullptr && met != except)
        {
            return met;
        }
    }
    return nullptr;
}

RECT CIhmEditView::TerminalRectAt(POINT topLeft) const
{
    const POINT size{CGfxPlotES::kSize.x * GetZoomNum() / GetZoomDen(),
                     CGfxPlotES::kSize.y * GetZoomNum() / GetZoomDen()};
    return RECT{topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
}

// Makes room before moving in: a terminal within two units of the target is pushed down by two
// terminal heights, and it pushes its own neighbours in turn.
void CIhmEditView::PlaceTerminal(CGfxPlotES& terminal, POINT p)
{
    const s32 shift = 2 * CGfxPlotES::kSize.y * GetZoomNum() / GetZoomDen();
    if (CGfxPlotES* met = TerminalMeeting(GfxInflateRect(TerminalRectAt(p), 2, 2), &terminal))
    {
        PushTerminalDown(*met, shift);
    }
    terminal.MoveTo(p);
}

// Recursive from the bottom up: whatever stands at the destination moves first, by the same shift,
// so the run keeps its spacing. With terminals 20 high at 100 and 140 and a shift of 40, the first
// would cover 138 to 162 with its margin, so the second goes to 180 before the first takes 140.
void CIhmEditView::PushTerminalDown(CGfxPlotES& terminal, s32 shift)
{
    const RECT r = terminal.GetRect();
    const RECT moved =
        GfxOffsetRect(GfxInflateRect(TerminalRectAt(POINT{r.left, r.top}), 2, 2), 0, shift);
    if (CGfxPlotES* met = TerminalMeeting(moved, &terminal))
    {
        PushTerminalDown(*met, shift);
    }
    const RECT sheet = GetGrille().GetRect();
    if (sheet.bottom < r.top + CGfxPlotES::kSize.y)
    {
        SetSheetSize(RECT{sheet.left, sheet.top, sheet.right,
                          sheet.bottom + 2 * CGfxPlotES::kSize.y * GetZoomNum() / GetZoomDen()});
    }
    terminal.MoveBy(POINT{0, shift}, false);
}

void CIhmEditView::AlignTerminal(CGfxPlotES& terminal)
{
    if (CGfxObjet* frame = GfxGetBlockGraphic(&terminal))
    {
        terminal.AlignObject(*frame);
    }
    const RECT r = terminal.GetRect();
    const RECT sheet = GetGrille().GetRect();
    const s32 edge = r.left < (sheet.left + sheet.right) / 2 ? sheet.left : sheet.right;
    // Same one-unit overlap as in ComputeTerminalPosition, but from the actual rectangle, which is
    // already zoomed.
    const s32 x = terminal.GetBlockKind() == kInputBlockKind ? edge - GfxWidth(r) + 1 : edge - 1;
    if (x == r.left)
    {
        return;
    }
    terminal.MoveTo(POINT{x, r.top});
    CGfxSelection* frame = FindFrameOf(terminal);
    // A plain selection frame around the terminal is fitted again to its new place; a group frame
    // is left alone.
    if (frame != nullptr && !frame->IsGroupFrame())
    {
        frame->Refit();
    }
}

// Deletes the terminal, so the reference is dead afterwards. A bound block survives: it is
// unsubscribed and moved towards the middle of the sheet by its own width plus 10, to the right
// from an input and to the left from an output.
void CIhmEditView::RemoveTerminal(CGfxPlotES& terminal)
{
    if (CGfxObjet* frame = GfxGetBlockGraphic(&terminal))
    {
        BaseUnsubscribe(&terminal, frame);
        const s32 aside = GfxWidth(frame->GetRect()) + 10;
        frame->MoveBy(POINT{terminal.IsInput() ? aside : -aside, 0}, false);
    }
    CBaseGestObjet notes(false);
    BaseCollectSubscribers(&terminal, &notes, 1, GfxClass::kNote);
    for (POSITION at = notes.GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* note = notes.GetNext(at);
        GetGraphics().Remove(note);
        delete note;
    }
    // Out of both lists before the delete, so neither is left with a dangling pointer.
    m_terminals.Remove(&terminal);
    GetGraphics().Remove(&terminal);
    delete &terminal;
}

// `y` is the running height of one side of the sheet: it comes in at the first free row and goes
// out below the last one, ready for the next column.
void CIhmEditView::BuildTerminalColumn(const STerminalColumn& column, s32& y)
{
    const s32 num = GetZoomNum();
    const s32 den = GetZoomDen();
    const s32 h = CGfxPlotES::kSize.y * num / den;
    // The count comes from the model and is bounded before it indexes the entries; a negative one
    // becomes zero, which empties the column.
    const int count = std::clamp<int>(column.count, 0, kModelMaxConnections);
    std::vector<std::pair<CGfxPlotES*, bool>> current;
    for (int i = 0; i < count; ++i)
    {
        const SConnectionEntry& entry = column.entries[i];
        CGfxPlotES* terminal =
            FindTerminal(column.slot, static_cast<u32>(i), column.position, entry, column.input);
        const bool made = terminal == nullptr;
        if (made)
        {
            terminal =
                NewTerminal(column.slot, static_cast<u32>(i), column.position, entry, column.input);
        }
        terminal->SetFullLabel(column.device.GetIoLine(i, column.input));
        // An empty caption leaves the name untouched. Labels are refreshed on reused terminals
        // too, since the device's line text may have changed.
        if (!column.caption.empty())
        {
            terminal->SetName(column.caption);
        }
        terminal->UpdateLabel();
        current.emplace_back(terminal, made);
    }
    // Stale terminals share the column's slot, position and direction but weren't matched above,
    // for instance the last two when a column goes from eight to six. They are gathered first
    // because RemoveTerminal alters the list being walked, and removed before placing so that new
    // terminals aren't pushed around by them.
    std::vector<CGfxPlotES*> gone;
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(at));
        if (terminal != nullptr && terminal->GetConnectionKind() == column.slot &&
            terminal->GetReference() == static_cast<u32>(column.position) &&
            terminal->IsInput() == column.input &&
            std::none_of(current.begin(), current.end(),
                         [&](const auto& kept) { return kept.first == terminal; }))
        {
            gone.push_back(terminal);
        }
    }
    for (CGfxPlotES* terminal : gone)
    {
        RemoveTerminal(*terminal);
    }
    // Grouped rows sit closer: at zoom 1 with a height of 20 the step is 32 instead of 40. `y`
    // adds up unsnapped steps and each row is snapped on its own, so rounding doesn't build up
    // down the column.
    const s32 step = column.grouping != 0 ? kRowStep * num / den + h : 2 * h;
    CGfxGestObjet grouped(false);
    for (const auto& [terminal, made] : current)
    {
        // Every row's place is computed, so that the sheet grows down to the last terminal even
        // when the terminals were there already; only a new terminal moves to it.
        const s32 x = column.input ? 0 : GetGrille().GetRect().right;
        const POINT at = ComputeTerminalPosition(POINT{x, y}, column.input);
        if (made)
        {
            PlaceTerminal(*terminal, at);
        }
        grouped.Add(terminal);
        y += step;
    }
    if (column.grouping == 1 && !current.empty())
    {
        y += h;
        // Only the first terminal is asked for its group, so a column built again keeps its frame
        // instead of getting a second one.
        if (GetGroups().FindOwnerOfGraphic(current.front().first) == nullptr)
        {
            CGfxSelection* frame = GfxNewSelection(nullptr, 1);
            frame->SetZoom(GetZoomNum(), GetZoomDen());
            frame->AttachGroup(grouped);
            frame->SetGroupFrame(true);
            GetGroups().Add(frame);
        }
    }
}

// Takes away both directions of one extension.
void CIhmEditView::RemoveTerminalsOf(u16 slot, s32 position)
{
    std::vector<CGfxPlotES*> gone;
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(at));
        if (terminal != nullptr && terminal->GetConnectionKind() == slot &&
            terminal->GetReference() == static_cast<u32>(position))
        {
            gone.push_back(terminal);
        }
    }
    for (CGfxPlotES* terminal : gone)
    {
        // The group frame goes before its first terminal is deleted, so it is never left holding a
        // dead graphic. The following terminals of that group then find no owner.
        if (CGfxSelection* group =
                dynamic_cast<CGfxSelection*>(GetGroups().FindOwnerOfGraphic(terminal)))
        {
            GetGroups().Remove(group);
            delete group;
        }
        RemoveTerminal(*terminal);
    }
}

void CIhmEditView::BuildIoTerminals()
{
    InvalidateArea(ClearSelection(), true, true);
    DeselectLinks();
    CIhmProjetDoc* document = GetProjectDocument();
    CDevJ9* controller = document != nullptr ? document->GetController() : nullptr;
    if (controller == nullptr)
    {
        return;
    }
    const s32 h = CGfxPlotES::kSize.y * GetZoomNum() / GetZoomDen();
    // Inputs and outputs descend independently. The controller's columns come first and the
    // extensions continue from the heights they leave.
    s32 inputsY = GetGrille().GetRect().top + h;
    s32 outputsY = inputsY;
    const SModeleControleur& model = controller->GetModel();
    BuildTerminalColumn({model.inputs, model.inputCount, 0, 0, true, *controller, {}, 0}, inputsY);
    BuildTerminalColumn({model.outputs, model.outputCount, 0, 0, false, *controller, {}, 0},
                        outputsY);
    for (POSITION at = controller->GetHeadPosition(); at != nullptr;)
    {
        auto* extension = dynamic_cast<CDevExtension*>(controller->GetNext(at));
        if (extension == nullptr)
        {
            continue;
        }
        const SModeleExtension& ext = extension->GetModel();
        const auto slot = static_cast<u16>(extension->GetSlot());
        const std::string caption = extension->GetLabel() + ":" + extension->GetName();
        BuildTerminalColumn({ext.inputs, ext.inputCount, slot, extension->GetPosition(), true,
                             *extension, caption, ext.inputWiring},
                            inputsY);
        BuildTerminalColumn({ext.outputs, ext.outputCount, slot, extension->GetPosition(), false,
                             *extension, caption, ext.outputWiring},
                            outputsY);
    }
    // The loop above visits only extensions that are present, so the terminals of a removed one
    // must be cleared here. Slot 2 goes with position 1 and slot 3 with position 2.
    if (controller->GetExtensionPos1() == nullptr)
    {
        RemoveTerminalsOf(2, 1);
    }
    if (controller->GetExtensionPos2() == nullptr)
    {
        RemoveTerminalsOf(3, 2);
    }
    m_terminals.Sort(0,
                     [](CBaseObjet* a, CBaseObjet* b)
                     {
                         auto* x = dynamic_cast<CGfxPlotES*>(a);
                         auto* y = dynamic_cast<CGfxPlotES*>(b);
                         // Plain text order without regard to case, so "I10" comes before "I2".
                         // Only a strictly greater label answers 1. The sort touches the terminal
                         // list and leaves the drawing order as it is.
                         return x != nullptr && y != nullptr &&
                                        strcasecmp(x->GetFullLabel().c_str(),
                                                   y->GetFullLabel().c_str()) > 0
                                    ? 1
                                    : 0;
                     });
    GetGraphics().RebuildMask();
    Redraw(false);
}

// Returns 1 when a fitting terminal lay under the block, even if that terminal then refused it,
// because the block has moved in both cases and the caller must rebuild the mask. Returns 0
// otherwise.
int CIhmEditView::AttachDroppedBlock(CGfxSelection& selection)
{
    if (selection.IsGroupFrame())
    {
        return 0;
    }
    CBaseGestObjet framed(false);
    BaseCollectSubscribers(&selection, &framed, 1, GfxClass::kFonction);
    POSITION first = framed.GetHeadPosition();
    auto* frame = first != nullptr ? dynamic_cast<CGfxFonction*>(framed.GetNext(first)) : nullptr;
    if (frame == nullptr || !frame->IsIoBlock())
    {
        return 0;
    }
    const RECT frameRect = frame->GetRect();
    const u32 blockKind = frame->GetOccupancyKind();
    CGfxPlotES* chosen = nullptr;
    s32 largest = 0;
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr;)
    {
        auto* terminal =
            dynamic_cast<CGfxPlotES*>(m_terminals.NextHitInRect(at, selection.GetRect()));
        if (terminal == nullptr || terminal->IsConnected())
        {
            continue;
        }
        const u32 kind = terminal->GetOccupancyKind();
        const bool fits = (kind == kInputTerminalKind && (blockKind & kInputBlockKinds) != 0) ||
                          (kind == kOutputTerminalKind && (blockKind & kOutputBlockKinds) != 0);
        // Hits are searched with the selection frame but measured against the block itself. The
        // greatest overlap wins, the first in the list on a tie, and a zero overlap is not taken.
        const s32 area = Area(GfxIntersectRect(terminal->GetRect(), frameRect));
        if (fits && area > largest)
        {
            chosen = terminal;
            largest = area;
        }
    }
    CGfxPlotES* bound = nullptr;
    for (POSITION at = m_terminals.GetHeadPosition(); at != nullptr && bound == nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_terminals.GetNext(at));
        if (terminal != nullptr && GfxGetBlockGraphic(terminal) == frame)
        {
            bound = terminal;
        }
    }
    if (chosen == nullptr)
    {
        // With no new terminal, an existing binding holds while the two still overlap clearly.
        // Both rectangles are shrunk by two units a side, so an overlap of 4 units counts as
        // parted and 5 as still attached.
        if (bound != nullptr &&
            GfxIsRectEmpty(GfxIntersectRect(GfxInflateRect(bound->GetRect(), -2, -2),
                                            GfxInflateRect(frame->GetRect(), -2, -2))))
        {
            BaseUnsubscribe(bound, frame);
            // This path returns 0 and so doesn't ask the caller for a new mask; the occupied cells
            // are corrected here by releasing the bound ones and marking the block again.
            GetGraphics().ReleaseRect(frame->GetRect(),
                                      bound->IsInput() ? kBoundInputCells : kBoundOutputCells);
            GetGraphics().MarkObjectRect(*frame);
        }
        return 0;
    }
    // The former binding ends before the new terminal has accepted the block, so a refused block
    // ends up bound to neither.
    if (bound != nullptr && bound != chosen)
    {
        BaseUnsubscribe(bound, frame);
    }
    CFctBase* block = frame->GetBlock();
    if (block == nullptr)
    {
        return 0;
    }
    // Taken before the block moves and joined with its final rectangle below, so that both the old
    // and the new place are repainted.
    RECT area = GfxUnionRect(frame->GetRect(), chosen->GetRect());
    if (chosen->AcceptsBlock(*block))
    {
        chosen->AlignObject(*frame);
        if (GfxGetBlockGraphic(chosen) != frame)
        {
            BaseSubscribe(chosen, frame);
        }
        // Taking the block out and adding it again changes its place in the drawing order, to
        // stand over the terminals, which are kept at the head.
        GetGraphics().Remove(frame);
        GetGraphics().Add(frame);
    }
    else
    {
        IhmMessageBoxId(kTextIncompatible, MB_OK);
        const s32 aside = GfxWidth(frame->GetRect()) + 10;
        frame->MoveBy(POINT{chosen->IsInput() ? aside : -aside, 0}, false);
    }
    // The block has been aligned or moved aside, so the selection is attached to it again to
    // follow its new place.
    selection.Attach(*frame);
    area = GfxUnionRect(area, frame->GetRect());
    InvalidateArea(area, true, true);
    return 1;
}

bool CIhmEditView::OnDrop(u32 keys, POINT client)
{
    const bool pasted = CIhmFormeView::OnDrop(keys, client);
    if (!pasted)
    {
        return false;
    }
    bool attached = false;
    for (POSITION at = GetSelection().GetHeadPosition(); at != nullptr;)
    {
        if (auto* frame = dynamic_cast<CGfxSelection*>(GetSelection().GetNext(at)))
        {
            // The call stands first in the condition on purpose: with `attached` first, the short
            // circuit would skip every frame after the first success.
            attached = AttachDroppedBlock(*frame) != 0 || attached;
        }
    }
    if (attached)
    {
        GetGraphics().RebuildMask();
    }
    return true;
}

// The base class goes first, as the terminals are picked out of the graphics it has resolved.
// Without a controller, the terminal list and the drawing order stay as they are.
void CIhmEditView::ResolveAfterLoad(CBaseBuffer& stream)
{
    CIhmFormeView::ResolveAfterLoad(stream);
    CIhmProjetDoc* document = GetProjectDocument();
    if (document == nullptr || document->GetController() == nullptr)
    {
        return;
    }
    m_terminals.RemoveAll();
    // Collected before anything moves, because MoveBefore reorders the very list being walked.
    std::vector<CGfxPlotES*> found;
    for (POSITION at = GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        if (auto* terminal = dynamic_cast<CGfxPlotES*>(GetGraphics().GetNext(at)))
        {
            found.push_back(terminal);
        }
    }
    for (CGfxPlotES* terminal : found)
    {
        AlignTerminal(*terminal);
        m_terminals.Add(terminal);
    }
    // Drawn first, under the blocks bound to them; the last one first, so that they keep the
    // order they were read in and the project saves as it was read.
    for (auto it = found.rbegin(); it != found.rend(); ++it)
    {
        if (CBaseObjet* head = GetGraphics().GetHead(); head != *it)
        {
            GetGraphics().MoveBefore(*it, head);
        }
    }
}
