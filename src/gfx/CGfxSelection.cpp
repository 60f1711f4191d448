/*
 * Draws and hit-tests the frame around selected graphics, and keeps its rectangle fitted to them.
 * The framed graphics are the frame's subscribers, so attaching means subscribing them, and
 * rescaling or refitting goes out to them as notifications. The rectangle is held in device units
 * and, except in the kind without margin, is wider than the framed area on all sides. Moving takes
 * that margin off the point and reading the position adds it back. Since the frame kind decides
 * the margin, the style has to be set before the frame is placed.
 */
#include "gfx/CGfxSelection.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/IGfxGrid.h"
#include "gfx/IGfxView.h"

#include <QPainter>

namespace
{

/// Margin of the frame around the framed area and side of a handle, logical units.
constexpr s32 kMargin = 6;
// Depth passed when a notification must reach the whole tree below the frame; Refit passes 1
// instead.
constexpr u32 kWholeTree = 0xFFFF;
/// Kind of an input terminal (an output terminal has another).
constexpr u32 kInputTerminalKind = 0x10000;
/// Terminal width less one, logical units.
constexpr s32 kTerminalInset = 39;
/// The x that puts a terminal on the right edge.
constexpr s32 kFarRight = 21000;
/// Preview value of a set whose frames fill their area.
constexpr u32 kPreviewFill = 1;

// One function shared by all frames; a later registration replaces the earlier one.
void (*g_purgeRequest)() = nullptr;

/// The first terminal framed (direct subscriber), null when none.
CGfxObjet* FramedTerminal(CGfxSelection& frame)
{
    CBaseGestObjet framed(false);
    BaseCollectSubscribers(&frame, &framed, 1, GfxClass::kPlotES);
    return GfxAsGraphic(framed.GetHead());
}

} // namespace

void GfxSetOrphanPurgeRequest(void (*request)())
{
    g_purgeRequest = request;
}

CGfxSelection::CGfxSelection(u32 depth) : m_depth(depth)
{
    SetType(GfxClass::kSelection);
}

// Reading must follow the writing order exactly. Depth, highlight and owner set are not in the
// record, so a loaded frame keeps the depth given to its constructor.
bool CGfxSelection::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(m_frameKind);
        stream.WriteBool(m_diagonal);
        stream.WriteBool(m_handles);
        stream.WriteBool(m_groupFrame);
    }
    else
    {
        stream.ReadU16(m_frameKind);
        stream.ReadBool(m_diagonal);
        stream.ReadBool(m_handles);
        stream.ReadBool(m_groupFrame);
    }
    return true;
}

void CGfxSelection::CopyFrom(const CBaseObjet& other)
{
    CGfxObjet::CopyFrom(other);
    // A source of another class gives its root part alone. Depth, highlight and owner set stay
    // this frame's own.
    if (const auto* frame = dynamic_cast<const CGfxSelection*>(&other))
    {
        m_frameKind = frame->m_frameKind;
        m_diagonal = frame->m_diagonal;
        m_handles = frame->m_handles;
        m_groupFrame = frame->m_groupFrame;
    }
}

void CGfxSelection::OnSubscriberRemoved(CBaseAbonne* /*subscriber*/)
{
    // Asked at every removal, even when other subscribers remain, and without naming the frame, so
    // the registered function has to find the orphans itself.
    if (g_purgeRequest != nullptr)
    {
        g_purgeRequest();
    }
}

void CGfxSelection::OnAddedToContainer(CBaseGestObjet* container)
{
    // The type test makes the downcast valid. Joining a container of another type leaves the known
    // owner set as it was.
    if (container != nullptr && container->GetType() == GfxClass::kGestSelection)
    {
        m_ownerSet = static_cast<CGfxGestSelection*>(container);
    }
}

void CGfxSelection::MoveTo(POINT point)
{
    if (m_frameKind == kKindNoMargin)
    {
        CGfxObjet::MoveTo(point);
        return;
    }
    // A framed terminal may slide along its edge but not leave it, so the caller's x is dropped
    // and replaced by one from the grid.
    if (CGfxObjet* terminal = FramedTerminal(*this))
    {
        IGfxView* view = terminal->GetView();
        IGfxGrid* grid = view != nullptr ? view->GetGrid() : nullptr;
        if (grid == nullptr)
        {
            // Without a grid the edge is unknown, so the frame stays where it is.
            return;
        }
        const bool input = terminal->GetOccupancyKind() == kInputTerminalKind;
        point.x = input ? 0 : kFarRight;
        grid->SnapToSide(point, RECT{});
        // An input terminal ends just past the snapped x, an output terminal starts just before
        // it. At scale one, a snapped x of 100 puts the left of a 40-wide input terminal at 61 and
        // its right at 101; an output terminal would start at 99.
        point.x -= input ? Zoomed(kTerminalInset) : Zoomed(1);
    }
    // The root places the frame's outer corner, while the point is the framed area's. At scale one
    // (100, 50) becomes (94, 44), and GetTopLeft gives (100, 50) again.
    const s32 margin = Zoomed(kMargin);
    CGfxObjet::MoveTo(POINT{point.x - margin, point.y - margin});
}

POINT CGfxSelection::GetTopLeft()
{
    // A frame without margin is placed by its own corner (MoveTo takes the root's).
    const s32 margin = m_frameKind == kKindNoMargin ? 0 : Zoomed(kMargin);
    return POINT{m_device.left + margin, m_device.top + margin};
}

// Fills the array and returns how many entries are valid: 2, 4 or 8. Entries past that count are
// left unset, so callers must stop there. At scale one, a frame from (0, 0) to (112, 52) with
// inset 3 has its top-right square at x 103 to 109 and its top middle square at x 53 to 59.
int CGfxSelection::Handles(SHandle (&handles)[8], s32 inset) const
{
    const s32 h = Zoomed(kMargin);
    const RECT& r = m_device;
    auto square = [h](s32 x, s32 y) { return RECT{x, y, x + h, y + h}; };
    const s32 left = r.left + inset;
    const s32 top = r.top + inset;
    const s32 right = r.right - inset - h;
    const s32 bottom = r.bottom - inset - h;
    // The two squares sit at the ends of the framed line, so the diagonal must match the line's
    // direction. This kind returns 2 whether or not resize handles are on.
    if (m_frameKind == kKindDiagonal)
    {
        if (m_diagonal)
        {
            handles[0] = {GfxHandle::kTopLeft, square(left, top)};
            handles[1] = {GfxHandle::kBottomRight, square(right, bottom)};
        }
        else
        {
            handles[0] = {GfxHandle::kTopRight, square(right, top)};
            handles[1] = {GfxHandle::kBottomLeft, square(left, bottom)};
        }
        return 2;
    }
    handles[0] = {GfxHandle::kTopLeft, square(left, top)};
    handles[1] = {GfxHandle::kTopRight, square(right, top)};
    handles[2] = {GfxHandle::kBottomRight, square(right, bottom)};
    handles[3] = {GfxHandle::kBottomLeft, square(left, bottom)};
    if (!m_handles)
    {
        return 4;
    }
    const s32 middleX = (r.left + r.right) / 2 - h / 2;
    const s32 middleY = (r.top + r.bottom) / 2 - h / 2;
    handles[4] = {GfxHandle::kTop, square(middleX, top)};
    handles[5] = {GfxHandle::kRight, square(right, middleY)};
    handles[6] = {GfxHandle::kBottom, square(middleX, bottom)};
    handles[7] = {GfxHandle::kLeft, square(left, middleY)};
    return 8;
}

void CGfxSelection::Draw(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    // During this preview the filled area stands in for the handles, so nothing else is drawn.
    if (m_ownerSet != nullptr && m_ownerSet->GetPreview() == kPreviewFill)
    {
        RECT area{};
        GfxCollectInvalidRect(this, area, nullptr, 1);
        painter.fillRect(area.left, area.top, GfxWidth(area), GfxHeight(area),
                         GfxBrush(EGfxBrush::Selection));
        return;
    }
    const s32 h = Zoomed(kMargin);
    SHandle handles[8];
    // The inset must equal the one in HitHandle, or the squares seen and the squares hit would
    // differ.
    const int count = Handles(handles, m_handles ? h / 2 : 0);
    painter.save();
    painter.setPen(QPen(GfxColour(m_highlight ? 0xFF0000 : 0x000000), 1));
    painter.setBrush(GfxColour(m_handles ? 0xFFFFFF : 0x0000FF));
    for (int i = 0; i < count; ++i)
    {
        const RECT& square = handles[i].rect;
        // A one-pixel pen makes drawRect cover one pixel more than the given size, so a 6-pixel
        // square is passed as 5.
        painter.drawRect(square.left, square.top, GfxWidth(square) - 1, GfxHeight(square) - 1);
    }
    painter.restore();
}

void CGfxSelection::Rescale(u8 numerator, u8 denominator)
{
    CGfxObjet::Rescale(numerator, denominator);
    SGfxZoomPayload zoom{numerator, denominator};
    // The framed objects are rescaled before Refit, which collects their new areas; the other way
    // round the frame would fit the old ones.
    BaseNotifySubscribers(this, GfxNotify::kRescaled, &zoom, sizeof zoom, kWholeTree, 0);
    Refit();
}

void CGfxSelection::GetFrameStyle(SGfxFrameStyle& style)
{
    style = SGfxFrameStyle{m_frameKind, m_diagonal ? 1u : 0u, m_handles ? 1u : 0u};
}

void CGfxSelection::SetFrameStyle(const SGfxFrameStyle& style)
{
    // The rectangle is not adjusted here. After a change to or from the kind without margin, it is
    // right again once SetFrameRect or Refit has run.
    m_frameKind = style.kind;
    m_diagonal = style.diagonal != 0;
    m_handles = style.handles != 0;
}

u32 CGfxSelection::HitHandle(POINT point)
{
    if (!m_handles)
    {
        return 0;
    }
    SHandle handles[8];
    const int count = Handles(handles, Zoomed(kMargin) / 2);
    // The first match wins. On a small frame where squares overlap, a corner therefore beats a
    // side handle.
    for (int i = 0; i < count; ++i)
    {
        if (GfxPtInRect(handles[i].rect, point))
        {
            return handles[i].code;
        }
    }
    return 0;
}

void CGfxSelection::Attach(CGfxObjet& object)
{
    // Earlier subscribers are dropped first, so the frame holds this object alone.
    BaseUnsubscribeAllOf(this);
    RECT area{};
    object.GetInvalidRect(area, m_depth);
    SetFrameRect(area);
    AddSubscriber(&object);
}

void CGfxSelection::AttachGroup(const CBaseGestObjet& container)
{
    // Set before SetFrameRect, which reads the kind to decide on the margin.
    m_frameKind = 1;
    m_handles = false;
    BaseUnsubscribeAllOf(this);
    RECT area{};
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(container.GetNext(position)))
        {
            RECT own{};
            // Collected with depth 0, not with the frame's own depth as in Attach.
            graphic->GetInvalidRect(own, 0);
            area = GfxUnionRect(area, own);
        }
    }
    SetFrameRect(area);
    // A second pass, so that members subscribe once the frame has its final rectangle. Members
    // that are no graphics add no area above but still subscribe here if they can.
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        if (auto* subscriber = dynamic_cast<CBaseAbonne*>(container.GetNext(position)))
        {
            AddSubscriber(subscriber);
        }
    }
}

void CGfxSelection::SetFrameRect(const RECT& rect)
{
    RECT area = rect;
    if (m_frameKind != kKindNoMargin)
    {
        const s32 margin = Zoomed(kMargin);
        area = GfxInflateRect(area, margin, margin);
    }
    PlaceAt(POINT{area.left, area.top});
    // SetSize takes logical units while the area is in device units. At zoom 2/1 a framed width of
    // 200 grows by 12 on each side to 224 and is passed as 112.
    SetSize(POINT{GfxToLogical(GfxWidth(area), m_zoomNum, m_zoomDen),
                  GfxToLogical(GfxHeight(area), m_zoomNum, m_zoomDen)});
}

void CGfxSelection::Refit()
{
    RECT area{};
    SGfxAreaPayload collect{&area, nullptr};
    // Each direct subscriber is handed the same area through the payload to add its own to it.
    BaseNotifySubscribers(this, GfxNotify::kCollectArea, &collect, sizeof collect, 1, 0);
    SetFrameRect(area);
}

CGfxSelection* GfxNewSelection(const SGfxFrameStyle* style, u32 depth)
{
    auto* frame = new CGfxSelection(depth);
    if (style != nullptr)
    {
        frame->SetFrameStyle(*style);
    }
    return frame;
}

CGfxSelection* GfxNewSelectionAt(POINT point, POINT size, const SGfxFrameStyle* style, u32 depth)
{
    CGfxSelection* frame = GfxNewSelection(style, depth);
    // The style is already set, so the margin taken off the point is the right one. The size is
    // that of the whole frame and gets no margin added.
    frame->MoveTo(point);
    frame->SetSize(size);
    return frame;
}
