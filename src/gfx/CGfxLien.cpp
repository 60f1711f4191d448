/*
 * Routes, draws and hit-tests the right-angled line between two pins and enters the connection in
 * the model. Notify takes the pins from subscription events. Route then works in axes where the
 * link runs along x: PlainRoute sets the corners in m_route, RouteForward or RouteBackward steer
 * them round obstacles, KeepShape brings back remembered ones, and StoreRoute writes the point
 * lists that drawing, dragging and hit tests use. The wired state and label belong to the source
 * pin's link set, so links of one source share them. GfxNewLink shows the order needed: subscribe,
 * route, then ApplyToModel.
 */
#include "gfx/CGfxLien.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "dev/DevText.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxNote.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxGrid.h"
#include "gfx/IGfxView.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{

/// Distance of a backward route's first and last verticals from the pins, logical units.
constexpr s32 kBackwardStep = 15;
/// Half-width of the hit band and gap of a label, logical units.
constexpr s32 kBand = 4;
/// Side of a selection square, logical units.
constexpr s32 kHandle = 6;
/// Slack when cached points are reused, logical units.
constexpr s32 kSlack = 2;
/// Scan step without a grid.
constexpr s32 kDefaultStep = 12;
/// Pen widths by the source's signal.
constexpr u8 kBitPen = 2;
constexpr u8 kNumberPen = 1;
constexpr u8 kStepPen = 3;
/// Colours, COLORREF.
constexpr u32 kRed = 0x0000FF;
constexpr u32 kBlack = 0x000000;

// Zero counts as positive, so the scan in RouteBackward still moves when both pins share a row.
s32 Sign(s32 value)
{
    return value < 0 ? -1 : 1;
}

bool StrictlyBetween(s32 value, s32 a, s32 b)
{
    return value > std::min(a, b) && value < std::max(a, b);
}

/// The point lies strictly inside the orthogonal segment a–b (not on its ends).
bool StrictlyInside(POINT p, POINT a, POINT b)
{
    if (a.x == b.x)
    {
        return p.x == a.x && StrictlyBetween(p.y, a.y, b.y);
    }
    if (a.y == b.y)
    {
        return p.y == a.y && StrictlyBetween(p.x, a.x, b.x);
    }
    return false;
}

POINT Offset(POINT p, POINT d)
{
    return POINT{p.x + d.x, p.y + d.y};
}

QPolygon Polygon(const std::vector<POINT>& points)
{
    QPolygon polygon(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        polygon.setPoint(static_cast<int>(i), points[i].x, points[i].y);
    }
    return polygon;
}

/// The 8 × 8 pattern of step-token links: rows alternate 0x33 and 0xCC.
QBitmap StepPattern()
{
    static const uchar rows[8] = {0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC};
    return QBitmap::fromData(QSize(8, 8), rows, QImage::Format_MonoLSB);
}

void DrawSquare(QPainter& painter, POINT centre, s32 side, u32 colour, bool filled, s32 penWidth)
{
    painter.save();
    QPen pen(GfxColour(colour));
    pen.setWidth(penWidth);
    painter.setPen(pen);
    if (filled)
    {
        painter.setBrush(GfxColour(colour));
    }
    painter.drawRect(centre.x - side / 2, centre.y - side / 2, side, side);
    painter.restore();
}

} // namespace

/// What the obstacle-aware routes need, all present: the view and its zoom, the grid, the mask
/// and the sheet, in the route's own axes (x and y exchanged for vertical links).
struct CGfxLien::SRouteContext
{
    const CGfxGestVue* container = nullptr;
    const IGfxView* view = nullptr;
    const IGfxGrid* grid = nullptr;
    const CIhmMasque* mask = nullptr;
    u8 numerator = 1;
    u8 denominator = 1;
    s32 cell = 0;
    s32 step = kDefaultStep;
    RECT sheet;

    s32 Zoomed(s32 length) const { return GfxZoomed(length, numerator, denominator); }
    /// Snapped to the grid (nearest line, ties down); unchanged without a grid step.
    s32 Snap(s32 value) const
    {
        return grid != nullptr && grid->GetSnapStep() > 0 ? grid->SnapCoordinate(value) : value;
    }
};

CGfxLien::CGfxLien()
{
    SetType(GfxClass::kLien);
    m_penWidth = kBitPen;
    m_noFill = true;
    m_border = false;
}

CGfxLien::~CGfxLien()
{
    // Notify gave the link set a bare pointer to this link, so it has to be taken out before the
    // object goes away.
    if (m_source != nullptr && m_source->GetLinkSet() != nullptr)
    {
        m_source->GetLinkSet()->Remove(this);
    }
    BaseUnsubscribe(nullptr, this);
}

bool CGfxLien::IsVertical() const
{
    return GetSourceSignalKind() == GfxSignal::kStepToken;
}

// The exchange is its own inverse, so one call serves both directions: on a vertical link (10, 40)
// becomes (40, 10) and then (10, 40) again.
POINT CGfxLien::Axis(POINT p) const
{
    return IsVertical() ? POINT{p.y, p.x} : p;
}

u32 CGfxLien::GetSourceSignalKind() const
{
    return m_source != nullptr ? m_source->GetSignalKind() : 0;
}

u32 CGfxLien::GetSourcePinKind() const
{
    return m_source != nullptr ? m_source->GetKind() : 0;
}

bool CGfxLien::Serialize(CBaseBuffer& stream)
{
    CGfxForme::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteBool(m_backward);
        for (const std::vector<POINT>* points : {&m_logicalPoints, &m_device})
        {
            stream.WriteU16(BaseCount16(points->size()));
            for (const POINT& point : *points)
            {
                stream.WritePoint(point);
            }
        }
        return true;
    }
    stream.ReadBool(m_backward);
    for (std::vector<POINT>* points : {&m_logicalPoints, &m_device})
    {
        u16 count = 0;
        stream.ReadU16(count);
        points->clear();
        // Read point by point: a count past the bytes left ends with the stream's error
        // before anything large is made.
        for (u16 i = 0; i < count; ++i)
        {
            POINT point;
            stream.ReadPoint(point);
            points->push_back(point);
        }
    }
    if (!PointListsFit())
    {
        // Routed again from the pins once they are known.
        m_logicalPoints.clear();
        m_device.clear();
    }
    // m_route isn't in the stream, so it is refilled from the inner device points; with the lists
    // just cleared this changes nothing.
    TakeRoutePoints(false);
    return true;
}

bool CGfxLien::PointListsFit() const
{
    // A forward route is two pins and two corners, a backward one two pins and four corners, which
    // are the lengths StoreRoute produces.
    const std::size_t expected = m_backward ? 6 : 4;
    return m_device.size() == expected && m_logicalPoints.size() == expected;
}

void CGfxLien::ResolveAfterLoad(CBaseBuffer& /*stream*/)
{
    if (m_device.empty())
    {
        Reset();
    }
    ApplyToModel();
}

// Pins attach and detach through these events. An input pin becomes the destination, another one
// the source, whose link set is created if needed and given this link. Events from other
// publishers or with another payload size only reach the base class.
int CGfxLien::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const TYPE_OBJET from = publisher != nullptr ? publisher->GetType() : 0;
    const bool fromPin = from == GfxClass::kConnexion || from == GfxClass::kMacroConnexion;
    if (fromPin && size == sizeof(void*) && event == GfxNotify::kSubscribed)
    {
        auto* pin = static_cast<CGfxConnexion*>(publisher);
        if (pin->IsInput())
        {
            m_destination = pin;
        }
        else
        {
            m_source = pin;
            pin->EnsureLinkSet();
            if (pin->GetLinkSet() != nullptr)
            {
                pin->GetLinkSet()->Add(this);
            }
        }
        if (CGfxGestVue* container = pin->GetViewContainer())
        {
            container->MoveToEnd(this, false);
        }
    }
    else if (fromPin && size == sizeof(void*) && event == GfxNotify::kUnsubscribed)
    {
        auto* pin = static_cast<CGfxConnexion*>(publisher);
        if (m_source != nullptr)
        {
            // Fetched before the destination is disconnected, since the source must be told which
            // input to drop.
            SBlocSource* input =
                m_destination != nullptr ? m_destination->GetInputPortData() : nullptr;
            if (m_destination != nullptr)
            {
                m_destination->Disconnect(nullptr);
            }
            m_source->Disconnect(input);
        }
        else if (m_destination != nullptr)
        {
            m_destination->Disconnect(nullptr);
        }
        if (pin == m_destination)
        {
            m_destination = nullptr;
        }
        else if (pin == m_source)
        {
            CGfxConnexion* source = m_source;
            m_source = nullptr;
            if (source->GetLinkSet() != nullptr)
            {
                source->GetLinkSet()->Remove(this);
            }
        }
    }
    return CGfxForme::Notify(publisher, event, payload, size);
}

void CGfxLien::MoveBy(POINT displacement, bool logical)
{
    // KeepShape reads m_cached, so the corners are saved before routing replaces them. They are
    // left alone while a frozen shape waits, because this move is to shift those very corners.
    if (m_freezeRequest || !m_keepShape)
    {
        std::copy(std::begin(m_route), std::end(m_route), std::begin(m_cached));
    }
    RouteFromPins(displacement, logical);
    // A freeze spans two moves: the first after TakeRoutePoints(true) remembers the corners and
    // sets m_keepShape here, the next shifts them by its displacement, and KeepShape then drops
    // the flag.
    if (m_freezeRequest)
    {
        m_freezeRequest = false;
        m_keepShape = true;
    }
    if (CGfxGestVue* container = GetViewContainer())
    {
        container->InvalidateRectInView(m_device.empty() ? GetRect() : GetRect());
    }
}

void CGfxLien::RouteFromPins(POINT displacement, bool logical)
{
    Route(displacement, logical);
}

void CGfxLien::Reset()
{
    // With no device points KeepShape has no earlier route to hold on to, unless a frozen shape is
    // pending, so the link is routed afresh. If a pin is missing the list stays empty.
    m_device.clear();
    Route(POINT{}, false);
    std::fill(std::begin(m_cached), std::end(m_cached), POINT{});
}

void CGfxLien::Route(POINT displacement, bool logical)
{
    if (!HasBothPins())
    {
        return;
    }
    if (logical)
    {
        displacement = POINT{Zoomed(displacement.x), Zoomed(displacement.y)};
    }
    const POINT s = Axis(m_source->GetAnchor());
    const POINT t = Axis(m_destination->GetAnchor());
    const bool wasBackward = m_backward;
    // Backward means that the target lies before the source along the link's direction; equal
    // positions count as forward. The flag also fixes the number of corners, four instead of two.
    m_backward = t.x - s.x < 0;
    // The plain corners come first so that there is a route even without a view or when
    // MakeRouteContext fails.
    PlainRoute(s, t);
    const CGfxGestLien* set = m_source->GetLinkSet();
    if (set != nullptr && set->GetViewContainer() != nullptr)
    {
        if (m_backward)
        {
            RouteBackward(s, t);
        }
        else
        {
            RouteForward(s, t);
        }
    }
    // Must run before StoreRoute, because here a non-empty m_device still stands for the previous
    // route.
    KeepShape(s, t, Axis(displacement), wasBackward != m_backward);
    StoreRoute(s, t);
    FitRectToPoints();
}

// At zoom 1 on a horizontal link, a source at (100, 50) and a target at (200, 90) give the corners
// (150, 50) and (150, 90). With the source at (200, 50) and the target at (100, 90), the line goes
// right to 215, down to the middle row 70, left to 100 - (6 + 15) = 79 and down to row 90.
void CGfxLien::PlainRoute(POINT s, POINT t)
{
    const s32 pinAlong = IsVertical() ? 11 : 6;
    if (!m_backward)
    {
        m_route[0] = POINT{s.x + (t.x - s.x) / 2, s.y};
        m_route[1] = POINT{m_route[0].x, t.y};
        return;
    }
    m_route[0] = POINT{s.x + Zoomed(kBackwardStep), s.y};
    m_route[1] = POINT{m_route[0].x, s.y + (t.y - s.y) / 2};
    m_route[2] = POINT{t.x - Zoomed(pinAlong + kBackwardStep), m_route[1].y};
    m_route[3] = POINT{m_route[2].x, t.y};
}

void CGfxLien::KeepShape(POINT s, POINT t, POINT displacement, bool backwardChanged)
{
    // Old corners are reused when a route exists and its direction is unchanged, or when the shape
    // is frozen. A change of direction alters the number of corners, so the old ones wouldn't
    // match.
    if (!((!m_device.empty() && !backwardChanged) || m_keepShape))
    {
        return;
    }
    const s32 pinAlong = IsVertical() ? 11 : 6;
    // The cached points are in the route's axes, as the route points.
    POINT cached[4];
    for (int i = 0; i < 4; ++i)
    {
        cached[i] = m_cached[i];
    }
    const int used = m_backward ? 4 : 2;
    if (m_keepShape)
    {
        for (int i = 0; i < used; ++i)
        {
            m_cached[i] = Offset(m_cached[i], displacement);
            cached[i] = m_cached[i];
        }
    }
    const s32 slack = Zoomed(kSlack);
    if (m_backward)
    {
        // Each end is judged by itself. While the source stays before the old first vertical, that
        // vertical is kept; once it has passed, only the height of the middle run is. The target
        // end below works likewise.
        if (s.x <= cached[0].x - slack)
        {
            m_route[0].x = cached[0].x;
            m_route[1] = cached[1];
        }
        else
        {
            m_route[1].y = cached[1].y;
        }
        if (t.x >= cached[3].x + pinAlong)
        {
            m_route[2] = cached[2];
            m_route[3].x = cached[3].x;
        }
        else
        {
            m_route[2].y = cached[2].y;
        }
    }
    else if (s.x <= cached[0].x - slack && t.x >= cached[1].x + pinAlong)
    {
        // Only the x of the vertical is reused; the rows come from the pins. With slack 2 and an
        // old vertical at 150 on a horizontal link, it stays while the source is at 148 or less
        // and the target at 156 or more.
        m_route[0].x = cached[0].x;
        m_route[1].x = cached[1].x;
    }
    m_keepShape = false;
}

void CGfxLien::StoreRoute(POINT s, POINT t)
{
    m_device.clear();
    m_logicalPoints.clear();
    const int inner = m_backward ? 4 : 2;
    m_device.push_back(Axis(s));
    m_logicalPoints.push_back(Axis(s));
    for (int i = 0; i < inner; ++i)
    {
        const POINT point = Axis(m_route[i]);
        m_device.push_back(point);
        m_logicalPoints.push_back(POINT{GfxToLogical(point.x, m_zoomNum, m_zoomDen),
                                        GfxToLogical(point.y, m_zoomNum, m_zoomDen)});
    }
    m_device.push_back(Axis(t));
    m_logicalPoints.push_back(Axis(t));
}

void CGfxLien::FitRectToPoints()
{
    if (m_device.size() < 2)
    {
        return;
    }
    s32 left = m_device[0].x, top = m_device[0].y, right = left, bottom = top;
    for (const POINT& point : m_device)
    {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    // The extent counts both end points, so a straight link, whose points share a row, still
    // measures one device unit across before conversion. MoveTo gets device units, SetSize logical
    // ones.
    MoveTo(POINT{left - 1, top - 1});
    SetSize(POINT{GfxToLogical(right - left + 1, m_zoomNum, m_zoomDen),
                  GfxToLogical(bottom - top + 1, m_zoomNum, m_zoomDen)});
}

bool CGfxLien::MakeRouteContext(SRouteContext& context) const
{
    if (m_source == nullptr || m_source->GetLinkSet() == nullptr)
    {
        return false;
    }
    context.container = m_source->GetLinkSet()->GetViewContainer();
    context.view = context.container != nullptr ? context.container->GetView() : nullptr;
    context.grid = context.view != nullptr ? context.view->GetGrid() : nullptr;
    if (context.view == nullptr || context.grid == nullptr)
    {
        return false;
    }
    context.mask = &context.container->GetMask();
    // The routes divide by the zone's step, so a zero step ends here and the caller keeps the
    // corners from PlainRoute.
    const CIhmZone* zone = context.mask->GetZone();
    if (zone == nullptr || zone->GetStep() == 0)
    {
        return false;
    }
    context.view->GetZoom(context.numerator, context.denominator);
    context.cell = zone->GetStep();
    // A grid without step routes as with no grid; every scan moves by at least one unit.
    const s32 snap = context.grid->GetSnapStep();
    context.step = snap > 0 ? snap : kDefaultStep;
    const RECT sheet = context.grid->GetRect();
    context.sheet = IsVertical() ? RECT{sheet.top, sheet.left, sheet.bottom, sheet.right} : sheet;
    return true;
}

bool CGfxLien::SegmentHitsOtherLink(POINT p, POINT q) const
{
    const CGfxGestVue* container = m_source != nullptr && m_source->GetLinkSet() != nullptr
                                       ? m_source->GetLinkSet()->GetViewContainer()
                                       : nullptr;
    if (container == nullptr || (container->GetViewType() != GfxViewType::kFbd &&
                                 container->GetViewType() != GfxViewType::kMacro))
    {
        return false;
    }
    for (const CGfxLien* other : container->GetLinks())
    {
        if (other != this && other->OverlapsSegment(p, q))
        {
            return true;
        }
    }
    return false;
}

// With cellsToo false, occupied cells are ignored and only overlap with other links counts;
// RouteForward uses this for its second pass.
bool CGfxLien::SegmentFree(POINT p, POINT q, bool cellsToo) const
{
    // Points are in the route's axes; the mask and the other links in the sheet's.
    const POINT from = Axis(p);
    const POINT to = Axis(q);
    if (cellsToo && m_source != nullptr && m_source->GetLinkSet() != nullptr &&
        m_source->GetLinkSet()->GetViewContainer() != nullptr)
    {
        POINT hit;
        if (m_source->GetLinkSet()->GetViewContainer()->GetMask().FindOccupantOnSegment(from, to,
                                                                                        hit) != 0)
        {
            return false;
        }
    }
    return !SegmentHitsOtherLink(from, to);
}

// Looks for one x at which the vertical between the two rows is free: the middle first, then a
// scan between bounds found along the pins' rows. When nothing fits, the middle corners stored at
// the start remain, so the link still has a route.
bool CGfxLien::RouteForward(POINT s, POINT t)
{
    SRouteContext c;
    if (!MakeRouteContext(c))
    {
        return false;
    }
    const s32 pinAcross = IsVertical() ? 8 : 6;
    const auto cellOf = [&c](s32 value)
    { return static_cast<s32>(static_cast<u16>(value)) / c.cell; };
    // Cell borders next to the pins. With cells of 12 and zoom 1 on a horizontal link, a source at
    // 100 is in cell 8 and gives 9 × 12 = 108; a target at 200 gives (200 - 6) / 12 = 16, so 15 ×
    // 12 = 180. The middle is then 144, before snapping.
    const POINT sPrime{(cellOf(s.x) + 1) * c.cell, s.y};
    const POINT tPrime{(cellOf(t.x - c.Zoomed(pinAcross)) - 1) * c.cell, t.y};
    POINT p1{c.Snap(sPrime.x + (tPrime.x - sPrime.x) / 2), s.y};
    POINT p2{p1.x, t.y};
    const POINT a{tPrime.x - c.Zoomed(pinAcross), t.y};
    m_route[0] = p1;
    m_route[1] = p2;
    if (SegmentFree(sPrime, p1, true) && SegmentFree(a, p2, true) && SegmentFree(p1, p2, true))
    {
        return true;
    }
    const CIhmMasque& mask = *c.mask;
    POINT hit;
    // What counts is the point handed back, not the return value: searching the source's row
    // forwards bounds the vertical on the right, searching the target's row backwards bounds it on
    // the left.
    mask.FindOccupantOnSegment(Axis(sPrime), Axis(POINT{tPrime.x, s.y}), hit);
    const s32 right = Axis(hit).x;
    mask.FindOccupantOnSegment(Axis(tPrime), Axis(POINT{sPrime.x, t.y}), hit);
    const s32 left = Axis(hit).x;
    if (left > right)
    {
        return true;
    }
    // The first pass wants the vertical clear of cells and links; the second gives up on cells and
    // only avoids other links.
    for (bool cellsToo : {true, false})
    {
        std::optional<s32> found;
        if (p1.x >= left)
        {
            // Leftwards comes first: with step 12, the middle at 144 on the grid and bounds 108
            // and 180, x runs 144, 132, 120, 108 and only then 144, 156, 168, 180. The first free
            // one wins, even if one on the right is nearer.
            for (s32 x = c.Snap(std::min(p1.x, right)); x >= left && !found; x -= c.step)
            {
                if (SegmentFree(POINT{x, s.y}, POINT{x, t.y}, cellsToo))
                {
                    found = x;
                }
            }
        }
        for (s32 x = c.Snap(std::max(left, p1.x)); x <= right && !found; x += c.step)
        {
            if (SegmentFree(POINT{x, s.y}, POINT{x, t.y}, cellsToo))
            {
                found = x;
            }
        }
        if (found)
        {
            m_route[0] = POINT{*found, s.y};
            m_route[1] = POINT{*found, t.y};
            return true;
        }
    }
    return true;
}

// Builds a four-corner detour: out past the source, along a middle run, and back in before the
// target. The simple one is tried first, then the outer verticals are moved outwards, then the
// middle run is moved, first towards the target and then over the sheet's height on both sides of
// the source.
bool CGfxLien::RouteBackward(POINT s, POINT t)
{
    SRouteContext c;
    if (!MakeRouteContext(c))
    {
        return false;
    }
    const s32 pinAlong = IsVertical() ? 11 : 6;
    POINT p1{c.Snap(s.x + c.Zoomed(kBackwardStep)), s.y};
    POINT p4{c.Snap(t.x - c.Zoomed(pinAlong + kBackwardStep)), t.y};
    const s32 middle = c.Snap(s.y + (t.y - s.y) / 2);
    POINT p2{p1.x, middle};
    POINT p3{p4.x, middle};
    const auto store = [this](POINT a, POINT b, POINT d, POINT e)
    {
        m_route[0] = a;
        m_route[1] = b;
        m_route[2] = d;
        m_route[3] = e;
    };
    store(p1, p2, p3, p4);
    if (SegmentFree(p1, p2, true) && SegmentFree(p2, p3, true) && SegmentFree(p3, p4, true))
    {
        return true;
    }
    const s32 dir = Sign(t.y - s.y);
    const s32 y0 = c.Snap(s.y + c.cell * dir);
    // Moves the first vertical right until its start, from the source's row to y0, is free. If no
    // place is found before the sheet's edge, the corners set above remain.
    for (s32 x = p1.x; x < c.sheet.right; x += c.step)
    {
        if (SegmentFree(POINT{x, s.y}, POINT{x, y0}, true))
        {
            p1 = POINT{x, s.y};
            p2 = POINT{x, y0};
            p3.y = y0;
            break;
        }
    }
    POINT first = p2;
    for (s32 x = p4.x; x > c.sheet.left; x -= c.step)
    {
        if (SegmentFree(POINT{x, y0}, POINT{x, t.y}, true))
        {
            p3 = POINT{x, y0};
            p4.x = x;
            break;
        }
    }
    POINT last = p3;
    const auto middleFree = [&](POINT a, POINT b)
    { return SegmentFree(p1, a, true) && SegmentFree(a, b, true) && SegmentFree(b, p4, true); };
    // The middle run travels from the source's side towards the target and stops within one cell
    // of the target's row. If y0 is already that close, the loop does nothing and the wider search
    // below decides.
    for (s32 y = y0; std::abs(y - t.y) > c.cell; y += c.step * dir)
    {
        first.y = y;
        last.y = y;
        if (middleFree(first, last))
        {
            store(p1, first, last, p4);
            return true;
        }
        if (!GfxPtInRect(c.sheet, first))
        {
            p2.y = s.y + c.cell;
            p3.y = s.y + c.cell;
            break;
        }
    }
    first.x = p1.x;
    last.x = p4.x;
    // Length of the detour at height y. The width is the same for each candidate, so the rows
    // decide: from 50 to 90, a run at 110 costs 20 + 60 and one at 38 costs 52 + 12, so 38 wins.
    const auto cost = [&](s32 y)
    { return std::abs(y - t.y) + std::abs(s.y - y) + std::abs(first.x - last.x); };
    std::optional<s32> lower;
    for (s32 y = c.Snap(s.y + c.cell); y < c.sheet.bottom && !lower; y += c.step)
    {
        if (middleFree(POINT{first.x, y}, POINT{last.x, y}))
        {
            lower = y;
        }
    }
    std::optional<s32> upper;
    for (s32 y = c.Snap(s.y - c.cell); y > c.sheet.top && !upper; y -= c.step)
    {
        if (middleFree(POINT{first.x, y}, POINT{last.x, y}))
        {
            upper = y;
        }
    }
    // At equal cost the upper row is kept; a lower one replaces it only when strictly cheaper or
    // when the upper cost is 0.
    std::optional<s32> chosen = upper;
    if (upper)
    {
        const s32 upperCost = cost(*upper);
        if (lower && (upperCost == 0 || upperCost > cost(*lower)))
        {
            chosen = lower;
        }
    }
    else
    {
        chosen = lower;
    }
    if (chosen)
    {
        p2 = POINT{first.x, *chosen};
        p3 = POINT{last.x, *chosen};
    }
    // Without a chosen row the corners left by the earlier steps are stored, so the link stays
    // joined even if it crosses something.
    store(p1, p2, p3, p4);
    return true;
}

// A hit also remembers the segment and the points round it, on which GetDragAxis and DragSegment
// rely, so this has to be called before them. A link shown by labels reacts only on its two labels
// and leaves that memory as it was.
bool CGfxLien::HitTest(POINT point)
{
    if (m_device.size() < 2)
    {
        return false;
    }
    if (!IsWired())
    {
        return GfxPtInRect(GetLabelRect(1), point) || GfxPtInRect(GetLabelRect(0), point);
    }
    const RECT pinRect = m_destination != nullptr ? m_destination->GetPinRect() : RECT{};
    for (std::size_t i = 0; i + 1 < m_device.size(); ++i)
    {
        const RECT band = GfxSubtractRect(SegmentBand(m_device[i], m_device[i + 1]), pinRect);
        if (GfxPtInRect(band, point))
        {
            m_hitSegment = static_cast<u32>(i);
            m_hitContext[0] = i > 0 ? m_device[i - 1] : POINT{};
            m_hitContext[1] = m_device[i];
            m_hitContext[2] = m_device[i + 1];
            m_hitContext[3] = i + 2 < m_device.size() ? m_device[i + 2] : POINT{};
            return true;
        }
    }
    std::fill(std::begin(m_hitContext), std::end(m_hitContext), POINT{});
    m_hitSegment = 0;
    return false;
}

// The band widens across the segment and isn't lengthened at its ends: at zoom 1, (10, 20) to (10,
// 80) gives x from 6 to 14 and y from 20 to 80.
RECT CGfxLien::SegmentBand(POINT p, POINT q) const
{
    const s32 band = Zoomed(kBand);
    if (p.x == q.x)
    {
        return RECT{p.x - band, std::min(p.y, q.y), p.x + band, std::max(p.y, q.y)};
    }
    return RECT{std::min(p.x, q.x), p.y - band, std::max(p.x, q.x), p.y + band};
}

// Returns 0 for a vertical segment, 1 for a horizontal one and 2 when nothing can be dragged, as
// with the segments that are tied to a pin's anchor.
int CGfxLien::GetDragAxis() const
{
    if (!IsWired() || m_device.size() < 2)
    {
        return 2;
    }
    const bool none = std::all_of(std::begin(m_hitContext), std::end(m_hitContext),
                                  [](const POINT& p) { return p == POINT{}; });
    if (none || m_hitContext[1] == m_device.front() || m_hitContext[2] == m_device.back())
    {
        return 2;
    }
    if (m_hitContext[1].x == m_hitContext[2].x)
    {
        return 0;
    }
    return m_hitContext[1].y == m_hitContext[2].y ? 1 : 2;
}

int CGfxLien::GetHitSegment(POINT (&context)[4]) const
{
    std::copy(std::begin(m_hitContext), std::end(m_hitContext), std::begin(context));
    return GetDragAxis();
}

bool CGfxLien::DragSegment(const POINT (&points)[4])
{
    const std::size_t i = m_hitSegment;
    // Four consecutive points, from i - 1 to i + 2, are replaced, so the segment needs a neighbour
    // on each side. A forward route of four points allows only i = 1, a backward one of six allows
    // 1 to 3.
    if (i < 1 || i + 2 >= m_device.size() || m_logicalPoints.size() != m_device.size())
    {
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k)
    {
        m_device[i - 1 + k] = points[k];
        m_hitContext[k] = points[k];
        m_logicalPoints[i - 1 + k] = POINT{GfxToLogical(points[k].x, m_zoomNum, m_zoomDen),
                                           GfxToLogical(points[k].y, m_zoomNum, m_zoomDen)};
    }
    m_route[i - 1] = points[1];
    m_route[i] = points[2];
    FitRectToPoints();
    return true;
}

void CGfxLien::GetInvalidRect(RECT& rect, u32 /*depth*/)
{
    if (m_source != nullptr && m_source->GetLinkSet() != nullptr)
    {
        m_source->GetLinkSet()->GetInvalidRect(rect);
    }
}

void CGfxLien::GetLinkRect(RECT& rect)
{
    const s32 band = Zoomed(kBand);
    rect = GfxUnionRect(rect, GfxInflateRect(m_device.empty() ? RECT{} : GetRect(), band, band));
    rect = GfxUnionRect(rect, GetLabelRect(1));
    rect = GfxUnionRect(rect, GetLabelRect(0));
}

// Draws nothing through this entry; the line and the labels come from DrawRoute.
void CGfxLien::Draw(CGfxDC& /*dc*/) {}

void CGfxLien::Rescale(u8 numerator, u8 denominator)
{
    if (HasBothPins() && m_logicalPoints.size() == m_device.size() && numerator != 0 &&
        denominator != 0)
    {
        // Device points are worked out from the logical ones at each change of zoom, so rounding
        // doesn't build up. The division drops the fraction: 15 at 3/2 gives 22.
        for (std::size_t i = 0; i < m_device.size(); ++i)
        {
            m_device[i] = POINT{m_logicalPoints[i].x * numerator / denominator,
                                m_logicalPoints[i].y * numerator / denominator};
        }
        for (POINT& point : m_hitContext)
        {
            point = POINT{point.x * numerator / denominator, point.y * numerator / denominator};
        }
        // The pins are rescaled before their anchors are read, otherwise the ends would be set for
        // the old zoom.
        m_source->Rescale(numerator, denominator);
        m_destination->Rescale(numerator, denominator);
        if (!m_device.empty())
        {
            const POINT s = m_source->GetAnchor();
            const POINT t = m_destination->GetAnchor();
            m_device.front() = s;
            m_device.back() = t;
            if (m_device.size() > 2)
            {
                // Rounding can put a corner slightly off the pin's row, or its column on a
                // vertical link. The corners next to the pins are aligned so that the first and
                // last segments stay straight.
                if (IsVertical())
                {
                    m_device[1].x = s.x;
                    m_device[m_device.size() - 2].x = t.x;
                }
                else
                {
                    m_device[1].y = s.y;
                    m_device[m_device.size() - 2].y = t.y;
                }
            }
        }
        TakeRoutePoints(false);
    }
    if (m_source != nullptr && m_source->GetLinkSet() != nullptr)
    {
        m_source->GetLinkSet()->GetLabelNote().Rescale(numerator, denominator);
    }
    // The zoom must be set before the rect is fitted, as FitRectToPoints converts the size with
    // it.
    SetZoom(numerator, denominator);
    FitRectToPoints();
}

// Takes the corners back from m_device into m_route, in route axes and without the two ends. A
// list too short for the direction leaves m_route unchanged.
void CGfxLien::TakeRoutePoints(bool freeze)
{
    const std::size_t inner = m_backward ? 4 : 2;
    if (m_device.size() >= inner + 2)
    {
        for (std::size_t i = 0; i < inner; ++i)
        {
            m_route[i] = Axis(m_device[i + 1]);
        }
    }
    if (freeze)
    {
        // Only asks for the freeze; MoveBy carries it out. Clearing m_keepShape discards an
        // earlier frozen shape still waiting.
        m_freezeRequest = true;
        m_keepShape = false;
    }
}

void CGfxLien::UpdateState(int type, int mode)
{
    if (m_source != nullptr)
    {
        m_source->UpdateState(type, mode);
    }
    if (m_destination != nullptr)
    {
        m_destination->RedrawWithTwin(1);
    }
}

void CGfxLien::Refresh(u32 depth, u32 value)
{
    if (IsWired())
    {
        if (IGfxView* view = GetView())
        {
            for (std::size_t i = 0; i + 1 < m_device.size(); ++i)
            {
                view->InvalidateArea(SegmentBand(m_device[i], m_device[i + 1]), true, false);
            }
        }
    }
    if (m_destination != nullptr)
    {
        m_destination->RedrawWithTwin(1);
    }
    CGfxForme::Refresh(depth, value);
}

void CGfxLien::SetWired(bool wired)
{
    // The state belongs to the link set, so this switches the other links of the same source too.
    if (m_source != nullptr && m_source->GetLinkSet() != nullptr)
    {
        m_source->GetLinkSet()->SetWired(wired);
    }
}

bool CGfxLien::IsWired() const
{
    // Without a source or a set the link counts as wired, so it is treated as a line and not as
    // labels.
    return m_source == nullptr || m_source->GetLinkSet() == nullptr ||
           m_source->GetLinkSet()->IsWired();
}

void CGfxLien::SetLabel(const std::string& text)
{
    if (m_source != nullptr && m_source->GetLinkSet() != nullptr)
    {
        m_source->GetLinkSet()->SetLabel(text);
    }
}

std::string CGfxLien::GetLabel() const
{
    return m_source != nullptr && m_source->GetLinkSet() != nullptr
               ? m_source->GetLinkSet()->GetLabel()
               : std::string();
}

// Searches by the text shown at the ends of an unwired link, so a wired one never matches. A match
// can still give null, when the destination is asked for and missing.
CGfxConnexion* CGfxLien::MatchLabel(const std::string& text, bool caseSensitive, int mode,
                                    bool wantSource)
{
    if (IsWired() || m_source == nullptr)
    {
        return nullptr;
    }
    std::string label = GetLabel();
    if (label.empty())
    {
        label = m_source->GetPinName();
    }
    std::string wanted = text;
    if (!caseSensitive)
    {
        label = DevUpperCase(label);
        wanted = DevUpperCase(wanted);
    }
    // Mode 2 wants equality, and values other than 1 and 2 accept a part: AB is found in XABY by
    // the latter but not by mode 2. An empty search text matches there as well, since find returns
    // 0.
    const bool match = mode == 1   ? IhmContainsWord(label, wanted)
                       : mode == 2 ? label == wanted
                                   : label.find(wanted) != std::string::npos;
    return match ? (wantSource ? m_source : m_destination) : nullptr;
}

bool CGfxLien::OverlapsSegment(POINT p, POINT q) const
{
    // The points are looked at before the pins: most links are far from the segment, and
    // reaching the link set costs more than the few points.
    for (std::size_t i = 0; i + 1 < m_device.size(); ++i)
    {
        const POINT a = m_device[i];
        const POINT b = m_device[i + 1];
        if (p.x == q.x && a.x == b.x && a.x == p.x)
        {
            // Two stretches on one line overlap when the larger start is below the smaller end.
            // 10–50 and 40–80 overlap, as 40 < 50; 10–50 and 50–80 only touch and don't count.
            // Links crossing at right angles don't reach this test.
            if (std::max(std::min(a.y, b.y), std::min(p.y, q.y)) <
                std::min(std::max(a.y, b.y), std::max(p.y, q.y)))
            {
                return IsWired();
            }
        }
        else if (p.y == q.y && a.y == b.y && a.y == p.y)
        {
            if (std::max(std::min(a.x, b.x), std::min(p.x, q.x)) <
                std::min(std::max(a.x, b.x), std::max(p.x, q.x)))
            {
                return IsWired();
            }
        }
    }
    return false;
}

// Enters the connection on both sides: the destination is connected to the source's port, then the
// resulting input is registered with the source. On failure false is returned and the link object
// itself stays; GfxNewLink deletes it.
bool CGfxLien::ApplyToModel()
{
    if (!HasBothPins())
    {
        return false;
    }
    SBlocSource* input = nullptr;
    if (m_source->GetKind() != CGfxConnexion::kOutput)
    {
        SBlocLiensConsigne* setpoint = m_source->GetSetpointPortData();
        if (setpoint == nullptr)
        {
            m_source->Disconnect(nullptr);
            return false;
        }
        input = m_destination->ConnectToSetpoint(setpoint);
    }
    else
    {
        SBlocLiens* output = m_source->GetOutputPortData();
        if (output == nullptr)
        {
            m_source->Disconnect(nullptr);
            return false;
        }
        input = m_destination->ConnectToOutput(output);
    }
    if (m_source->GetPinName().empty())
    {
        m_source->SetDefaultLabel();
        CGfxConnexion::AdvanceLinkLabel();
    }
    m_destination->SetPinName(m_source->GetPinName());
    if (input == nullptr)
    {
        m_destination->Disconnect(nullptr);
        return false;
    }
    const bool added = m_source->GetKind() == CGfxConnexion::kOutput
                           ? m_source->AddOutputTarget(input)
                           : m_source->AddSetpointTarget(input);
    // The destination is already connected at this point, so both sides are undone; otherwise one
    // would keep a connection that the other doesn't have.
    if (!added)
    {
        m_destination->Disconnect(nullptr);
        m_source->Disconnect(input);
        return false;
    }
    return true;
}

void CGfxLien::UpdateColour()
{
    const IGfxDocument* document = GfxGetActiveDocument();
    if (document == nullptr)
    {
        return;
    }
    const SGfxProjectColours colours = document->GetColours();
    const int mode = document->GetMode();
    // Outside simulation and monitoring the edit colour is used. Number links keep it in those
    // modes too, as on and off don't apply to them.
    if (mode != IGfxDocument::kModeSimulation && mode != IGfxDocument::kModeMonitoring)
    {
        m_penColour = colours.linkEdition;
        return;
    }
    if (GetSourceSignalKind() == GfxSignal::kNumber)
    {
        m_penColour = colours.linkEdition;
    }
    else
    {
        // The state is read at the destination pin; a missing pin or a value other than 1 shows as
        // off.
        const bool on = m_destination != nullptr && m_destination->GetValue() == 1;
        m_penColour = on ? colours.linkOn : colours.linkOff;
    }
}

void CGfxLien::DrawRoute(CGfxDC& dc)
{
    if (m_device.size() <= 3 || !HasBothPins())
    {
        return;
    }
    QPainter& painter = dc.Painter();
    const s32 width = Zoomed(m_penWidth);
    const s32 handle = Zoomed(kHandle);
    const s32 thin = GfxZoomed(1, m_zoomNum, m_zoomDen);
    const POINT s = m_source->GetAnchor();
    const POINT t = m_destination->GetAnchor();
    const RECT sourceRect = m_source->GetRect();
    const RECT destinationRect = m_destination->GetRect();
    const bool vertical = IsVertical();
    // The squares at the ends, beside the pins.
    const POINT sourceSquare = vertical ? POINT{s.x, sourceRect.bottom + handle / 2}
                                        : POINT{sourceRect.right + handle / 2, s.y};
    const POINT destinationSquare = vertical ? POINT{t.x, destinationRect.top - handle / 2}
                                             : POINT{destinationRect.left - handle / 2, t.y};
    if (IsWired())
    {
        // Refreshed at each drawing, so the line follows the live value without a separate call.
        UpdateColour();
        painter.save();
        const QPolygon route = Polygon(m_device);
        const u32 signal = GetSourceSignalKind();
        if (signal == GfxSignal::kStepToken)
        {
            QBrush pattern(StepPattern());
            pattern.setColor(GfxColour(m_penColour));
            const POINT scroll = GetView() != nullptr ? GetView()->GetScrollPosition() : POINT{};
            // Shifting the origin by the scroll position ties the pattern to the sheet; otherwise
            // it would crawl along the line while scrolling.
            painter.setBrushOrigin(-scroll.x, -scroll.y);
            QPainterPath path;
            path.addPolygon(route);
            // The line is turned into an outline and filled, so that the pattern brush applies.
            // The width is held at 1 or more, because a small zoom can bring it down to 0.
            QPainterPathStroker stroker;
            stroker.setWidth(std::max(width, 1));
            stroker.setCapStyle(Qt::FlatCap);
            stroker.setJoinStyle(Qt::MiterJoin);
            const QPainterPath band = stroker.createStroke(path);
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setBackground(Qt::white);
            painter.fillPath(band, Qt::white);
            painter.fillPath(band, pattern);
        }
        else
        {
            QPen pen(GfxColour(m_penColour));
            pen.setWidth(width);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(route);
            if (signal == GfxSignal::kNumber)
            {
                // Distance to the second, parallel line: pen width 1 at zoom 1 gives 2. The ends
                // are shifted in y only, so both lines start and stop at the same x: the end (100,
                // 50) becomes (100, 52), the corner (150, 50) becomes (152, 52).
                const s32 d = static_cast<s16>(m_zoomNum * (m_penWidth + 1) / m_zoomDen);
                std::vector<POINT> second = m_device;
                for (std::size_t i = 0; i < second.size(); ++i)
                {
                    second[i].y += d;
                    if (i != 0 && i + 1 != second.size())
                    {
                        second[i].x += d;
                    }
                }
                painter.drawPolyline(Polygon(second));
            }
        }
        painter.restore();
        if (m_selected)
        {
            DrawSquare(painter, sourceSquare, handle, kRed, true, thin);
            DrawSquare(painter, destinationSquare, handle, kRed, true, thin);
            for (std::size_t i = 1; i + 1 < m_device.size(); ++i)
            {
                DrawSquare(painter, m_device[i], handle, kBlack, false, thin);
            }
        }
        return;
    }
    CGfxGestLien* set = m_source->GetLinkSet();
    if (set == nullptr)
    {
        return;
    }
    CGfxNote& note = set->GetLabelNote();
    // An unnamed link shows the source's pin name. The text is only lent to the shared note and
    // emptied again below, so the label itself stays unset.
    const bool borrowed = note.GetText().empty();
    if (borrowed)
    {
        note.SetTextFrom(m_source->GetPinName());
    }
    note.AutoSize(nullptr, false);
    // One note serves both ends: it is placed and drawn at the source for 1, then at the
    // destination for 0. GetLabelRect takes its size from the note, hence the AutoSize before.
    for (int end : {1, 0})
    {
        const RECT place = GetLabelRect(end);
        note.PlaceAt(POINT{place.left, place.top});
        note.Draw(dc);
    }
    if (borrowed)
    {
        FitRectToPoints();
        note.SetTextFrom("");
    }
    if (m_selected)
    {
        DrawSquare(painter, sourceSquare, handle, kRed, false, thin);
        DrawSquare(painter, destinationSquare, handle, kRed, false, thin);
    }
}

RECT CGfxLien::GetLabelRect(int end)
{
    if (IsWired() || !HasBothPins() || m_source->GetLinkSet() == nullptr)
    {
        return RECT{};
    }
    CGfxNote& note = m_source->GetLinkSet()->GetLabelNote();
    RECT size = note.GetRect();
    // The pin name is measured on a local copy, so asking for the place doesn't alter the shared
    // note's text.
    if (note.GetText().empty())
    {
        CGfxNote measure;
        measure.CopyFrom(note);
        measure.SetOwner(note.GetOwner(), nullptr);
        measure.SetTextFrom(m_source->GetPinName());
        measure.AutoSize(nullptr, false);
        size = measure.GetRect();
        measure.SetOwner(nullptr, nullptr);
    }
    const s32 w = GfxWidth(size);
    const s32 h = GfxHeight(size);
    const s32 gap = Zoomed(kBand);
    const bool vertical = IsVertical();
    POINT topLeft;
    if (end == 1)
    {
        const POINT s = m_source->GetAnchor();
        topLeft = vertical ? POINT{s.x - w / 2, s.y + gap} : POINT{s.x + gap, s.y - h / 2};
    }
    else
    {
        // The destination's label ends before the pin. At zoom 1 on a horizontal link, an anchor
        // at (200, 90) and a label of 40 by 12 give 200 - 10 - 40 = 150 for the left side and 90 -
        // 6 = 84 for the top.
        const POINT t = m_destination->GetAnchor();
        topLeft = vertical ? POINT{t.x - w / 2, t.y - Zoomed(8 + kBand) - h}
                           : POINT{t.x - Zoomed(6 + kBand) - w, t.y - h / 2};
    }
    return RECT{topLeft.x, topLeft.y, topLeft.x + w, topLeft.y + h};
}

// Gives the point where two links part; (0, 0) stands for no junction, so callers have to treat
// that value apart.
POINT CGfxLien::FindJunction(const CGfxLien& other) const
{
    const auto straight = [](const CGfxLien& link)
    {
        if (link.m_device.size() < 2 || link.m_backward)
        {
            return false;
        }
        const POINT a = link.m_device.front();
        const POINT b = link.m_device.back();
        return link.IsVertical() ? a.x == b.x : a.y == b.y;
    };
    const bool mine = straight(*this);
    const bool theirs = straight(other);
    if (mine && theirs)
    {
        return POINT{};
    }
    if (mine || theirs)
    {
        const CGfxLien& line = mine ? *this : other;
        const CGfxLien& bent = mine ? other : *this;
        if (bent.m_device.size() >= 3 &&
            StrictlyInside(bent.m_device[2], line.m_device.front(), line.m_device.back()))
        {
            return bent.m_device[2];
        }
        return POINT{};
    }
    // Searching from the target ends finds the last point that both have in common. Counting down
    // with i-- > 0 ends the loop before the unsigned index is used below zero.
    for (std::size_t i = m_device.size(); i-- > 0;)
    {
        const POINT x = m_device[i];
        for (std::size_t j = other.m_device.size(); j-- > 0;)
        {
            if (other.m_device[j] != x)
            {
                continue;
            }
            if (i + 1 >= m_device.size() || j + 1 >= other.m_device.size())
            {
                return x;
            }
            const POINT l = m_device[i + 1];
            const POINT m = other.m_device[j + 1];
            // The next points decide where the paths really part. From x = (150, 50), with l =
            // (150, 90) and m = (150, 130), both run down together until l, where this link ends
            // or turns, so l is the junction. If neither lies on the other's run, they part at x.
            if (StrictlyInside(l, x, m))
            {
                return l;
            }
            if (StrictlyInside(m, x, l))
            {
                return m;
            }
            return x;
        }
    }
    return POINT{};
}

CGfxLien* GfxNewLink(CGfxConnexion* a, CGfxConnexion* b, bool check)
{
    auto* link = new CGfxLien;
    // Notify records the pins on these calls, so the signal kind, pen width and route can only be
    // worked out after both.
    BaseSubscribe(a, link);
    BaseSubscribe(b, link);
    const u32 signal = link->GetSourceSignalKind();
    link->SetPenWidth(signal == GfxSignal::kNumber      ? kNumberPen
                      : signal == GfxSignal::kStepToken ? kStepPen
                                                        : kBitPen);
    link->Reset();
    const bool bothPins = a != nullptr && b != nullptr && a->GetType() == GfxClass::kConnexion &&
                          b->GetType() == GfxClass::kConnexion;
    // Only links between two plain pins are entered in the model here; with a macro pin the step
    // is skipped. A refusal is reported, the link deleted and null returned, so callers that pass
    // check must allow for null.
    if (check && bothPins && !link->ApplyToModel())
    {
        IhmMessageBoxId(CGfxLien::kTextModelRefused, MB_ICONERROR);
        delete link;
        return nullptr;
    }
    return link;
}
