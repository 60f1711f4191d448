/*
 * Presents a block or a wizard as an icon that can be drawn, pressed, dragged and asked for a
 * tooltip. A ladder element appears as a row of text items: its number, its contact and one item
 * per coil; anything else is drawn as a picture. SetBlock with a font has to run first for a
 * ladder element, since it builds the item list that drawing, hit tests, tooltips and dragging
 * share. Positions in that list carry meaning: 0 is the number, 1 the contact, and coils start at
 * 2. HitItem records the pressed position, which DrawItems then highlights.
 */
#include "gfx/CGfxIcone.h"

#include "base/BaseSubscriptions.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/SBlocLettres.h"
#include "fct/templates/FctLdChecks.h"
#include "fct/wizard/CFctBaseWizard.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CGfxWizard.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxView.h"
#include "shared/SBlocDiagramme.h"

#include <QPainter>

#include <algorithm>

namespace
{

/// The grey of disabled buttons.
constexpr u32 kGrayTextColour = 0x808080;
constexpr u32 kGreenFill = 0x99CC99;
constexpr u32 kWhiteFill = 0xFFFFFF;
/// Size of a dragged ladder cell before the view places it.
constexpr s32 kDragCellSize = 10;

// Any value other than green or white, kFace included, gets the system's button face colour.
u32 BackgroundColour(u32 background)
{
    switch (background)
    {
    case CGfxIcone::kGreen:
        return kGreenFill;
    case CGfxIcone::kWhite:
        return kWhiteFill;
    default:
        return GfxSystemColours().buttonFace;
    }
}

bool IsLcdCharacter(const std::string& text)
{
    // The cast matters where char is signed: the byte 250 would otherwise read as -6 and never
    // match. Empty text counts as 0 and so is not an LCD character.
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return first == 250 || first == 18;
}

} // namespace

CGfxIcone::CGfxIcone()
{
    SetType(GfxClass::kIcone);
}

bool CGfxIcone::IsLadderElement() const
{
    return m_block != nullptr && m_block->IsLadderElement();
}

bool CGfxIcone::HasBitOutputs() const
{
    return m_block != nullptr && m_block->CountBitOutputs() > 0;
}

// Sample strings stand in for real labels, so column widths depend on the font alone and not on
// the block's text. The height is the tallest of the three samples.
CGfxIcone::SMeasures CGfxIcone::Measure(const SGfxFont& font)
{
    const QFont qtFont = GfxMakeFont(font);
    const u32 format = GfxDT::kCalcRect | GfxDT::kSingleLine;
    SMeasures measures;
    for (auto [text, width] : {std::pair<const char*, s32*>{"XXX", &measures.number},
                               std::pair<const char*, s32*>{"X", &measures.one},
                               std::pair<const char*, s32*>{"XX", &measures.two}})
    {
        const RECT rect = GfxMeasureText(qtFont, nullptr, text, format);
        *width = GfxWidth(rect);
        measures.height = std::max(measures.height, GfxHeight(rect));
    }
    return measures;
}

void CGfxIcone::SetBlock(CFctBase* block, const SGfxFont* font)
{
    m_block = block;
    // Without a font only the block pointer changes; items, position and size stay as they were.
    if (font == nullptr)
    {
        return;
    }
    BuildItems(*font);
    RECT all{};
    for (const SItem& item : m_items)
    {
        all = GfxUnionRect(all, item.rect);
    }
    MoveTo(POINT{0, 0});
    SetSize(POINT{GfxWidth(all) - 2, GfxHeight(all)});
}

// Lays the items out from left to right, each starting one unit before the previous one ends so
// that they share a border. With widths of 24 for "XXX" and 8 for "X", a block with bit outputs
// gets its number at 0 to 24, its contact at 23 to 71 and coils at 70 to 94, 93 to 117 and so on.
void CGfxIcone::BuildItems(const SGfxFont& font)
{
    m_items.clear();
    m_font = font;
    const SBlocLettres* letters = m_block != nullptr ? m_block->GetLadderLetters() : nullptr;
    if (letters == nullptr)
    {
        return;
    }
    const SMeasures m = Measure(font);
    const bool contact = HasBitOutputs();
    const std::string label = m_block->GetLabel(true);
    SItem number;
    number.rect = RECT{0, 0, m.number, m.height};
    number.background = kFace;
    m_items.push_back(number);
    SItem contactItem;
    // Without bit outputs the contact keeps its place in the list with zero width, so coils start
    // at index 2 in both cases. Hit tests skip it explicitly.
    contactItem.rect = RECT{m.number - 1, 0, m.number - 1 + (contact ? 2 * m.number : 0), m.height};
    contactItem.text = label;
    m_items.push_back(contactItem);
    // Coils beside a contact show only their prefix character. Without a contact each coil also
    // carries the label and gets the wider column: with 16 for "XX", coils run from 23 to 71, then
    // 70 to 118.
    const s32 width = 3 * (contact ? m.one : m.two);
    s32 x = contact ? contactItem.rect.right - 1 : m.number - 1;
    const CFctLdDispatcher* grid = FctLdActiveGrid();
    const u8 index = static_cast<u8>(m_block->GetNumber() & 0xFF);
    const u32 coils = std::min<u32>(letters->variantCount, kLadderMaxVariants);
    for (u32 k = 0; k < coils; ++k)
    {
        SItem coil;
        coil.rect = RECT{x, 0, x + width, m.height};
        coil.text = std::string(1, static_cast<char>(letters->prefixes[k]));
        if (!contact)
        {
            coil.text += label;
        }
        coil.variant = static_cast<u8>(k);
        coil.coil = true;
        if (grid != nullptr)
        {
            const u16 code =
                grid->GetCoilCode(static_cast<s32>(letters->upper), index, static_cast<u8>(k));
            u8 row = 0;
            u8 column = 0;
            // A coil whose code already sits in a cell of the active grid is greyed and cannot be
            // dragged. This is worked out only when the items are built, so a later change in the
            // grid shows after the next SetBlock with a font.
            coil.disabled = code != 0 && grid->FindCellOfCode(code, row, column) != 0;
        }
        m_items.push_back(coil);
        x += width - 1;
    }
}

void CGfxIcone::SetNumberCaption(const std::string& caption)
{
    // Building the items again discards the caption, so it has to be set after SetBlock.
    if (!m_items.empty())
    {
        m_items.front().text = caption;
    }
}

RECT CGfxIcone::ItemRect(const SItem& item) const
{
    // Items are stored relative to the icon's top-left corner, so moving the icon needs no new
    // layout.
    return GfxOffsetRect(item.rect, m_device.left, m_device.top);
}

// Returns the index of the first match, so a point on the border shared by two items belongs to
// the left one. The number is never returned, as its background is not plain; -1 means no item.
int CGfxIcone::PlainItemAt(POINT point, bool enabledOnly) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const SItem& item = m_items[i];
        if (item.background != kPlain || (enabledOnly && item.disabled))
        {
            continue;
        }
        if (i == 1 && !HasBitOutputs())
        {
            continue;
        }
        if (GfxPtInRect(ItemRect(item), point))
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

u32 CGfxIcone::HitItem(CGfxDC* dc, POINT point)
{
    if (m_block == nullptr && m_wizard == nullptr)
    {
        return 0;
    }
    // 0 can mean "nothing pressed" because the number item at that index is not plain and so can
    // never be hit or highlighted.
    m_pressed = 0;
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const SItem& item = m_items[i];
        if (item.disabled || item.background != kPlain || (i == 1 && !HasBitOutputs()))
        {
            continue;
        }
        if (!GfxPtInRect(ItemRect(item), point))
        {
            continue;
        }
        m_pressed = static_cast<u32>(i);
        if (dc != nullptr)
        {
            const RECT clip = ItemRect(item);
            // The clip limits the redraw below to the pressed item. When nothing was hit no clip
            // is set, and the whole row is drawn without a highlight.
            dc->Painter().setClipRect(clip.left, clip.top, GfxWidth(clip), GfxHeight(clip));
            break;
        }
    }
    if (dc != nullptr)
    {
        DrawItems(*dc, true);
        dc->Painter().setClipping(false);
    }
    return m_pressed;
}

CGfxObjet* CGfxIcone::CreateDragObject(POINT point)
{
    if (IsLadderElement())
    {
        const int index = PlainItemAt(point, true);
        // Rejects both -1 (no item there) and 0 (the number). Disabled coils were already passed
        // over, so a drag started on one yields null.
        if (index < 1)
        {
            return nullptr;
        }
        const SItem& item = m_items[static_cast<std::size_t>(index)];
        // A contact becomes a cell for column 0, a coil one for the coil column. The new cell is
        // handed to the caller as a raw pointer.
        auto* cell = new CGfxLdCellule(item.coil ? CFctLdDispatcher::kCoilColumn : 0);
        cell->SetDragCell(true);
        cell->MoveTo(POINT{0, 0});
        cell->SetSize(POINT{kDragCellSize, kDragCellSize});
        cell->SetVariant(item.variant);
        // The subscription is what ties the cell to its block.
        BaseSubscribe(m_block, cell);
        return cell;
    }
    if (m_block != nullptr)
    {
        return m_block->CreateGraphics();
    }
    if (m_wizard != nullptr)
    {
        auto* wizard = new CGfxWizard;
        wizard->SetModelId(static_cast<u16>(m_wizard->GetId()));
        return wizard;
    }
    return nullptr;
}

// The returned pointer refers to a member string that the next tooltip call overwrites. A block
// takes precedence over a wizard.
const std::string* CGfxIcone::GetTooltip()
{
    if (m_block != nullptr)
    {
        m_tooltipText = m_block->GetName();
        return &m_tooltipText;
    }
    if (m_wizard != nullptr)
    {
        m_tooltipText = m_wizard->GetTooltip();
        return &m_tooltipText;
    }
    return nullptr;
}

const std::string* CGfxIcone::GetTooltipAt(POINT point)
{
    if (!IsLadderElement())
    {
        return GetTooltip();
    }
    m_tooltipText.clear();
    // Disabled items are included, so a coil that cannot be dragged still explains itself.
    const int index = PlainItemAt(point, false);
    if (index >= 0)
    {
        const SItem& item = m_items[static_cast<std::size_t>(index)];
        if (item.coil)
        {
            // A coil's variant doubles as the rank of its bit input: the item with variant 2 shows
            // the label of input rank 2, counted from 0.
            m_block->GetInputLabel(m_block->FindNthBitPin(kPinInput, item.variant), m_tooltipText);
        }
        else if (HasBitOutputs())
        {
            m_block->GetOutputLabel(m_block->FindNthBitPin(kPinOutput, 0), m_tooltipText);
        }
    }
    // A point outside the items, or a pin without a label, falls back to the block's name.
    if (m_tooltipText.empty())
    {
        return GetTooltip();
    }
    return &m_tooltipText;
}

void CGfxIcone::Draw(CGfxDC& dc)
{
    if (IsLadderElement())
    {
        DrawItems(dc, false);
    }
    else
    {
        DrawPicture(dc);
    }
}

void CGfxIcone::DrawItems(CGfxDC& dc, bool highlight)
{
    QPainter& painter = dc.Painter();
    painter.save();
    const QFont font = GfxMakeFont(m_font);
    // The icon's own font serves for LCD characters when there is no active document or it has no
    // ladder view.
    SGfxFont lcd = m_font;
    if (IGfxDocument* document = GfxGetActiveDocument())
    {
        if (IGfxView* view = document->FindView(GfxViewType::kLadder))
        {
            lcd = view->GetFontLcd();
        }
    }
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const SItem& item = m_items[i];
        const RECT rect = ItemRect(item);
        const QRect box(rect.left, rect.top, GfxWidth(rect), GfxHeight(rect));
        // The grey fill wins over the highlight, and the outline drawn later uses no brush so that
        // either fill stays visible.
        if (item.disabled)
        {
            painter.fillRect(box, GfxColour(kGrayTextColour));
        }
        else if (highlight && i == m_pressed && item.background == kPlain)
        {
            painter.fillRect(box, GfxBrush(EGfxBrush::Highlight));
        }
        painter.setPen(QPen(GfxColour(GfxSystemColours().buttonFace), 1));
        if (item.background != kPlain)
        {
            painter.fillRect(box.adjusted(1, 1, 0, 0),
                             GfxColour(BackgroundColour(item.background)));
            GfxDraw3dRect(painter, rect, 0xFFFFFF, 0x000000);
        }
        else
        {
            painter.setBrush(Qt::NoBrush);
            // Qt draws an outline one pixel wider and taller than the rectangle given, so the box
            // shrinks by one to stay inside the item.
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
        painter.setPen(GfxColour(GfxSystemColours().windowText));
        painter.setBackgroundMode(Qt::TransparentMode);
        if (!IsLcdCharacter(item.text))
        {
            painter.setFont(font);
            GfxDrawText(painter, item.text, rect,
                        GfxDT::kCenter | GfxDT::kVCenter | GfxDT::kSingleLine);
            continue;
        }
        // The coil-type character in the LCD font and the rest after it, centred as one line.
        const QFont lcdFont = GfxMakeFont(lcd);
        const std::string first = item.text.substr(0, 1);
        const std::string rest = item.text.substr(1);
        const u32 measure = GfxDT::kCalcRect | GfxDT::kSingleLine;
        const s32 w1 = GfxWidth(GfxMeasureText(lcdFont, nullptr, first, measure));
        const s32 w2 = GfxWidth(GfxMeasureText(font, nullptr, rest, measure));
        // Both parts are centred together: in an item 40 wide, a first character of 10 and a rest
        // of 16 leave 14, so the text starts 7 from the left and the rest follows at 17.
        const s32 x = rect.left + (GfxWidth(rect) - w1 - w2) / 2;
        painter.setFont(lcdFont);
        GfxDrawText(painter, first, RECT{x, rect.top, x + w1, rect.bottom},
                    GfxDT::kSingleLine | GfxDT::kVCenter);
        painter.setFont(font);
        GfxDrawText(painter, rest, RECT{x + w1, rect.top, x + w1 + w2, rect.bottom},
                    GfxDT::kSingleLine | GfxDT::kVCenter);
    }
    painter.restore();
}

void CGfxIcone::DrawPicture(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    // A type that reached its maximum under the operating mode is drawn the same: pictures are
    // true colour, so the palette copy changes nothing.
    if (const auto* pixmap = dynamic_cast<const CGfxPixmap*>(m_picture))
    {
        // Runs only when the picture is a CGfxPixmap; a null or different picture leaves just the
        // shape below, which is otherwise drawn over the bitmap.
        GfxDrawBitmap(painter, pixmap->GetPixmap().toImage(), m_device, false, true, 0, 1, 1);
    }
    // The zoom quotient is a whole number: 3/2 passes 1 and 1/2 passes 0.
    GfxDrawShape(painter, m_device, 1, static_cast<u8>(m_zoomNum / m_zoomDen), true, true, 0x000000,
                 0);
}
