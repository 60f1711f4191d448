#pragma once

// The ladder program view: the grid of rungs (five contact columns, the coil column and the
// comment column) laid out to the window's width and scrolled vertically only; a person selects
// cells, rows and blocks of cells with the mouse and the cell cursor, draws wires and joins by
// dragging from a link anchor, and edits the rungs with the ladder commands (rows inserted and
// deleted, cells cleared, contact kind, select all).

#include "fct/diagram/FctPayloadHeader.h"
#include "gfx/CGfxCxnPath.h"
#include "gfx/CGfxLdFond.h"
#include "ihm/views/CIhmFormeView.h"

#include <memory>
#include <string>
#include <vector>

class CFctBase;
class CFctGestFonction;
class CGfxGestSelection;
class CGfxSelection;
class CIhmLdEditFrame;
class IIhmRungGauge;
class IIhmTimerTypeAsker;

class CIhmLdEditView : public CIhmFormeView
{
public:
    /// Mouse states of the ladder view.
    static constexpr int kBlockSelection = 7;
    static constexpr int kRowSelection = 8;
    static constexpr int kConnectionTrace = 9;
    /// States of the Shift extension.
    static constexpr u8 kShiftIdle = 0;
    static constexpr u8 kShiftArmed = 1;
    static constexpr u8 kShiftExtending = 2;
    /// Pop-up menus of the main window and their condition words.
    static constexpr int kMenuCell = 19;
    static constexpr int kMenuRow = 21;
    static constexpr u32 kCellMenuFilled = 0x20000003;
    static constexpr u32 kCellMenuEmpty = 0x2000000f;
    static constexpr u32 kRowMenu = 0x1000000f;
    /// Commands.
    static constexpr u32 kCommandInsertLine = 32917;
    static constexpr u32 kCommandNormallyOpen = 33083;
    static constexpr u32 kCommandNormallyClosed = 33084;

    CIhmLdEditView();
    ~CIhmLdEditView() override;

    // ---- Sheet ----

    CGfxLdFond& GetSheet() { return m_sheet; }
    CGfxLdFond* GetLadderSheet() const override { return const_cast<CGfxLdFond*>(&m_sheet); }
    CGfxCxnPath& GetConnectionPath() { return m_path; }
    /// The sheet mirrors the ladder grid block of the container and fills the window; false
    /// when the container holds no grid block.
    bool RebuildSheet(CFctGestFonction* container) override;
    /// The cells' states and links computed again, the window repainted.
    void RefreshSheet();
    /// The sheet spans the client width less 10 units each side, and its rows' height.
    void FitSheetToWindow(bool rebuildMask);
    bool LayoutSheet(const RECT& rect, bool rebuildMask);
    /// LayoutSheet, then the selection frames fitted to their cells again.
    void ApplySheetLayout(const RECT& rect, bool rebuildMask);
    /// The width a printout lays the sheet out to, at 1:1.
    static constexpr s32 kPrintWidth = 1024;
    /// For a printout: the sheet laid out `kPrintWidth` units wide at 1:1 whatever the window
    /// shows, the rows the window shows kept for the visible-portion area. The view's zoom,
    /// selection and scroll position stay; EndPrintLayout lays the sheet out to the window
    /// again. The layout holds only while the printout paints or measures, never over an event.
    void BeginPrintLayout();
    void EndPrintLayout();
    /// During a print layout: the rows the window showed, at 1:1, from the first of them whole
    /// to the last shown, across the sheet inside its border of 10; empty without window.
    RECT GetVisiblePrintArea() const override;
    /// Selects the cell of that place (low bytes); nothing outside the grid.
    void SelectCell(int row, int column);
    /// The comment cells whose text is the searched one (whole word) or holds it.
    void FindTexts(const std::string& text, bool matchCase, bool wholeWord,
                   std::vector<CGfxObjet*>& found) const;
    /// The main window's rung gauge (not owned); null when it has none.
    void SetRungGauge(IIhmRungGauge* gauge) { m_gauge = gauge; }
    /// What asks a new timer's type (not owned); without one a new timer takes type 1, as a
    /// cancelled choice gives.
    void SetTimerTypeAsker(IIhmTimerTypeAsker* asker) { m_timerAsker = asker; }
    /// The ladder frame that shows the view (not owned; null: none): it follows the mode first.
    void SetFrame(CIhmLdEditFrame* frame) { m_frame = frame; }
    /// Whether the ladder frame is being moved or sized (the mask is rebuilt after it).
    void SetFrameMovingOrSizing(bool moving) { m_frameMoving = moving; }

    /// The first cell showing the element; null when none does.
    CGfxLdCellule* FindElementCell(const CFctBase& element) const;
    u8 GetShiftExtendState() const { return m_shiftExtend; }
    CGfxSelection* GetDragFeedback() const { return m_dragFeedback; }
    std::string GetTooltipAt(POINT client) override;

    // ---- Canvas ----

    void SetZoom(u8 numerator, u8 denominator) override;
    /// The sheet's record (its zoom and line comments) inside the view's record.
    bool SerializeViewData(CBaseBuffer& stream) override;
    void ResetContents() override;
    void OnModeChanged(int mode) override;
    void HandleLButtonDown(u32 flags, POINT client) override;
    void HandleLButtonUp(u32 flags, POINT client) override;
    void HandleMouseMove(u32 flags, POINT client) override;
    void HandleRButtonDown(u32 flags, POINT client) override;
    void HandleLButtonDblClk(u32 flags, POINT client) override;
    void HandleKeyDown(int key, u32 flags) override;
    void HandleKeyUp(int key) override;
    bool HandleChar(char typed, u32 flags) override;
    /// The sheet fitted to the window; in the active frame the search marker follows the
    /// found cell.
    void OnWindowResized() override;
    bool ReadsKey(int key) const override;
    /// Ends the selection drags and the Shift extension, then empties the selection.
    RECT ClearLadderSelection();

    // ---- Editing (CIhmLdEditViewEdit.cpp) ----

    /// Command 32917: a free row below the selection's first row makes room for an empty row
    /// there; false when nothing moved (no undo step).
    bool OnInsertLine();
    /// Command 32981: the selection's first row goes, the rows below move up.
    bool OnDeleteLine();
    /// Command 57632: the selected cells and comment cells are cleared.
    bool OnEditClear();
    /// Clears the selected cells (and their elements' supervision panels unless moving).
    void DeleteLadderSelection(bool move);
    /// The supervision panels of each cell's element go when that cell is the element's only
    /// one; an element still placed elsewhere keeps them.
    void RemoveSupervisionPanels(const std::vector<CGfxLdCellule*>& cells);
    /// Commands 33083 and 33084 on every selected cell.
    bool OnContactKind(u32 commandId);
    /// Whether the command shows checked for the first selected cell.
    bool IsContactKindChecked(u32 commandId) const;
    /// Command 57642.
    void OnEditSelectAll();
    /// The timer's function, icon and the parameters and presets each function starts with:
    /// 1 on/off delay, 2 pulse (its parameters locked), 3 blinker, 4 on/off, 5 totaliser.
    static void PresetTimer(CFctBase& element, int type);
    /// Each target cell holding a timer shown in no other cell (a new timer) asks its type.
    void AskTimerTypes(const std::vector<CGfxLdCellule*>& targets);

    // ---- Clipboard and drops (CIhmLdEditViewClipboard.cpp) ----

    /// Command 57635: the selection to the clipboard, then its cells cleared.
    void OnEditCut() override;
    /// Command 57637: the first content on the first selected cell, the others at their
    /// places around it; no undo step when nothing was placed.
    void OnEditPaste() override;
    int OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client) override;
    int OnDragOver(u32 keys, POINT client) override;
    void OnDragLeave() override;
    /// A move from this view or its twin pane, else a copy (always with Ctrl): the grabbed
    /// content lands on the cell under the pointer.
    bool OnDrop(u32 keys, POINT client) override;

protected:
    void DrawUnderObjects(CGfxDC& dc) override;
    void DrawOverObjects(CGfxDC& dc) override;
    /// The rungs of the area only, with their numbers.
    void DrawUnderObjectsWithin(CGfxDC& dc, const RECT& area) override;

private:
    /// A cell or comment of a payload with the place it came from.
    struct SLdContent
    {
        CGfxObjet* graphic;
        int column;
        int row;
        RECT rect;
    };
    std::vector<SLdContent> ContentsOf(CGfxGestSelection& set) const;
    /// The program's element of the same type and number; null when it holds none.
    CFctBase* ProgramElementLike(const CFctBase& element) const;
    /// The contents placed with the anchor's one on the target; a content goes only to a cell
    /// of its kind. `dryRun` counts without changing anything. The number placed.
    int PlaceContents(std::vector<SLdContent>& contents, std::size_t anchor, SGfxLdPlace target,
                      std::vector<CGfxLdCellule*>& placed, bool dryRun);
    /// The set of a clipboard (drag false) or drag payload this view accepts; null otherwise.
    std::unique_ptr<CGfxGestSelection> ReadPayload(const std::vector<u8>& payload, bool drag);
    POINT ToSheet(POINT client) const;
    bool IsEdition() const;
    /// The cells of the selection, in selection order.
    std::vector<CGfxLdCellule*> SelectedCells() const;
    std::vector<CGfxObjet*> SelectedGraphics() const;
    /// The places of the selected cells and comments, in selection order.
    std::vector<SGfxLdPlace> SelectedPlaces() const;
    CGfxSelection* LastSelectedFrame() const;
    /// The row of the cell under the selection's top-left corner; -1 when none.
    int ReferenceRow() const;
    /// A frame of its own in the selection that covers the cells the drag or extension spans.
    void StartDragFeedback();
    void UpdateDragFeedback();
    void DropDragFeedback();
    /// Selects the seven cells of a row and starts the feedback towards the far row.
    void SelectRow(int row, int farRow);
    void MoveCellCursor(int key, u32 flags);
    void EndConnectionTrace();
    /// The rubber band from the anchor to the pointer; an erasing trace keeps its first one.
    void UpdateConnectionTrace(POINT client, bool atPress);
    void Invalidate(const RECT& sheetRect);
    void UpdateWindow();

    CGfxLdFond m_sheet;
    IIhmRungGauge* m_gauge = nullptr;
    IIhmTimerTypeAsker* m_timerAsker = nullptr;
    CIhmLdEditFrame* m_frame = nullptr;
    CGfxSelection* m_dragFeedback = nullptr;
    CGfxSelection* m_pressedObject = nullptr;
    bool m_newlySelected = false;
    u8 m_shiftExtend = kShiftIdle;
    CGfxCxnPath m_path;
    bool m_pathErase = false;
    u32 m_anchorKind = 0;
    RECT m_lastFeedback;
    POINT m_pointer{-1, -1};
    bool m_frameMoving = false;
    /// The state a print layout puts back.
    bool m_printLayout = false;
    u8 m_printZoomNum = 1;
    u8 m_printZoomDen = 1;
    POINT m_printScroll{};
    RECT m_printSheet{};
    RECT m_printVisible{};
    std::vector<u8> m_dropPayload;
    SFctPayloadHeader m_dropHeader;
    int m_dropEffect = 0;
};
