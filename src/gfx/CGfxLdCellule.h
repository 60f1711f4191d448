#pragma once

// One of the six cells of a ladder rung (five contact columns and the coil column): it shows
// the element placed there, the wire through an empty cell and the joins to the rungs above and
// below, and writes every edit into its word of the ladder grid block, always through the
// grid's own checked operations. It also carries the power-flow bits that the sheet computes
// in simulation and monitoring, and forces its element there.

#include "fct/diagram/IFctLadderCell.h"
#include "gfx/CGfxObjet.h"

#include <string>

class CBaseGestObjet;
class CFctBase;
class CFctLdDispatcher;
class CGfxLdFond;

class CGfxLdCellule : public CGfxObjet, public IFctLadderCell
{
public:
    /// Link bits.
    static constexpr u32 kLinkWire = 1;
    static constexpr u32 kLinkUp = 2;
    static constexpr u32 kLinkDown = 4;
    /// Flags of the link word of a record: the element's contact is direct or negated.
    static constexpr u32 kRecordDirect = 0x40000000;
    static constexpr u32 kRecordNegated = 0x80000000;
    /// Power-flow bits of the state's low half.
    static constexpr u32 kStatePasses = 0x1;
    static constexpr u32 kStateLeftPowered = 0x2;
    static constexpr u32 kStateValue = 0x8000;
    /// Visit marks (bits 8-9 of the state).
    static constexpr u32 kMarkAlong = 1;
    static constexpr u32 kMarkFromAbove = 2;
    static constexpr u32 kMarkFromBelow = 3;
    /// ConductState answers.
    static constexpr int kConductNone = 0;
    static constexpr int kConductBlocks = 1;
    static constexpr int kConductPasses = 2;
    /// GetWireColour parts.
    static constexpr int kPartLeftWire = 0;
    static constexpr int kPartJoins = 1;
    static constexpr int kPartSymbol = 2;
    static constexpr int kPartRightWire = 3;
    /// Closed but not powered.
    static constexpr u32 kClosedUnpoweredColour = 0x32B4E6;
    /// Comment icons: shown and hidden comment.
    static constexpr u32 kCommentShownImage = 4060;
    static constexpr u32 kCommentHiddenImage = 4061;
    /// Occupancy kinds.
    static constexpr u32 kCoilKind = 0x1000000;
    static constexpr u32 kContactKind = 0x2000000;

    /// The cell of place row << 16 | column; its grid word starts empty when it has a grid.
    explicit CGfxLdCellule(u32 place = 0);
    /// The element lets the cell go.
    ~CGfxLdCellule() override;

    /// The root's record, u16 variant, u32 place, u32 link word, then the element's record
    /// in a clipboard or drag payload. Reading keeps the link word as pending bits.
    bool Serialize(CBaseBuffer& stream) override;
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    void Draw(CGfxDC& dc) override;
    /// A coil: its pin label; a contact: the element's name; null without element.
    const std::string* GetTooltip() override;
    u32 GetOccupancyKind() override;
    void GetFrameStyle(SGfxFrameStyle& style) override;
    /// With an element, kinds 1 and 2 force it.
    void UpdateState(int value, int kind) override;
    /// Repaints the parts that can change.
    void Refresh(u32 depth, u32 value) override;
    /// Empties the cell, the neighbours' joins towards it too.
    void Clear() override;
    void Clear(bool withNeighbours);
    /// Takes the other cell's content: element, variant, links and contact kind.
    void CopyCell(CGfxLdCellule& other);

    // IFctLadderCell
    int GetRow() const override { return static_cast<int>((m_place >> 16) & 0xFF); }
    int GetColumn() const override { return static_cast<int>(m_place & 0xFF); }
    bool IsDragCell() const override { return m_dragCell; }
    /// A cell dragged from the element palette, not placed in the grid.
    void SetDragCell(bool drag) { m_dragCell = drag; }

    /// The ladder sheet of the ladder view that holds the cell; null elsewhere.
    CGfxLdFond* GetSheet() const;
    /// The grid block of that sheet; null without one.
    CFctLdDispatcher* GetGrid() const;
    u32 GetPlace() const { return m_place; }
    void SetPlace(u32 place) { m_place = place; }
    u16 GetVariant() const { return m_variant; }
    void SetVariant(u16 variant) { m_variant = variant; }
    u32 GetPendingBits() const { return m_pendingBits; }
    CFctBase* GetElement() const { return m_element; }
    bool HasElement() const { return m_element != nullptr; }
    /// Column 5; the coil-type character of the variant when asked (0 when it has none).
    bool IsCoilCell(u32* coilCharacter = nullptr) const;
    /// The link bits of the grid word; false (bits 0) when none, or without sheet or grid.
    bool GetLinkBits(u32* bits = nullptr) const;
    /// No element, sheet or grid, or a direct (normally open) contact.
    bool IsDirect() const;
    void SetDirect(bool direct);
    /// The joins and the wire of the grid word go; with neighbours, the joins towards this
    /// cell in the cells above and below too. The pending bits become 0.
    void ClearCellWord(bool withNeighbours);
    /// Sets or clears links: the wire (1, never over an element), the join down (4) with the
    /// cell below's join up, the join up (2) with the cell above's join down.
    void SetLinkBits(u32 bits, bool on);
    /// The same on this cell's word only.
    void SetOwnLinkBits(u32 bits, bool on);

    /// The element's label; with prefix, a coil's type character before it.
    std::string GetElementText(bool withPrefix) const;
    /// A contact: its element's first bit output; a coil: the graph's coil value; 0 without
    /// element.
    s32 GetValue() const;
    /// The force state of the element's pin the cell shows; 0 without element.
    s32 GetForceState() const;
    /// 2 passes power, 1 blocks, 0 nothing to conduct.
    int ConductState() const;
    /// The contact shown is closed: value 1 and direct, or 0 and negated.
    bool IsClosed() const;

    // Power flow.
    void MarkPowered(bool leftSide, bool passes, u32 mark);
    u32 GetVisitMark() const { return (m_state >> 8) & 3; }
    bool GetLeftPowered() const { return (m_state & kStateLeftPowered) != 0; }
    bool Passes() const { return (m_state & kStatePasses) != 0; }
    /// Bit 15 from the current value; true when the state differs from the last pass's.
    bool StateChanged();
    /// The state moves into the high half, the forcing state and value are read again, and
    /// the pass's visits are forgotten.
    void SnapshotState();
    /// The state and the forcing snapshot become 0.
    void ResetState();
    u32 GetState() const { return m_state; }
    /// A walk of the power-flow pass in that direction may enter the cell once per pass:
    /// true the first time (the cell is then marked visited for it).
    bool EnterWalk(u32 direction);

    /// The colour of a part of the drawing (COLORREF).
    u32 GetWireColour(int part) const;
    /// The zone of the point: 0 on an anchor or elsewhere, 1 on the wire, 2/4 near the right
    /// edge above/below the middle, 8/16 near the left edge above/below.
    u32 ClassifyPoint(POINT point);
    /// 0 outside the cell, 1 above the anchors' height, else 2.
    int GetHalf(POINT point);
    /// The comment icon box widened by 2, or unless strict the comment strip too.
    bool HitCommentArea(POINT point, bool strict) const;
    POINT GetLeftAnchor() const;
    POINT GetRightAnchor() const;
    RECT GetCommentIconBox() const;
    RECT GetCommentStrip() const;
    /// Where the symbol is drawn (a coil's box, a contact's repaint area), in the cell.
    RECT GetSymbolRect() const;

    bool EditElement();
    bool IsCommentVisible() const;
    void SetCommentVisible(bool visible);
    /// True with a non-empty comment.
    bool GetElementComment(std::string& text) const;
    void GetElementModelText(std::string& text) const;
    void RefreshElementDisplay();

    /// A contact toggles open and closed; a coil takes its next coil type.
    void ToggleVariant();
    /// Space toggles; Enter steps a coil or moves a contact to the next usable element.
    void OnKey(u32 key);
    /// Simulation and monitoring: kinds 1 and 5 toggle an element that is not forced, 2 asks
    /// the permanent forcing (proposing the toggled value unless silent).
    void Force(int kind, bool silent);

private:
    /// The sheet's zoom (1:1 without sheet) applied to a length.
    s32 Z(s32 length) const;
    /// The cell word bits through the grid; 0 without grid.
    u16 Word() const;
    bool HasRowBelow() const;
    void InvalidateNeighbour(int row) const;
    /// Writes the element into the grid word: a coil with its variant, a contact direct.
    void WriteElementToGrid();
    /// The symbol's horizontal span.
    void GetSymbolSpan(s32& xs, s32& xe) const;
    s32 GetSymbolWidth() const;
    void DrawElement(CGfxDC& dc);
    void DrawContactSymbol(CGfxDC& dc, s32 xs, s32 xe);
    void DrawLabel(CGfxDC& dc);
    void DrawComment(CGfxDC& dc);
    /// The next usable contact element after the shown one; null when none.
    CFctBase* FindNextElement() const;

    CFctBase* m_element = nullptr;
    u16 m_variant = 0;
    u32 m_place = 0;
    u32 m_pendingBits = 0;
    u32 m_state = 0;
    u32 m_forceSnapshot = 0;
    u32 m_valueSnapshot = 0;
    u32 m_visited = 0; ///< walks of the current pass that entered the cell (bits 1, 2, 4)
    std::string m_tooltipText;
    bool m_dragCell = false;
};

/// Empties every ladder cell (with the neighbours' joins towards it) and every comment cell of
/// the container.
void GfxClearLdCells(const CBaseGestObjet& container);
