#pragma once

// The object part of a program view: what the project file and the undo snapshots keep of a
// view (its frame placement, zoom, the ids of its graphic containers, the persist flag and its
// sheet background), read and written as the view record. The views of the user interface
// derive from it and override the virtual operations; a view of the headless document is a
// plain CIhmViewObject, with no window and no graphics.

#include "app/SWindowPlacement.h"
#include "base/CBaseObjet.h"
#include "ihm/doc/SIhmSheetRecord.h"

class IGfxView;

class CIhmViewObject : public CBaseObjet
{
public:
    /// The frame placement's length as the record writes it.
    static constexpr u32 kPlacementLength = 44;

    explicit CIhmViewObject(TYPE_OBJET viewType);

    /// The view record. Storing: header, placement (zero without a frame), zoom, the three
    /// container ids, persist flag, sheet background, then SerializeViewData and
    /// SerializeObjects. Reading: a placement of another length is skipped; a zoom ratio the
    /// view does not offer reads as 1/1.
    bool Serialize(CBaseBuffer& stream) override;

    // ---- What a view of the user interface does its own way ----

    /// The fonts of the zoom ratio (nothing without window).
    virtual void SetZoomFonts(u8 numerator, u8 denominator);
    /// The sheet background's record, object header included.
    virtual void SerializeSheetBackground(CBaseBuffer& stream);
    /// Data of a derived view after the sheet background; storing only.
    virtual bool SerializeViewData(CBaseBuffer& stream);
    /// The graphic containers and their members; storing only.
    virtual bool SerializeObjects(CBaseBuffer& stream);
    /// The ids the record writes for the graphics, the selection and the groups (0 when the
    /// view holds none).
    virtual u32 GetGraphicsId() const { return 0; }
    virtual u32 GetSelectionId() const { return 0; }
    virtual u32 GetGroupsId() const { return 0; }
    /// The placement of the view's frame now; a view without frame writes zeros.
    virtual SWindowPlacement GetCurrentPlacement() const;

    /// The sheet's page, sheet units at the view's zoom.
    virtual void SetPageRect(const RECT& page);
    /// The background colour of the view's sheet (0x00BBGGRR); false for a view without sheet.
    virtual bool GetSheetBackground(u32& /*colour*/) const { return false; }
    /// Nothing for a view without sheet.
    virtual void SetSheetBackground(u32 /*colour*/) {}
    /// Ends a text edit in progress; false when none was open.
    virtual bool EndTextEdit() { return false; }
    /// Empties the graphics and both selections, keeping the fixed objects.
    virtual void ResetContents() {}
    /// Invalidates the selection and every graphic; rebuilds the occupancy mask when asked.
    virtual void Redraw(bool /*rebuildMask*/) {}
    /// The document's mode changed (3 edition, 2 simulation, 1 monitoring).
    virtual void OnModeChanged(int /*mode*/) {}
    /// The macro instance a macro view shows (null: none, or not a macro view).
    virtual void SetShownMacro(class CFctMacro* /*macro*/) {}
    virtual class CFctMacro* GetShownMacro() const { return nullptr; }
    /// What the graphics ask of the view; null for a view without window.
    virtual IGfxView* GetGfxView() { return nullptr; }
    /// A ladder view's sheet mirrors the grid block of the container; false for another view
    /// and for a container without grid.
    virtual bool RebuildSheet(class CFctGestFonction* /*container*/) { return false; }

    /// Offers the output and setpoint-output pins of the view, in its order, the link labels
    /// "L%02d" numbered from `first`, the number going on after each label a pin takes;
    /// returns the next number. A view without pins returns `first`.
    virtual u16 RenumberLinkLabels(u16 first) { return first; }

    // ---- Saved state ----

    const SWindowPlacement& GetSavedPlacement() const { return m_placement; }
    /// True when the record read held a placement.
    bool HasSavedPlacement() const { return m_hasPlacement; }
    u8 GetZoomNum() const { return m_zoomNum; }
    u8 GetZoomDen() const { return m_zoomDen; }
    void SetZoomBytes(u8 numerator, u8 denominator);
    u32 GetLoadedGraphicsId() const { return m_loadedGraphicsId; }
    u32 GetLoadedSelectionId() const { return m_loadedSelectionId; }
    u32 GetLoadedGroupsId() const { return m_loadedGroupsId; }
    bool GetPersistFlag() const { return m_persist; }
    void SetPersistFlag(bool flag) { m_persist = flag; }
    const SIhmSheetRecord& GetSheetRecord() const { return m_sheet; }
    SIhmSheetRecord& GetSheetRecord() { return m_sheet; }

private:
    SWindowPlacement m_placement;
    bool m_hasPlacement = false;
    u8 m_zoomNum = 1;
    u8 m_zoomDen = 1;
    u32 m_loadedGraphicsId = 0;
    u32 m_loadedSelectionId = 0;
    u32 m_loadedGroupsId = 0;
    bool m_persist = true;
    /// The sheet background of a view without window, and the object whose identity its
    /// record header carries.
    SIhmSheetRecord m_sheet;
    CBaseObjet m_sheetObject;
};
