// CIhmFormeView: the drawing tools, the handles that resize the selected drawings, and the
// styles of new drawings and of the selection.
#include "ihm/views/CIhmFormeView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "gfx/CGfxBitmap.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxShapes.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/IhmInputFlags.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QPainter>

namespace
{

// Turns presses, moves and releases into new or resized drawings, and sends colours, widths and
// borders to the selection. The mouse state directs the work: a press sets drawing or resizing and
// stores the start, moves update rectangles kept in client coordinates, and the release returns to
// idle and commits them. A commit adds the scroll position to get back to the sheet, takes the
// zoom ratio off the sizes and runs between BeginAction and EndAction. Moves and releases rely on
// what the press stored, so they do nothing to a drawing without it.
constexpr u32 kTextPictureFiles = 36017;
constexpr u32 kTextPictureOutside = 37211;
constexpr u32 kTextDrawLabel = 39013;
constexpr u32 kTextLineColourLabel = 39014;
constexpr u32 kTextFillColourLabel = 39015;
constexpr u32 kTextLineWidthLabel = 39016;
constexpr u32 kTextResizeLabel = 39017;
constexpr u32 kTextBorderLabel = 39028;
/// Frame kind of a line: two handles on its diagonal.
constexpr u16 kLineFrameKind = 3;
/// Handle code that moves without resizing.
constexpr u32 kHandleMove = 9;

u32 StyleLabel(u32 notification)
{
    switch (notification)
    {
    case GfxNotify::kSetPenColour:
        return kTextLineColourLabel;
    case GfxNotify::kSetFillColour:
        return kTextFillColourLabel;
    case GfxNotify::kSetPenWidth:
        return kTextLineWidthLabel;
    default:
        return kTextBorderLabel;
    }
}

IIhmViewWindow::ECursor HandleCursor(u32 handle)
{
    switch (handle)
    {
    case GfxHandle::kLeft:
    case GfxHandle::kRight:
        return IIhmViewWindow::ECursor::kSizeWE;
    case GfxHandle::kTop:
    case GfxHandle::kBottom:
        return IIhmViewWindow::ECursor::kSizeNS;
    case GfxHandle::kTopLeft:
    case GfxHandle::kBottomRight:
        return IIhmViewWindow::ECursor::kSizeNWSE;
    case GfxHandle::kTopRight:
    case GfxHandle::kBottomLeft:
        return IIhmViewWindow::ECursor::kSizeNESW;
    case kHandleMove:
        return IIhmViewWindow::ECursor::kSizeAll;
    default:
        return IIhmViewWindow::ECursor::kArrow;
    }
}

/// The drawing a selection frame frames; null when none.
CGfxObjet* FramedDrawing(CGfxSelection& frame)
{
    CBaseGestObjet framed(false);
    // The drawing is found as a subscriber of its frame. Only the first one collected is looked
    // at, and one that is not a graphic object gives null.
    BaseCollectSubscribers(&frame, &framed, 1, 0);
    POSITION first = framed.GetHeadPosition();
    return first != nullptr ? dynamic_cast<CGfxObjet*>(framed.GetNext(first)) : nullptr;
}

/// The rectangle follows a displacement by the handle that moves its corners.
void MoveByHandle(RECT& r, u32 handle, s32 dx, s32 dy)
{
    switch (handle)
    {
    // Only the edges the handle names are moved. A drag past the opposite edge therefore leaves
    // left greater than right or top greater than bottom, and users of the rectangle normalise it
    // first.
    case GfxHandle::kLeft:
        r.left += dx;
        break;
    case GfxHandle::kRight:
        r.right += dx;
        break;
    case GfxHandle::kTop:
        r.top += dy;
        break;
    case GfxHandle::kTopLeft:
        r.left += dx;
        r.top += dy;
        break;
    case GfxHandle::kTopRight:
        r.top += dy;
        r.right += dx;
        break;
    case GfxHandle::kBottom:
        r.bottom += dy;
        break;
    case GfxHandle::kBottomLeft:
        r.bottom += dy;
        r.left += dx;
        break;
    case GfxHandle::kBottomRight:
        r.bottom += dy;
        r.right += dx;
        break;
    default:
        // Other codes, kHandleMove included, leave the rectangle as it is.
        break;
    }
}

} // namespace

void CIhmFormeView::ResetEditState()
{
    CIhmBaseView::ResetEditState();
    // The colours and the picture path are not touched, so they outlive a reset.
    m_lineWidth = 1;
    m_border = true;
    m_tool = 0;
    m_resizeArmed = false;
    m_shapeHandle = 0;
}

// ---- Tools and styles ----

void CIhmFormeView::SelectTool(u32 commandId)
{
    if (commandId == m_tool)
    {
        // The mouse state is not changed here, which is why TrackShapeMove checks m_tool as well
        // as kToolChosen.
        m_tool = 0;
        return;
    }
    m_tool = commandId;
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCursor(IIhmViewWindow::ECursor::kCross);
    }
    SetMouseState(kToolChosen);
}

bool CIhmFormeView::OnShapeCommand(u32 commandId)
{
    auto pickColour = [this](u32& colour)
    {
        // The call at the end belongs to the lambda alone, so the Qt dialog opens only when no
        // picker has been set.
        const std::optional<u32> chosen =
            m_pickColour ? m_pickColour(colour) : [colour]() -> std::optional<u32>
        {
            // Colours hold red in the low byte, then green, then blue: 0x0080FF opens the dialog
            // on red 255, green 128, blue 0.
            const QColor picked = QColorDialog::getColor(
                QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
            if (!picked.isValid())
            {
                return std::nullopt;
            }
            return static_cast<u32>(picked.red()) | static_cast<u32>(picked.green()) << 8 |
                   static_cast<u32>(picked.blue()) << 16;
        }();
        if (chosen)
        {
            // colour refers to the member itself, so it is written only after a real choice;
            // Cancel keeps the old colour and applies no style.
            colour = *chosen;
        }
        return chosen.has_value();
    };
    if (commandId >= kCmdWidth1 && commandId <= kCmdWidth3)
    {
        // The commands are consecutive, one for each width: 32787 - 32786 + 1 gives width 2.
        m_lineWidth = static_cast<u8>(commandId - kCmdWidth1 + 1);
        ApplyStyle(GfxNotify::kSetPenWidth);
        return true;
    }
    switch (commandId)
    {
    case kCmdApplyWidth:
        ApplyStyle(GfxNotify::kSetPenWidth);
        return true;
    case kCmdApplyLineColour:
        ApplyStyle(GfxNotify::kSetPenColour);
        return true;
    case kCmdApplyFillColour:
        ApplyStyle(GfxNotify::kSetFillColour);
        return true;
    case kCmdChooseLineColour:
        if (pickColour(m_lineColour))
        {
            ApplyStyle(GfxNotify::kSetPenColour);
        }
        return true;
    case kCmdChooseFillColour:
        if (pickColour(m_fillColour))
        {
            ApplyStyle(GfxNotify::kSetFillColour);
        }
        return true;
    case kCmdLine:
    case kCmdRectangle:
    case kCmdEllipse:
    case kCmdText:
        SelectTool(commandId);
        return true;
    case kCmdPicture:
    {
        const std::string path =
            m_pickPicture
                ? m_pickPicture(m_picturePath)
                : IhmFromQString(QFileDialog::getOpenFileName(
                      nullptr, QString(), IhmToQString(m_picturePath),
                      IhmToQString(IhmLoadString(kTextPictureFiles)) + " (*.bmp *.jpg *.gif)"));
        // Cancel keeps both the earlier path and the current tool.
        if (!path.empty())
        {
            m_picturePath = path;
            SelectTool(kCmdPicture);
        }
        return true;
    }
    case kCmdBorder:
        ToggleBorder();
        return true;
    default:
        return false;
    }
}

bool CIhmFormeView::IsShapeCommandChecked(u32 commandId) const
{
    if (commandId >= kCmdWidth1 && commandId <= kCmdWidth3)
    {
        // The reverse of the sum in OnShapeCommand: width 3 gives 3 + 32786 - 1 = 32788, which is
        // kCmdWidth3.
        return m_lineWidth + kCmdWidth1 - 1 == commandId;
    }
    switch (commandId)
    {
    case kCmdLine:
    case kCmdRectangle:
    case kCmdEllipse:
    case kCmdText:
    case kCmdPicture:
        return m_tool == commandId;
    case kCmdBorder:
        // The check mark follows the first selected drawing, not m_border, which applies to new
        // drawings.
        return FirstSelectedHasBorder();
    default:
        return false;
    }
}

void CIhmFormeView::ApplyStyle(u32 notification)
{
    const int action = BeginAction(StyleLabel(notification));
    // The payload carries all four styles each time; the notification code alone says which one is
    // being set.
    SGfxStylePayload style;
    style.penColour = m_lineColour;
    style.fillColour = m_fillColour;
    style.penWidth = m_lineWidth;
    style.border = m_border ? 1 : 0;
    for (POSITION at = GetSelection().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxObjet*>(GetSelection().GetNext(at));
        if (frame == nullptr)
        {
            continue;
        }
        RECT area{};
        // The area is collected before and after the change, because a line of another width may
        // cover a different rectangle.
        GfxCollectInvalidRect(frame, area, nullptr, 0xFFFF);
        // The selection holds frames, not drawings; the drawing receives the style as a subscriber
        // of its frame.
        BaseNotifySubscribers(frame, notification, &style, sizeof style, 1, 0);
        GfxCollectInvalidRect(frame, area, nullptr, 0xFFFF);
        InvalidateArea(area, true, true);
    }
    EndAction(action, false);
}

bool CIhmFormeView::FirstSelectedHasBorder() const
{
    CBaseObjet* first = const_cast<CIhmFormeView*>(this)->GetSelection().GetHead();
    if (first == nullptr)
    {
        return false;
    }
    // Starting from 0 makes a selected object that gets no answer count as having no border.
    u32 border = 0;
    BaseNotifySubscribers(first, GfxNotify::kGetBorder, &border, sizeof border, 1, 0);
    return border != 0;
}

void CIhmFormeView::ToggleBorder()
{
    m_border = false;
    if (GetSelection().GetCount() != 0)
    {
        // The first selected drawing decides for all of them, so a mixed selection ends up
        // uniform.
        m_border = !FirstSelectedHasBorder();
    }
    ApplyStyle(GfxNotify::kSetBorder);
}

// ---- Pointer ----

POINT CIhmFormeView::PictureSize() const
{
    const POINT size = GfxGetPictureFileSize(m_picturePath);
    // Multiplying before dividing keeps the precision of the integers: 201 at a zoom of 3/2 gives
    // 301, where dividing first would give 300.
    return POINT{size.x * GetZoomNum() / GetZoomDen(), size.y * GetZoomNum() / GetZoomDen()};
}

void CIhmFormeView::InvalidateTrack()
{
    if (GetWindow() == nullptr)
    {
        return;
    }
    // Callers run this before and after they change a rectangle, once to wipe the old outline and
    // once to show the new one. The corners may be crossed, so they are normalised, and the margin
    // of 2 covers the dotted pen.
    GetWindow()->InvalidateClient(GfxInflateRect(GfxNormalizeRect(m_track), 2, 2));
    for (const SResizeEntry& entry : m_resizes)
    {
        GetWindow()->InvalidateClient(GfxInflateRect(GfxNormalizeRect(entry.rect), 2, 2));
    }
}

bool CIhmFormeView::HandleShapePress(u32 flags, POINT sheet)
{
    // An open text edit ends first, even when the press then turns out to be for neither a tool
    // nor a handle.
    EndTextEdit();
    const POINT scroll = GetScrollPosition();
    if (m_tool != 0)
    {
        const POINT p = (flags & IhmInput::kAlt) != 0 ? sheet : GetGrille().SnapPoint(sheet);
        if (!GetGrille().ContainsPoint(p))
        {
            // The tool stays chosen, so the next press on the sheet can still use it.
            return false;
        }
        InvalidateArea(ClearSelection(), true, true);
        // The track is kept in client coordinates, ready for painting: sheet x 500 with a scroll
        // of 300 is stored as 200.
        m_shapeDown = POINT{p.x - scroll.x, p.y - scroll.y};
        m_shapeLast = m_shapeDown;
        SetMouseState(kDrawingShape);
        IIhmViewWindow* window = GetWindow();
        if (window != nullptr)
        {
            // With the capture, the moves and the release still arrive when the pointer leaves the
            // viewport.
            window->SetCapture(true);
        }
        m_track = RECT{m_shapeDown.x, m_shapeDown.y, m_shapeDown.x, m_shapeDown.y};
        bool outside = false;
        if (m_tool == kCmdPicture)
        {
            // A picture has its full size from the press on and is then only moved; the other
            // drawings start empty and grow.
            const POINT size = PictureSize();
            m_track.right += size.x;
            m_track.bottom += size.y;
            // Going over the page only changes the cursor here; CreateDrawing is what refuses the
            // picture.
            outside = GetGrille().ExceedsPage(GfxOffsetRect(m_track, scroll.x, scroll.y));
        }
        InvalidateTrack();
        if (window != nullptr)
        {
            window->SetCursor(outside ? IIhmViewWindow::ECursor::kNo
                                      : IIhmViewWindow::ECursor::kCross);
        }
        return true;
    }
    // TrackShapeMove arms this while the pointer is over a handle, so a resize needs a move there
    // before the press.
    if (!m_resizeArmed)
    {
        return false;
    }
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(true);
        GetWindow()->SetCursor(IIhmViewWindow::ECursor::kCross);
    }
    m_resizes.clear();
    for (POSITION at = GetSelection().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(GetSelection().GetNext(at));
        CGfxObjet* drawing = frame != nullptr ? FramedDrawing(*frame) : nullptr;
        if (drawing == nullptr)
        {
            continue;
        }
        SGfxFrameStyle style;
        drawing->GetFrameStyle(style);
        // Drawings without handles sit out the resize even when they are selected with others.
        if (style.handles == 0)
        {
            continue;
        }
        // The device rectangle itself: a line answers a rectangle one unit wider and taller.
        SResizeEntry entry{frame, GfxOffsetRect(drawing->GetDeviceRect(), -scroll.x, -scroll.y),
                           m_shapeHandle, style.kind == kLineFrameKind};
        if (entry.line && style.diagonal == 0)
        {
            // Drawn from bottom-left to top-right: its corners are the other diagonal's.
            std::swap(entry.rect.top, entry.rect.bottom);
            // With top and bottom swapped, the handle has to be mirrored too. For left 10, top 10,
            // right 50, bottom 40, the visible top-right corner (50, 10) is now right and bottom,
            // so kTopRight becomes kBottomRight and MoveByHandle moves the corner under the
            // pointer.
            entry.handle = entry.handle == GfxHandle::kTopRight     ? GfxHandle::kBottomRight
                           : entry.handle == GfxHandle::kBottomLeft ? GfxHandle::kTopLeft
                                                                    : entry.handle;
        }
        // The entry only points at the selection's frame, so the selection must not lose that
        // frame before the release.
        m_resizes.push_back(entry);
    }
    // The press point is stored unsnapped, so without Alt the first move also includes the
    // distance to the grid.
    m_shapeLast = POINT{sheet.x - scroll.x, sheet.y - scroll.y};
    SetMouseState(kResizingShapes);
    return true;
}

void CIhmFormeView::OnAutoScrolled(POINT change)
{
    CIhmBaseView::OnAutoScrolled(change);
    // Client points move against the scroll: when it grows by 40, y 200 becomes 160 and still
    // means the same sheet point. Without this the drawing would drift away from where it was
    // started.
    auto shift = [change](POINT& point) { point = POINT{point.x - change.x, point.y - change.y}; };
    shift(m_shapeDown);
    shift(m_shapeLast);
    m_track = GfxOffsetRect(m_track, -change.x, -change.y);
    for (SResizeEntry& entry : m_resizes)
    {
        entry.rect = GfxOffsetRect(entry.rect, -change.x, -change.y);
    }
}

bool CIhmFormeView::TrackShapeMove(u32 flags, POINT sheet)
{
    const int state = GetMouseState();
    const POINT scroll = GetScrollPosition();
    IIhmViewWindow* window = GetWindow();
    auto setCursor = [window](IIhmViewWindow::ECursor cursor)
    {
        if (window != nullptr)
        {
            window->SetCursor(cursor);
        }
    };
    if (state == kDrawingShape)
    {
        const POINT p = (flags & IhmInput::kAlt) != 0 ? sheet : GetGrille().SnapPoint(sheet);
        const POINT client{p.x - scroll.x, p.y - scroll.y};
        // While the pointer stays within one grid step the snapped point is the same, and nothing
        // is repainted.
        if (client == m_shapeLast)
        {
            return true;
        }
        if (!GetGrille().ContainsPoint(p))
        {
            // The track keeps its last position on the sheet, and that is what a release out here
            // commits.
            setCursor(IIhmViewWindow::ECursor::kNo);
            return true;
        }
        InvalidateTrack();
        if (m_tool == kCmdPicture)
        {
            m_track = GfxOffsetRect(m_track, client.x - m_track.left, client.y - m_track.top);
        }
        else
        {
            // The corners are left unsorted, because CreateDrawing reads a line's direction from
            // them.
            m_track = RECT{m_shapeDown.x, m_shapeDown.y, client.x, client.y};
        }
        InvalidateTrack();
        m_shapeLast = client;
        const bool outside = m_tool == kCmdPicture &&
                             GetGrille().ExceedsPage(GfxOffsetRect(m_track, scroll.x, scroll.y));
        setCursor(outside ? IIhmViewWindow::ECursor::kNo : IIhmViewWindow::ECursor::kCross);
        return true;
    }
    if (state == kResizingShapes)
    {
        POINT p = sheet;
        if ((flags & IhmInput::kAlt) == 0)
        {
            // Negative coordinates become 0 before snapping, which stops an edge dragged beyond
            // the left or top of the sheet. With Alt there is no such limit, and ApplyResize does
            // the refusing.
            p = GetGrille().SnapPoint(POINT{std::max<s32>(p.x, 0), std::max<s32>(p.y, 0)});
        }
        const POINT client{p.x - scroll.x, p.y - scroll.y};
        InvalidateTrack();
        for (SResizeEntry& entry : m_resizes)
        {
            // Every rectangle gets the step since the last move, each through its own handle: a
            // pointer going from 100 to 110 adds 10 to the edges concerned.
            MoveByHandle(entry.rect, entry.handle, client.x - m_shapeLast.x,
                         client.y - m_shapeLast.y);
        }
        m_shapeLast = client;
        InvalidateTrack();
        setCursor(GetGrille().ContainsPoint(p) ? IIhmViewWindow::ECursor::kCross
                                               : IIhmViewWindow::ECursor::kNo);
        return true;
    }
    if (state == kToolChosen && m_tool != 0)
    {
        // There is no return here: handles are tested with a tool chosen too, and a hit replaces
        // this cursor.
        setCursor(GetGrille().ContainsPoint(sheet) ? IIhmViewWindow::ECursor::kCross
                                                   : IIhmViewWindow::ECursor::kNo);
    }
    m_shapeHandle = 0;
    for (POSITION at = GetSelection().GetHeadPosition(); at != nullptr && m_shapeHandle == 0;)
    {
        if (auto* frame = dynamic_cast<CGfxSelection*>(GetSelection().GetNext(at)))
        {
            // The first frame that answers ends the search, and HandleShapePress then uses its
            // handle for the whole selection.
            m_shapeHandle = frame->HitHandle(sheet);
        }
    }
    m_resizeArmed = m_shapeHandle != 0;
    if (!m_resizeArmed)
    {
        return false;
    }
    setCursor(HandleCursor(m_shapeHandle));
    return true;
}

bool CIhmFormeView::HandleShapeRelease(u32 /*flags*/)
{
    const int state = GetMouseState();
    if (state == kDrawingShape)
    {
        // Going idle first stops PaintOverlays from drawing the track while CreateDrawing runs,
        // which may put up a message.
        SetMouseState(kIdle);
        CreateDrawing();
        // A tool serves for one drawing. It is cleared only now because CreateDrawing still reads
        // it.
        m_tool = 0;
        return true;
    }
    if (state == kResizingShapes)
    {
        SetMouseState(kIdle);
        m_resizeArmed = false;
        ApplyResize();
        if (GetWindow() != nullptr)
        {
            GetWindow()->SetCapture(false);
        }
        return true;
    }
    return false;
}

void CIhmFormeView::CreateDrawing()
{
    // This has to come before m_track is emptied below, or the dotted outline would not be wiped.
    InvalidateTrack();
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCapture(false);
        GetWindow()->SetCursor(IIhmViewWindow::ECursor::kArrow);
    }
    const POINT scroll = GetScrollPosition();
    // Two versions are needed: dragged keeps the direction of the drag for a line, r has sorted
    // corners for everything else.
    const RECT dragged = GfxOffsetRect(m_track, scroll.x, scroll.y);
    const RECT r = GfxNormalizeRect(dragged);
    m_track = RECT{};
    if (GetGrille().ExceedsPage(r))
    {
        if (m_tool == kCmdPicture)
        {
            IhmMessageBoxId(kTextPictureOutside, MB_OK);
        }
        return;
    }
    const s32 num = GetZoomNum();
    const s32 den = GetZoomDen();
    // Drawings are created without zoom and rescaled below: at 3/2, a left edge of 300 is passed
    // as 200. Integer division drops the remainder, so 100 becomes 66.
    const POINT at{r.left * den / num, r.top * den / num};
    const POINT size{GfxWidth(r) * den / num, GfxHeight(r) * den / num};
    const bool noFill = false;
    CGfxObjet* drawing = nullptr;
    switch (m_tool)
    {
    case kCmdLine:
        // The sign of width times height gives the diagonal. From (10, 40) to (50, 10) it is 40 *
        // -30 = -1200, so false: the line rises from bottom-left to top-right. A horizontal or
        // vertical line gives 0 and also false.
        drawing = GfxNewLine(at, size, m_lineWidth, m_lineColour,
                             GfxWidth(dragged) * GfxHeight(dragged) > 0);
        break;
    case kCmdRectangle:
        drawing =
            GfxNewRectangle(at, size, noFill, m_border, m_lineWidth, m_lineColour, m_fillColour);
        break;
    case kCmdEllipse:
        drawing =
            GfxNewEllipse(at, size, noFill, m_border, m_lineWidth, m_lineColour, m_fillColour);
        break;
    case kCmdText:
        drawing = GfxNewTexte(at, size, std::string(), noFill, m_border, m_lineWidth, m_lineColour,
                              m_fillColour);
        break;
    case kCmdPicture:
        if (CGfxBitmap* picture = GfxNewBitmapFromFile(at, size, m_picturePath))
        {
            picture->SetBorder(m_border);
            drawing = picture;
        }
        break;
    default:
        break;
    }
    if (drawing == nullptr)
    {
        // Leaving before BeginAction means that no action is left open when nothing was created,
        // for instance when no picture came back.
        return;
    }
    const int action = BeginAction(kTextDrawLabel);
    // The drawing takes the view's ratio before it is added, so that the rectangle invalidated
    // below is the one on screen.
    drawing->Rescale(GetZoomNum(), GetZoomDen());
    GetGraphics().Add(drawing);
    SelectObject(*drawing);
    GetGraphics().RebuildMask();
    InvalidateArea(GfxInflateRect(drawing->GetRect(), 7, 7), true, true);
    EndAction(action, false);
    if (auto* text = dynamic_cast<CGfxTexte*>(drawing))
    {
        const SGfxFont font = GetFontNormal();
        // Editing starts once the action is closed, so the text typed is not part of the creation.
        text->BeginInPlaceEdit(&font, this, std::string());
    }
}

void CIhmFormeView::ApplyResize()
{
    const POINT scroll = GetScrollPosition();
    const s32 num = GetZoomNum();
    const s32 den = GetZoomDen();
    // The outlines are wiped while m_resizes still holds them; the list is emptied last.
    InvalidateTrack();
    for (const SResizeEntry& entry : m_resizes)
    {
        CGfxObjet* drawing = FramedDrawing(*entry.frame);
        if (drawing == nullptr)
        {
            continue;
        }
        RECT area{};
        GfxCollectInvalidRect(drawing, area, nullptr, 0xFFFF);
        // Each drawing has its own action, so one that is refused does not hold back the others.
        const int action = BeginAction(kTextResizeLabel);
        const RECT r = GfxNormalizeRect(GfxOffsetRect(entry.rect, scroll.x, scroll.y));
        // Both corners have to lie on the sheet; one outside is enough to refuse.
        const bool applies = GetGrille().ContainsPoint(POINT{r.left, r.top}) &&
                             GetGrille().ContainsPoint(POINT{r.right, r.bottom});
        if (!applies)
        {
            // The drawing, a line's direction included, stays as it was.
            EndAction(action, true);
            continue;
        }
        if (entry.line)
        {
            SGfxFrameStyle style;
            drawing->GetFrameStyle(style);
            // A handle dragged across the opposite corner can flip the line, so its diagonal is
            // worked out again from the unsorted corners. The frame gets the same style, which
            // keeps its handles on the line's ends.
            style.diagonal = GfxWidth(entry.rect) * GfxHeight(entry.rect) > 0 ? 1 : 0;
            drawing->SetFrameStyle(style);
            entry.frame->SetFrameStyle(style);
        }
        drawing->MoveTo(POINT{r.left, r.top});
        // Unlike the position, the size is passed with the zoom taken off: a width of 300 at 3/2
        // goes in as 200, and Rescale then applies the ratio.
        drawing->SetSize(POINT{GfxWidth(r) * den / num, GfxHeight(r) * den / num});
        drawing->Rescale(GetZoomNum(), GetZoomDen());
        // The frame is attached again only now, when the drawing has its final rectangle.
        entry.frame->Attach(*drawing);
        EndAction(action, false);
        GfxCollectInvalidRect(drawing, area, nullptr, 0xFFFF);
        InvalidateArea(GfxInflateRect(area, 7, 7), true, true);
    }
    m_resizes.clear();
}

void CIhmFormeView::PaintOverlays(QPainter& painter)
{
    const int state = GetMouseState();
    if (state != kDrawingShape && state != kResizingShapes)
    {
        return;
    }
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    auto draw = [&](const RECT& r, bool line, bool ellipse)
    {
        if (line)
        {
            // A line is drawn from the raw corners, since sorting them would lose its direction.
            painter.drawLine(r.left, r.top, r.right, r.bottom);
            return;
        }
        const RECT n = GfxNormalizeRect(r);
        if (ellipse)
        {
            painter.drawEllipse(n.left, n.top, GfxWidth(n), GfxHeight(n));
        }
        else
        {
            painter.drawRect(n.left, n.top, GfxWidth(n), GfxHeight(n));
        }
    };
    if (state == kDrawingShape)
    {
        // Text zones and pictures show as a plain rectangle while they are being placed.
        draw(m_track, m_tool == kCmdLine, m_tool == kCmdEllipse);
    }
    for (const SResizeEntry& entry : m_resizes)
    {
        draw(entry.rect, entry.line, false);
    }
    painter.restore();
}
