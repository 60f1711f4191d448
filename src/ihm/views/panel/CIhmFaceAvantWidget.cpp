/*
 * Translates Qt events into calls on the panel view and carries out the view's requests for size,
 * pointer and repaint. The constructor registers the widget with the view and the destructor
 * withdraws it, so the view must outlive the widget. Positions travel as whole client pixels,
 * buttons and modifiers as flag bits, and keys as virtual-key codes.
 */
#include "ihm/views/panel/CIhmFaceAvantWidget.h"

#include "gfx/GfxDrawing.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"

#include <QBitmap>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolTip>

namespace
{

POINT PointOf(const QPointF& position)
{
    // The casts drop the fraction: (12.7, 3.2) becomes (12, 3).
    return POINT{static_cast<s32>(position.x()), static_cast<s32>(position.y())};
}

/// The pointer of a cursor picture, white transparent, its hot spot in the middle; the
/// pointing hand when the program folder has no such picture.
QCursor PanelCursor(u32 cursorId)
{
    QImage picture;
    if (!GfxLoadImage(cursorId, picture))
    {
        return QCursor(Qt::PointingHandCursor);
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setMask(QBitmap::fromImage(picture.createMaskFromColor(qRgb(255, 255, 255))));
    return QCursor(pixmap, picture.width() / 2, picture.height() / 2);
}

} // namespace

CIhmFaceAvantWidget::CIhmFaceAvantWidget(CIhmFaceAvantView& view, QWidget* parent)
    : CIhmCanvasWidget(view, parent), m_panel(view)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAcceptDrops(false);
    m_panel.SetPanelWindow(this);
}

CIhmFaceAvantWidget::~CIhmFaceAvantWidget()
{
    // The view tests this pointer before each use, so it can go on without a window.
    m_panel.SetPanelWindow(nullptr);
}

int CIhmFaceAvantWidget::VirtualKey(int qtKey)
{
    // The results are Windows virtual-key codes, in which letters equal their capital's character
    // code, as 65 for A. Both Enter keys give 13.
    switch (qtKey)
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_A:
        return 65;
    case Qt::Key_B:
        return 66;
    default:
        return 0;
    }
}

void CIhmFaceAvantWidget::FitToPicture(POINT size)
{
    // Widget and scroll range get the same size, which leaves nothing to scroll; the parent then
    // adjusts itself around the result.
    setFixedSize(size.x, size.y);
    SetScrollSizes(size);
    if (parentWidget() != nullptr)
    {
        parentWidget()->adjustSize();
    }
}

void CIhmFaceAvantWidget::SetPanelCursor(u32 cursorId)
{
    if (cursorId == 0)
    {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    viewport()->setCursor(PanelCursor(cursorId));
}

void CIhmFaceAvantWidget::RepaintNow()
{
    // repaint() draws before it returns, where update() would wait for the event loop.
    viewport()->repaint();
}

bool CIhmFaceAvantWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = m_panel.TooltipAt(POINT{help->pos().x(), help->pos().y()});
        if (text.empty())
        {
            // Removes the text of a graphic the pointer has since left.
            QToolTip::hideText();
        }
        else
        {
            QToolTip::showText(help->globalPos(), IhmToQString(text), viewport());
        }
        // Handled with or without a text, so the base class does not see the request.
        return true;
    }
    return CIhmCanvasWidget::viewportEvent(event);
}

u32 CIhmFaceAvantWidget::ButtonFlags(Qt::MouseButtons buttons,
                                     Qt::KeyboardModifiers modifiers) const
{
    u32 flags = InputFlags(buttons, modifiers);
    // The panel needs this bit to keep the pressing pointer while ESC and OK are held with the
    // right button.
    if ((buttons & Qt::RightButton) != 0)
    {
        flags |= CIhmFaceAvantView::kRightButton;
    }
    return flags;
}

void CIhmFaceAvantWidget::mousePressEvent(QMouseEvent* event)
{
    // Key events reach only the widget with the focus, so a click on the panel also takes the
    // keyboard.
    setFocus();
    const POINT point = PointOf(event->position());
    if (event->button() == Qt::LeftButton)
    {
        m_panel.OnPanelLButtonDown(point);
    }
    else if (event->button() == Qt::RightButton)
    {
        m_panel.OnPanelRButtonDown(point);
    }
}

void CIhmFaceAvantWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const POINT point = PointOf(event->position());
    // On a release, buttons() no longer includes the button let go, so the view sees only what is
    // still pressed.
    const u32 flags = ButtonFlags(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
    {
        m_panel.OnPanelLButtonUp(flags, point);
    }
    else if (event->button() == Qt::RightButton)
    {
        m_panel.OnPanelRButtonUp(flags, point);
    }
}

void CIhmFaceAvantWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_panel.OnPanelMouseMove(ButtonFlags(event->buttons(), event->modifiers()),
                             PointOf(event->position()));
}

void CIhmFaceAvantWidget::keyPressEvent(QKeyEvent* event)
{
    m_panel.OnPanelKeyDown(VirtualKey(event->key()), event->isAutoRepeat());
}

void CIhmFaceAvantWidget::keyReleaseEvent(QKeyEvent* event)
{
    // An auto-repeat sends releases between its presses; the key is still held.
    if (!event->isAutoRepeat())
    {
        m_panel.OnPanelKeyUp(VirtualKey(event->key()));
    }
}

void CIhmFaceAvantWidget::focusOutEvent(QFocusEvent* event)
{
    // The held keys are released here because their key-up events will go to another widget.
    m_panel.OnKillFocus();
    CIhmCanvasWidget::focusOutEvent(event);
}

void CIhmFaceAvantWidget::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent and does not scroll the picture.
    event->ignore();
}
