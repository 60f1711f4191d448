/*
 * Draws, edits and forces one cell of a ladder sheet. The cell holds its bound element, its coil
 * variant and its power state, while the wire, links and negation live in the grid's cell word,
 * reached through the view's sheet. Elements are bound by subscription: Notify stores the
 * publisher in m_element and writes its code to the grid, and unsubscribing clears the pointer
 * again. For the power flow, SnapshotState puts the old state aside, EnterWalk and MarkPowered
 * record the new one, and StateChanged compares the two. Draw turns that state into colours
 * through GetWireColour.
 */
#include "gfx/CGfxLdCellule.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/SBlocLettres.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxLadderStyle.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxForcingDialogs.h"
#include "gfx/IGfxView.h"
#include "shared/SBlocDiagramme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

/// The guides drawn under the cells in edition.
constexpr u32 kGuideColour = 0xDCDCDC;
/// The first coil-type characters that only the second LCD font shows.
constexpr unsigned char kLcdOnlyCharacters[] = {18, 250};
/// Keys of OnKey.
constexpr u32 kKeySpace = 32;
constexpr u32 kKeyEnter = 13;
/// The element event a block sends its ladder cells when its display changed.
constexpr u32 kEventElementDisplay = 19;

// The lower bound wins if the two bounds cross.
s32 Clamp(s32 value, s32 low, s32 high)
{
    return std::max(low, std::min(value, high));
}

QPen SolidPen(u32 colour, int width)
{
    QPen pen(GfxColour(colour));
    pen.setWidth(width);
    return pen;
}

QPen DottedPen()
{
    QPen pen(GfxColour(kGuideColour));
    pen.setStyle(Qt::DotLine);
    return pen;
}

void Line(QPainter& painter, s32 x1, s32 y1, s32 x2, s32 y2)
{
    painter.drawLine(x1, y1, x2, y2);
}

bool IsRunning(const IGfxDocument& document)
{
    return document.GetRunState() == IGfxDocument::kRunStateRunning;
}

} // namespace

CGfxLdCellule::CGfxLdCellule(u32 place) : m_place(place)
{
    SetType(GfxClass::kLdCellule);
    // As long as no ladder grid can be reached, this call just zeroes m_pendingBits.
    ClearCellWord(true);
}

CGfxLdCellule::~CGfxLdCellule()
{
    if (m_element != nullptr)
    {
        // The element must not keep a pointer to a destroyed cell among its subscribers.
        BaseUnsubscribe(m_element, this);
    }
}

// ---- Sheet and grid ----

CGfxLdFond* CGfxLdCellule::GetSheet() const
{
    // The view type is tested before the sheet is asked for. The null returned here travels
    // through GetGrid, so each user of the grid must cope with a cell that is in no view or in a
    // view of another type.
    IGfxView* view = GetView();
    if (view == nullptr || view->GetViewType() != GfxViewType::kLadder)
    {
        return nullptr;
    }
    return view->GetLadderSheet();
}

CFctLdDispatcher* CGfxLdCellule::GetGrid() const
{
    CGfxLdFond* sheet = GetSheet();
    return sheet != nullptr ? sheet->GetDispatcher() : nullptr;
}

s32 CGfxLdCellule::Z(s32 length) const
{
    // Without a sheet the ratio stays 1 to 1 and lengths are used unscaled.
    u8 numerator = 1;
    u8 denominator = 1;
    if (CGfxLdFond* sheet = GetSheet())
    {
        sheet->GetZoomRatio(numerator, denominator);
    }
    return GfxZoomed(length, numerator, denominator);
}

u16 CGfxLdCellule::Word() const
{
    const CFctLdDispatcher* grid = GetGrid();
    // Without a grid the word is 0, which carries no link flag and no negation.
    return grid != nullptr ? grid->GetCell(GetRow(), GetColumn()) : 0;
}

bool CGfxLdCellule::HasRowBelow() const
{
    const CFctLdDispatcher* grid = GetGrid();
    return grid != nullptr && GetRow() + 1 < grid->GetRungCount();
}

void CGfxLdCellule::InvalidateNeighbour(int row) const
{
    if (CGfxLdFond* sheet = GetSheet())
    {
        sheet->InvalidateCell(GetColumn(), row);
    }
}

bool CGfxLdCellule::IsCoilCell(u32* coilCharacter) const
{
    // The column alone decides, so an empty cell of the coil column also counts as a coil cell.
    // The character is set to 0 first and stays 0 when there is no element, no letters or a
    // variant beyond variantCount.
    const bool coil = GetColumn() == CFctLdDispatcher::kCoilColumn;
    if (coilCharacter != nullptr)
    {
        *coilCharacter = 0;
        const SBlocLettres* letters =
            m_element != nullptr ? m_element->GetLadderLetters() : nullptr;
        if (coil && letters != nullptr && m_variant < letters->variantCount)
        {
            *coilCharacter = letters->prefixes[m_variant];
        }
    }
    return coil;
}

// Translates the grid's word into the cell's own kLink bits, the form that SetLinkBits takes and
// Serialize stores. The result tells whether one of them is set, and the pointer may be null when
// just that is wanted.
bool CGfxLdCellule::GetLinkBits(u32* bits) const
{
    const u16 word = Word();
    u32 links = 0;
    if ((word & CFctLdDispatcher::kCodeMask) == CFctLdDispatcher::kCodeWire)
    {
        links |= kLinkWire;
    }
    if ((word & IFctLadderGrid::kLinkUp) != 0)
    {
        links |= kLinkUp;
    }
    if ((word & IFctLadderGrid::kLinkDown) != 0)
    {
        links |= kLinkDown;
    }
    if (bits != nullptr)
    {
        *bits = links;
    }
    return links != 0;
}

bool CGfxLdCellule::IsDirect() const
{
    const CFctLdDispatcher* grid = GetGrid();
    if (m_element == nullptr || grid == nullptr)
    {
        // A cell without an element or a grid counts as direct, so callers need no separate test
        // for it.
        return true;
    }
    return !grid->IsNegated(GetRow(), GetColumn());
}

void CGfxLdCellule::SetDirect(bool direct)
{
    CFctLdDispatcher* grid = GetGrid();
    if (grid == nullptr)
    {
        return;
    }
    grid->SetNegated(GetRow(), GetColumn(), !direct);
    if (IGfxDocument* document = GfxGetActiveDocument())
    {
        document->SetElementsChanged();
    }
}

// A vertical link is stored twice, as "down" in the upper cell and as "up" in the lower one. With
// neighbours, both halves are removed. Without them, just this cell's half goes and the caller
// must see to the other.
void CGfxLdCellule::ClearCellWord(bool withNeighbours)
{
    m_pendingBits = 0;
    CFctLdDispatcher* grid = GetGrid();
    if (grid == nullptr)
    {
        return;
    }
    const int row = GetRow();
    const int column = GetColumn();
    // Both flags are read before they are cleared, because they tell below which neighbours hold
    // the other half of a link.
    const bool wasUp = grid->HasLinkUp(row, column);
    const bool wasDown = grid->HasLinkDown(row, column);
    grid->SetLinkUp(row, column, false);
    grid->SetLinkDown(row, column, false);
    // Just a wire code is taken out here. The code of an element stays in the word until Clear
    // calls ClearCell.
    if (grid->IsWire(row, column))
    {
        grid->SetCellWire(row, column, false);
    }
    if (!withNeighbours)
    {
        return;
    }
    // A cell in row 2 that was linked up takes the "down" flag from row 1. The row test keeps the
    // index inside the grid.
    if (wasUp && row > 0)
    {
        grid->SetLinkDown(row - 1, column, false);
        InvalidateNeighbour(row - 1);
    }
    if (wasDown && HasRowBelow())
    {
        grid->SetLinkUp(row + 1, column, false);
        InvalidateNeighbour(row + 1);
    }
}

// Writes this cell's half of the links and leaves the neighbours as they are. A link down from the
// last row or up from row 0 is ignored, since no cell could hold its other half.
void CGfxLdCellule::SetOwnLinkBits(u32 bits, bool on)
{
    CFctLdDispatcher* grid = GetGrid();
    if (grid == nullptr)
    {
        return;
    }
    const int row = GetRow();
    const int column = GetColumn();
    // A wire code over an element would lose the element from the grid.
    if ((bits & kLinkWire) != 0 && m_element == nullptr)
    {
        grid->SetCellWire(row, column, on);
    }
    if ((bits & kLinkDown) != 0 && HasRowBelow())
    {
        grid->SetLinkDown(row, column, on);
    }
    if ((bits & kLinkUp) != 0 && row > 0)
    {
        grid->SetLinkUp(row, column, on);
    }
}

void CGfxLdCellule::SetLinkBits(u32 bits, bool on)
{
    CFctLdDispatcher* grid = GetGrid();
    if (grid == nullptr)
    {
        return;
    }
    // The own half is written first, then the matching half in the row below or above, under the
    // same border tests as in SetOwnLinkBits. Changing one of the two without the other would
    // leave a link that one cell shows and its neighbour does not.
    SetOwnLinkBits(bits, on);
    const int row = GetRow();
    const int column = GetColumn();
    if ((bits & kLinkDown) != 0 && HasRowBelow())
    {
        grid->SetLinkUp(row + 1, column, on);
        InvalidateNeighbour(row + 1);
    }
    if ((bits & kLinkUp) != 0 && row > 0)
    {
        grid->SetLinkDown(row - 1, column, on);
        InvalidateNeighbour(row - 1);
    }
}

// ---- Element ----

std::string CGfxLdCellule::GetElementText(bool withPrefix) const
{
    if (m_element == nullptr)
    {
        return {};
    }
    std::string text = m_element->GetLabel(IsDirect());
    u32 character = 0;
    if (withPrefix && IsCoilCell(&character) && character != 0)
    {
        // The coil type goes in front as one raw byte: the prefix "[" and the label "Q1" give
        // "[Q1". DrawLabel relies on finding it at index 0.
        text.insert(text.begin(), static_cast<char>(character));
    }
    return text;
}

s32 CGfxLdCellule::GetValue() const
{
    if (m_element == nullptr)
    {
        return 0;
    }
    // A contact shows the element's first bit output. A coil's value is asked of the document by
    // the code in the cell word, which WriteElementToGrid builds from letter, number and variant.
    if (!IsCoilCell())
    {
        return m_element->GetPinValue(m_element->FindNthBitPin(kPinOutput, 0), kPinOutput);
    }
    IGfxDocument* document = GfxGetActiveDocument();
    const u16 code = Word() & CFctLdDispatcher::kCodeMask;
    return document != nullptr ? document->GetCoilValue(code) : 0;
}

s32 CGfxLdCellule::GetForceState() const
{
    if (m_element == nullptr)
    {
        return 0;
    }
    if (IsCoilCell())
    {
        // The variant counts the element's bit inputs: variant 1 reads the second one. Force picks
        // its pin by the same rule, so that the state read here belongs to the pin it writes.
        return m_element->GetPinForceState(m_element->FindNthBitPin(kPinInput, m_variant),
                                           kPinInput);
    }
    return m_element->GetPinForceState(m_element->FindNthBitPin(kPinOutput, 0), kPinOutput);
}

bool CGfxLdCellule::IsClosed() const
{
    const s32 value = GetValue();
    // A direct contact closes on 1 and a negated one on 0. Another value, such as 5, closes
    // neither.
    return (value == 1 && IsDirect()) || (value == 0 && !IsDirect());
}

// Tells the power flow what the cell does with power from its left. The coil column passes it even
// when empty, a contact passes or blocks it by its value, and a cell without an element passes it
// just when it holds a wire.
int CGfxLdCellule::ConductState() const
{
    if (IsCoilCell())
    {
        return kConductPasses;
    }
    if (m_element != nullptr)
    {
        return IsClosed() ? kConductPasses : kConductBlocks;
    }
    return (Word() & CFctLdDispatcher::kCodeMask) == CFctLdDispatcher::kCodeWire ? kConductPasses
                                                                                 : kConductNone;
}

void CGfxLdCellule::WriteElementToGrid()
{
    CFctLdDispatcher* grid = GetGrid();
    const SBlocLettres* letters = m_element != nullptr ? m_element->GetLadderLetters() : nullptr;
    if (grid == nullptr || letters == nullptr)
    {
        return;
    }
    const s32 letter = static_cast<s32>(letters->upper);
    // The cell word takes the low byte of the block number alone: number 0x0103 is written as 3.
    const u8 number = static_cast<u8>(m_element->GetNumber() & 0xFF);
    if (IsCoilCell())
    {
        grid->SetCellCoil(GetRow(), GetColumn(), letter, number, static_cast<u8>(m_variant));
    }
    else
    {
        // Binding a cell again to the element its word already holds keeps the contact kind.
        const u16 before = grid->GetCellCode(GetRow(), GetColumn());
        // Code and negation are read before SetCellContact rewrites the word. Afterwards the
        // comparison with the old code tells a repeated binding, which keeps its negation, from a
        // new element.
        const bool negated = grid->IsNegated(GetRow(), GetColumn());
        // A contact has no coil type, so a variant left by an earlier use of the cell is dropped.
        m_variant = 0;
        grid->SetCellContact(GetRow(), GetColumn(), letter, number);
        if (negated && grid->GetCellCode(GetRow(), GetColumn()) == before)
        {
            grid->SetNegated(GetRow(), GetColumn(), true);
        }
    }
}

// ---- Power flow ----

void CGfxLdCellule::MarkPowered(bool leftSide, bool passes, u32 mark)
{
    // The flags are added to those already set, since a cell can be reached more than once in one
    // evaluation and must keep what an earlier path found. The two low bits of the mark land in
    // bits 8 and 9: mark 3 adds 0x300.
    m_state |= (passes ? kStatePasses : 0) | (leftSide ? kStateLeftPowered : 0) | (mark & 3) << 8;
    // The value bit is replaced instead of added, so that it can also fall back to 0.
    m_state = (m_state & ~kStateValue) | (GetValue() != 0 ? kStateValue : 0);
}

bool CGfxLdCellule::StateChanged()
{
    m_state = (m_state & ~kStateValue) | (GetValue() != 0 ? kStateValue : 0);
    // The upper half holds the state before the last snapshot, the lower half the present one.
    // With 0x0003 before and 0x0003 found again, the word is 0x00030003 and nothing changed;
    // 0x00030001 reports a change.
    return (m_state >> 16) != (m_state & 0xFFFF);
}

void CGfxLdCellule::SnapshotState()
{
    // The shift moves the present state into the upper half and leaves the lower half at zero for
    // the next marks. It has to run once before a new evaluation: a second call would push the old
    // state out and compare with zero.
    m_state <<= 16;
    m_forceSnapshot = static_cast<u32>(GetForceState());
    m_valueSnapshot = static_cast<u32>(GetValue());
    // With the marks cleared, the next walk may enter the cell again.
    m_visited = 0;
}

void CGfxLdCellule::ResetState()
{
    m_state = 0;
    m_forceSnapshot = 0;
    m_visited = 0;
}

// Holds one bit per direction. The first entry from a direction returns true and later ones false,
// until SnapshotState or ResetState clears the marks. This ends a walk that parallel links would
// otherwise lead round in a circle.
bool CGfxLdCellule::EnterWalk(u32 direction)
{
    if ((m_visited & direction) != 0)
    {
        return false;
    }
    m_visited |= direction;
    return true;
}

// Picks the colour of one part of the cell. Edition mode has a single colour and a program that is
// not running shows everything as off, so the power state counts only while it runs.
u32 CGfxLdCellule::GetWireColour(int part) const
{
    const IGfxDocument* document = GfxGetActiveDocument();
    if (document == nullptr)
    {
        return SGfxProjectColours{}.linkEdition;
    }
    const SGfxProjectColours colours = document->GetColours();
    if (document->GetMode() == IGfxDocument::kModeEdition)
    {
        return colours.linkEdition;
    }
    const u32 active = colours.linkOn;
    const u32 inactive = colours.linkOff;
    if (!IsRunning(*document))
    {
        return inactive;
    }
    switch (part)
    {
    case kPartLeftWire:
        return GetLeftPowered() ? active : inactive;
    case kPartJoins:
        return Passes() ? active : inactive;
    case kPartRightWire:
        // A closed contact that gets no power from its left keeps its right wire off, even when
        // the cell is marked as passing.
        if (m_element != nullptr && IsClosed() && !GetLeftPowered())
        {
            return inactive;
        }
        return Passes() ? active : inactive;
    case kPartSymbol:
        if (m_element != nullptr && IsClosed())
        {
            // A closed contact has two looks: the active colour with power on its left, and a
            // colour of its own without. An open one is drawn as inactive.
            return GetLeftPowered() ? active : kClosedUnpoweredColour;
        }
        return inactive;
    default:
        return inactive;
    }
}

// ---- Geometry ----

POINT CGfxLdCellule::GetLeftAnchor() const
{
    return POINT{m_device.left, m_device.top + GfxHeight(m_device) / 2};
}

POINT CGfxLdCellule::GetRightAnchor() const
{
    // The right edge of a rectangle lies outside it, so the last column is right - 1: a cell from
    // 100 to 180 has its right anchor at 179.
    return POINT{m_device.right - 1, m_device.top + GfxHeight(m_device) / 2};
}

// The box scales with the cell height and sits at the lower left. For a cell at (0, 0) that is 60
// high, it runs from x = 2 to 12 and from y = 45 to 55. The horizontal edges are kept inside the
// cell, however narrow it is.
RECT CGfxLdCellule::GetCommentIconBox() const
{
    const RECT& c = m_device;
    const s32 h = GfxHeight(c);
    RECT box;
    box.left = std::min(c.left + 2, c.right);
    box.right = Clamp(c.left + h / 6 + 2, c.left, c.right);
    box.bottom = c.bottom - h / 12;
    box.top = box.bottom - h / 6;
    return box;
}

RECT CGfxLdCellule::GetCommentStrip() const
{
    const RECT& c = m_device;
    // The strip is the lower third of the cell, starting one pixel right of the icon: in a cell 60
    // high at the top of the sheet, y = 40 to 60.
    return RECT{GetCommentIconBox().right + 1, c.bottom - GfxHeight(c) / 3, c.right - 1, c.bottom};
}

s32 CGfxLdCellule::GetSymbolWidth() const
{
    switch (GfxGetLadderSymbolStyle())
    {
    case GfxLdSymbol::kBlock:
        // This style follows the cell width, so 100 gives 60. The other two have a fixed length
        // that just the zoom changes.
        return std::max(0, GfxWidth(m_device) * 3 / 5);
    case GfxLdSymbol::kLadder:
        return Z(15);
    default:
        return Z(20);
    }
}

void CGfxLdCellule::GetSymbolSpan(s32& xs, s32& xe) const
{
    const RECT& c = m_device;
    // Centres the symbol: a cell 100 wide with a symbol of 60 has margins of 20, so the span is 20
    // to 80. In a cell narrower than the symbol the margin turns negative, and clamping puts both
    // ends on the cell's edges.
    const s32 margin = (GfxWidth(c) - GetSymbolWidth()) / 2;
    xs = Clamp(c.left + margin, c.left, c.right);
    xe = Clamp(c.right - margin, c.left, c.right);
}

RECT CGfxLdCellule::GetSymbolRect() const
{
    const RECT& c = m_device;
    const s32 h = GfxHeight(c);
    const s32 mid = c.top + h / 2;
    s32 xs = 0;
    s32 xe = 0;
    GetSymbolSpan(xs, xe);
    RECT symbol;
    if (!IsCoilCell())
    {
        // For a contact, the rectangle is the same in each style: Z(20) wide from the span's start
        // and Z(20) up and down from the middle line, cut to the cell. Refresh uses it as the area
        // to repaint.
        symbol = RECT{xs, mid - Z(20), xs + Z(20), mid + Z(20)};
        return GfxIntersectRect(symbol, c);
    }
    switch (GfxGetLadderSymbolStyle())
    {
    case GfxLdSymbol::kBlock:
        symbol = RECT{xs, mid - h / 4, xs + GetSymbolWidth(), mid + h / 4};
        break;
    case GfxLdSymbol::kLadder:
    {
        // At zoom 1 a cell 60 high has a margin of (60 - 15 - 5) / 2 = 20, which leaves a symbol
        // 20 high around the middle.
        const s32 margin = (h - Z(15) - 5) / 2;
        symbol = RECT{xs, c.top + margin, xe, c.bottom - margin};
        break;
    }
    default:
    {
        const s32 margin = (h - Z(20)) / 2;
        symbol = RECT{xs, c.top + margin, xe, c.bottom - margin};
        break;
    }
    }
    symbol.left = Clamp(symbol.left, c.left, c.right);
    symbol.right = Clamp(symbol.right, c.left, c.right);
    symbol.top = Clamp(symbol.top, c.top, c.bottom);
    symbol.bottom = Clamp(symbol.bottom, c.top, c.bottom);
    return symbol;
}

// Returns 0 for nothing, 1 for the middle line, 2 and 4 for the upper and lower right edge, 8 and
// 16 for the upper and lower left edge. In a cell of 100 by 60 at (0, 0), the line reaches 6
// pixels up and down from y = 30 and the edges reach 10 pixels sideways. So (50, 33) gives 1, (95,
// 10) gives 2, (5, 50) gives 16 and (50, 10) gives 0.
u32 CGfxLdCellule::ClassifyPoint(POINT point)
{
    const POINT left = GetLeftAnchor();
    const POINT right = GetRightAnchor();
    // The two anchor points belong to no zone and have to be ruled out before the edge tests,
    // which would otherwise go on to examine them.
    if ((point.x == left.x && point.y == left.y) || (point.x == right.x && point.y == right.y))
    {
        return 0;
    }
    const RECT& c = m_device;
    const double dy = 0.1 * GfxHeight(c);
    const double dx = 0.1 * GfxWidth(c);
    const s32 mid = left.y;
    // The middle line is tested before the edges and wins where they overlap: (95, 33) in the same
    // cell is 1, not 4.
    if (std::abs(point.y - mid) <= dy && point.x > left.x && point.x < right.x)
    {
        return 1;
    }
    u32 upper = 0;
    u32 lower = 0;
    if (std::abs(point.x - (c.right - 1)) <= dx)
    {
        upper = 2;
        lower = 4;
    }
    else if (std::abs(point.x - c.left) <= dx)
    {
        upper = 8;
        lower = 16;
    }
    if (point.y > c.top && point.y < mid)
    {
        return upper;
    }
    if (point.y > mid && point.y < c.bottom)
    {
        return lower;
    }
    return 0;
}

int CGfxLdCellule::GetHalf(POINT point)
{
    if (!HitTest(point))
    {
        return 0;
    }
    // A point on the middle line counts as the lower half.
    return point.y < GetLeftAnchor().y ? 1 : 2;
}

bool CGfxLdCellule::HitCommentArea(POINT point, bool strict) const
{
    // The icon's box is grown by 2 pixels on each side to make the small picture easier to hit. A
    // strict test stops there, a loose one also accepts the text strip.
    if (GfxPtInRect(GfxInflateRect(GetCommentIconBox(), 2, 2), point))
    {
        return true;
    }
    return !strict && GfxPtInRect(GetCommentStrip(), point);
}

// ---- Element services ----

bool CGfxLdCellule::EditElement()
{
    if (m_element == nullptr)
    {
        return false;
    }
    m_element->OpenParameters(0);
    return true;
}

bool CGfxLdCellule::IsCommentVisible() const
{
    return m_element != nullptr && m_element->IsCommentVisible();
}

void CGfxLdCellule::SetCommentVisible(bool visible)
{
    if (m_element != nullptr)
    {
        m_element->SetCommentVisible(visible);
    }
}

bool CGfxLdCellule::GetElementComment(std::string& text) const
{
    text = m_element != nullptr ? m_element->GetComment() : std::string();
    return !text.empty();
}

void CGfxLdCellule::GetElementModelText(std::string& text) const
{
    text.clear();
    if (m_element != nullptr)
    {
        m_element->GetModelName(text);
    }
}

void CGfxLdCellule::RefreshElementDisplay()
{
    if (m_element != nullptr)
    {
        m_element->NotifyChanged();
    }
}

// ---- Edits ----

void CGfxLdCellule::ToggleVariant()
{
    if (!IsCoilCell())
    {
        // A contact has two kinds, direct and negated, and the choice lives in the grid word
        // rather than in m_variant.
        SetDirect(!IsDirect());
        return;
    }
    if (m_element == nullptr)
    {
        return;
    }
    const int count = m_element->CountBitInputs();
    // Steps through the element's bit inputs and wraps: with three of them the variant goes 0, 1,
    // 2, 0. The grid must be written again afterwards, as the coil's code contains the variant.
    m_variant = m_variant + 1 < count ? static_cast<u16>(m_variant + 1) : 0;
    WriteElementToGrid();
}

// Looks first for the block with the same letter and the next number, then for the first block of
// the letters that follow in the grid's element records. The caller must make sure that m_element
// is set, because it is used without a test.
CFctBase* CGfxLdCellule::FindNextElement() const
{
    IGfxDocument* document = GfxGetActiveDocument();
    const CFctLdDispatcher* grid = GetGrid();
    CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    const SBlocLettres* letters = m_element->GetLadderLetters();
    if (graph == nullptr || grid == nullptr || letters == nullptr)
    {
        return nullptr;
    }
    auto usable = [&](CFctBase* element)
    { return element->CountBitOutputs() >= 1 && document->IsElementAllowed(*element); };
    auto find = [&](u32 letter, u16 number) -> CFctBase*
    {
        for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
        {
            // Entries of the graph that are not blocks, or have no ladder letters, are passed
            // over.
            auto* block = dynamic_cast<CFctBase*>(graph->GetNext(position));
            const SBlocLettres* its = block != nullptr ? block->GetLadderLetters() : nullptr;
            if (its != nullptr && its->upper == letter && block->GetNumber() == number)
            {
                return block;
            }
        }
        return nullptr;
    };
    const u16 number = m_element->GetNumber();
    CFctBase* next = find(letters->upper, FctMakeBlockNumber(static_cast<u8>(number >> 8),
                                                             static_cast<u8>((number & 0xFF) + 1)));
    // The high byte of the number is kept and the low byte goes up by one. At 0xFF the sum wraps
    // to 0 in the cast, and this test turns that result down.
    if ((number & 0xFF) < 0xFF && next != nullptr && usable(next))
    {
        return next;
    }
    int position = 0;
    SLdElementRecord record;
    if (grid->FindElementRecord(static_cast<s32>(letters->upper), static_cast<u8>(number & 0xFF),
                                position, record) == 0)
    {
        return nullptr;
    }
    // The search goes on from the record of the present letter, and a position of 0 means that no
    // record is left. A letter whose first block cannot serve as a contact is skipped, but a
    // letter without a block numbered 0 ends the search.
    while (position != 0 && grid->ReadNextElementRecord(position, record))
    {
        CFctBase* first = find(static_cast<u32>(record.symbol), 0);
        if (first == nullptr)
        {
            return nullptr;
        }
        if (usable(first))
        {
            return first;
        }
    }
    return nullptr;
}

void CGfxLdCellule::OnKey(u32 key)
{
    if (key == kKeySpace)
    {
        ToggleVariant();
        return;
    }
    if (key != kKeyEnter)
    {
        return;
    }
    // Enter on a coil does the same as Space. On a contact it replaces the element by the next
    // one.
    if (IsCoilCell())
    {
        ToggleVariant();
        return;
    }
    // FindNextElement relies on the element tested here.
    if (m_element == nullptr || GfxGetActiveDocument() == nullptr || GetGrid() == nullptr)
    {
        return;
    }
    CFctBase* next = FindNextElement();
    if (next == nullptr)
    {
        return;
    }
    m_variant = 0;
    // The cell leaves its element, so that only the new one counts it among its cells.
    BaseUnsubscribe(m_element, this);
    // Notify answers the subscription by setting m_element and writing the contact to the grid.
    // Were this done first, m_element would already be the new element and the line above would
    // release the wrong one.
    BaseSubscribe(next, this);
}

// Kinds 1 and 5 write the opposite of the present value, kind 2 asks the user for one, and another
// kind passes the present value on. Nothing happens in edition mode or without an element.
void CGfxLdCellule::Force(int kind, bool silent)
{
    IGfxDocument* document = GfxGetActiveDocument();
    if (m_element == nullptr || document == nullptr ||
        document->GetMode() == IGfxDocument::kModeEdition)
    {
        return;
    }
    const s32 value = GetValue();
    const s32 forced = GetForceState();
    // A value of 1 becomes 0, and whatever else it is becomes 1.
    const s32 toggled = value != 1 ? 1 : 0;
    s32 written = value;
    // A pin whose force state is already 1 or 2 is not toggled: the call goes on with the value it
    // has now.
    if ((kind == 1 || kind == 5) && forced != 1 && forced != 2)
    {
        written = toggled;
    }
    else if (kind == 2)
    {
        IGfxForcingDialogs* dialogs = GfxGetForcingDialogs();
        if (dialogs == nullptr)
        {
            return;
        }
        IGfxView* view = GetView();
        int chosen = 0;
        RECT area{};
        const bool confirmed =
            dialogs->AskPermanentForcing(view, silent ? value : toggled, chosen, area);
        if (view != nullptr)
        {
            // The area that the dialog covered is repainted even when the user cancels, so this
            // comes before the test of the answer.
            view->AddToUpdateRegion(view->ScreenToClient(area));
        }
        if (!confirmed)
        {
            return;
        }
        written = chosen;
    }
    const bool coil = IsCoilCell();
    const int pinKind = coil ? kPinInput : kPinOutput;
    const int pin = m_element->FindNthBitPin(pinKind, coil ? m_variant : 0);
    // The forcing flag must not stay on, so the early returns all lie above this line and nothing
    // leaves the method before the flag is taken back.
    document->SetForcing(true);
    document->RefreshLiveValues();
    m_element->ForcePinValue(pin, pinKind, kind, written, 0);
    m_element->Redraw(2, 0);
    document->SetForcing(false);
}

// ---- Object ----

int CGfxLdCellule::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    if (event == GfxNotify::kSubscribed || event == GfxNotify::kUnsubscribed ||
        event == kEventElementDisplay)
    {
        // An event that comes with a payload of an unexpected size is dropped before it can change
        // the cell.
        const u32 expected = event == kEventElementDisplay ? sizeof(u32) : sizeof(void*);
        if (size != expected)
        {
            return 0;
        }
    }
    if (event == GfxNotify::kSubscribed)
    {
        // The type test is what makes the static_cast below valid; other publishers are not taken
        // as the element.
        if (publisher != nullptr && publisher->GetType() == GfxClass::kBlock)
        {
            m_element = static_cast<CFctBase*>(publisher);
            WriteElementToGrid();
        }
    }
    else if (event == GfxNotify::kUnsubscribed)
    {
        // The pointer is cleared just for the bound element, so the end of another subscription
        // does not empty the cell.
        if (publisher == m_element)
        {
            m_element = nullptr;
        }
    }
    else if (event == kEventElementDisplay)
    {
        if (IGfxView* view = GetView())
        {
            // The element's display concerns the comment, so its icon and strip are repainted and
            // the event is not handed on to the base class.
            view->InvalidateArea(GetCommentIconBox(), true, true);
            view->InvalidateArea(GetCommentStrip(), true, true);
        }
        return 0;
    }
    return CGfxObjet::Notify(publisher, event, payload, size);
}

const std::string* CGfxLdCellule::GetTooltip()
{
    if (m_element == nullptr)
    {
        return nullptr;
    }
    if (IsCoilCell())
    {
        m_tooltipText.clear();
        m_element->GetInputLabel(m_element->FindNthBitPin(kPinInput, m_variant), m_tooltipText);
    }
    else
    {
        m_tooltipText = m_element->GetLabel(IsDirect());
    }
    // The text belongs to the cell and is overwritten by the next call.
    return &m_tooltipText;
}

u32 CGfxLdCellule::GetOccupancyKind()
{
    return IsCoilCell() ? kCoilKind : kContactKind;
}

void CGfxLdCellule::GetFrameStyle(SGfxFrameStyle& style)
{
    CGfxObjet::GetFrameStyle(style);
    style.kind = 4;
}

void CGfxLdCellule::UpdateState(int /*value*/, int kind)
{
    // Of the kinds that Force knows, 1 and 2 are let through here.
    if (m_element != nullptr && (kind == 1 || kind == 2))
    {
        Force(kind, false);
    }
}

void CGfxLdCellule::Clear()
{
    Clear(true);
}

void CGfxLdCellule::Clear(bool withNeighbours)
{
    // The links have to go first: ClearCellWord reads them from the word to find the neighbours'
    // halves, and ClearCell would have wiped them.
    ClearCellWord(withNeighbours);
    m_variant = 0;
    m_pendingBits = 0;
    if (CFctLdDispatcher* grid = GetGrid())
    {
        grid->ClearCell(GetRow(), GetColumn());
    }
    if (m_element != nullptr)
    {
        // Notify sets m_element to null in answer to this, so no assignment is needed here.
        BaseUnsubscribe(m_element, this);
    }
}

// The other cell has to be a different one, since this cell is emptied before anything is read
// from the other.
void CGfxLdCellule::CopyCell(CGfxLdCellule& other)
{
    Clear(true);
    // The variant is set before subscribing, because Notify then writes the coil code with it. On
    // a contact, WriteElementToGrid puts it back to 0.
    m_variant = other.m_variant;
    if (other.m_element != nullptr)
    {
        BaseSubscribe(other.m_element, this);
    }
    // A cell read from a stream keeps its links in the low eight pending bits. When these are
    // empty, the links are taken from the other cell's grid word.
    u32 bits = other.m_pendingBits & 0xFF;
    if (bits == 0)
    {
        other.GetLinkBits(&bits);
    }
    SetLinkBits(bits, true);
    // The negation comes last, as binding the element has rewritten the contact in the grid. A
    // recorded kind wins over the other cell's present one.
    if ((other.m_pendingBits & kRecordDirect) != 0)
    {
        SetDirect(true);
    }
    else if ((other.m_pendingBits & kRecordNegated) != 0)
    {
        SetDirect(false);
    }
    else if (m_element != nullptr)
    {
        SetDirect(other.IsDirect());
    }
}

void CGfxLdCellule::CopyFrom(const CBaseObjet& /*other*/) {}

void CGfxLdCellule::ResolveAfterLoad(CBaseBuffer& /*stream*/) {}

bool CGfxLdCellule::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        u32 word = 0;
        GetLinkBits(&word);
        if (m_element != nullptr)
        {
            // With an element, exactly one of the two flags is stored, so a record with neither
            // comes from a cell without one. CopyCell depends on that difference.
            word |= IsDirect() ? kRecordDirect : kRecordNegated;
        }
        stream.WriteU16(m_variant);
        stream.WriteU32(m_place);
        stream.WriteU32(word);
        if (m_element != nullptr && stream.GetPurpose() != CBaseBuffer::kPurposeFile)
        {
            m_element->Serialize(stream);
        }
        return true;
    }
    stream.ReadU16(m_variant);
    stream.ReadU32(m_place);
    // The fields are read in the order they were written. The links and the contact kind wait in
    // m_pendingBits and do not touch the grid here; CopyCell applies them to a cell on the sheet.
    stream.ReadU32(m_pendingBits);
    return true;
}

// ---- Repainting ----

void CGfxLdCellule::Refresh(u32 /*depth*/, u32 /*value*/)
{
    IGfxView* view = GetView();
    if (view == nullptr)
    {
        return;
    }
    const RECT& c = m_device;
    const s32 mid = GetLeftAnchor().y;
    // The border pixel is left out, so the links on the right edge and the wire ends at the sides
    // are added separately below, when the cell has them.
    view->InvalidateArea(GfxInflateRect(c, -1, -1), true, false);
    u32 bits = 0;
    GetLinkBits(&bits);
    if ((bits & (kLinkUp | kLinkDown)) != 0)
    {
        view->InvalidateArea(RECT{c.right - 1, c.top, c.right, c.bottom}, true, false);
    }
    if ((bits & kLinkWire) != 0 || m_element != nullptr)
    {
        // The band is five pixels high, from two above the middle line to two below it.
        view->InvalidateArea(RECT{c.left, mid - 2, c.right, mid + 3}, true, false);
    }
    const RECT symbol = GfxInflateRect(GetSymbolRect(), Z(5), Z(5));
    view->InvalidateArea(symbol, true, false);
    if (m_element == nullptr || GetColumn() > 4)
    {
        return;
    }
    const u32 forced = static_cast<u32>(GetForceState());
    // The symbol is repainted fully when its pin is in force state 1 or 3, or when the state
    // differs from the one kept by SnapshotState.
    if (forced == 1 || forced == 3 || forced != m_forceSnapshot)
    {
        view->InvalidateArea(symbol, true, true);
        view->AddToUpdateRegion(symbol);
    }
    // The label has a coloured background in force states 1 and 2, so its area is renewed when
    // that background may appear or vanish.
    if (m_forceSnapshot == 1 || m_forceSnapshot == 2 || forced == 2 ||
        (forced == 1 && forced != m_forceSnapshot))
    {
        SGfxFont font;
        RECT label{};
        if (CGfxGestVue* container = GetViewContainer(); container && container->GetViewFont(font))
        {
            // Four wide letters stand in for the label's size, so that the real text need not be
            // built here. Without a view font the area starts out empty and gets just the margin
            // added below.
            label = GfxMeasureText(GfxMakeFont(font), nullptr, "XXXX",
                                   GfxDT::kCalcRect | GfxDT::kSingleLine);
        }
        label = GfxOffsetRect(label, c.left + 1, c.top + 1);
        label.right += Z(5);
        label.bottom += Z(5);
        view->InvalidateArea(label, true, true);
        view->AddToUpdateRegion(label);
    }
}

// ---- Drawing ----

void CGfxLdCellule::Draw(CGfxDC& dc)
{
    if (GetGrid() == nullptr)
    {
        return;
    }
    QPainter& painter = dc.Painter();
    painter.save();
    const u32 background = GfxSystemColours().window;
    painter.setBackground(QBrush(GfxColour(background)));
    painter.setBrush(Qt::NoBrush);
    const RECT& c = m_device;
    const POINT left = GetLeftAnchor();
    const POINT right = GetRightAnchor();
    const int column = GetColumn();
    const u16 word = Word();
    if (m_element != nullptr)
    {
        DrawElement(dc);
    }
    else if (column <= 4)
    {
        // The dotted guides help in placing elements on the screen and are left out on paper.
        if (!dc.IsPrinting())
        {
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setPen(DottedPen());
            Line(painter, left.x, left.y, right.x, right.y);
        }
        if ((word & CFctLdDispatcher::kCodeMask) == CFctLdDispatcher::kCodeWire)
        {
            painter.setPen(SolidPen(GetWireColour(kPartLeftWire), 1));
            Line(painter, left.x, left.y, right.x, right.y);
        }
    }
    if (column <= 4)
    {
        const CFctLdDispatcher* grid = GetGrid();
        const int row = GetRow();
        const bool up = (word & IFctLadderGrid::kLinkUp) != 0;
        const bool down = (word & IFctLadderGrid::kLinkDown) != 0;
        const s32 x = c.right - 1;
        if (!dc.IsPrinting())
        {
            // The vertical guide covers the halves without a link. In the first row it starts at
            // the middle line, and in the last row it ends there, so it never points out of the
            // grid.
            const s32 top = !up && row > 0 ? c.top : left.y;
            const s32 bottom = !down && row + 1 < grid->GetRungCount() ? c.bottom : left.y;
            painter.setBackgroundMode(Qt::OpaqueMode);
            painter.setPen(DottedPen());
            Line(painter, x, top, x, bottom);
        }
        // Links run along the right edge of the cell, from the middle line to the border where the
        // neighbour's half continues them.
        painter.setPen(SolidPen(GetWireColour(kPartJoins), 1));
        if (down)
        {
            Line(painter, x, left.y, x, c.bottom);
        }
        if (up)
        {
            Line(painter, x, left.y, x, c.top);
        }
    }
    DrawComment(dc);
    painter.restore();
}

void CGfxLdCellule::DrawElement(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    const RECT& c = m_device;
    const s32 mid = GetLeftAnchor().y;
    s32 xs = 0;
    s32 xe = 0;
    GetSymbolSpan(xs, xe);
    painter.setPen(SolidPen(GetWireColour(kPartLeftWire), 1));
    // The two wires stop at the ends of the symbol span, so the gap between them is left to the
    // symbol.
    Line(painter, c.left, mid, xs, mid);
    painter.setPen(SolidPen(GetWireColour(kPartRightWire), 1));
    Line(painter, xe, mid, c.right, mid);
    painter.setPen(SolidPen(GetWireColour(kPartSymbol), 2));
    painter.setBrush(Qt::NoBrush);
    if (IsCoilCell())
    {
        const RECT s = GetSymbolRect();
        if (GfxGetLadderSymbolStyle() == GfxLdSymbol::kLadder)
        {
            // The two parentheses of a coil, as arcs of the symbol rectangle: the left one
            // between the radials through (left + 3, top) and (left + 3, bottom), the right one
            // between those through (right - 3, bottom) and (right - 3, top). Qt takes the
            // angle of a point of the ellipse in its own parameter: a radial through
            // (centre x - (a - 3), top) meets the ellipse at t0 = atan2(1, -(a - 3) / a).
            const QRectF box(s.left, s.top, GfxWidth(s), GfxHeight(s));
            // For a symbol 20 wide, a is 10, t0 is about 125 degrees and the arc spans about 110.
            // Qt counts in sixteenths of a degree, so the left arc starts at 2000 and the right
            // one at -880, both 1760 long. The minimum of 1 avoids a division by zero in a cell
            // without width.
            const double a = std::max(1.0, GfxWidth(s) / 2.0);
            const double t0 = std::atan2(1.0, -(a - 3.0) / a) * 180.0 / std::numbers::pi;
            const int span = static_cast<int>(std::lround((360.0 - 2.0 * t0) * 16));
            painter.drawArc(box, static_cast<int>(std::lround(t0 * 16)), span);
            painter.drawArc(box, static_cast<int>(std::lround((t0 - 180.0) * 16)), span);
        }
        else
        {
            // Qt draws an outline one pixel beyond the width and height given, hence the - 1.
            painter.drawRect(s.left, s.top, GfxWidth(s) - 1, GfxHeight(s) - 1);
        }
    }
    else
    {
        DrawContactSymbol(dc, xs, xe);
    }
    DrawLabel(dc);
}

void CGfxLdCellule::DrawContactSymbol(CGfxDC& dc, s32 xs, s32 xe)
{
    QPainter& painter = dc.Painter();
    const RECT& c = m_device;
    const s32 h = GfxHeight(c);
    const s32 mid = c.top + h / 2;
    const IGfxDocument* document = GfxGetActiveDocument();
    const bool live = document != nullptr && document->GetMode() != IGfxDocument::kModeEdition;
    // The symbol moves with the element's value alone, whether power reaches it or not. In edition
    // mode it is drawn at rest.
    const bool on = live && GetValue() == 1;
    switch (GfxGetLadderSymbolStyle())
    {
    case GfxLdSymbol::kBlock:
    {
        const s32 right = Clamp(xs + GetSymbolWidth(), c.left, c.right);
        const s32 top = Clamp(mid - h / 4, c.top, c.bottom);
        const s32 bottom = Clamp(mid + h / 4, c.top, c.bottom);
        painter.drawRect(xs, top, right - xs - 1, bottom - top - 1);
        break;
    }
    case GfxLdSymbol::kLadder:
    {
        const s32 half = Z(8);
        const s32 x2 = xs + Z(15);
        Line(painter, xs, mid - half, xs, mid + half);
        Line(painter, x2, mid - half, x2, mid + half);
        if (!IsDirect())
        {
            // A slash across the two bars marks the negated contact.
            Line(painter, xs, mid + half - Z(2), x2, mid - half + Z(2));
        }
        break;
    }
    default:
    {
        const s32 t9 = Z(9);
        if (IsDirect())
        {
            if (on)
            {
                // At zoom 1 with the middle at 30, the active blade lies flat at y = 32. At rest
                // it slopes from 30 on the right down to 39 on the left.
                Line(painter, xe, mid + Z(2), xs, mid + Z(2));
            }
            else
            {
                Line(painter, xe, mid, xs, mid + t9);
            }
            break;
        }
        const s32 stopLeft = Clamp(xs - 4, c.left, c.right);
        const s32 stopRight = Clamp(xs + 2, c.left, c.right);
        // For the negated contact with the middle at 30 and zoom 1, stop and blade both end at 21
        // at rest, so they meet. When the value is 1 the stop ends at 27 and the blade at 16,
        // which opens a gap between them.
        const s32 stopEnd = on ? mid - t9 + Z(6) : mid - t9;
        const s32 bladeEnd = on ? mid - t9 + Z(6) - Z(11) : mid - t9;
        Line(painter, stopLeft, mid, stopRight, mid);
        Line(painter, stopRight, mid, stopRight, stopEnd);
        Line(painter, xe, mid, xs, bladeEnd);
        break;
    }
    }
}

void CGfxLdCellule::DrawLabel(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    SGfxFont font;
    CGfxGestVue* container = GetViewContainer();
    if (container == nullptr || !container->GetViewFont(font))
    {
        return;
    }
    std::string label = GetElementText(true);
    std::string symbol;
    // An empty label gives 0, which is not in the list, so nothing is split off.
    const unsigned char first = label.empty() ? 0 : static_cast<unsigned char>(label[0]);
    if (std::find(std::begin(kLcdOnlyCharacters), std::end(kLcdOnlyCharacters), first) !=
        std::end(kLcdOnlyCharacters))
    {
        symbol = label.substr(0, 1);
        label.erase(0, 1);
    }
    const RECT& c = m_device;
    const bool style1 = GfxGetLadderSymbolStyle() == GfxLdSymbol::kBlock;
    const u32 single = GfxDT::kCalcRect | GfxDT::kSingleLine;
    RECT symbolRect{};
    if (!symbol.empty())
    {
        // The LCD fonts hold the coil-type character, in the font and under the code that
        // their character map gives.
        const CGfxNoteMultiPolices lcdMap(100);
        CGfxNoteMultiPolices::SGlyph glyph;
        IGfxView* view = GetView();
        // The second LCD font is the default. The character map can replace the code and, with
        // font number 0, choose the first LCD font instead.
        SGfxFont lcd = view != nullptr ? view->GetFontLcd2() : font;
        if (lcdMap.FindGlyph(first, glyph))
        {
            symbol.assign(1, static_cast<char>(glyph.glyph));
            if (glyph.font == 0 && view != nullptr)
            {
                lcd = view->GetFontLcd();
            }
        }
        const QFont lcdFont = GfxMakeFont(lcd);
        symbolRect = GfxMeasureText(lcdFont, nullptr, symbol, single);
        const s32 w = GfxWidth(symbolRect);
        const s32 h = GfxHeight(symbolRect);
        // The block style centres the text in the cell; the other styles put it near the upper
        // left corner. Width and height were saved beforehand because this assignment overwrites
        // the measured rectangle.
        symbolRect =
            style1 ? RECT{c.left + (GfxWidth(c) - w) / 2, c.top + (GfxHeight(c) - h) / 2, 0, 0}
                   : RECT{c.left + 2, c.top + 4, 0, 0};
        symbolRect.right = symbolRect.left + w;
        symbolRect.bottom = symbolRect.top + h;
        painter.setFont(lcdFont);
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setPen(GfxColour(GetWireColour(kPartSymbol)));
        GfxDrawText(painter, symbol, symbolRect, GfxDT::kSingleLine | GfxDT::kVCenter);
    }
    const QFont textFont = GfxMakeFont(font);
    RECT text = GfxMeasureText(textFont, nullptr, label, single);
    const s32 w = GfxWidth(text);
    const s32 h = GfxHeight(text);
    // The rest of the label moves right by the width of the split-off character and a gap of 3: a
    // character 8 wide gives 11.
    const s32 shift = symbol.empty() ? 0 : GfxWidth(symbolRect) + 3;
    text = style1
               ? RECT{c.left + (GfxWidth(c) - w) / 2 + shift, c.top + (GfxHeight(c) - h) / 2, 0, 0}
               : RECT{c.left + 2 + shift, c.top + 4, 0, 0};
    text.right = text.left + w;
    text.bottom = text.top + h;
    painter.save();
    painter.setFont(textFont);
    const s32 forced = GetForceState();
    const IGfxDocument* document = GfxGetActiveDocument();
    // Force states 1 and 2 show the text in black on the project's forcing colour. Otherwise it
    // takes the colour of the symbol.
    if ((forced == 1 || forced == 2) && document != nullptr)
    {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(GfxColour(document->GetColours().forced)));
        painter.setPen(GfxColour(0x000000));
    }
    else
    {
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setPen(GfxColour(GetWireColour(kPartSymbol)));
    }
    GfxDrawText(painter, label, text, GfxDT::kSingleLine);
    painter.restore();
}

void CGfxLdCellule::DrawComment(CGfxDC& dc)
{
    std::string comment;
    if (!GetElementComment(comment))
    {
        return;
    }
    QPainter& painter = dc.Painter();
    const RECT icon = GetCommentIconBox();
    RECT strip = GetCommentStrip();
    const bool visible = IsCommentVisible();
    if (visible && dc.IsPrinting())
    {
        // A printed comment has no icon, so its text starts where the icon would have been.
        strip.left = icon.left;
    }
    else
    {
        // On the screen the icon tells that a comment exists, whether its text is shown or hidden.
        // A hidden one ends after the icon.
        if (const QImage& image = dc.Image(visible ? kCommentShownImage : kCommentHiddenImage);
            !image.isNull())
        {
            const RECT box{icon.left, icon.top, icon.left + Z(image.width()),
                           icon.top + Z(image.height())};
            GfxDrawBitmap(painter, image, box, true, true, 0, 1, 1);
        }
        if (!visible)
        {
            return;
        }
    }
    SGfxFont font;
    CGfxGestVue* container = GetViewContainer();
    if (container == nullptr || !container->GetViewFont(font))
    {
        return;
    }
    painter.setFont(GfxMakeFont(font));
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(GfxColour(0x000000));
    GfxDrawText(painter, comment, strip,
                GfxDT::kBottom | GfxDT::kSingleLine | GfxDT::kNoPrefix | GfxDT::kEndEllipsis);
}

void GfxClearLdCells(const CBaseGestObjet& container)
{
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        // GetNext moves the position on, so the object is handled after the step. Cells and texts
        // are emptied but stay in the container, and the type is tested before each cast.
        CBaseObjet* object = container.GetNext(position);
        if (object->GetType() == GfxClass::kLdCellule)
        {
            static_cast<CGfxLdCellule*>(object)->Clear(true);
        }
        else if (object->GetType() == GfxClass::kLdTexte)
        {
            static_cast<CGfxObjet*>(object)->Clear();
        }
    }
}
