/*
 * Builds the graphics of a palette from lists of blocks and wizards, places them for a client area
 * and turns a press on one of them into a drag payload. The first block decides the mode, and mode
 * and column count then steer layout, tooltips and label editing. The graphics container deletes
 * header, icons and labels; the member vectors merely index them, label i belonging to icon i in
 * ladder mode. An open label edit is held in two members from BeginLabelEdit to EndLabelEdit, and
 * rearranging, dragging or emptying the palette ends it first.
 */
#include "ihm/frame/bars/CIhmN7FctView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/wizard/CFctBaseWizard.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxIconeEnTete.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/SGfxTextEditRequest.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmPayload.h"

#include "gfx/IhmQtText.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

namespace
{

constexpr u32 kWhite = 0xFFFFFF;
/// The project document's edition mode.
constexpr int kEditionMode = 3;
/// The ladder program language.
constexpr int kLadderProgram = 1;
constexpr s32 kSheetSize = 12;
constexpr int kNameTileWidth = 52;
constexpr int kNameTileHeight = 36;

/// The size of a palette picture; 0 x 0 without one.
POINT PictureSize(const IFctBitmap* picture)
{
    // The cast yields null for a null picture as well as for another bitmap class, so both count
    // as 0 x 0.
    const auto* pixmap = dynamic_cast<const CGfxPixmap*>(picture);
    if (pixmap == nullptr)
    {
        return POINT{0, 0};
    }
    return POINT{pixmap->GetPixmap().width(), pixmap->GetPixmap().height()};
}

/// A picture icon, as large as its picture and a pixel on every side.
void SizeToPicture(CGfxIcone& icon, const IFctBitmap* picture)
{
    icon.SetPicture(picture);
    const POINT size = PictureSize(picture);
    icon.MoveTo(POINT{0, 0});
    // One pixel is added on each side: a 32 x 32 picture gives a 34 x 34 icon.
    icon.SetSize(POINT{size.x + 2, size.y + 2});
}

/// The tile of a block type that has no palette picture: its name on a white tile.
std::unique_ptr<CGfxPixmap> NameTile(const std::string& name)
{
    QPixmap tile(kNameTileWidth, kNameTileHeight);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    painter.setPen(QColor(96, 96, 96));
    painter.drawRect(0, 0, kNameTileWidth - 1, kNameTileHeight - 1);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect inside(2, 2, kNameTileWidth - 4, kNameTileHeight - 4);
    // The name may wrap, so it is shortened to twice the inner width, about two lines: 52 - 4 = 48
    // pixels inside, elided at 96.
    painter.drawText(
        inside, Qt::AlignCenter | Qt::TextWordWrap,
        QFontMetrics(font).elidedText(IhmToQString(name), Qt::ElideRight, 2 * inside.width()));
    // Painting has to end before the pixmap is copied into the returned object.
    painter.end();
    return std::make_unique<CGfxPixmap>(tile);
}

/// Deletes a graphic made for a drag and what hangs on it (pins, labels).
void DeleteDragGraphic(CGfxObjet* graphic)
{
    // The subscribers are reached through the graphic, so they are deleted while it still exists.
    BaseDeleteSubscribers(graphic, 1, 0);
    delete graphic;
}

} // namespace

CIhmN7FctView::CIhmN7FctView() : CIhmBaseView(GfxViewType::kPalette)
{
    SetMarginColour(GfxSystemColours().buttonFace);
}

CIhmN7FctView::~CIhmN7FctView()
{
    Clear();
}

void CIhmN7FctView::InitialUpdate()
{
    SetZoom(1, 1);
    SetSheetSize(RECT{0, 0, kSheetSize, kSheetSize});
    OnInitialUpdate();
}

SGfxFont CIhmN7FctView::PaletteFont() const
{
    SGfxFont font = GetFontNormal();
    font.pointTenths = kPaletteFontTenths;
    return font;
}

void CIhmN7FctView::Clear()
{
    // An open label edit ends first: its label and block are about to go.
    EndLabelEdit();
    // Hover and selection are dropped before the graphics they may point to are deleted.
    m_hovered = nullptr;
    ClearSelection();
    GetGraphics().DeleteAll();
    m_icons.clear();
    m_labels.clear();
    // The tiles are freed after the icons that were given pointers to them.
    m_nameTiles.clear();
    m_header = nullptr;
}

void CIhmN7FctView::LoadFunctions(const std::vector<CFctBase*>& blocks,
                                  const std::vector<CFctBaseWizard*>* wizards,
                                  CIhmProjetDoc* document)
{
    Clear();
    m_paletteDocument = document;
    SetProjectDocument(document);
    const SGfxFont font = PaletteFont();
    // An empty block list gives FBD mode, even when there are wizards to show.
    const bool ladder = !blocks.empty() && blocks.front()->IsLadderElement();
    m_mode = ladder ? kModeLadder : kModeFbd;
    // Sixteen ladder elements still fit one column, seventeen take two; in FBD mode 255 is a cap
    // on the icons per row, and the client width usually wraps earlier.
    m_columns = ladder ? (blocks.size() <= kOneColumnMost ? 1u : 2u) : 255u;
    if (ladder)
    {
        // The header is kept out of m_icons, so index 0 there is the first block, and the ladder
        // layout adds one for the header.
        m_header = new CGfxIconeEnTete;
        m_header->SetRepeatCount(m_columns);
        m_header->SetBlock(blocks.front(), &font);
        GetGraphics().Add(m_header);
    }
    if (!ladder && wizards != nullptr)
    {
        for (CFctBaseWizard* wizard : *wizards)
        {
            auto* icon = new CGfxIcone;
            icon->SetWizard(wizard);
            // A wizard whose picture cannot be loaded shows its tooltip on a tile, as a block
            // without a picture shows its name: the row is laid out on the first entry's size.
            const IFctBitmap* picture = wizard->GetIcon();
            if (dynamic_cast<const CGfxPixmap*>(picture) == nullptr)
            {
                // The icon gets a raw pointer, so the tile is kept here for as long as the icon.
                // Being held by unique_ptr, a tile stays at its address when the vector grows.
                m_nameTiles.push_back(NameTile(wizard->GetTooltip()));
                picture = m_nameTiles.back().get();
            }
            SizeToPicture(*icon, picture);
            GetGraphics().Add(icon);
            m_icons.push_back(icon);
        }
    }
    for (CFctBase* block : blocks)
    {
        auto* icon = new CGfxIcone;
        if (ladder)
        {
            icon->SetBlock(block, &font);
        }
        else
        {
            // FBD icons get no font here and take their size from a picture, while ladder entries
            // are given the palette font.
            icon->SetBlock(block, nullptr);
            const IFctBitmap* picture = block->GetBitmap();
            if (dynamic_cast<const CGfxPixmap*>(picture) == nullptr)
            {
                m_nameTiles.push_back(NameTile(block->GetName()));
                picture = m_nameTiles.back().get();
            }
            SizeToPicture(*icon, picture);
        }
        GetGraphics().Add(icon);
        m_icons.push_back(icon);
    }
    if (!ladder)
    {
        return;
    }
    const u32 face = GfxSystemColours().buttonFace;
    int number = 0;
    for (CGfxIcone* icon : m_icons)
    {
        char caption[16];
        // Entries are numbered from 01 in list order; the 16 characters hold the digits of any
        // int.
        std::snprintf(caption, sizeof caption, "%02d", ++number);
        icon->SetNumberCaption(caption);
        const RECT r = icon->GetRect();
        // The label starts just right of its icon and takes the icon's height. Labels are appended
        // in icon order, which is what lets BeginLabelEdit find the block by index.
        CGfxTexte* label = GfxNewTexte(POINT{r.right + 1, r.top}, POINT{kLabelWidth, GfxHeight(r)},
                                       icon->GetBlock()->GetComment(), false, true, 1, 0, face);
        label->SetEditStyle(CGfxTexte::kDefaultEditStyle, 0);
        BaseSubscribe(icon, label);
        GetGraphics().Add(label);
        m_labels.push_back(label);
    }
}

POINT CIhmN7FctView::ArrangeIcons()
{
    // Without a window the client area counts as 0 x 0.
    const RECT client = GetWindow() != nullptr ? GetWindow()->GetClientRect() : RECT{};
    return ArrangeIcons(GfxWidth(client), GfxHeight(client));
}

POINT CIhmN7FctView::ArrangeIcons(s32 clientWidth, s32 clientHeight)
{
    // The label edit ends before its label moves away from under the editor.
    EndLabelEdit();
    if (m_icons.empty())
    {
        return m_mode == kModeLadder ? POINT{clientWidth, clientHeight} : POINT{0, 0};
    }
    const RECT first = m_icons.front()->GetRect();
    // The first icon sets the cell size for all; in ladder mode a cell also includes the label and
    // the pixel between the two.
    const s32 w = GfxWidth(first) + (m_mode == kModeLadder ? kLabelWidth + 1 : 0);
    const s32 h = GfxHeight(first);
    if (m_mode == kModeFbd)
    {
        s32 x = 0;
        s32 y = 0;
        u32 inRow = 0;
        for (CGfxIcone* icon : m_icons)
        {
            // Neighbours share a border pixel, so the step is w - 1. With w = 34 and a client
            // width of 100, icons go to 0, 33 and 66 (66 + 33 = 99 fits), and the fourth at 99
            // wraps. The inRow test keeps one icon in a row however narrow the window is, so no
            // empty rows arise.
            if (inRow > 0 && (x + w - 1 > clientWidth || inRow == m_columns))
            {
                x = 0;
                y += h - 1;
                inRow = 0;
            }
            icon->MoveTo(POINT{x, y});
            x += w - 1;
            ++inRow;
        }
        // One icon's width is reported rather than the row's, since rows wrap to the client width;
        // the height reaches the bottom of the last row.
        return POINT{w, y + h};
    }
    // The header takes the first place, and the division rounds up: 18 elements in two columns
    // make 19 objects and 10 rows.
    const u32 objects = static_cast<u32>(m_icons.size()) + 1;
    const u32 rows = (objects + m_columns - 1) / m_columns;
    // Starting at -1 puts the leftmost pixel column of the entries outside the client area.
    s32 x = -1;
    s32 y = 0;
    for (u32 k = 0; k < objects; ++k)
    {
        if (k > 0 && k % rows == 0)
        {
            // A further column starts one row down, leaving its top row to the header, which is
            // repeated per column.
            x += w;
            y = h - 1;
        }
        if (k == 0)
        {
            m_header->MoveTo(POINT{x, y});
        }
        else
        {
            // Object k is icon k - 1 because object 0 is the header; the label moves along with
            // its icon.
            CGfxIcone* icon = m_icons[k - 1];
            icon->MoveTo(POINT{x, y});
            const RECT r = icon->GetRect();
            m_labels[k - 1]->MoveTo(POINT{r.right + 1, r.top});
        }
        y += h - 1;
    }
    return POINT{clientWidth, clientHeight};
}

// Takes the shared border pixels off the cell sizes. For 10 ladder elements in one column with 50
// x 30 icons, 11 rows give a width of 49 + 100 - 1 = 148 and a height of 29 * 11 - 1 = 318.
POINT CIhmN7FctView::CalcContentSize() const
{
    POINT size{0, 0};
    const u32 n = static_cast<u32>(m_icons.size());
    if (n > 0)
    {
        const RECT first = m_icons.front()->GetRect();
        const s32 w = GfxWidth(first);
        const s32 h = GfxHeight(first);
        const u32 rows = (n + 1 + m_columns - 1) / m_columns;
        if (n >= m_columns)
        {
            size = POINT{(w - 1) * static_cast<s32>(m_columns), (h - 1) * static_cast<s32>(rows)};
        }
        else
        {
            // Reached in FBD mode alone, for a single row: a ladder palette has two columns only
            // above 16 elements, so n is never below its column count.
            size = POINT{(w - 1) * static_cast<s32>(n), h - 1};
        }
    }
    size.x += m_mode == kModeLadder ? static_cast<s32>(m_columns) * kLabelWidth - 1 : -1;
    size.y -= 1;
    return size;
}

CGfxObjet* CIhmN7FctView::ObjectAt(POINT client)
{
    // The graphics lie in sheet coordinates; at the 1:1 zoom set by InitialUpdate, adding the
    // scroll offset is the whole conversion.
    const POINT scroll = GetScrollPosition();
    return GetGraphics().HitTest(POINT{client.x + scroll.x, client.y + scroll.y});
}

u32 CIhmN7FctView::GetPayloadMainWindow() const
{
    return IhmMainWindowToken();
}

bool CIhmN7FctView::DragFrom(POINT client)
{
    EndLabelEdit();
    ClearSelection();
    const POINT scroll = GetScrollPosition();
    const POINT point{client.x + scroll.x, client.y + scroll.y};
    auto* icon = dynamic_cast<CGfxIcone*>(GetGraphics().HitTest(point));
    // The header passes the cast to an icon, so it has to be excluded by address; it stands for no
    // element to drag.
    if (icon == nullptr || icon == m_header)
    {
        return false;
    }
    // The new graphic comes subscribed to the icon's block for the time of the drag.
    CGfxObjet* graphic = icon->CreateDragObject(point);
    if (graphic == nullptr)
    {
        return false;
    }
    if (m_paletteDocument != nullptr && m_paletteDocument->GetProgramLanguage() == kLadderProgram &&
        m_hideParent)
    {
        // The popup goes before the drag starts, so that it does not cover the program view that
        // should receive the block.
        m_hideParent();
    }
    SelectObject(*graphic);
    const RECT r = graphic->GetRect();
    const bool cell = dynamic_cast<CGfxLdCellule*>(graphic) != nullptr;
    // The origin tells where in the graphic the mouse holds it: the centre for a block, so a left
    // of 10 and a right of 50 give 30, and the corner for a ladder cell.
    GetSelection().SetOrigin(cell ? POINT{0, 0}
                                  : POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    const std::vector<u8> payload = MakePayload(SFctPayloadHeader::kFlagDrag);
    if (!payload.empty() && GetWindow() != nullptr)
    {
        GetWindow()->RunDrag(payload);
    }
    // The selection refers to the graphic and is emptied before the graphic is deleted. This point
    // is also reached when the payload is empty or there is no window.
    ClearSelection();
    DeleteDragGraphic(graphic);
    return true;
}

std::string CIhmN7FctView::TooltipAt(POINT client)
{
    const POINT scroll = GetScrollPosition();
    const POINT point{client.x + scroll.x, client.y + scroll.y};
    CGfxObjet* object = GetGraphics().HitTest(point);
    if (object == nullptr)
    {
        return {};
    }
    const std::string* text = nullptr;
    auto* icon = dynamic_cast<CGfxIcone*>(object);
    if (icon != nullptr && m_mode == kModeLadder && icon != m_header)
    {
        // A ladder entry may have a tooltip for the exact spot; when it returns null, the tooltip
        // of the whole object is used.
        text = icon->GetTooltipAt(point);
    }
    if (text == nullptr)
    {
        text = object->GetTooltip();
    }
    return text != nullptr ? *text : std::string();
}

void CIhmN7FctView::SetHovered(CGfxObjet* object)
{
    if (object == m_hovered)
    {
        return;
    }
    // Ignores null and objects that are not texts, so SetHovered can pass whatever is under the
    // mouse. The label being edited is skipped and keeps its white background.
    const auto paint = [this](CGfxObjet* label, u32 colour)
    {
        auto* text = dynamic_cast<CGfxTexte*>(label);
        if (text != nullptr && text != m_editedLabel)
        {
            text->SetFillColour(colour);
            InvalidateArea(text->GetRect(), true, true);
        }
    };
    paint(m_hovered, kWhite);
    m_hovered = object;
    paint(m_hovered, kHoverLabelColour);
}

bool CIhmN7FctView::MayEditLabels() const
{
    return m_mode == kModeLadder && GetDocumentMode() == kEditionMode;
}

CGfxTexte* CIhmN7FctView::LabelAt(POINT client)
{
    auto* label = dynamic_cast<CGfxTexte*>(ObjectAt(client));
    // A failed cast or a text outside m_labels both end as null.
    return std::find(m_labels.begin(), m_labels.end(), label) != m_labels.end() ? label : nullptr;
}

bool CIhmN7FctView::OnDoubleClick(POINT client)
{
    CGfxTexte* label = LabelAt(client);
    if (label == nullptr || !MayEditLabels())
    {
        return false;
    }
    return BeginLabelEdit(*label, std::string());
}

bool CIhmN7FctView::OnCharacter(char character)
{
    const auto code = static_cast<unsigned char>(character);
    auto* label = dynamic_cast<CGfxTexte*>(m_hovered);
    // Works on the hovered object, not on a position. Codes 32 to 127 pass; Enter (13), Escape
    // (27) and codes above 127 are left to the caller.
    if (code < 32 || code > 127 || label == nullptr || !MayEditLabels())
    {
        return false;
    }
    return BeginLabelEdit(*label, std::string(1, character));
}

// The label must be an element of m_labels, because its index there selects the icon and so the
// block. An edit already open is committed first.
bool CIhmN7FctView::BeginLabelEdit(CGfxTexte& label, const std::string& initial)
{
    EndLabelEdit();
    const auto found = std::find(m_labels.begin(), m_labels.end(), &label);
    CFctBase* block = m_icons[static_cast<std::size_t>(found - m_labels.begin())]->GetBlock();
    label.SetFillColour(kWhite);
    // The members are set before the editor opens and taken back when it does not, so
    // IsEditingLabel stays false after a failure.
    m_editedBlock = block;
    m_editedLabel = &label;
    const SGfxFont font = PaletteFont();
    if (!label.BeginInPlaceEdit(&font, this, initial))
    {
        m_editedBlock = nullptr;
        m_editedLabel = nullptr;
        return false;
    }
    return true;
}

bool CIhmN7FctView::BeginTextEdit(const SGfxTextEditRequest& request)
{
    // Without a window no editor can open; the false makes the edit fail.
    if (GetWindow() == nullptr)
    {
        return false;
    }
    return GetWindow()->OpenEditor(request);
}

bool CIhmN7FctView::EndTextEdit()
{
    // Text edits other than a label's follow the base view's ending.
    if (!IsEditingLabel())
    {
        return CIhmBaseView::EndTextEdit();
    }
    EndLabelEdit();
    return true;
}

void CIhmN7FctView::EndLabelEdit()
{
    if (m_editedBlock == nullptr)
    {
        return;
    }
    CFctBase* block = m_editedBlock;
    CGfxTexte* label = m_editedLabel;
    // The members are cleared before the editor closes: a call that comes back here from the
    // closing, for instance through the loss of focus, finds no edit and cannot commit twice.
    m_editedBlock = nullptr;
    m_editedLabel = nullptr;
    std::string text;
    const bool modified = GetWindow() != nullptr && GetWindow()->CloseEditor(text);
    if (modified)
    {
        // The same text records no undo step.
        const bool undoable = text != block->GetComment() && m_paletteDocument != nullptr;
        // The comparison with the old comment and the start of the undo step both precede
        // SetComment. Without an undo step the 0 is a placeholder that is never passed on.
        const int action =
            undoable ? m_paletteDocument->BeginUndoableAction(IhmLoadString(kTextChangeLabel)) : 0;
        // Block and label are both written, since the label shows its own copy of the comment
        // given at loading.
        block->SetComment(text);
        label->SetTextFrom(text);
        if (undoable)
        {
            m_paletteDocument->EndUndoableAction(action, false);
        }
    }
    // The repaint is needed after an unchanged edit too, because the editor covered the label.
    InvalidateArea(label->GetRect(), true, true);
}
