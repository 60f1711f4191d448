/*
 * Holds the rectangles of one drag and turns them into outlines for the current pointer position.
 * The set has to be in the zoom ratio of the view it is placed in, so a Rescale to that ratio
 * comes before Place, which works in sheet coordinates and hands back client ones. Place also
 * records on the items what was drawn, and Erase clears that record. PaintOutlines needs nothing
 * but the list that Place filled.
 */
#include "ihm/views/CIhmDragRect.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseLoadException.h"
#include "gfx/CIhmRect.h"
#include "gfx/GfxGeometry.h"
#include "ihm/views/CIhmGrille.h"
#include "ihm/views/IhmPlacement.h"

#include <QPainter>

namespace
{

using namespace IhmOccupancy;

/// Kinds whose hanging outlines follow them without their own test.
bool FollowsWithoutTest(u32 kind)
{
    return kind == kInputTerminal || kind == kBoundInputBlock || kind == kBoundOutputBlock ||
           kind == kFreeInputBlock || kind == kFreeOutputBlock || kind == kOutputTerminal;
}

/// R held to its side of the page for terminals, or snapped to the grid.
RECT PlaceOnSheet(RECT r, u32 kind, const CIhmGrille& sheet, bool noSnap, u8 num, u8 den)
{
    if (kind == kOutputTerminal || kind == kInputTerminal)
    {
        // The left edge goes to 0 first, so that the offset by side.x below gives a position that
        // no longer depends on where the pointer was.
        r = GfxOffsetRect(r, -r.left, 0);
        POINT side{kind == kOutputTerminal ? 21000 : 0, 0};
        sheet.SnapToSide(side, r);
        r = GfxOffsetRect(r, side.x - (kind == kInputTerminal ? GfxZoomed(40, num, den) : 0), 0);
        if (!noSnap)
        {
            // Only the height comes from the grid; taking the snapped x as well could pull the
            // terminal off its side.
            const POINT snapped = sheet.SnapPoint(POINT{r.left, r.top});
            r = GfxOffsetRect(r, 0, snapped.y - r.top);
        }
        return r;
    }
    return noSnap ? r : sheet.SnapRectOrigin(r);
}

} // namespace

CIhmDragRect::CIhmDragRect() : CBaseGestObjet(true) {}

void CIhmDragRect::SetZoomBytes(u8 numerator, u8 denominator)
{
    m_numerator = numerator;
    m_denominator = denominator;
}

void CIhmDragRect::Rescale(u8 numerator, u8 denominator)
{
    // A ratio holding a zero is ignored, and the same ratio would change nothing.
    if (numerator == 0 || denominator == 0 ||
        (numerator == m_numerator && denominator == m_denominator))
    {
        return;
    }
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        // Items convert from the stored ratio to the new one, so the stored bytes may change only
        // after the loop.
        static_cast<CIhmRect*>(GetNext(position))
            ->Rescale(numerator, denominator, m_numerator, m_denominator);
    }
    SetZoomBytes(numerator, denominator);
}

CIhmRect* CIhmDragRect::AddItem()
{
    // The set keeps the item and Clear deletes it, so the caller must not.
    auto* item = new CIhmRect;
    Add(item);
    return item;
}

bool CIhmDragRect::Place(CGfxGestVue* graphics, POINT& displacement, POINT origin,
                         const CIhmGrille* sheet, bool noSnap, std::vector<SIhmOutline>& outlines)
{
    outlines.clear();
    bool allowed = true;
    // The first item overwrites displacement below; the later ones must still start from what was
    // asked.
    const POINT asked = displacement;
    bool first = true;
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        auto* item = static_cast<CIhmRect*>(GetNext(position));
        const RECT& main = item->GetRect();
        RECT r = GfxOffsetRect(main, asked.x + origin.x, asked.y + origin.y);
        if (sheet != nullptr)
        {
            r = PlaceOnSheet(r, item->GetKind(), *sheet, noSnap, m_numerator, m_denominator);
        }
        POINT moved{r.left - main.left, r.top - main.top};
        POINT snap{0, 0};
        const bool refused = IhmIsPlacementRefused(SIhmPlacementQuery{item->GetKind(), r, false},
                                                   graphics, sheet, snap);
        // The test may return a further shift. It goes into moved as well as into the rectangle,
        // so that the extras below follow it.
        moved.x += snap.x;
        moved.y += snap.y;
        r = GfxOffsetRect(r, snap.x, snap.y);
        // A refusal does not end the loop, because the remaining items still need their outlines.
        allowed = allowed && !refused;
        const RECT client = GfxOffsetRect(r, -origin.x, -origin.y);
        outlines.push_back(SIhmOutline{client, refused, true});
        std::vector<RECT> extras;
        for (u32 i = 0; i < item->GetExtraCount(); ++i)
        {
            const RECT extra = GfxOffsetRect(*item->GetExtraRect(i), moved.x, moved.y);
            bool extraRefused = false;
            if (!FollowsWithoutTest(item->GetKind()))
            {
                // A shift proposed for an extra is dropped: it has to keep its place relative to
                // its main rectangle.
                POINT ignored{0, 0};
                extraRefused =
                    IhmIsPlacementRefused(SIhmPlacementQuery{item->GetExtraKind(i), extra, true},
                                          graphics, sheet, ignored);
            }
            allowed = allowed && !extraRefused;
            const RECT extraClient = GfxOffsetRect(extra, -origin.x, -origin.y);
            extras.push_back(extraClient);
            outlines.push_back(SIhmOutline{extraClient, extraRefused, false});
        }
        item->SetDrawn(client, extras);
        if (first)
        {
            // The scroll origin is taken off again. With main.left 100, 13 asked and origin 200,
            // r.left is 313; snapped to 310, moved is 210 and the caller gets 10.
            displacement = POINT{moved.x - origin.x, moved.y - origin.y};
            first = false;
        }
    }
    // An empty set returns true and leaves displacement as it came in.
    return allowed;
}

void CIhmDragRect::Erase()
{
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        static_cast<CIhmRect*>(GetNext(position))->ClearDrawn();
    }
}

bool CIhmDragRect::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        stream.WriteU16(static_cast<u16>(GetCount()));
        for (POSITION position = GetHeadPosition(); position != nullptr;)
        {
            GetNext(position)->Serialize(stream);
        }
        stream.WriteU8(m_numerator);
        stream.WriteU8(m_denominator);
        return true;
    }
    Clear();
    u16 count = 0;
    stream.ReadU16(count);
    for (u16 i = 0; i < count; ++i)
    {
        AddItem()->Serialize(stream);
    }
    u8 numerator = 0;
    u8 denominator = 0;
    stream.ReadU8(numerator);
    stream.ReadU8(denominator);
    if (numerator == 0 || denominator == 0)
    {
        // Both zoom bytes have been read by now, so the offset reported is that of the first. The
        // items read before them are already in the set.
        throw CBaseLoadException::UnreadableObject(GetType(), stream.GetPosition() - 2);
    }
    SetZoomBytes(numerator, denominator);
    return true;
}

void CIhmDragRect::PaintOutlines(QPainter& painter, const std::vector<SIhmOutline>& outlines)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const SIhmOutline& outline : outlines)
    {
        const int thickness = outline.main ? 3 : 2;
        const QBrush brush =
            outline.refused ? QBrush(QColor(255, 0, 0)) : QBrush(Qt::black, Qt::Dense4Pattern);
        const QRect r(outline.rect.left, outline.rect.top, GfxWidth(outline.rect),
                      GfxHeight(outline.rect));
        if (r.width() <= 0 || r.height() <= 0)
        {
            continue;
        }
        painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), brush);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: top 10 and height
        // 20 give bottom 29, and a thickness of 3 fills rows 27 to 29.
        painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), brush);
        painter.fillRect(QRect(r.left(), r.top(), thickness, r.height()), brush);
        painter.fillRect(QRect(r.right() - thickness + 1, r.top(), thickness, r.height()), brush);
    }
    painter.restore();
}
