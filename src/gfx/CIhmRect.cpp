/*
 * Holds a dragged object's outlines as a main rectangle plus parallel lists for the graphics that
 * hang on it. The main and extra rectangles say where the object is, the current ones where it was
 * last drawn, the initial ones where it started. Adding graphics or reading a stream fills all
 * three sets; rescaling and drawing then change them separately, and a reset is needed before
 * another object is collected.
 */
#include "gfx/CIhmRect.h"

#include "base/CBaseBuffer.h"
#include "gfx/CGfxObjet.h"
#include "gfx/GfxGeometry.h"

namespace
{

// Goes back to logical units with the inverse of the old ratio, then applies the new one: 36 at
// 3/1 becomes 12, then 24 at 2/1. The old numerator is a divisor here, so the caller must rule out
// 0.
RECT Convert(const RECT& rect, u8 numerator, u8 denominator, u8 oldNumerator, u8 oldDenominator)
{
    const RECT logical{GfxMulDiv(rect.left, oldDenominator, oldNumerator),
                       GfxMulDiv(rect.top, oldDenominator, oldNumerator),
                       GfxMulDiv(rect.right, oldDenominator, oldNumerator),
                       GfxMulDiv(rect.bottom, oldDenominator, oldNumerator)};
    return GfxToDevice(logical, numerator, denominator);
}

} // namespace

void CIhmRect::AddGraphic(CGfxObjet& graphic)
{
    if (!m_hasMain)
    {
        m_hasMain = true;
        SetRect(graphic.GetRect(), graphic.GetOccupancyKind(), true);
        return;
    }
    // The four lists grow together because one index must reach the same graphic's rectangles and
    // kind.
    m_extra.push_back(graphic.GetRect());
    m_currentExtra.push_back(graphic.GetRect());
    m_initialExtra.push_back(graphic.GetRect());
    m_extraKinds.push_back(graphic.GetOccupancyKind());
}

void CIhmRect::SetRect(const RECT& rect, u32 kind, bool withInitial)
{
    m_hasMain = true;
    m_main = rect;
    m_current = rect;
    m_kind = kind;
    if (withInitial)
    {
        m_initial = rect;
    }
}

void CIhmRect::Reset()
{
    m_main = m_current = m_initial = RECT{};
    m_kind = 0;
    m_hasMain = false;
    m_extra.clear();
    m_currentExtra.clear();
    m_initialExtra.clear();
    m_extraKinds.clear();
    m_firstDrawing = true;
}

void CIhmRect::Rescale(u8 numerator, u8 denominator, u8 oldNumerator, u8 oldDenominator)
{
    if (denominator == 0 || oldNumerator == 0)
    {
        return;
    }
    // The main and current rectangles make the trip through logical units even when the ratio is
    // unchanged; the extra ones are then left alone.
    m_main = Convert(m_main, numerator, denominator, oldNumerator, oldDenominator);
    m_current = Convert(m_current, numerator, denominator, oldNumerator, oldDenominator);
    if (numerator == oldNumerator && denominator == oldDenominator)
    {
        return;
    }
    for (RECT& rect : m_extra)
    {
        rect = Convert(rect, numerator, denominator, oldNumerator, oldDenominator);
    }
    for (RECT& rect : m_currentExtra)
    {
        rect = Convert(rect, numerator, denominator, oldNumerator, oldDenominator);
    }
}

const RECT* CIhmRect::GetExtraRect(u32 index) const
{
    return index < m_extra.size() ? &m_extra[index] : nullptr;
}

u32 CIhmRect::GetExtraKind(u32 index) const
{
    return index < m_extraKinds.size() ? m_extraKinds[index] : 0;
}

bool CIhmRect::IsEmpty() const
{
    return GfxIsRectEmpty(m_main);
}

void CIhmRect::SetDrawn(const RECT& current, const std::vector<RECT>& currentExtra)
{
    m_current = current;
    m_currentExtra = currentExtra;
    m_firstDrawing = false;
}

void CIhmRect::ClearDrawn()
{
    m_current = RECT{};
    // The entries are emptied, not removed, so the list keeps its length. The first drawing stays
    // over; a reset brings it back.
    for (RECT& rect : m_currentExtra)
    {
        rect = RECT{};
    }
}

bool CIhmRect::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        CBaseObjet::Serialize(stream);
        stream.WriteRect(m_main);
        stream.WriteU32(m_kind);
        stream.WriteU16(static_cast<u16>(m_extra.size()));
        for (std::size_t i = 0; i < m_extra.size(); ++i)
        {
            stream.WriteRect(m_extra[i]);
            stream.WriteU32(m_extraKinds[i]);
        }
        return true;
    }
    Reset();
    stream.Skip8();
    RECT main;
    stream.ReadRect(main);
    u32 kind = 0;
    stream.ReadU32(kind);
    // Sets the current rectangle as well, which is why it is emptied again just after: nothing has
    // been drawn for an object that was just read.
    SetRect(main, kind, true);
    m_current = RECT{};
    u16 count = 0;
    stream.ReadU16(count);
    for (u16 i = 0; i < count; ++i)
    {
        RECT extra;
        u32 extraKind = 0;
        stream.ReadRect(extra);
        stream.ReadU32(extraKind);
        m_extra.push_back(extra);
        m_currentExtra.push_back(RECT{});
        m_initialExtra.push_back(extra);
        m_extraKinds.push_back(extraKind);
    }
    return true;
}
