/*
 * Shows a view in a Qt scroll area and turns Qt's events into calls on it. Most handlers open a
 * CSheetScope, which makes this widget the window of the view's master for the length of one call,
 * so two panes can work on one sheet. In the other direction the view uses the widget for
 * scrolling, cursor, capture, timers, text editor, clipboard and drags. A drag asked for during a
 * left press is kept as a payload until the pointer has moved far enough, which ties the mouse
 * handlers to RunDrag.
 */
#include "ihm/views/CIhmCanvasWidget.h"

#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"
#include "gfx/IhmQtText.h"
#include "gfx/SGfxTextEditRequest.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmQtDragEngine.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmPayload.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

namespace
{

// The cast cuts the fraction off: 12.7 becomes 12.
POINT PointOf(const QPointF& position)
{
    return POINT{static_cast<s32>(position.x()), static_cast<s32>(position.y())};
}

// Data without our format gives an empty vector, the same as no data, so callers need only one
// test.
std::vector<u8> PayloadOf(const QMimeData* data)
{
    if (data == nullptr || !data->hasFormat(kIhmPayloadFormat))
    {
        return {};
    }
    const QByteArray bytes = data->data(kIhmPayloadFormat);
    return std::vector<u8>(bytes.begin(), bytes.end());
}

Qt::DropAction ActionOf(int effect)
{
    return effect == kIhmDropCopy   ? Qt::CopyAction
           : effect == kIhmDropMove ? Qt::MoveAction
                                    : Qt::IgnoreAction;
}

/// The master of the view a widget shows, working on that widget for the time of a call: the
/// events of a clone pane run the program view's handlers on the one sheet, with the pane's
/// scroll position, cursor, capture, tooltip, editor and drags. The window the master had comes
/// back after the call (none when that window went meanwhile).
class CSheetScope
{
public:
    // The members are set in the order they are declared: the old window is read from m_sheet
    // before the body replaces it. The cast to QObject gives null for a window that is not a
    // QObject, and such a window cannot be watched.
    CSheetScope(CIhmBaseView& view, IIhmViewWindow* window)
        : m_sheet(view.GetMaster()), m_saved(m_sheet.GetWindow()),
          m_savedObject(dynamic_cast<QObject*>(m_saved)), m_savedIsObject(m_savedObject != nullptr)
    {
        m_sheet.SetWindow(window);
    }
    ~CSheetScope()
    {
        // A watched window that was deleted during the call has turned the QPointer null, and its
        // stale address must not go back into the view. A window that could not be watched is put
        // back as it was.
        m_sheet.SetWindow(m_savedIsObject && m_savedObject.isNull() ? nullptr : m_saved);
    }
    // A copy would put the saved window back a second time.
    CSheetScope(const CSheetScope&) = delete;
    CSheetScope& operator=(const CSheetScope&) = delete;

    // In CSheetScope(m_view, this)->Call() the temporary lives to the end of the full expression,
    // so the window is switched for exactly that call, its arguments included.
    CIhmBaseView* operator->() const { return &m_sheet; }

private:
    CIhmBaseView& m_sheet;
    IIhmViewWindow* m_saved;
    QPointer<QObject> m_savedObject;
    bool m_savedIsObject;
};

} // namespace

// The widget refers to the view and does not own it here, so the view must outlive it. The widget
// registers with its own view, but takes the scroll size from the master.
CIhmCanvasWidget::CIhmCanvasWidget(CIhmBaseView& view, QWidget* parent)
    : QAbstractScrollArea(parent), m_view(view), m_token(IhmNewWindowToken())
{
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    // Paint fills the margins and the sheet itself, so a background from Qt would be painted
    // twice.
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    m_view.SetWindow(this);
    SetScrollSizes(m_view.GetMaster().GetScrollSize());
}

// The delegated constructor uses the view first and ownership is taken afterwards. Moving the
// unique_ptr leaves the object where it is, so m_view stays valid.
CIhmCanvasWidget::CIhmCanvasWidget(std::unique_ptr<CIhmBaseView> view, QWidget* parent)
    : CIhmCanvasWidget(*view, parent)
{
    m_ownedView = std::move(view);
}

CIhmCanvasWidget::~CIhmCanvasWidget()
{
    // An edit open as the window goes is kept, as when its editor loses the focus.
    if (m_editor != nullptr)
    {
        CSheetScope(m_view, this)->EndTextEdit();
    }
    // Tested again because ending the edit may already have gone through CloseEditor, which sets
    // m_editor to null.
    if (m_editor != nullptr)
    {
        m_editor->Detach();
    }
    // The destructor body runs before the members go, so an owned view is still alive here.
    m_view.SetWindow(nullptr);
}

// Converts a point through screen coordinates into the other pane, then adds that pane's scroll to
// reach the sheet. A result at 30 in a pane scrolled by 200 is 230. The output is written only on
// success.
bool CIhmCanvasWidget::MapToTwinPane(POINT client, POINT& sheet) const
{
    const auto* other = dynamic_cast<const CIhmCanvasWidget*>(m_twin);
    if (other == nullptr || !other->isVisible())
    {
        return false;
    }
    const QPoint global = viewport()->mapToGlobal(QPoint(client.x, client.y));
    const QPoint there = other->viewport()->mapFromGlobal(global);
    if (!other->viewport()->rect().contains(there))
    {
        return false;
    }
    const POINT scroll = other->GetScrollPosition();
    sheet = POINT{there.x() + scroll.x, there.y() + scroll.y};
    return true;
}

RECT CIhmCanvasWidget::GetClientRect() const
{
    return RECT{0, 0, viewport()->width(), viewport()->height()};
}

POINT CIhmCanvasWidget::GetScrollPosition() const
{
    return POINT{horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The scroll bars clamp the value to their range, so a new sheet size has to be set before a
// position that depends on it.
void CIhmCanvasWidget::SetScrollPosition(POINT position)
{
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setValue(position.y);
}

void CIhmCanvasWidget::SetScrollSizes(POINT total)
{
    m_total = total;
    UpdateScrollRanges();
}

// The range is what does not fit: a sheet 2000 wide in a viewport of 800 scrolls from 0 to 1200. A
// sheet smaller than the viewport gives 0 rather than a negative limit.
void CIhmCanvasWidget::UpdateScrollRanges()
{
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, m_total.x - client.width()));
    verticalScrollBar()->setRange(0, std::max(0, m_total.y - client.height()));
    horizontalScrollBar()->setPageStep(client.width());
    verticalScrollBar()->setPageStep(client.height());
}

// Only schedules the repaint; Qt merges such requests and calls paintEvent later.
void CIhmCanvasWidget::InvalidateClient(const RECT& client)
{
    viewport()->update(client.left, client.top, GfxWidth(client), GfxHeight(client));
}

namespace
{

/// The pin cursor: a ring around a cross, hot spot in the middle.
QCursor PinCursor()
{
    // An odd size has a true middle pixel, here 10, which is also the hot spot.
    QPixmap picture(21, 21);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide white pass comes first and the thin black one on top, leaving a light border that
    // keeps the cursor visible on dark ground.
    for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}})
    {
        painter.setPen(QPen(colour, width));
        painter.drawEllipse(QPointF(10, 10), 6, 6);
        painter.drawLine(10, 1, 10, 19);
        painter.drawLine(1, 10, 19, 10);
    }
    painter.end();
    return QCursor(picture, 10, 10);
}

} // namespace

void CIhmCanvasWidget::SetCursor(ECursor cursor)
{
    if (cursor == ECursor::kPin)
    {
        // Built on first use, because a QPixmap needs the Qt application object to exist.
        static const QCursor pin = PinCursor();
        viewport()->setCursor(pin);
        return;
    }
    static const std::map<ECursor, Qt::CursorShape> shapes{
        {ECursor::kArrow, Qt::ArrowCursor},       {ECursor::kSizeWE, Qt::SizeHorCursor},
        {ECursor::kSizeNS, Qt::SizeVerCursor},    {ECursor::kSizeNWSE, Qt::SizeFDiagCursor},
        {ECursor::kCross, Qt::CrossCursor},       {ECursor::kNo, Qt::ForbiddenCursor},
        {ECursor::kHand, Qt::PointingHandCursor}, {ECursor::kSizeNESW, Qt::SizeBDiagCursor},
        {ECursor::kSizeAll, Qt::SizeAllCursor}};
    // The at() call throws for a cursor that is not in the table, so a new ECursor value needs an
    // entry here or a branch like the one for kPin.
    viewport()->setCursor(shapes.at(cursor));
}

// The position is read back because the system may refuse the move or stop the pointer at a screen
// edge; the caller then gets false.
bool CIhmCanvasWidget::MovePointer(POINT client)
{
    const QPoint target = viewport()->mapToGlobal(QPoint(client.x, client.y));
    QCursor::setPos(target);
    return QCursor::pos() == target;
}

void CIhmCanvasWidget::SetCapture(bool captured)
{
    if (captured)
    {
        // The viewport takes the grab, not the scroll area, and HasCapture compares against the
        // same widget.
        viewport()->grabMouse();
    }
    else
    {
        viewport()->releaseMouse();
    }
}

bool CIhmCanvasWidget::HasCapture() const
{
    return QWidget::mouseGrabber() == viewport();
}

POINT CIhmCanvasWidget::ClientToScreen(POINT client) const
{
    const QPoint screen = viewport()->mapToGlobal(QPoint(client.x, client.y));
    return POINT{screen.x(), screen.y()};
}

void CIhmCanvasWidget::ShowTooltip(const std::string& text)
{
    QToolTip::showText(QCursor::pos(), IhmToQString(text), viewport());
}

// Keeps one timer for each id. Starting an id that is already running restarts it with the new
// interval, without a second connection.
void CIhmCanvasWidget::StartTimer(int id, int milliseconds)
{
    auto& timer = m_timers[id];
    if (!timer)
    {
        timer = std::make_unique<QTimer>();
        // The scope is opened at every tick, so the handler works on this pane even if another one
        // was active when the timer started.
        QObject::connect(timer.get(), &QTimer::timeout, viewport(),
                         [this, id] { CSheetScope(m_view, this)->OnTimer(id); });
    }
    timer->start(milliseconds);
}

void CIhmCanvasWidget::StopTimer(int id)
{
    // The timer stays in the map for the next start; an unknown id is ignored.
    if (auto found = m_timers.find(id); found != m_timers.end())
    {
        found->second->stop();
    }
}

// Places a line editor over the viewport and fills it from the request. CloseEditor later hands
// the text back if it was changed.
bool CIhmCanvasWidget::OpenEditor(const SGfxTextEditRequest& request)
{
    std::string ignored;
    // At most one editor is open: an earlier one is closed and its text is not passed on.
    CloseEditor(ignored);
    auto* editor = new CIhmCtrlColorEdit(*this, viewport());
    const RECT& client = request.rect;
    // A request with an empty rectangle still gets an editor of one pixel.
    editor->setGeometry(client.left, client.top, std::max(GfxWidth(client), 1),
                        std::max(GfxHeight(client), 1));
    editor->ApplyStyle(request.style);
    // A limit of 0 keeps the editor's default length. The cap also keeps the cast to int in range.
    if (request.limit != 0)
    {
        editor->setMaxLength(static_cast<int>(std::min<u32>(request.limit, 32767)));
    }
    if (!request.font.face.empty())
    {
        editor->setFont(GfxMakeFont(request.font));
    }
    editor->SetBackColor(request.backgroundColour);
    editor->SetTextColor(request.textColour);
    editor->setTextMargins(0, 0, 0, 0);
    editor->setFrame(false);
    // The text lives in a member because the editor is given its address and outlasts this call.
    m_editorText = request.text;
    editor->SetTarget(&m_editorText);
    editor->setText(IhmToQString(request.text));
    // The starting text is not a change: closing without typing must report nothing modified.
    editor->setModified(false);
    editor->selectAll();
    if (!request.initialText.empty())
    {
        // The key typed to start the edit replaces the text; the caret follows it.
        editor->setText(IhmToQString(request.initialText));
        // Setting the text clears the modified mark, so it is set by hand; otherwise an edit of
        // just this one key would be lost on closing.
        editor->setModified(true);
        editor->end(false);
    }
    m_editor = editor;
    editor->show();
    editor->setFocus();
    return true;
}

// Returns true only when the user changed the text. In the other cases the output string is left
// as the caller passed it.
bool CIhmCanvasWidget::CloseEditor(std::string& text)
{
    if (m_editor == nullptr)
    {
        return false;
    }
    CIhmCtrlColorEdit* editor = m_editor;
    // Cleared before anything else, so that a second call caused by the focus change below finds
    // no editor and returns at once.
    m_editor = nullptr;
    const bool modified = editor->isModified();
    if (modified)
    {
        // The commit has to come before the read, since the editor's target is m_editorText.
        editor->Commit();
        text = m_editorText;
    }
    // The editor may be the one asking (from its own key or focus handler): it goes once that
    // handler has returned. The focus comes back to the canvas.
    editor->Detach();
    // The focus is moved before the editor is hidden, or Qt would choose the next widget itself.
    if (editor->hasFocus())
    {
        setFocus();
    }
    editor->hide();
    // Without a parent the editor is no longer deleted along with the viewport; deleteLater alone
    // disposes of it, once control is back in the event loop.
    editor->setParent(nullptr);
    editor->deleteLater();
    return modified;
}

void CIhmCanvasWidget::EndTextEdit()
{
    CSheetScope(m_view, this)->EndTextEdit();
    viewport()->update();
}

// An empty payload leaves the clipboard as it was and returns false.
bool CIhmCanvasWidget::SetClipboardPayload(const std::vector<u8>& payload)
{
    if (payload.empty())
    {
        return false;
    }
    auto* data = new QMimeData;
    data->setData(kIhmPayloadFormat, QByteArray(reinterpret_cast<const char*>(payload.data()),
                                                static_cast<qsizetype>(payload.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
    return true;
}

std::vector<u8> CIhmCanvasWidget::GetClipboardPayload() const
{
    return PayloadOf(QApplication::clipboard()->mimeData());
}

int CIhmCanvasWidget::RunDrag(const std::vector<u8>& payload)
{
    // An engine that has been set runs at once, without waiting for the pointer to move.
    if (m_dragEngine != nullptr)
    {
        return m_dragEngine->Run(*this, payload);
    }
    // Qt's drag takes the pointer and its release from the start: it waits until the pointer,
    // the left button held, leaves the press by the start distance, so that a click or the
    // first press of a double click drags nothing.
    if (m_leftHeld && !LeftThePress())
    {
        // The caller gets kIhmDropNone although the drag may still follow: mouseMoveEvent starts
        // it from this stored payload.
        m_pendingDrag = payload;
        return kIhmDropNone;
    }
    CIhmQtDragEngine engine;
    return engine.Run(*this, payload);
}

bool CIhmCanvasWidget::LeftThePress() const
{
    // The distance is the sum of both directions: 6 across and 4 down make 10, which is enough for
    // a start distance of 10.
    return (m_pointerAt - m_pressAt).manhattanLength() >= QApplication::startDragDistance();
}

// Of the buttons only the left one has a flag; the right and middle ones are told apart by the
// handler that is called.
u32 CIhmCanvasWidget::InputFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    u32 flags = 0;
    if ((buttons & Qt::LeftButton) != 0)
    {
        flags |= IhmInput::kLeftButton;
    }
    if ((modifiers & Qt::ShiftModifier) != 0)
    {
        flags |= IhmInput::kShift;
    }
    if ((modifiers & Qt::ControlModifier) != 0)
    {
        flags |= IhmInput::kControl;
    }
    if ((modifiers & Qt::AltModifier) != 0)
    {
        flags |= IhmInput::kAlt;
    }
    return flags;
}

// Returns 0 for a key that is not listed, which sends keyPressEvent on to the typed character.
int CIhmCanvasWidget::KeyCode(int qtKey)
{
    switch (qtKey)
    {
    case Qt::Key_Backspace:
        return IhmInput::kKeyBack;
    case Qt::Key_Delete:
        return IhmInput::kKeyDelete;
    case Qt::Key_Left:
        return IhmInput::kKeyLeft;
    case Qt::Key_Up:
        return IhmInput::kKeyUp;
    case Qt::Key_Right:
        return IhmInput::kKeyRight;
    case Qt::Key_Down:
        return IhmInput::kKeyDown;
    case Qt::Key_Shift:
        return IhmInput::kKeyShift;
    case Qt::Key_Space:
        return IhmInput::kKeySpace;
    case Qt::Key_PageUp:
        return IhmInput::kKeyPageUp;
    case Qt::Key_PageDown:
        return IhmInput::kKeyPageDown;
    case Qt::Key_End:
        return IhmInput::kKeyEnd;
    case Qt::Key_Home:
        return IhmInput::kKeyHome;
    case Qt::Key_Insert:
        return IhmInput::kKeyInsert;
    default:
        return 0;
    }
}

bool CIhmCanvasWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = CSheetScope(m_view, this)->GetTooltipAt(PointOf(help->pos()));
        if (text.empty())
        {
            QToolTip::hideText();
            // Ignoring the event tells Qt that there is no tooltip at this place, while true still
            // keeps it from the base class.
            event->ignore();
        }
        else
        {
            QToolTip::showText(help->globalPos(), IhmToQString(text), viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CIhmCanvasWidget::paintEvent(QPaintEvent* event)
{
    // A scroll area is painted on its viewport; a painter on the widget itself would not reach the
    // visible surface.
    QPainter painter(viewport());
    CSheetScope(m_view, this)->Paint(painter, event->rect());
}

void CIhmCanvasWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    CSheetScope(m_view, this)->OnWindowResized();
    // The ranges depend on the viewport size as well, so they are worked out again even when the
    // sheet keeps its size.
    UpdateScrollRanges();
}

void CIhmCanvasWidget::scrollContentsBy(int, int)
{
    // The pending region is in client coordinates, which no longer match the sheet once the scroll
    // position has changed.
    CSheetScope(m_view, this)->DropUpdateRegion();
    viewport()->update();
}

void CIhmCanvasWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        // The press state is set before the view is called, because its handler may ask for a drag
        // and RunDrag then reads these fields. Both points start equal, so the distance begins at
        // 0.
        m_pendingDrag.clear();
        m_leftHeld = true;
        m_pressAt = event->position().toPoint();
        m_pointerAt = m_pressAt;
        CSheetScope(m_view, this)
            ->HandleLButtonDown(InputFlags(event->buttons(), event->modifiers()),
                                PointOf(event->position()));
    }
    else if (event->button() == Qt::RightButton)
    {
        CSheetScope(m_view, this)
            ->HandleRButtonDown(InputFlags(event->buttons(), event->modifiers()),
                                PointOf(event->position()));
    }
    else if (event->button() == Qt::MiddleButton)
    {
        CSheetScope(m_view, this)
            ->HandleMButtonDown(InputFlags(event->buttons(), event->modifiers()),
                                PointOf(event->position()));
    }
    viewport()->update();
}

void CIhmCanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so the press state is not touched here.
    if (event->button() == Qt::LeftButton)
    {
        CSheetScope(m_view, this)
            ->HandleLButtonDblClk(InputFlags(event->buttons(), event->modifiers()),
                                  PointOf(event->position()));
        viewport()->update();
    }
}

void CIhmCanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        // Released before the pointer left the press: no drag.
        m_pendingDrag.clear();
        // Cleared before the view's handler, so a drag asked for on release is not held back.
        m_leftHeld = false;
        CSheetScope(m_view, this)
            ->HandleLButtonUp(InputFlags(event->buttons(), event->modifiers()),
                              PointOf(event->position()));
    }
}

void CIhmCanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Updated first, since LeftThePress measures from this point.
    m_pointerAt = event->position().toPoint();
    if (!m_pendingDrag.empty())
    {
        // The press that asked for the drag holds the pointer: nothing for the view.
        if ((event->buttons() & Qt::LeftButton) == 0)
        {
            // The button is up but its release did not arrive here, so the waiting drag is
            // dropped.
            m_pendingDrag.clear();
        }
        else if (LeftThePress())
        {
            // The payload is moved to a local and the member emptied before the drag runs. Qt's
            // drag has its own event loop, and a move event arriving in it must not find a drag
            // still waiting.
            const std::vector<u8> payload = std::move(m_pendingDrag);
            m_pendingDrag.clear();
            CIhmQtDragEngine engine;
            engine.Run(*this, payload);
        }
        return;
    }
    CSheetScope(m_view, this)
        ->HandleMouseMove(InputFlags(event->buttons(), event->modifiers()),
                          PointOf(event->position()));
}

void CIhmCanvasWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = KeyCode(event->key());
    const u32 flags = InputFlags(Qt::NoButton, event->modifiers());
    // A key the view reads goes to HandleKeyDown; anything else is tried as a character. The
    // letter a has code 0 here and arrives as 97, and a space the view does not read as a key
    // arrives as 32.
    if (key == 0 || !CSheetScope(m_view, this)->ReadsKey(key))
    {
        const QByteArray typed = event->text().toLatin1();
        // The cast to unsigned matters where char is signed: there, a byte of 233 would be
        // negative. The bounds let through 32 to 127 only.
        if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) >= 32 &&
            static_cast<unsigned char>(typed[0]) <= 127 &&
            CSheetScope(m_view, this)->HandleChar(typed[0], flags))
        {
            viewport()->update();
            return;
        }
        // Keys that nobody took go to the base class, which scrolls with the arrow and page keys.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    CSheetScope(m_view, this)->HandleKeyDown(key, flags);
    viewport()->update();
}

void CIhmCanvasWidget::keyReleaseEvent(QKeyEvent* event)
{
    // A held key makes Qt send repeated releases; only the real one reaches the view.
    if (!event->isAutoRepeat())
    {
        CSheetScope(m_view, this)->HandleKeyUp(KeyCode(event->key()));
    }
}

void CIhmCanvasWidget::focusInEvent(QFocusEvent* event)
{
    CSheetScope(m_view, this)->DropUpdateRegion();
    QAbstractScrollArea::focusInEvent(event);
}

void CIhmCanvasWidget::focusOutEvent(QFocusEvent* event)
{
    CSheetScope(m_view, this)->DropUpdateRegion();
    QAbstractScrollArea::focusOutEvent(event);
}

void CIhmCanvasWidget::wheelEvent(QWheelEvent* event)
{
    CSheetScope(m_view, this)->DropUpdateRegion();
    // During a gesture the wheel is swallowed, because scrolling would move the sheet under
    // positions the gesture has already taken.
    if (CSheetScope(m_view, this)->GetMouseState() != CIhmBaseView::kIdle)
    {
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void CIhmCanvasWidget::dragEnterEvent(QDragEnterEvent* event)
{
    // The view is told of foreign data too, as an empty payload.
    const int effect = CSheetScope(m_view, this)
                           ->OnDragEnter(PayloadOf(event->mimeData()),
                                         InputFlags(event->buttons(), event->modifiers()),
                                         PointOf(event->position()));
    // The enter is accepted for a payload of ours so that moves keep coming.
    if (event->mimeData() != nullptr && event->mimeData()->hasFormat(kIhmPayloadFormat))
    {
        event->setDropAction(ActionOf(effect));
        event->accept();
    }
}

void CIhmCanvasWidget::dragMoveEvent(QDragMoveEvent* event)
{
    const int effect = CSheetScope(m_view, this)
                           ->OnDragOver(InputFlags(event->buttons(), event->modifiers()),
                                        PointOf(event->position()));
    // Refuses only the present position; further moves still arrive, so the drag can become valid
    // elsewhere.
    if (effect == kIhmDropNone)
    {
        event->ignore();
        return;
    }
    event->setDropAction(ActionOf(effect));
    event->accept();
}

void CIhmCanvasWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    CSheetScope(m_view, this)->OnDragLeave();
}

void CIhmCanvasWidget::dropEvent(QDropEvent* event)
{
    // The payload was handed over on entering, so the drop passes only keys and position. It is
    // accepted only when the view took it, so that the source does not see a refused drop as done.
    if (CSheetScope(m_view, this)
            ->OnDrop(InputFlags(event->buttons(), event->modifiers()), PointOf(event->position())))
    {
        event->acceptProposedAction();
    }
}
