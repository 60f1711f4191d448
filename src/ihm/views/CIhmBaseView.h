#pragma once

// The canvas under every program view: the sheet background, the graphics container with its
// occupancy mask, the selection and the groups, the zoom ratio and its fonts, the pointer and
// drag state, the drag outlines and the pending update region. It paints on a QPainter and
// reaches its window through IIhmViewWindow; its state, hit tests and geometry need no window,
// so that a view of the headless document saves and reloads its record.

#include "fct/diagram/FctPayloadHeader.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CIhmZone.h"
#include "gfx/IGfxView.h"
#include "ihm/views/CIhmDragRect.h"
#include "ihm/views/CIhmGrille.h"
#include "ihm/views/CIhmPrintView.h"
#include "ihm/views/IIhmViewWindow.h"
#include "ihm/views/IhmViewGeometry.h"

#include <QRegion>

#include <memory>
#include <string>
#include <vector>

class CBaseGestObjet;
class CGfxDC;
class CGfxLien;
class CGfxObjFound;
class CGfxObjet;
class CGfxSelection;
class CIhmProjetDoc;
class IIhmMainFrameLink;
class QPainter;

class CIhmBaseView : public CIhmPrintView, public IGfxView
{
public:
    /// Mouse states of the canvas.
    enum EMouseState
    {
        kIdle = 0,
        kToolChosen = 1,
        kDrawingShape = 2,
        kResizingShapes = 3,
        kDrawingLink = 4,
        kDraggingSegment = 5,
        kRubberBand = 6,
        kMovingLinkEnd = 10,
        kChainingLinks = 11,
    };
    /// Timers of the view: the document's refresh timer and the sheet-resize and auto-scroll
    /// passes.
    static constexpr int kTimerRefresh = 2;
    static constexpr int kTimerSheetResize = 20;
    static constexpr int kTimerAutoScroll = 21;
    /// Payload depth of a drag from a press.
    static constexpr u32 kDragDepth = 4094;

    explicit CIhmBaseView(TYPE_OBJET viewType = 0x10000000);
    ~CIhmBaseView() override;

    // ---- Wiring ----

    void SetWindow(IIhmViewWindow* window) { m_window = window; }
    IIhmViewWindow* GetWindow() const { return m_window; }
    void SetMainFrame(IIhmMainFrameLink* frame) { m_mainFrame = frame; }
    IIhmMainFrameLink* GetMainFrame() const { return m_mainFrame; }
    void SetProjectDocument(CIhmProjetDoc* document) { m_document = document; }
    CIhmProjetDoc* GetProjectDocument() const { return m_document; }
    /// The view that holds the sheet this one shows: itself, or the program view a clone pane
    /// of a split frame shows.
    virtual CIhmBaseView& GetMaster() { return *this; }
    /// First display: a ratio of 0 becomes 1/1, the outlines take the ratio, the sheet its size.
    virtual void OnInitialUpdate();
    /// The document's mode, 3 without document.
    int GetDocumentMode() const;

    // ---- Zoom and sheet ----

    /// The ratio applied: scroll sizes, fonts, graphics, selection, groups, sheet and mask.
    virtual void SetZoom(u8 numerator, u8 denominator);
    void SetZoomFonts(u8 numerator, u8 denominator) override;
    const SIhmZoomFontSizes& GetFontSizes() const { return m_fontSizes; }
    /// False, with nothing changed, outside the limits of the ratio.
    virtual bool SetSheetSize(const RECT& rect);
    /// The document's page: the sheet takes it.
    void SetPageRect(const RECT& page) override { SetSheetSize(page); }
    bool GetSheetBackground(u32& colour) const override;
    void SetSheetBackground(u32 colour) override;
    POINT GetScrollSize() const { return m_scrollSize; }
    /// Scrolls so that the selection, else the sheet, is in the middle of the client area.
    void ScrollToSelection();
    /// Scrolls that pane so that the rectangle is in its middle, within the scroll size.
    void CentrePaneOn(IIhmViewWindow& pane, const RECT& target);
    /// Scrolls by the delta within the scroll size; false when nothing would move.
    bool OnScrollBy(POINT delta, bool doScroll);
    /// A zoom command 32945-32953 through the main frame's zoom box; false when the ratio
    /// stayed.
    bool OnZoom(u32 commandId);
    /// The ratio applied; each pane of the sheet then shows the selection in its middle, or
    /// without one what it showed there before.
    void ZoomKeepingSight(u8 numerator, u8 denominator);
    CIhmGrille& GetGrille() { return m_grille; }
    const CIhmGrille& GetGrille() const { return m_grille; }
    CGfxGestVue& GetGraphics() { return m_graphics; }
    CGfxGestSelection& GetSelection() { return m_selection; }
    CGfxGestSelection& GetGroups() { return m_groups; }
    CIhmDragRect& GetDragRects() { return m_dragRects; }
    /// The client rectangle in sheet coordinates.
    RECT GetVisibleRect() const;
    /// The object a search last showed in this view (null: none). Read back only while the
    /// view's graphics still hold it, so that an object deleted since is never handed out.
    void SetFoundObject(CGfxObjet* object) { m_foundObject = object; }
    CGfxObjet* GetFoundObject();
    /// The main window's search marker placed again round the found object, where the sheet
    /// now draws it (after a zoom or a resize), the scroll kept; nothing without a found
    /// object, or when the marker is not this view's.
    void ShowFoundObject();

    // ---- Record ----

    /// The view record; reading a record cut short is a load error naming the record's offset.
    bool Serialize(CBaseBuffer& stream) override;
    void SerializeSheetBackground(CBaseBuffer& stream) override;
    bool SerializeObjects(CBaseBuffer& stream) override;
    u32 GetGraphicsId() const override { return m_graphics.GetId(); }
    u32 GetSelectionId() const override { return m_selection.GetId(); }
    u32 GetGroupsId() const override { return m_groups.GetId(); }
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    void ResetContents() override;
    virtual void ResetEditState();
    void SetMouseState(int state);
    int GetMouseState() const { return m_mouseState; }
    IGfxView* GetGfxView() override { return this; }
    u16 RenumberLinkLabels(u16 first) override;
    CFctMacro* GetShownMacro() const override { return nullptr; }

    // ---- IGfxView ----

    u32 GetViewType() const override { return GetType(); }
    void GetZoom(u8& numerator, u8& denominator) const override;
    SGfxFont GetFontNormal() const override;
    SGfxFont GetFontSmall() const override;
    SGfxFont GetFontLcd() const override;
    POINT GetScrollPosition() const override;
    RECT ScreenToClient(const RECT& screen) const override { return screen; }
    IGfxDocument* GetDocument() const override;
    IGfxGrid* GetGrid() const override;
    bool IsDependencyDisplayOn() const override;
    bool IsHighlighted(const CGfxObjet& graphic) const override;
    bool IsDrawEnabled() const override { return m_drawEnabled; }
    /// Through the document's host: the application's wait cursor, nothing headless.
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void InvalidateArea(const RECT& rect, bool scrolled, bool erase) override;
    bool HasWindow() const override { return m_window != nullptr; }
    void AddToUpdateRegion(const RECT& rect) override;
    /// Ends any edit, then opens the window's editor over the text; false when none opened.
    bool BeginTextEdit(const SGfxTextEditRequest& request) override;
    /// Closes the editor; a changed text is committed to its object as one undoable step
    /// "Changer texte". False when no edit was open.
    bool EndTextEdit() override;
    /// The id of the text being edited in place; 0 when none.
    u32 GetEditedTextId() const { return m_editedText; }
    CGfxConnexion* GetStartPin() const override { return nullptr; }

    // ---- Painting ----

    /// One paint: margins, the background clipped to the pending region (then dropped), the
    /// selection under the objects when asked, the objects, the selection, the main window's
    /// search marker, the mask, and last the drag outlines and the rubber band. The painter draws
    /// in client coordinates.
    void Paint(QPainter& painter, const QRect& exposed);
    const QRegion& GetUpdateRegion() const { return m_updateRegion; }
    /// Scrolls, focus changes and the wheel drop the pending region.
    void DropUpdateRegion() { m_updateRegion = QRegion(); }
    void Redraw(bool rebuildMask) override;
    void OnModeChanged(int mode) override;
    void SetMaskDisplay(bool shown) { m_maskDisplay = shown; }

    // ---- Markers on the sheet (CIhmBaseViewMarkers.cpp) ----

    /// A marker of the graphics removed, deleted and its area redrawn: true. Given anything
    /// else (or null), every marker of the graphics goes so: false.
    bool RemoveFoundMarkers(CGfxObjet* marker);
    /// Ends any in-place edit, then the graphic under a sheet point; markers hit on the way are
    /// removed, so that a press on the sheet clears them.
    CGfxObjet* HitTestClearingMarkers(POINT sheet);
    /// After a compilation that failed on some blocks: the frame of each listed block the
    /// compiler marked in error, where this view shows it, gets a red frame drawn over all.
    void MarkFunctionsInError(CBaseGestObjet& blocks);
    void SetMarginColour(u32 colour) { m_marginColour = colour; }
    /// A timer of the window: the refresh timer runs the document's consumers, the sheet
    /// resize and auto-scroll timers one pass of their gesture.
    void OnTimer(int timerId);

    // ---- Printing (CIhmBaseViewPrint.cpp) ----

    /// The part of the sheet a printout shows, in sheet units: the whole sheet with every
    /// graphic object (`CIhmPrintInfo::kAreaWhole`; for a ladder sheet its used rungs, the
    /// first when none is, across the view inside its border of 10), the selected objects
    /// (kAreaSelection, empty when nothing is selected) or the visible part of the window
    /// (kAreaVisible, empty without window).
    RECT GetPrintArea(int areaMode) const;
    /// The visible part of the window a printout shows.
    virtual RECT GetVisiblePrintArea() const { return GetVisibleRect(); }
    /// Paints the sheet for a printout in sheet coordinates, through the painting path of the
    /// screen: the sheet white, its frame and grid, what the view draws under its objects, then
    /// the graphic objects; no selection, no mask and no drag outlines. Only what meets the
    /// area is drawn.
    void PaintForPrint(QPainter& painter, const RECT& area);

    // ---- Pointer and keys ----

    virtual void HandleLButtonDown(u32 flags, POINT client);
    virtual void HandleLButtonUp(u32 flags, POINT client);
    /// A double click on a block frame opens the block's parameters in edition (37094 when
    /// they cannot be shown), its values outside it, and every view is redrawn; nothing on a
    /// frame that takes the click itself in this mode (an input block outside edition). On a
    /// free text in edition, its in-place edit.
    virtual void HandleLButtonDblClk(u32 flags, POINT client);
    virtual void HandleMouseMove(u32 flags, POINT client);
    virtual void HandleKeyDown(int key, u32 flags);
    virtual void HandleKeyUp(int key);
    /// The right button: what lies under the pointer becomes the context object (and, in
    /// edition, the selection the menu acts on), and the main frame shows the context menu of
    /// its kind.
    virtual void HandleRButtonDown(u32 flags, POINT client);
    /// The middle button: a macro view brings the program frame forward, an FBD view opens
    /// the macro under the pointer.
    virtual void HandleMButtonDown(u32 flags, POINT client);
    /// A typed printable character; false when the view leaves it to the window.
    virtual bool HandleChar(char, u32) { return false; }
    /// The window's client area changed size.
    virtual void OnWindowResized() {}
    /// The tooltip of the object under a client point: its own text for the kinds that have
    /// one, empty for the others and where nothing lies.
    virtual std::string GetTooltipAt(POINT client);
    /// The keys of IhmInput the view reads; the window handles the others itself.
    virtual bool ReadsKey(int key) const;
    /// Clicks on comments and ladder cells; true when consumed.
    virtual bool ClickObject(CGfxObjet* object, POINT point);

    // ---- Selection ----

    /// The graphics a press selects and drags: pictures, shapes, block frames, lines,
    /// ellipses, rectangles, texts, supervision blocks, ladder texts and cells.
    static bool IsSelectableKind(TYPE_OBJET type);

    CGfxSelection* SelectObject(CGfxObjet& graphic);
    /// A new selection frame at that zoom around the graphic, added to the set.
    static CGfxSelection* FrameInto(CGfxGestSelection& set, CGfxObjet& graphic, u8 numerator,
                                    u8 denominator);
    /// Frames the objects the rectangle holds (or meets); I/O terminals only when asked.
    void SelectInRect(RECT rect, bool insideOnly, bool terminalsToo = true);
    /// Empties the selection; the damaged area in sheet coordinates.
    RECT ClearSelection();
    /// The frame around the graphic (or the group frame holding it); null when none.
    CGfxSelection* FindFrameOf(const CGfxObjet& graphic) const;
    /// The selection is of I/O terminals.
    bool SelectionHoldsTerminals() const;
    /// Deletes the selected objects and links (terminals stay selected); 37683 or 37684 when
    /// the last instances of a macro went.
    void DeleteSelection(bool cut);
    /// Every selected link deselected; links are the FBD views'.
    virtual void DeselectLinks() {}
    /// The first selected link; null when none (links are the FBD views').
    virtual CGfxLien* GetFirstSelectedLink() const { return nullptr; }

    // ---- Edit commands (CIhmBaseViewCommands.cpp) ----

    /// 57632: the selection deleted as one undoable step "Effacer".
    void OnEditClear();
    /// 57642: everything inside the sheet selected, else every I/O terminal.
    void OnEditSelectAll();
    /// 32834: the parameters of the one selected object in edition, of the context object
    /// outside it (a block frame, a ladder cell or a supervision block); false when there is
    /// none of those.
    bool OnEditParameters();
    bool IsEditParametersEnabled() const;

    // ---- Dependency display (CIhmBaseViewDependencies.cpp) ----

    /// 42003: the display goes off with its lit blocks, or on with the blocks feeding the first
    /// selected block frame (else the source block of the first selected link) lit.
    void OnDependencyMode();
    /// A press with the display on lights what feeds the block or link pressed; any press
    /// first puts the lit blocks out.
    void TrackDependencies(CGfxObjet* pressed);
    /// The lit block frames still on this sheet.
    std::vector<CGfxObjet*> GetHighlighted() const;
    /// The set of lit frames, made on first use.
    CBaseGestObjet& Highlight();

    // ---- Auto-scroll (CIhmBaseViewAutoScroll.cpp) ----

    /// While a captured gesture holds the pointer within 15 units of the client edge (but not
    /// over the other pane of a split frame), the view scrolls towards it on each pass of the
    /// auto-scroll timer, faster every 5 passes.
    void TrackAutoScroll(u32 flags, POINT client);
    /// One pass: the scroll, then the gesture's move again at the same client point.
    void AutoScrollPass();

    // ---- Arrangement ----

    void OnAlign(u32 commandId);
    void OnDistribute(u32 commandId);
    void OnOrder(u32 commandId);
    void OnGroup();
    void OnUngroup();
    void OnGrid();

    // ---- Clipboard and drag ----

    /// The payload of the selection with that flag (0x80 with outlines, 0x81, 0x82); empty
    /// when nothing could be written.
    std::vector<u8> MakePayload(u8 flag);
    void OnEditCopy();
    virtual void OnEditCut();
    virtual void OnEditPaste();
    /// A drag entering, moving over, leaving or dropped on the view, client points; the
    /// effect answered (0 refused, 1 copy, 2 move).
    virtual int OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client);
    virtual int OnDragOver(u32 keys, POINT client);
    virtual void OnDragLeave();
    virtual bool OnDrop(u32 keys, POINT client);
    const std::vector<SIhmOutline>& GetOutlines() const { return m_outlines; }
    /// A pasted or dropped set joins the sheet: its graphics the sheet, its frames the
    /// selection (group frames the groups); the set is left empty.
    void AdoptSet(CGfxGestSelection& set);
    /// The wizard entries of a dropped set run their wizards: what a wizard builds takes the
    /// entry's place in the set (its first object where the entry lies), and the entry goes.
    /// Entries dragged from another program's main window go unrun; a folder wizard's macro
    /// dropped into a macro view is refused with 37689.
    void ExpandPastedWizards(CGfxGestSelection& set, const SFctPayloadHeader& header);
    /// The blocks of a pasted or dropped set join the program where the sheet holds its own
    /// blocks (an FBD, clone or macro view): a macro takes the program's equal definition; a
    /// macro past the program's 64 (37669), or pasted into a macro view (37663), leaves the set.
    void CheckPastedMacros(CGfxGestSelection& set);
    /// The links of the set's pins: one with both ends in the set keeps its shape through the
    /// coming move, one with a single end there is routed again.
    static void FreezeLinkRoutes(CGfxGestSelection& set);
    /// The main window written into this view's payloads: this program's when the view is
    /// shown in its main window, 0 otherwise.
    virtual u32 GetPayloadMainWindow() const;
    /// Where a paste starts looking for free room, sheet units.
    void SetPastePosition(POINT position) { m_pastePosition = position; }

    // ---- Forcing ----

    /// The context object and point of the last right click or value click.
    void SetContextObject(CGfxObjet* object, POINT point);
    CGfxObjet* GetContextObject() const { return m_contextObject; }
    /// Commands 32890-32892 on the context object; false when nothing can be forced.
    bool OnForce(u32 commandId);
    /// Whether the command is enabled for the context object.
    bool IsForceEnabled(u32 commandId) const;

protected:
    /// A link under a right click in edition: selected alone and made current; false where the
    /// view has no links.
    virtual bool SelectLinkForMenu(CGfxObjet&) { return false; }
    /// The selected links deleted from the sheet; the area they covered joins `area`.
    virtual void DeleteSelectedLinks(RECT& /*area*/) {}
    /// The view scrolled under a held gesture: the client points the gesture keeps move by
    /// minus the change, so that they stay on the same sheet points.
    virtual void OnAutoScrolled(POINT change);
    /// What a derived view draws over everything, in client coordinates (its rubber lines).
    virtual void PaintOverlays(QPainter& /*painter*/) {}
    /// What a view draws under its objects (after the background) and over them (before the
    /// selection), in sheet coordinates.
    virtual void DrawUnderObjects(CGfxDC&) {}
    virtual void DrawOverObjects(CGfxDC&) {}
    /// What the view draws under its objects on a printed page showing that part of the sheet.
    virtual void DrawUnderObjectsWithin(CGfxDC& dc, const RECT& /*area*/) { DrawUnderObjects(dc); }
    /// An undoable action of the document labelled with that text; 0 without document.
    int BeginAction(u32 labelText) const;
    void EndAction(int handle, bool cancel) const;
    void InvalidateSelection();
    RECT SelectionRect() const;
    /// The drag's start, its current end and the rectangle between them.
    POINT& DownPoint() { return m_downPoint; }
    POINT& LastPoint() { return m_lastPoint; }
    RECT& TrackRect() { return m_trackRect; }
    /// The sheet's whole extent, given to the window and to the other pane of a split frame.
    void SetScrollSize(POINT total);
    /// The selection's origin at the point, then a drag of the selection.
    void StartSelectionDrag(POINT sheetPoint);
    /// The zoom commands of the view's zoom table.
    bool OffersZoom(u8 numerator, u8 denominator) const;
    /// The payload's acceptance here.
    int AcceptPayload(const SFctPayloadHeader& header, int askedEffect) const;

private:
    /// The main window's search marker when it is visible and views of this type draw it.
    CGfxObjFound* ShownSearchMarker() const;
    /// What Parameters acts on: the one selected object in edition, the context object outside.
    CGfxObjet* ParametersTarget() const;
    /// What a right click is on: a pin first, else the first object hit.
    CGfxObjet* HitForMenu(POINT sheet) const;
    bool PasteFromBuffer(int effect, u32 keys, POINT client);
    void MoveSelectionBy(s32 dx, s32 dy);
    bool MayMoveTo(CGfxObjet& object, const RECT& moved, bool& overlapShown);
    /// One pass of a sheet resize towards the client point: the edge moves half the way and
    /// the scroll follows it; false when nothing moved (no distance left, a limit, objects in
    /// the band it would remove).
    bool SheetResizePass(POINT client);
    /// Whether the band a sheet shrink removes holds objects; at the right edge of an FBD sheet
    /// the band reaches further in by the terminal columns, and terminals and the blocks bound
    /// to them, which follow the edge, do not count.
    bool IsRemovedBandOccupied(const RECT& sheet, const RECT& shrunk);
    /// Whether a client point lies over the other pane of a split frame.
    bool IsOverTwinPane(POINT client) const;

    IIhmViewWindow* m_window = nullptr;
    IIhmMainFrameLink* m_mainFrame = nullptr;
    CIhmProjetDoc* m_document = nullptr;

    SIhmZoomFontSizes m_fontSizes;
    CIhmZone m_sheetZone;
    CIhmZone m_maskZone;
    CIhmGrille m_grille;
    POINT m_scrollSize;
    int m_sheetResizeKind = 0;
    /// Where the pointer of a sheet resize rests, client point.
    POINT m_sheetResizePoint;
    /// The gap kept between the sheet's right and bottom edges and the client edges while the
    /// scroll follows a sheet resize (taken at the press).
    POINT m_sheetResizeStart;
    int m_mouseState = kIdle;
    u32 m_marginColour = 0xC0C0C0;
    CGfxGestVue m_graphics;
    CGfxGestSelection m_selection;
    CGfxGestSelection m_groups;
    POINT m_downPoint;
    RECT m_trackRect;
    POINT m_lastPoint;
    POINT m_dragOrigin;
    CIhmDragRect m_dragRects;
    std::vector<SIhmOutline> m_outlines;
    std::vector<u8> m_dragPayload;
    SFctPayloadHeader m_payloadHeader;
    u32 m_payloadSize = 0;
    int m_dropEffect = 0;
    u32 m_dragKeys = 0;
    bool m_dragOver = false;
    bool m_drawEnabled = false;
    bool m_maskDisplay = false;
    bool m_arrowHeld = false;
    u32 m_autoScrollStep = 1;
    u32 m_autoScrollFlags = 0;
    POINT m_autoScrollPoint;
    u32 m_arrowRepeat = 1;
    u32 m_heldArrows = 0;
    POINT m_pastePosition;
    POINT m_contextPoint;
    CGfxObjet* m_contextObject = nullptr;
    CGfxObjet* m_foundObject = nullptr;
    /// The block frames the dependency display lights (not owned).
    std::unique_ptr<CBaseGestObjet> m_highlight;
    u32 m_editedText = 0;
    QRegion m_updateRegion;
};
