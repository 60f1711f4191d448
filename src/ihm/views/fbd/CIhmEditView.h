#pragma once

// The FBD program view: the sheet of a function-block-diagram program with its block frames,
// pins, links, notes, shapes and pictures, and the controller's I/O terminals down its edges.
// Beyond the canvas and the shape layer it wires pins (the rubber line, the pin under the
// pointer, the checks and their messages, chained links, moving a link's end, dragging a
// link's middle segment), switches links between wired and textual display, shows a macro,
// and sets the pointer over what a click changes in simulation.

#include "gfx/CGfxGestObjet.h"
#include "ihm/views/CIhmFormeView.h"

#include <functional>
#include <string>
#include <vector>

class CDevBase;
class CFctMacro;
class CFctMacroDef;
class CGfxConnexion;
class CGfxLien;
class CGfxPlotES;
class CGfxSelection;
struct SConnectionEntry;
class IIhmEditFrameLink;

class CIhmEditView : public CIhmFormeView
{
public:
    /// The sheet of a new view, sheet units.
    static constexpr RECT kInitialPage{80, 20, 570, 370};
    /// Commands of the view.
    static constexpr u32 kCmdDefaultTextual = 32825;
    static constexpr u32 kCmdDefaultWired = 32826;
    static constexpr u32 kCmdLinksTextual = 32886;
    static constexpr u32 kCmdLinksWired = 32887;
    static constexpr u32 kCmdLinkLabel = 32888;
    static constexpr u32 kCmdCreateMacro = 42000;
    static constexpr u32 kCmdShowMacro = 42002;

    CIhmEditView();
    ~CIhmEditView() override;

    void SetFrameLink(IIhmEditFrameLink* frame) { m_frame = frame; }
    /// The placement of the frame that shows the view; the base's without frame.
    SWindowPlacement GetCurrentPlacement() const override;

    // ---- Canvas ----

    /// Once: the base view's first display.
    void OnInitialUpdate() override;
    /// The base view's, then the document's caption and frame information.
    void SetZoom(u8 numerator, u8 denominator) override;
    /// A wider or narrower sheet takes the output terminals with its right edge; a refused
    /// size marks the terminals' cells again.
    bool SetSheetSize(const RECT& rect) override;
    /// The frame's part first.
    void OnModeChanged(int mode) override;
    void ResetContents() override;
    void HandleLButtonDown(u32 flags, POINT client) override;
    void HandleLButtonUp(u32 flags, POINT client) override;
    void HandleMouseMove(u32 flags, POINT client) override;
    /// On a macro block, its macro opened in the macro frame.
    void HandleMButtonDown(u32 flags, POINT client) override;
    CGfxConnexion* GetStartPin() const override { return m_startPin; }
    /// The paste, then each pasted or moved block offered to the terminals.
    bool OnDrop(u32 keys, POINT client) override;
    /// The terminals of the graphics read are aligned and listed again, drawn first.
    void ResolveAfterLoad(CBaseBuffer& stream) override;

    // ---- Terminals ----

    /// The terminals of the controller's and its extensions' connections, existing ones (and
    /// their bound blocks) kept, new ones placed down the edges, those of connections that
    /// went removed (their blocks put aside).
    void BuildIoTerminals();
    /// A selected block frame over a free terminal of its side is bound to the one it covers
    /// most (37125 and put aside when the terminal refuses the block); one moved clear of its
    /// terminal is unbound. 1 when a terminal was chosen.
    int AttachDroppedBlock(CGfxSelection& selection);
    /// The first terminal with that index, slot and position code; null when none.
    CGfxPlotES* FindTerminalByKey(u32 index, u16 slot, s32 position) const;
    /// The next wired link from the position on with a segment on the line p-q overlapping it.
    CGfxLien* FindOverlappingLink(POINT p, POINT q, POSITION& position) const;
    /// Against its sheet edge, its bound block level with it.
    void AlignTerminal(CGfxPlotES& terminal);
    /// Where a terminal goes for a view point: against the nearer edge, on the 12-unit rows,
    /// the sheet grown when too short.
    POINT ComputeTerminalPosition(POINT p, bool input);
    void PlaceTerminal(CGfxPlotES& terminal, POINT p);
    void PushTerminalDown(CGfxPlotES& terminal, s32 shift);
    void RemoveTerminal(CGfxPlotES& terminal);

    // ---- Wiring ----

    /// 1 when a link from the start pin to the pin is allowed; else 0, after 37004-37007 when
    /// asked.
    virtual int CheckLink(CGfxConnexion& pin, bool showMessage);
    /// The check with its message, then the link from the start pin to the pin on the sheet;
    /// the check's answer.
    virtual int CreateLink(CGfxConnexion& pin);
    void SetStartPin(CGfxConnexion* pin) { m_startPin = pin; }
    /// The first pin, else the first macro pin, under a sheet point; null when none.
    CGfxConnexion* FindPinAt(POINT sheet) const;
    /// The terminals of the sheet (not owning: the graphics own them).
    CGfxGestObjet& GetTerminals() { return m_terminals; }
    u32* GetPinSnapFlag() { return &m_pinSnap; }
    const std::vector<CGfxLien*>& GetSelectedLinks() const { return m_selectedLinks; }
    CGfxLien* GetFirstSelectedLink() const override
    {
        return m_selectedLinks.empty() ? nullptr : m_selectedLinks.front();
    }
    CGfxLien* GetCurrentLink() const { return m_currentLink; }
    void DeselectLinks() override;
    /// How the first link of an output is shown: wired (true) or textual.
    bool IsDefaultWired() const { return GetPersistFlag(); }

    /// The current textual link's output takes the label: 37003, and nothing changes, when a
    /// textual link of any FBD or macro sheet of the project already shows it (case aside).
    /// False when nothing changed.
    bool ChangeLinkLabel(const std::string& label);
    /// What command 32888 asks: the label shown, the one chosen; false on Cancel. The link-text
    /// dialog by default.
    using LabelAsker = std::function<bool(std::string& label)>;
    void SetLabelAsker(LabelAsker asker) { m_askLabel = std::move(asker); }

    // ---- Macros ----

    /// A macro of the block frames of the set (with their pins, notes and links): the links
    /// crossing the border become the macro's pins and are drawn again to the new block with
    /// their display and label. Refused, with nothing changed and no step, past 255 blocks
    /// (37685), 20 inputs (37679) or 20 outputs (37680), or with a step-token link across the
    /// border (37668). Unless silent the configuration is asked; a refusal undoes the creation.
    /// Number 0 lets the document number the macro. The instance, or null.
    CFctMacro* CreateMacroFromSelection(CBaseGestObjet& objects, bool silent, u8 number);
    /// The macro configuration asked after a creation: false to undo it. None by default.
    using MacroConfigurer = std::function<bool(CFctMacroDef& definition)>;
    void SetMacroConfigurer(MacroConfigurer configurer)
    {
        m_configureMacro = std::move(configurer);
    }

    // ---- Commands ----

    /// 32825, 32826, 32886, 32887, 32888, 42002 and the shape layer's; false for another.
    bool OnCommand(u32 commandId);
    /// Whether the command is enabled, and whether it shows checked.
    bool IsCommandEnabled(u32 commandId, bool& checked) const;

protected:
    void PaintOverlays(QPainter& painter) override;
    bool SelectLinkForMenu(CGfxObjet& link) override;
    void DeleteSelectedLinks(RECT& area) override;
    void OnAutoScrolled(POINT change) override;

private:
    /// One direction of one device's connections.
    struct STerminalColumn
    {
        const SConnectionEntry* entries;
        u8 count;
        u16 slot;
        s32 position;
        bool input;
        const CDevBase& device;
        std::string caption;
        s32 grouping;
    };
    void BuildTerminalColumn(const STerminalColumn& column, s32& y);
    void RemoveTerminalsOf(u16 slot, s32 position);
    CGfxPlotES* FindTerminal(u16 slot, u32 index, s32 position, const SConnectionEntry& entry,
                             bool input) const;
    CGfxPlotES* NewTerminal(u16 slot, u32 index, s32 position, const SConnectionEntry& entry,
                            bool input);
    CGfxPlotES* TerminalMeeting(const RECT& rect, const CGfxPlotES* except) const;
    RECT TerminalRectAt(POINT topLeft) const;
    void StartWiring(CGfxConnexion& pin, u32 flags);
    bool StartLinkEndMove(CGfxConnexion& pin);
    void PressOnLink(CGfxLien& link, u32 flags, POINT client);
    void TrackRubberLine(POINT client, POINT sheet);
    /// The pointer snaps onto a pin of this pane; one of the other pane only sets the flag.
    void HoverPin(POINT sheet, bool inThisPane);
    void TrackSegment(u32 flags, POINT client);
    void EndSegmentDrag();
    void EndWiring();
    void ReleaseLink(POINT sheet);
    void ReleaseChained(POINT sheet);
    void ReleaseLinkEnd(POINT sheet);
    void SetLinksWired(bool wired);
    void EditLinkLabel();
    bool IsLabelUsed(const std::string& label) const;
    void ShowMacro();
    /// The macro of that instance shown in the macro frame.
    void OpenMacro(CFctMacro& macro);
    void OnCreateMacro();
    void InvalidateRubberLine();
    POINT ToSheet(POINT client) const;
    /// The sheet point a wiring gesture looks for pins at: over the other pane of a split
    /// frame, the point under the pointer there (`inThisPane` false).
    POINT PinPoint(POINT client, bool& inThisPane) const;
    POINT ToClient(POINT sheet) const;
    void SetCursor(IIhmViewWindow::ECursor cursor) const;

    CGfxGestObjet m_terminals;
    u32 m_pinSnap = 0;
    IIhmEditFrameLink* m_frame = nullptr;
    CGfxConnexion* m_startPin = nullptr;
    POINT m_downPoint;
    POINT m_lastPoint;
    RECT m_trackRect{};
    bool m_linkEndFlag = false;
    std::vector<CGfxLien*> m_selectedLinks;
    CGfxLien* m_currentLink = nullptr;
    CGfxLien* m_movedLink = nullptr;
    CGfxConnexion* m_fixedEndPin = nullptr;
    CGfxConnexion* m_detachedPin = nullptr;
    POINT m_segmentContext[4] = {};
    POINT m_segmentDragged[4] = {};
    bool m_segmentVertical = false;
    LabelAsker m_askLabel;
    MacroConfigurer m_configureMacro;
};
