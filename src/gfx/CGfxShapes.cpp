/*
 * Gives rectangles, ellipses and lines their hit tests, drawing and creation, all worked out from
 * the device rectangle that the base shape keeps. A line stores just one direction flag besides
 * that rectangle; its ends, its hit band and the diagonal of its selection frame all follow from
 * the two together. The creation functions pass through one shared helper that applies position,
 * size and style.
 */
#include "gfx/CGfxShapes.h"

#include "base/CBaseBuffer.h"
#include "gfx/CGfxDC.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxShapeGeometry.h"

namespace
{

/// Half-widths of a line's hit band across it and beyond its ends, device units.
constexpr s32 kAcross = 7;
constexpr s32 kBeyond = 3;
constexpr u8 kLineKind = 3;

// Returns the type it was given, so each creation function gets its own class back without a cast.
template <typename Shape>
Shape* Styled(Shape* shape, POINT position, POINT size, bool noFill, bool border, u8 penWidth,
              u32 penColour, u32 fillColour)
{
    shape->MoveTo(position);
    shape->SetSize(size);
    shape->SetNoFill(noFill);
    shape->SetBorder(border);
    shape->SetPenWidth(penWidth);
    shape->SetPenColour(penColour);
    shape->SetFillColour(fillColour);
    return shape;
}

/// The band around the line of that device rectangle and direction.
SGfxQuad Band(const RECT& d, bool direction)
{
    // p is the x of the line's top end, q that of its bottom end.
    const s32 p = direction ? d.left : d.right;
    const s32 q = direction ? d.right : d.left;
    if ((d.right - d.left) / 4 < d.bottom - d.top)
    {
        return SGfxQuad{POINT{p - kAcross, d.top - kBeyond}, POINT{p + kAcross, d.top - kBeyond},
                        POINT{q + kAcross, d.bottom + kBeyond},
                        POINT{q - kAcross, d.bottom + kBeyond}};
    }
    return SGfxQuad{POINT{p - kBeyond, d.top - kAcross}, POINT{q + kBeyond, d.bottom - kAcross},
                    POINT{q + kBeyond, d.bottom + kAcross}, POINT{p - kBeyond, d.top + kAcross}};
}

} // namespace

CGfxCarre::CGfxCarre()
{
    SetType(GfxClass::kCarre);
    m_shapeKind = 1;
}

CGfxEllipse::CGfxEllipse()
{
    SetType(GfxClass::kEllipse);
    m_shapeKind = kGfxShapeEllipse;
}

bool CGfxEllipse::HitTest(POINT point)
{
    // The rectangle's corners do not count: in a circle filling (0, 0) to (100, 100), the point
    // (5, 5) misses.
    return GfxEllipseHolds(m_device, point);
}

bool CGfxEllipse::IntersectsRect(const RECT& rect)
{
    return GfxEllipseMeets(m_device, rect);
}

CGfxLigne::CGfxLigne()
{
    SetType(GfxClass::kLigne);
    m_shapeKind = kLineKind;
    m_noFill = true;
}

bool CGfxLigne::Serialize(CBaseBuffer& stream)
{
    CGfxForme::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteBool(m_direction);
    }
    else
    {
        stream.ReadBool(m_direction);
    }
    return true;
}

// The direction matters when both width and height are non-zero; a horizontal line runs left to
// right either way. For the rectangle (10, 20) to (110, 60), true gives (10, 20) to (110, 60) and
// false gives (110, 20) to (10, 60).
void CGfxLigne::GetEnds(POINT& from, POINT& to) const
{
    const RECT& d = m_device;
    if (d.bottom == d.top)
    {
        from = POINT{d.left, d.top};
        to = POINT{d.right, d.top};
    }
    else if (d.right != d.left && m_direction)
    {
        from = POINT{d.left, d.top};
        to = POINT{d.right, d.bottom};
    }
    else
    {
        from = POINT{d.right, d.top};
        to = POINT{d.left, d.bottom};
    }
}

bool CGfxLigne::HitTest(POINT point)
{
    return GfxQuadHolds(Band(m_device, m_direction), point);
}

bool CGfxLigne::IntersectsRect(const RECT& rect)
{
    return GfxQuadMeets(Band(m_device, m_direction), rect);
}

void CGfxLigne::GetInvalidRect(RECT& rect, u32 /*depth*/)
{
    if (m_visible)
    {
        // Adds to what the caller has already collected; a hidden line leaves the rectangle
        // unchanged.
        rect = GfxUnionRect(rect, GetRect());
    }
}

void CGfxLigne::Draw(CGfxDC& dc)
{
    POINT ends[2];
    GetEnds(ends[0], ends[1]);
    GfxDrawPolyline(dc.Painter(), ends, 2, Zoomed(m_penWidth), m_penColour);
}

RECT CGfxLigne::GetRect()
{
    // A horizontal or vertical line has a device rectangle of zero height or width. The extra unit
    // keeps it from being empty, so it still counts when areas are united.
    return RECT{m_device.left, m_device.top, m_device.right + 1, m_device.bottom + 1};
}

void CGfxLigne::GetFrameStyle(SGfxFrameStyle& style)
{
    // Kind 3 is the selection frame's diagonal kind: the direction goes along so that its two
    // handles lie on the line's ends.
    style = SGfxFrameStyle{3, m_direction ? 1u : 0u, 1};
}

void CGfxLigne::SetFrameStyle(const SGfxFrameStyle& style)
{
    // Takes back the direction alone; kind and handles are fixed for a line.
    m_direction = style.diagonal != 0;
}

CGfxCarre* GfxNewRectangle(POINT position, POINT size, bool noFill, bool border, u8 penWidth,
                           u32 penColour, u32 fillColour)
{
    return Styled(new CGfxCarre, position, size, noFill, border, penWidth, penColour, fillColour);
}

CGfxEllipse* GfxNewEllipse(POINT position, POINT size, bool noFill, bool border, u8 penWidth,
                           u32 penColour, u32 fillColour)
{
    return Styled(new CGfxEllipse, position, size, noFill, border, penWidth, penColour, fillColour);
}

CGfxLigne* GfxNewLine(POINT position, POINT size, u8 penWidth, u32 penColour, bool direction)
{
    // A line has no inside, so it is created without fill and the fill colour 0 is a mere filler.
    CGfxLigne* line = Styled(new CGfxLigne, position, size, true, true, penWidth, penColour, 0);
    line->SetDirection(direction);
    return line;
}
