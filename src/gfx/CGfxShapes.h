#pragma once

// The three plain shapes that the drawing tools place on a sheet: rectangles, ellipses and
// straight lines. They carry no model object and never block a placement.

#include "gfx/CGfxForme.h"

/// A rectangle.
class CGfxCarre : public CGfxForme
{
public:
    CGfxCarre();
    u32 GetOccupancyKind() override { return GfxClass::kForme; }
    void GetFrameStyle(SGfxFrameStyle& style) override { style = SGfxFrameStyle{1, 0, 1}; }
    void SetFrameStyle(const SGfxFrameStyle&) override {}
};

/// An ellipse, hit inside its curve only.
class CGfxEllipse : public CGfxForme
{
public:
    CGfxEllipse();
    bool HitTest(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    u32 GetOccupancyKind() override { return GfxClass::kForme; }
    void GetFrameStyle(SGfxFrameStyle& style) override { style = SGfxFrameStyle{2, 0, 1}; }
    void SetFrameStyle(const SGfxFrameStyle&) override {}
};

/// A straight line across its rectangle, hit within a band around it.
class CGfxLigne : public CGfxForme
{
public:
    CGfxLigne();

    /// The shape's record, then the direction as a bool.
    bool Serialize(CBaseBuffer& stream) override;
    bool HitTest(POINT point) override;
    bool IntersectsRect(const RECT& rect) override;
    void GetInvalidRect(RECT& rect, u32 depth) override;
    void Draw(CGfxDC& dc) override;
    /// The device rectangle extended by 1 to the right and bottom.
    RECT GetRect() override;
    u32 GetOccupancyKind() override { return GfxClass::kForme; }
    void GetFrameStyle(SGfxFrameStyle& style) override;
    void SetFrameStyle(const SGfxFrameStyle& style) override;

    /// 1: from the top-left to the bottom-right corner; 0: from the top-right to the
    /// bottom-left.
    bool GetDirection() const { return m_direction; }
    void SetDirection(bool direction) { m_direction = direction; }
    /// Where the line is drawn from and to.
    void GetEnds(POINT& from, POINT& to) const;

private:
    bool m_direction = true;
};

CGfxCarre* GfxNewRectangle(POINT position, POINT size, bool noFill, bool border, u8 penWidth,
                           u32 penColour, u32 fillColour);
CGfxEllipse* GfxNewEllipse(POINT position, POINT size, bool noFill, bool border, u8 penWidth,
                           u32 penColour, u32 fillColour);
CGfxLigne* GfxNewLine(POINT position, POINT size, u8 penWidth, u32 penColour, bool direction);
