/*
 * Keeps a sheet's page at two scales, hit-tests and snaps against it, paints its frame and grid
 * dots, and stores its settings. SetPageRect takes the current page and works back to zoom 1;
 * SetZoom goes the other way, from the zoom-1 page, so rounding does not build up over repeated
 * zooms. Snapping and dot spacing come from the attached zone, which may be null. Attach the zone
 * before loading, since a step read without one is dropped.
 */
#include "ihm/views/CIhmGrille.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseLoadException.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxGeometry.h"

#include <QPainter>

#include <algorithm>

namespace
{

/// Strictly less than 10 units away.
bool Near(s32 a, s32 b)
{
    return a - b < 10 && b - a < 10;
}

RECT Scale(const RECT& rect, s32 multiplier, s32 divisor)
{
    return RECT{GfxMulDiv(rect.left, multiplier, divisor), GfxMulDiv(rect.top, multiplier, divisor),
                GfxMulDiv(rect.right, multiplier, divisor),
                GfxMulDiv(rect.bottom, multiplier, divisor)};
}

} // namespace

CIhmGrille::CIhmGrille() = default;

void CIhmGrille::AttachZone(CIhmZone* zone)
{
    m_zone = zone;
    if (m_zone != nullptr)
    {
        m_zone->SetSteps(12);
    }
}

void CIhmGrille::SetPageRect(const RECT& page)
{
    m_page = page;
    m_pageAtZoom1 = m_numerator == 0 ? page : Scale(page, m_denominator, m_numerator);
}

void CIhmGrille::SetZoom(u8 numerator, u8 denominator)
{
    // A zero leaves the old ratio standing, because both numbers later serve as divisors: the
    // numerator in SetPageRect, the denominator in Scale and Draw.
    if (numerator == 0 || denominator == 0)
    {
        return;
    }
    if (m_zone != nullptr)
    {
        m_zone->SetZoom(numerator, denominator);
    }
    m_page = Scale(m_pageAtZoom1, numerator, denominator);
    m_numerator = numerator;
    m_denominator = denominator;
}

bool CIhmGrille::ContainsPoint(POINT point) const
{
    return GfxPtInRect(m_page, point);
}

bool CIhmGrille::ExceedsPage(const RECT& rect) const
{
    // The union equals the page only when the rectangle adds nothing to it.
    return !(GfxUnionRect(m_page, rect) == m_page);
}

int CIhmGrille::SheetResizeHandleAt(POINT point) const
{
    const RECT& r = m_page;
    if (Near(point.y, r.bottom) && point.x > r.left - 10 && point.x < r.right - 10)
    {
        return kHandleBottom;
    }
    if (Near(point.x, r.right) && point.y > r.top - 10 && point.y < r.bottom + 10)
    {
        // The bottom test above stops 10 units short of the right edge, so the corner is decided
        // here. With right 800 and bottom 600, (795, 605) gives the corner and (795, 500) the
        // right edge.
        return r.bottom - point.y < 10 ? kHandleCorner : kHandleRight;
    }
    return kHandleNone;
}

RECT CIhmGrille::SnapRectOrigin(const RECT& rect) const
{
    const POINT snapped = SnapPoint(POINT{rect.left, rect.top});
    return GfxOffsetRect(rect, snapped.x - rect.left, snapped.y - rect.top);
}

s32 CIhmGrille::GetSnapStep() const
{
    return m_zone != nullptr ? m_zone->GetStep() : 0;
}

POINT CIhmGrille::SnapPoint(POINT point) const
{
    return m_zone != nullptr ? m_zone->SnapPoint(point) : point;
}

s32 CIhmGrille::SnapCoordinate(s32 value) const
{
    return m_zone != nullptr ? m_zone->SnapCoordinate(value) : 0;
}

int CIhmGrille::SnapToSide(POINT& offset, const RECT& rect) const
{
    int side = 0;
    // The offset is both input and result. With a page from 0 to 800 and rect.left 100, an offset
    // of 350 reaches 450, past the middle at 400, so it becomes 700 and the side is 2.
    if (rect.left + offset.x < (m_page.left + m_page.right) / 2)
    {
        offset.x = m_page.left - rect.left;
        side = 1;
    }
    else
    {
        offset.x = m_page.right - rect.left;
        side = 2;
    }
    // Only the top edge is held within the page. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow.
    const s32 top =
        std::clamp(rect.top + offset.y, m_page.top, std::max(m_page.top, m_page.bottom));
    offset.y = top - rect.top;
    return side;
}

void CIhmGrille::Draw(QPainter& painter, const RECT& clip, const RECT* target) const
{
    const RECT r = target != nullptr ? *target : m_page;
    painter.save();
    QPen frame(Qt::black);
    frame.setWidth(std::max(m_denominator == 0 ? 1 : m_numerator / m_denominator, 1));
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // Qt outlines reach one unit beyond the given width and height, hence the - 1.
    painter.drawRect(r.left, r.top, GfxWidth(r) - 1, GfxHeight(r) - 1);
    const s32 step = GetSnapStep();
    if (m_gridShown && step > 0)
    {
        painter.setPen(QPen(Qt::black, 1));
        const s32 xEnd = std::min(r.right, clip.right);
        const s32 yEnd = std::min(r.bottom, clip.bottom);
        // Dots fall on multiples of the step, not at distances from the page corner: with step 12
        // and top 30, the first row is at 36. The step > 0 test above prevents a division by zero
        // and an endless loop.
        for (s32 y = (r.top / step + 1) * step; y < yEnd; y += step)
        {
            if (y < clip.top)
            {
                continue;
            }
            for (s32 x = (r.left / step + 1) * step; x < xEnd; x += step)
            {
                if (x > clip.left)
                {
                    painter.drawPoint(x, y);
                }
            }
        }
    }
    painter.restore();
}

SIhmSheetRecord CIhmGrille::ToRecord() const
{
    SIhmSheetRecord record;
    record.gridShown = m_gridShown ? 1 : 0;
    record.step = m_zone != nullptr ? m_zone->GetStep() : 0;
    record.baseStep = m_zone != nullptr ? m_zone->GetBaseStep() : 0;
    record.page = m_page;
    record.pageAtZoom1 = m_pageAtZoom1;
    record.pictureFile = m_pictureFile;
    record.colour = m_colour;
    record.zoomNumerator = m_numerator;
    record.zoomDenominator = m_denominator;
    return record;
}

bool CIhmGrille::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        IhmWriteSheetRecord(stream, ToRecord());
        return true;
    }
    SIhmSheetRecord record;
    IhmReadSheetRecord(stream, record);
    if (record.zoomNumerator == 0 || record.zoomDenominator == 0)
    {
        // Thrown before a member changes, so a rejected record leaves the sheet as it was. The
        // position reported is that of the two zoom bytes ending the record.
        throw CBaseLoadException::UnreadableObject(GetType(), stream.GetPosition() - 2);
    }
    m_gridShown = record.gridShown != 0;
    if (m_zone != nullptr)
    {
        m_zone->SetSteps(record.baseStep);
    }
    m_page = record.page;
    m_pageAtZoom1 = record.pageAtZoom1;
    m_pictureFile = record.pictureFile;
    m_colour = record.colour;
    m_numerator = record.zoomNumerator;
    m_denominator = record.zoomDenominator;
    // The ratio must be set before this call, which divides by it. The page read gives way to the
    // zoom-1 page scaled again.
    SetPageRect(Scale(m_pageAtZoom1, m_numerator, m_denominator));
    return true;
}
