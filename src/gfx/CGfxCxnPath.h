#pragma once

// The rubber band of the ladder editor: while the user drags from a link anchor of a ladder
// cell it shows the wire along a rung or the join down a column that will be drawn, snapped to
// the cells' anchors, and on release writes the link bits into every cell along it, or clears
// them. Never put in a container and never saved; the ladder view drives it.

#include "gfx/CGfxObjet.h"

class CGfxLdFond;

class CGfxCxnPath : public CGfxObjet
{
public:
    /// The red of the band.
    static constexpr u32 kColour = 0x0000FF;

    CGfxCxnPath();

    void SetSheet(CGfxLdFond* sheet) { m_sheet = sheet; }
    /// Ends, anchor and anchor kind back to none (the sheet stays).
    void Reset();
    /// A wire along a rung (the start was on a cell's wire), else a join.
    bool IsHorizontal() const { return (m_anchorKind & 1) != 0; }
    bool IsValid() const { return m_valid; }
    u32 GetAnchorKind() const { return m_anchorKind; }
    POINT GetFirstEnd() const { return m_first; }
    POINT GetSecondEnd() const { return m_second; }

    /// Starts at the link anchor under the point: a wire at the cell's left anchor, a join at
    /// its right anchor. {-1, -1} when the point holds none.
    POINT StartAt(POINT point);
    /// The segment for a drag from start to current, snapped to anchors; false (segment
    /// untouched) when not started, without sheet, or for a join without height.
    bool Track(POINT start, POINT current, RECT& segment) const;
    /// Takes the segment as the ends (a wire keeps the start's height, a join its x); the
    /// area of the new band, grown by 1, when asked.
    void SetEnds(const RECT& segment, RECT* area);
    void Draw(CGfxDC& dc) override;
    /// Sets (on) or clears the links of the cells along the path; the area they cover goes to
    /// the rectangle when asked.
    void Apply(bool on, RECT* area);

private:
    u32 m_anchorKind = 0;
    POINT m_first{-1, -1};
    POINT m_second{-1, -1};
    POINT m_anchor{-1, -1};
    bool m_valid = false;
    CGfxLdFond* m_sheet = nullptr;
};
