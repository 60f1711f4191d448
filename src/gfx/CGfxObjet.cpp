/*
 * Holds the place, zoom and visibility of a graphic object and passes moves, area requests and
 * refreshes on to its subscribers. The logical rectangle is the reference and the device rectangle
 * is derived from it at the current zoom, so moves and resizes change the first and recompute the
 * second. Around such a change the object gives up its cells in the view container and takes them
 * again afterwards. Events sent with BaseNotifySubscribers arrive in the subscriber's Notify,
 * which turns them back into the matching method call. The free functions at the end gather areas
 * and kinds over an object's subscribers.
 */
#include "gfx/CGfxObjet.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseLoadException.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CIhmRect.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxView.h"

#include <QRegion>

namespace
{

/// Longest tooltip text, in bytes.
constexpr std::size_t kTooltipLimit = 80;
/// Room of the highlight drawn around lit blocks, logical units.
constexpr s32 kHighlightMargin = 12;

bool ShowsHighlight(u32 viewType)
{
    return viewType == GfxViewType::kFbd || viewType == GfxViewType::kClone ||
           viewType == GfxViewType::kMacro;
}

/// Reads a zoom byte of a record; 0 would divide every later conversion by zero.
u8 ReadZoomByte(CBaseBuffer& stream, TYPE_OBJET type)
{
    // Noted before the read, so the exception points at the zero byte itself and not past it.
    const u32 offset = stream.GetPosition();
    u8 value = 0;
    stream.ReadU8(value);
    if (value == 0)
    {
        throw CBaseLoadException::UnreadableObject(type, offset);
    }
    return value;
}

} // namespace

CGfxObjet::CGfxObjet()
{
    SetType(GfxClass::kObjet);
}

CGfxObjet::~CGfxObjet()
{
    // Leaves the container first, which would otherwise keep a pointer to a destroyed object.
    if (CGfxGestObjet* owner = GetOwner())
    {
        owner->Remove(this);
    }
}

bool CGfxObjet::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteRect(m_device);
        stream.WriteRect(m_logical);
        stream.WriteU8(m_zoomNum);
        stream.WriteU8(m_zoomDen);
        stream.WriteBool(m_visible);
        return true;
    }
    stream.ReadRect(m_device);
    stream.ReadRect(m_logical);
    m_zoomNum = ReadZoomByte(stream, GetType());
    m_zoomDen = ReadZoomByte(stream, GetType());
    stream.ReadBool(m_visible);
    return true;
}

void CGfxObjet::CopyFrom(const CBaseObjet& other)
{
    // Plain assignment: no cells are released or taken, and no subscriber hears of the new place.
    // Visibility and tooltip are not copied.
    if (const auto* graphic = dynamic_cast<const CGfxObjet*>(&other))
    {
        m_device = graphic->m_device;
        m_logical = graphic->m_logical;
        m_zoomNum = graphic->m_zoomNum;
        m_zoomDen = graphic->m_zoomDen;
    }
}

int CGfxObjet::Notify(CBaseObjet* /*publisher*/, u32 event, void* payload, u32 size)
{
    // The payload is untyped, so its size is compared with the expected structure before the cast;
    // a payload that does not match is ignored. The result is 0 in each case.
    switch (event)
    {
    case GfxNotify::kMoved:
        if (size == sizeof(SGfxMovePayload) && payload != nullptr)
        {
            const auto* move = static_cast<const SGfxMovePayload*>(payload);
            if (move->displacement != nullptr)
            {
                // The displacement travels in logical units, hence true. MoveBy then notifies this
                // object's own subscribers, so a move runs down the chain.
                MoveBy(*move->displacement, true);
            }
        }
        break;
    case GfxNotify::kRescaled:
        if (size == sizeof(SGfxZoomPayload) && payload != nullptr)
        {
            const auto* zoom = static_cast<const SGfxZoomPayload*>(payload);
            Rescale(zoom->numerator, zoom->denominator);
        }
        break;
    case GfxNotify::kCollectArea:
        if (size == sizeof(SGfxAreaPayload) && payload != nullptr)
        {
            CollectArea(*static_cast<const SGfxAreaPayload*>(payload));
        }
        break;
    case GfxNotify::kVisibility:
        if (size == sizeof(u32) && payload != nullptr)
        {
            const RECT before = m_device;
            SetVisible(*static_cast<const u32*>(payload) != 0);
            if (IGfxView* view = GetView())
            {
                view->InvalidateArea(GfxUnionRect(before, m_device), true, true);
            }
        }
        break;
    case GfxNotify::kRefresh:
        if (size == sizeof(u32) && payload != nullptr)
        {
            // Depth 0 stops the event here; how far it travels was settled by the depth the sender
            // gave.
            Refresh(0, *static_cast<const u32*>(payload));
        }
        break;
    case GfxNotify::kCombineRegion:
        if (size == sizeof(SGfxRegionPayload) && payload != nullptr)
        {
            const auto* combine = static_cast<const SGfxRegionPayload*>(payload);
            if (combine->region != nullptr)
            {
                CombineIntoRegion(*combine->region, combine->mode, 0);
            }
        }
        break;
    default:
        break;
    }
    return 0;
}

void CGfxObjet::CollectArea(const SGfxAreaPayload& payload)
{
    if (payload.rect != nullptr)
    {
        GetInvalidRect(*payload.rect, 0);
    }
    // A hidden object is not handed to the collector.
    if (m_visible && payload.collector != nullptr)
    {
        payload.collector->AddGraphic(*this);
    }
}

void CGfxObjet::MoveBy(POINT displacement, bool logical)
{
    // Has to come before the rectangles change: the container is given only the object, so it must
    // still show its old place when the cells are released.
    ReleaseCells();
    if (!logical)
    {
        // At zoom 3/2, 30 device units become 20 logical ones.
        displacement.x = GfxToLogical(displacement.x, m_zoomNum, m_zoomDen);
        displacement.y = GfxToLogical(displacement.y, m_zoomNum, m_zoomDen);
    }
    m_logical = GfxOffsetRect(m_logical, displacement.x, displacement.y);
    UpdateDeviceRect();
    OccupyCells();
    // The payload points at a local variable, so subscribers may use it only during the call.
    SGfxMovePayload move{0, &displacement};
    BaseNotifySubscribers(this, GfxNotify::kMoved, &move, sizeof move, 0, 0);
}

bool CGfxObjet::HitTest(POINT point)
{
    return GfxPtInRect(m_device, point);
}

bool CGfxObjet::IntersectsRect(const RECT& rect)
{
    // A rectangle dragged up or to the left arrives with its sides swapped.
    const RECT normal = GfxNormalizeRect(rect);
    return !GfxIsRectEmpty(GfxIntersectRect(normal, m_device));
}

bool CGfxObjet::ContainsOrInside(const RECT& rect)
{
    RECT own = m_device;
    // A vertical or horizontal line has no width or height, so it gets an extent of 2 to make the
    // union below work on a real area: a line at x = 50 becomes 49 to 51. Only the local copy
    // changes.
    if (own.right == own.left)
    {
        own.left -= 1;
        own.right += 1;
    }
    if (own.bottom == own.top)
    {
        own.top -= 1;
        own.bottom += 1;
    }
    const RECT normal = GfxNormalizeRect(rect);
    const RECT both = GfxUnionRect(own, normal);
    // The union equals one of the two exactly when the other lies inside it. Own 10 to 20 against
    // 0 to 50 gives 0 to 50, the given rectangle, so the test succeeds; 10 to 20 against 15 to 50
    // gives 10 to 50, which is neither.
    return both == own || both == normal;
}

void CGfxObjet::SetSize(POINT size)
{
    // Spares the cell work when nothing changes, which matters as notes size themselves again each
    // time their area is asked for. The device rectangle is compared too, because SetRect can
    // change it alone.
    if (GfxWidth(m_logical) == size.x && GfxHeight(m_logical) == size.y &&
        m_device == GfxToDevice(m_logical, m_zoomNum, m_zoomDen))
    {
        return;
    }
    ReleaseCells();
    m_logical.right = m_logical.left + size.x;
    m_logical.bottom = m_logical.top + size.y;
    UpdateDeviceRect();
    OccupyCells();
}

// Takes a device point. The displacement is read back from the logical corners after placing, so
// subscribers move by the same rounded amount as the object itself.
void CGfxObjet::MoveTo(POINT point)
{
    const POINT before{m_logical.left, m_logical.top};
    PlaceAt(point);
    POINT displacement{m_logical.left - before.x, m_logical.top - before.y};
    SGfxMovePayload move{0, &displacement};
    BaseNotifySubscribers(this, GfxNotify::kMoved, &move, sizeof move, 0, 0);
}

void CGfxObjet::PlaceAt(POINT point)
{
    ReleaseCells();
    // Width and height are saved first, since overwriting left and top would lose them.
    const s32 width = GfxWidth(m_logical);
    const s32 height = GfxHeight(m_logical);
    m_logical.left = GfxToLogical(point.x, m_zoomNum, m_zoomDen);
    m_logical.top = GfxToLogical(point.y, m_zoomNum, m_zoomDen);
    m_logical.right = m_logical.left + width;
    m_logical.bottom = m_logical.top + height;
    UpdateDeviceRect();
    OccupyCells();
}

POINT CGfxObjet::GetTopLeft()
{
    return POINT{m_device.left, m_device.top};
}

void CGfxObjet::GetInvalidRect(RECT& rect, u32 depth)
{
    // With a depth, the subscribers add their areas to the same rectangle first; the null
    // collector means only the area is wanted, not the objects.
    if (depth != 0)
    {
        SGfxAreaPayload area{&rect, nullptr};
        BaseNotifySubscribers(this, GfxNotify::kCollectArea, &area, sizeof area, depth, 0);
    }
    if (m_visible)
    {
        rect = GfxUnionRect(rect, m_device);
    }
    IGfxView* view = GetView();
    if (view != nullptr && ShowsHighlight(view->GetViewType()) && view->IsDependencyDisplayOn() &&
        view->IsHighlighted(*this))
    {
        // The margin widens everything gathered so far, including what the caller passed in, not
        // just this object's rectangle.
        const s32 margin = Zoomed(kHighlightMargin);
        rect = GfxInflateRect(rect, margin, margin);
    }
}

void CGfxObjet::Draw(CGfxDC& /*dc*/) {}

void CGfxObjet::Rescale(u8 numerator, u8 denominator)
{
    // Computed from the logical rectangle, so repeated zooming adds up no rounding. Cells and
    // subscribers are left alone here.
    m_device = GfxToDevice(m_logical, numerator, denominator);
    SetZoom(numerator, denominator);
}

void CGfxObjet::SetZoom(u8 numerator, u8 denominator)
{
    // Stores the factors only; the device rectangle stays as it was until something recomputes it.
    m_zoomNum = numerator;
    m_zoomDen = denominator;
}

void CGfxObjet::AddSubscriber(CBaseAbonne* subscriber)
{
    BaseSubscribe(this, subscriber);
}

void CGfxObjet::SetTooltipId(u32 id)
{
    m_tooltipId = id;
}

const std::string* CGfxObjet::GetTooltip()
{
    if (m_tooltipId == 0)
    {
        return nullptr;
    }
    // The text is kept in the object because a pointer to it is returned; the next call overwrites
    // it.
    m_tooltip = IhmLoadString(m_tooltipId).substr(0, kTooltipLimit);
    return &m_tooltip;
}

RECT CGfxObjet::GetRect()
{
    return m_device;
}

void CGfxObjet::SetRect(const RECT& rect)
{
    // Sets the device rectangle alone. The next move or real resize derives it again from the
    // logical one and drops this value.
    m_device = rect;
}

void CGfxObjet::SetOwner(CGfxGestObjet* container, int* /*flag*/)
{
    // The flag is left untouched here; a derived class such as the number label uses it to report
    // a value.
    m_extraWord = container;
}

u32 CGfxObjet::GetOccupancyKind()
{
    return GetType();
}

void CGfxObjet::SetVisible(bool visible)
{
    m_visible = visible;
}

bool CGfxObjet::IsVisible()
{
    return m_visible;
}

void CGfxObjet::GetFrameStyle(SGfxFrameStyle& style)
{
    style = SGfxFrameStyle{};
}

void CGfxObjet::SetFrameStyle(const SGfxFrameStyle& /*style*/) {}

void CGfxObjet::UpdateState(int /*a*/, int /*mode*/) {}

void CGfxObjet::Refresh(u32 depth, u32 value)
{
    if (depth != 0 && GetView() != nullptr)
    {
        BaseNotifySubscribers(this, GfxNotify::kRefresh, &value, sizeof value, depth, 0);
    }
}

void CGfxObjet::Clear() {}

CGfxGestVue* CGfxObjet::GetViewContainer() const
{
    CGfxGestObjet* owner = GetOwner();
    // The type is checked before the cast, so an object in another kind of container gets null, as
    // does one without owner. GetView then returns null too, and the two cell methods do nothing.
    return owner != nullptr && owner->GetType() == GfxClass::kGestVue
               ? static_cast<CGfxGestVue*>(owner)
               : nullptr;
}

IGfxView* CGfxObjet::GetView() const
{
    CGfxGestVue* container = GetViewContainer();
    return container != nullptr ? container->GetView() : nullptr;
}

s32 CGfxObjet::Zoomed(s32 length) const
{
    return GfxZoomed(length, m_zoomNum, m_zoomDen);
}

void CGfxObjet::ReleaseCells()
{
    if (CGfxGestVue* container = GetViewContainer())
    {
        container->ReleaseObjectCells(*this);
    }
}

void CGfxObjet::OccupyCells()
{
    if (CGfxGestVue* container = GetViewContainer())
    {
        container->OccupyObjectCells(*this);
    }
}

void CGfxObjet::CombineIntoRegion(QRegion& region, int mode, u32 depth)
{
    // A hidden object adds nothing of its own but still passes the request on to its subscribers
    // below.
    if (m_visible)
    {
        const QRegion own(m_device.left, m_device.top, GfxWidth(m_device), GfxHeight(m_device));
        switch (mode)
        {
        case GfxRegionMode::kAnd:
            region &= own;
            break;
        case GfxRegionMode::kXor:
            region ^= own;
            break;
        case GfxRegionMode::kDiff:
            region -= own;
            break;
        case GfxRegionMode::kCopy:
            // Replaces whatever was combined before, while the other modes build on it.
            region = own;
            break;
        default:
            region |= own;
            break;
        }
    }
    if (depth != 0)
    {
        SGfxRegionPayload combine{&region, mode};
        BaseNotifySubscribers(this, GfxNotify::kCombineRegion, &combine, sizeof combine, depth, 0);
    }
}

void CGfxObjet::UpdateDeviceRect()
{
    m_device = GfxToDevice(m_logical, m_zoomNum, m_zoomDen);
}

CGfxObjet* GfxAsGraphic(CBaseObjet* object)
{
    return dynamic_cast<CGfxObjet*>(object);
}

void GfxCollectInvalidRect(CGfxObjet* object, RECT& rect, CIhmRect* collector, u32 depth)
{
    if (object == nullptr)
    {
        return;
    }
    SGfxAreaPayload area{&rect, collector};
    // Despite the constant's name, this does not descend the whole tree: it reaches the direct
    // subscribers, and one level further only beneath block pictures.
    if (depth == kSerializeWholeTree)
    {
        CBaseGestObjet direct(false);
        BaseCollectSubscribers(object, &direct, 1, 0);
        for (POSITION position = direct.GetHeadPosition(); position != nullptr;)
        {
            if (auto* subscriber = dynamic_cast<CBaseAbonne*>(direct.GetNext(position)))
            {
                subscriber->Notify(object, GfxNotify::kCollectArea, &area, sizeof area);
                // A block picture's pins and labels hang on it and move with it (its links
                // end on the pins and are redrawn, not moved).
                if (subscriber->GetType() == kTypeBlockPicture)
                {
                    BaseNotifySubscribers(subscriber, GfxNotify::kCollectArea, &area, sizeof area,
                                          1, 0);
                }
            }
        }
    }
    else
    {
        BaseNotifySubscribers(object, GfxNotify::kCollectArea, &area, sizeof area, depth, 0);
    }
    // The object's own rectangle is added without asking whether it is visible.
    rect = GfxUnionRect(rect, object->GetDeviceRect());
}

CBaseAbonne* GfxGetFirstSubscriber(CBaseObjet* object)
{
    return BaseGetFirstSubscriber(object);
}

u32 GfxGetSubscriberKinds(CBaseObjet* object)
{
    CBaseGestObjet direct(false);
    BaseCollectSubscribers(object, &direct, 1, 0);
    u32 kinds = 0;
    for (POSITION position = direct.GetHeadPosition(); position != nullptr;)
    {
        if (CGfxObjet* graphic = GfxAsGraphic(direct.GetNext(position)))
        {
            // Kinds are joined as bits, so several subscribers of one kind count once; subscribers
            // that are not graphics are skipped.
            kinds |= graphic->GetOccupancyKind();
        }
    }
    return kinds;
}

void GfxUnionSubscriberRects(CBaseObjet* object, RECT& rect, u32 depth)
{
    CBaseGestObjet subscribers(false);
    BaseCollectSubscribers(object, &subscribers, depth, 0);
    for (POSITION position = subscribers.GetHeadPosition(); position != nullptr;)
    {
        CGfxObjet* graphic = GfxAsGraphic(subscribers.GetNext(position));
        if (graphic == nullptr)
        {
            continue;
        }
        const TYPE_OBJET type = graphic->GetType();
        // These three shapes count whatever their occupancy kind; any other graphic with kind 0 is
        // left out of the union. Visibility is not looked at.
        const bool shape =
            type == GfxClass::kLigne || type == GfxClass::kEllipse || type == GfxClass::kCarre;
        if (shape || graphic->GetOccupancyKind() != 0)
        {
            rect = GfxUnionRect(rect, graphic->GetDeviceRect());
        }
    }
}
