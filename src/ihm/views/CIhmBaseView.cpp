/*
 * Holds what the views of a sheet share: the graphic objects, the selection, the groups, the sheet
 * background, the zoom and the scrolling. A zoom command runs through OnZoom and ZoomKeepingSight
 * to SetZoom, which rescales the contents before the new ratio is recorded; the panes are centred
 * afterwards from the new scroll size. On loading, Serialize reads the record, and
 * ResolveAfterLoad then moves the loaded objects into the view's own collections. The window and
 * the document may be absent, and the methods that use them test for that.
 */
#include "ihm/views/CIhmBaseView.h"

#include "base/BaseLoader.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseLoadException.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxFonts.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IhmViewTypes.h"
#include "ihm/views/IIhmMainFrameLink.h"

#include <algorithm>
#include <vector>

namespace
{

/// The face of the LCD characters built into the program folder.
constexpr const char kLcdFace[] = "J9normalFont";
/// What the selection's preview field is set to in a view.
constexpr u32 kSelectionPreview = 2;

} // namespace

CIhmBaseView::CIhmBaseView(TYPE_OBJET viewType) : CIhmPrintView(viewType)
{
    m_graphics.SetView(this);
    m_graphics.SetMaskZone(&m_maskZone);
    m_groups.SetKeepCopies(true);
    m_selection.SetPreview(kSelectionPreview);
    m_grille.AttachZone(&m_sheetZone);
    ResetEditState();
}

CIhmBaseView::~CIhmBaseView()
{
    // The selection and the groups are emptied before the graphics, in the same order as in
    // ResetContents.
    m_selection.DeleteAll();
    m_groups.DeleteAll();
    m_graphics.DeleteAll();
}

void CIhmBaseView::OnInitialUpdate()
{
    // A ratio with a zero in it is replaced by 1/1 because SetZoom and ZoomKeepingSight divide by
    // the current numerator.
    if (GetZoomNum() == 0 || GetZoomDen() == 0)
    {
        SetZoomBytes(1, 1);
    }
    m_dragRects.SetZoomBytes(GetZoomNum(), GetZoomDen());
    SetSheetSize(m_grille.GetRect());
    if (m_window != nullptr)
    {
        m_window->SetCursor(IIhmViewWindow::ECursor::kArrow);
    }
}

int CIhmBaseView::GetDocumentMode() const
{
    // Without a document the view counts as being in edition mode.
    return m_document != nullptr ? m_document->GetMode() : IGfxDocument::kModeEdition;
}

// ---- Zoom and sheet ----

void CIhmBaseView::SetZoom(u8 numerator, u8 denominator)
{
    // A zero is refused before anything changes, as the scaling below divides by the denominator
    // and the next zoom would divide by the numerator.
    if (numerator == 0 || denominator == 0)
    {
        return;
    }
    // The old ratio is needed for the fallback that scales the scroll size. A width of 1000 at 1/1
    // becomes 333 at 1/3 and comes back as 999, which is the rounding loss that starting from the
    // sheet avoids.
    const u8 oldNum = GetZoomNum();
    const u8 oldDen = GetZoomDen();
    m_drawEnabled = true;
    SetZoomFonts(numerator, denominator);
    m_graphics.RescaleAll(numerator, denominator);
    m_selection.RescaleAll(numerator, denominator);
    m_groups.RescaleAll(numerator, denominator);
    m_grille.SetZoom(numerator, denominator);
    // From the sheet when there is one, so that visiting ratios never shrinks the scroll range
    // by rounding; scaled otherwise.
    m_scrollSize = GfxIsRectEmpty(m_grille.GetRect())
                       ? POINT{m_scrollSize.x * oldDen / oldNum * numerator / denominator,
                               m_scrollSize.y * oldDen / oldNum * numerator / denominator}
                       : IhmSheetScrollSize(m_grille.GetRect(), numerator, denominator);
    SetScrollSize(m_scrollSize);
    m_dragRects.Rescale(numerator, denominator);
    // Until this call GetZoomNum and GetZoomDen still give the old ratio.
    SetZoomBytes(numerator, denominator);
    // The mask is rebuilt last, when the objects have been rescaled and the new ratio is in force.
    m_graphics.RebuildMask();
}

void CIhmBaseView::SetZoomFonts(u8 numerator, u8 denominator)
{
    m_fontSizes = IhmZoomFontSizes(numerator, denominator);
}

bool CIhmBaseView::SetSheetSize(const RECT& rect)
{
    const u8 num = GetZoomNum();
    const u8 den = GetZoomDen();
    // The limit depends on the current zoom as well as on the sheet. A refused size leaves the
    // sheet and the scroll range as they were.
    if (!IhmIsSheetSizeAllowed(GfxWidth(rect), GfxHeight(rect), num, den))
    {
        return false;
    }
    m_grille.SetPageRect(rect);
    SetScrollSize(IhmSheetScrollSize(rect, num, den));
    m_drawEnabled = true;
    return true;
}

void CIhmBaseView::SetScrollSize(POINT total)
{
    m_scrollSize = total;
    if (m_window != nullptr)
    {
        m_window->SetScrollSizes(m_scrollSize);
        // The other pane of a split frame shows the same sheet.
        if (IIhmViewWindow* other = m_window->GetTwinWindow())
        {
            other->SetScrollSizes(m_scrollSize);
        }
    }
}

RECT CIhmBaseView::GetVisibleRect() const
{
    if (m_window == nullptr)
    {
        return RECT{};
    }
    const POINT scroll = m_window->GetScrollPosition();
    // Shifts the client area by the scroll position: a client of 800 by 600 at the origin,
    // scrolled by (100, 50), gives left 100, top 50, right 900 and bottom 650. The result is in
    // pixels at the current zoom.
    return GfxOffsetRect(m_window->GetClientRect(), scroll.x, scroll.y);
}

void CIhmBaseView::BeginWaitCursor()
{
    if (m_document != nullptr)
    {
        m_document->Host().BeginWaitCursor();
    }
}

void CIhmBaseView::EndWaitCursor()
{
    if (m_document != nullptr)
    {
        m_document->Host().EndWaitCursor();
    }
}

CGfxObjet* CIhmBaseView::GetFoundObject()
{
    // The remembered pointer is looked up in the graphics each time and forgotten once it is no
    // longer there, so callers must be ready for null.
    if (m_foundObject != nullptr && m_graphics.Find(m_foundObject) == nullptr)
    {
        m_foundObject = nullptr;
    }
    return m_foundObject;
}

void CIhmBaseView::ScrollToSelection()
{
    if (m_window == nullptr)
    {
        return;
    }
    RECT target = SelectionRect();
    // With nothing selected, the whole sheet is centred instead.
    if (GfxIsRectEmpty(target))
    {
        target = m_grille.GetRect();
    }
    CentrePaneOn(*m_window, target);
    DropUpdateRegion();
}

void CIhmBaseView::CentrePaneOn(IIhmViewWindow& pane, const RECT& target)
{
    const RECT client = pane.GetClientRect();
    // Each axis is computed by itself from m_scrollSize, so a change of zoom or sheet must have
    // updated that size before this is called.
    pane.SetScrollPosition(
        POINT{IhmCentringScroll(target.left, target.right, GfxWidth(client), m_scrollSize.x),
              IhmCentringScroll(target.top, target.bottom, GfxHeight(client), m_scrollSize.y)});
}

bool CIhmBaseView::OnScrollBy(POINT delta, bool doScroll)
{
    if (m_window == nullptr)
    {
        return false;
    }
    const RECT client = m_window->GetClientRect();
    const POINT old = m_window->GetScrollPosition();
    // The furthest scroll position is the sheet's size less the client's: a sheet 2000 wide in a
    // client of 800 scrolls to 1200 at most.
    const POINT moved{IhmClampScroll(old.x, delta.x, m_scrollSize.x - GfxWidth(client)),
                      IhmClampScroll(old.y, delta.y, m_scrollSize.y - GfxHeight(client))};
    if (moved == old)
    {
        return false;
    }
    // With doScroll false the call only tells whether the view could move, and nothing is
    // scrolled.
    if (doScroll)
    {
        DropUpdateRegion();
        m_window->SetScrollPosition(moved);
    }
    return true;
}

bool CIhmBaseView::OffersZoom(u8 numerator, u8 denominator) const
{
    return IhmIsZoomOffered(GetType(), numerator, denominator);
}

bool CIhmBaseView::OnZoom(u32 commandId)
{
    if (m_mainFrame == nullptr)
    {
        return false;
    }
    bool changed = false;
    const int index = m_mainFrame->SelectZoomCommand(commandId, changed);
    const auto& table = IhmZoomTable(GetType());
    // Choosing the ratio already in force, or an index outside this view type's table, ends here
    // without a redraw.
    if (!changed || index < 0 || static_cast<std::size_t>(index) >= table.size())
    {
        return false;
    }
    // The key packs the numerator in its high byte and the denominator in its low byte, so 0x0302
    // means 3/2.
    const u32 key = table[index].ratioKey;
    ZoomKeepingSight(static_cast<u8>(key >> 8), static_cast<u8>(key & 0xFF));
    ShowFoundObject();
    Redraw(false);
    return true;
}

void CIhmBaseView::ZoomKeepingSight(u8 numerator, u8 denominator)
{
    // Each pane of the sheet, with the point in its middle at the ratio left.
    struct SPane
    {
        IIhmViewWindow* window;
        POINT middle;
    };
    std::vector<SPane> panes;
    IIhmViewWindow* twin = m_window != nullptr ? m_window->GetTwinWindow() : nullptr;
    for (IIhmViewWindow* pane : {m_window, twin})
    {
        // Skips an absent pane, and a twin that is the window itself, so that one pane is not
        // handled twice.
        if (pane == nullptr || (pane == twin && twin == m_window))
        {
            continue;
        }
        const RECT client = pane->GetClientRect();
        const POINT scroll = pane->GetScrollPosition();
        panes.push_back(
            {pane, POINT{scroll.x + GfxWidth(client) / 2, scroll.y + GfxHeight(client) / 2}});
    }
    const s32 oldNum = GetZoomNum();
    const s32 oldDen = GetZoomDen();
    // The middles above had to be taken at the old ratio, and the centring below needs the new
    // scroll size, so the zoom changes between the two.
    SetZoom(numerator, denominator);
    // The selection in the middle of each pane; without one, what was in the middle stays
    // there: the sheet's own middle may be far from the program.
    const RECT selected = SelectionRect();
    for (const SPane& pane : panes)
    {
        if (!GfxIsRectEmpty(selected))
        {
            CentrePaneOn(*pane.window, selected);
            continue;
        }
        // Divides out the old ratio and applies the new one in a single division, to round once
        // only: 600 at 1/1 becomes 600 * 1 * 3 / (1 * 2) = 900 at 3/2.
        const POINT middle{pane.middle.x * oldDen * numerator / (oldNum * denominator),
                           pane.middle.y * oldDen * numerator / (oldNum * denominator)};
        // A rectangle of no size stands for the point, so that the same centring serves for both
        // cases.
        CentrePaneOn(*pane.window, RECT{middle.x, middle.y, middle.x, middle.y});
    }
    DropUpdateRegion();
}

// ---- Record ----

bool CIhmBaseView::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        return CIhmPrintView::Serialize(stream);
    }
    // The loader has read the type code and the identifier.
    const u32 recordStart = stream.GetPosition() >= 8 ? stream.GetPosition() - 8 : 0;
    // Load errors pass through unchanged, while other base exceptions are turned into one that
    // carries this view's type and the start of its record. That start is 8 bytes back, or 0 when
    // the position is below 8.
    try
    {
        return CIhmPrintView::Serialize(stream);
    }
    catch (const CBaseLoadException&)
    {
        throw;
    }
    catch (const CBaseException&)
    {
        throw CBaseLoadException::UnreadableObject(GetType(), recordStart);
    }
}

void CIhmBaseView::SerializeSheetBackground(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        m_grille.Serialize(stream);
        return;
    }
    // The record's reader skips its object header itself.
    m_grille.Serialize(stream);
}

bool CIhmBaseView::SerializeObjects(CBaseBuffer& stream)
{
    if (!stream.IsStoring())
    {
        // Nothing is read here: the loaded collections are fetched by their identifiers in
        // ResolveAfterLoad.
        return true;
    }
    m_graphics.Serialize(stream);
    m_selection.Serialize(stream);
    m_groups.Serialize(stream);
    // The members follow only after all three collections are written, and in the same order. That
    // sequence is the layout of the record, so it must not be rearranged.
    m_graphics.SerializeMembers(stream, 0);
    m_selection.SerializeMembers(stream, 0);
    m_groups.SerializeMembers(stream, 0);
    return true;
}

void CIhmBaseView::ResolveAfterLoad(CBaseBuffer& stream)
{
    CIhmPrintView::ResolveAfterLoad(stream);
    auto* graphics = dynamic_cast<CBaseGestObjet*>(BaseTakeLoadedObject(GetLoadedGraphicsId()));
    // The cast alone would also accept a derived collection, so the type code is compared too.
    // Without the graphics, the selection and the groups are not taken either.
    if (graphics == nullptr || graphics->GetType() != GfxClass::kGestObjet)
    {
        return;
    }
    for (POSITION position = graphics->GetHeadPosition(); position != nullptr;)
    {
        m_graphics.Add(graphics->GetNext(position));
    }
    // The loaded list is emptied before it is deleted because its objects now belong in
    // m_graphics. The selection and the groups below are handed over in the same way.
    graphics->RemoveAll();
    delete graphics;
    auto* selection =
        dynamic_cast<CGfxGestSelection*>(BaseTakeLoadedObject(GetLoadedSelectionId()));
    if (selection == nullptr)
    {
        return;
    }
    m_selection.Append(*selection);
    // The point the last drag or copy took its objects from comes back with them, so that
    // the project saves again as it was read.
    m_selection.SetOrigin(selection->GetOrigin());
    m_selection.SetZoomBytes(GetZoomNum(), GetZoomDen());
    selection->RemoveAll();
    delete selection;
    if (auto* groups = dynamic_cast<CGfxGestSelection*>(BaseTakeLoadedObject(GetLoadedGroupsId())))
    {
        m_groups.Append(*groups);
        groups->RemoveAll();
        delete groups;
    }
}

void CIhmBaseView::ResetContents()
{
    m_selection.DeleteAll();
    m_groups.DeleteAll();
    m_graphics.DeleteAll();
    // What pointed into the graphics goes with them.
    m_foundObject = nullptr;
    m_contextObject = nullptr;
    m_highlight.reset();
    ResetEditState();
}

void CIhmBaseView::ResetEditState()
{
    m_downPoint = POINT{};
    m_trackRect = RECT{};
    m_lastPoint = POINT{};
    // Goes through the setter so that an attached document also learns that the mouse operation is
    // over.
    SetMouseState(kIdle);
    m_arrowHeld = false;
    m_heldArrows = 0;
    m_sheetResizeKind = 0;
    m_dropEffect = 0;
    m_dragKeys = 0;
    m_dragOver = false;
    m_outlines.clear();
}

void CIhmBaseView::SetMouseState(int state)
{
    m_mouseState = state;
    if (m_document != nullptr)
    {
        m_document->SetMouseOperation(state != kIdle);
    }
}

// ---- IGfxView ----

void CIhmBaseView::GetZoom(u8& numerator, u8& denominator) const
{
    numerator = GetZoomNum();
    denominator = GetZoomDen();
}

SGfxFont CIhmBaseView::GetFontNormal() const
{
    return SGfxFont{kGfxTextFace, m_fontSizes.normal, false};
}

SGfxFont CIhmBaseView::GetFontSmall() const
{
    return SGfxFont{kGfxTextFace, m_fontSizes.small, false};
}

SGfxFont CIhmBaseView::GetFontLcd() const
{
    return SGfxFont{kLcdFace, m_fontSizes.lcd, false};
}

POINT CIhmBaseView::GetScrollPosition() const
{
    return m_window != nullptr ? m_window->GetScrollPosition() : POINT{};
}

IGfxDocument* CIhmBaseView::GetDocument() const
{
    return m_document;
}

IGfxGrid* CIhmBaseView::GetGrid() const
{
    // The interface asks for a grid that can be changed from a const method, hence the cast. The
    // view keeps ownership of it.
    return const_cast<CIhmGrille*>(&m_grille);
}

void CIhmBaseView::SetContextObject(CGfxObjet* object, POINT point)
{
    // Only the pointer is kept, and ResetContents clears it along with the graphics.
    m_contextObject = object;
    m_contextPoint = point;
}
