#pragma once

// The snapping zone of a sheet: a grid step at the current zoom and at zoom 1, the conversion
// of sheet points to grid cells, and snapping to the grid. A step of 0 means no grid: every
// conversion and snap gives 0. The ladder sheet replaces the cell geometry with its own.

#include "base/BaseTypes.h"

/// A grid cell: column and row.
struct SGfxCell
{
    u32 column = 0;
    u32 row = 0;

    friend bool operator==(const SGfxCell&, const SGfxCell&) = default;
};

class CIhmZone
{
public:
    static constexpr u16 kDefaultStep = 12;

    virtual ~CIhmZone() = default;
    /// Each coordinate taken as an unsigned 16-bit value, divided by the step.
    virtual SGfxCell PointToCell(POINT point) const;
    /// The cells of the top-left and of the bottom-right corners.
    virtual void RectToCells(const RECT& rect, SGfxCell& first, SGfxCell& last) const;
    /// The nearest multiple of the step, half-way rounding down, the quotient taken on the
    /// value's low 16 bits as unsigned.
    virtual s32 SnapCoordinate(s32 value) const;
    /// Each coordinate to the nearest multiple of the step (signed quotient, half-way down).
    virtual POINT SnapPoint(POINT point) const;
    /// As SnapPoint with the base step and unsigned 16-bit quotients.
    virtual POINT SnapPointBase(POINT point) const;
    /// The step becomes numerator × base step / denominator (bytes, integer division).
    virtual void SetZoom(u8 numerator, u8 denominator);
    virtual void SetStep(u16 step) { m_step = step; }

    void SetSteps(u16 step)
    {
        m_step = step;
        m_baseStep = step;
    }
    u16 GetStep() const { return m_step; }
    u16 GetBaseStep() const { return m_baseStep; }
    /// The rectangle aligned to the grid and moved by whole cells on the axes asked.
    RECT OffsetRectByCells(const RECT& rect, s32 dx, s32 dy, bool horizontally,
                           bool vertically) const;

private:
    u16 m_step = 0;
    u16 m_baseStep = 0;
};
