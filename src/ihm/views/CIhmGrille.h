#pragma once

// The sheet background of a program view: the page at zoom 1 and at the current zoom, the page
// frame and the grid dots, the zone the sheet snaps to, the terminals' sides and the handles by
// which the sheet is resized. Its record is the sheet-background record of the view record.

#include "base/CBaseObjet.h"
#include "gfx/IGfxGrid.h"
#include "ihm/doc/SIhmSheetRecord.h"

class CIhmZone;
class QPainter;

class CIhmGrille : public CBaseObjet, public IGfxGrid
{
public:
    /// What SheetResizeHandleAt reports.
    static constexpr int kHandleNone = 0;
    static constexpr int kHandleRight = 2;
    static constexpr int kHandleBottom = 6;
    static constexpr int kHandleCorner = 8;

    CIhmGrille();

    /// The zone used for snapping and for the grid dots (not owned); it gets both steps 12.
    void AttachZone(CIhmZone* zone);
    CIhmZone* GetZone() const { return m_zone; }

    /// The page at the current zoom; its zoom-1 copy is worked out from it.
    void SetPageRect(const RECT& page);
    /// The zone's step and the page follow the ratio.
    void SetZoom(u8 numerator, u8 denominator);
    u8 GetZoomNum() const { return m_numerator; }
    u8 GetZoomDen() const { return m_denominator; }
    const RECT& GetPageAtZoom1() const { return m_pageAtZoom1; }

    bool IsGridShown() const { return m_gridShown; }
    void ToggleGrid() { m_gridShown = !m_gridShown; }
    void SetColour(u32 colour) { m_colour = colour; }
    u32 GetColour() const { return m_colour; }
    const std::string& GetPictureFile() const { return m_pictureFile; }

    /// The point lies in the page.
    bool ContainsPoint(POINT point) const;
    /// The rectangle is not wholly inside the page.
    bool ExceedsPage(const RECT& rect) const;
    /// 6 near the bottom edge, 8 near the bottom-right corner, 2 near the right edge, else 0
    /// ("near": strictly less than 10 units away).
    int SheetResizeHandleAt(POINT point) const;
    /// The rectangle moved so that its top-left corner is the snapped top-left.
    RECT SnapRectOrigin(const RECT& rect) const;

    // IGfxGrid
    RECT GetRect() const override { return m_page; }
    s32 GetSnapStep() const override;
    POINT SnapPoint(POINT point) const override;
    s32 SnapCoordinate(s32 value) const override;
    int SnapToSide(POINT& offset, const RECT& rect) const override;

    /// The page frame (pen num / den, at least 1) and, when the grid is shown, its dots inside
    /// the page and the clip; over the target rectangle instead of the page when one is given.
    void Draw(QPainter& painter, const RECT& clip, const RECT* target = nullptr) const;

    /// The record after the object header: grid flag, steps, both pages, a zero byte, the
    /// picture file, the colour and the zoom bytes. Reading gives the zone the base step and
    /// takes the page at zoom 1 to the ratio read.
    bool Serialize(CBaseBuffer& stream) override;
    /// The record's fields now.
    SIhmSheetRecord ToRecord() const;

private:
    std::string m_pictureFile;
    RECT m_page;
    RECT m_pageAtZoom1;
    bool m_gridShown = false;
    u32 m_colour = 0xFFFFFF;
    CIhmZone* m_zone = nullptr;
    u8 m_numerator = 1;
    u8 m_denominator = 1;
};
