/*
 * Translates Qt window events into calls on the palette view, which does the hit testing, dragging
 * and label editing, and repaints the viewport afterwards. The canvas itself keeps just the last
 * mouse position; the hovered object and the open label edit live in the view. Event positions are
 * passed on as client points, and the view adds the scroll offset.
 */
#include "ihm/frame/bars/CIhmN7FctCanvas.h"

#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmN7FctView.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace
{

POINT PointOf(const QPointF& position)
{
    return POINT{static_cast<s32>(position.x()), static_cast<s32>(position.y())};
}

} // namespace

CIhmN7FctCanvas::CIhmN7FctCanvas(CIhmN7FctView& view, QWidget* parent)
    : CIhmCanvasWidget(view, parent), m_palette(view)
{
    viewport()->setAcceptDrops(false);
}

void CIhmN7FctCanvas::Rearrange()
{
    // ArrangeIcons commits an open label edit and reads the client size, so this has to run again
    // after each resize or refill.
    SetScrollSizes(m_palette.ArrangeIcons());
    viewport()->update();
}

bool CIhmN7FctCanvas::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = m_palette.TooltipAt(PointOf(help->pos()));
        if (text.empty())
        {
            QToolTip::hideText();
        }
        else
        {
            QToolTip::showText(help->globalPos(), IhmToQString(text), viewport());
        }
        // The event counts as handled even without a text, so the base class shows no tooltip of
        // its own.
        return true;
    }
    return CIhmCanvasWidget::viewportEvent(event);
}

void CIhmN7FctCanvas::resizeEvent(QResizeEvent* event)
{
    CIhmCanvasWidget::resizeEvent(event);
    Rearrange();
}

void CIhmN7FctCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        m_palette.DragFrom(PointOf(event->position()));
        viewport()->update();
    }
}

void CIhmN7FctCanvas::mouseReleaseEvent(QMouseEvent*) {}

void CIhmN7FctCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move event can repeat the same pixel; hiding then would take away a tooltip that has just
    // appeared.
    if (event->position().toPoint() != m_lastMouse)
    {
        m_lastMouse = event->position().toPoint();
        QToolTip::hideText();
    }
    if (m_palette.GetMode() == CIhmN7FctView::kModeLadder)
    {
        CGfxObjet* hovered = m_palette.ObjectAt(PointOf(event->position()));
        // Taking the focus from the editor commits the edit. It comes before SetHovered, which
        // leaves the fill of a label alone while that label is being edited.
        if (hovered != m_palette.GetHovered() && m_palette.IsEditingLabel())
        {
            setFocus();
        }
        m_palette.SetHovered(hovered);
        viewport()->update();
    }
}

void CIhmN7FctCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_palette.OnDoubleClick(PointOf(event->position())))
    {
        viewport()->update();
    }
}

void CIhmN7FctCanvas::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys such as arrows and function keys carry no text and are left to the parent, as are
    // characters the view refuses.
    if (text.size() == 1 && m_palette.OnCharacter(IhmFromQString(text).front()))
    {
        viewport()->update();
        return;
    }
    event->ignore();
}

void CIhmN7FctCanvas::leaveEvent(QEvent* event)
{
    m_palette.SetHovered(nullptr);
    viewport()->update();
    CIhmCanvasWidget::leaveEvent(event);
}

void CIhmN7FctCanvas::showEvent(QShowEvent* event)
{
    // Drops a hover left from the previous display, so no label reappears highlighted without the
    // mouse on it.
    m_palette.SetHovered(nullptr);
    CIhmCanvasWidget::showEvent(event);
}

void CIhmN7FctCanvas::hideEvent(QHideEvent* event)
{
    m_palette.SetHovered(nullptr);
    CIhmCanvasWidget::hideEvent(event);
}

void CIhmN7FctCanvas::dragEnterEvent(QDragEnterEvent* event)
{
    event->ignore();
}

void CIhmN7FctCanvas::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}

void CIhmN7FctCanvas::dropEvent(QDropEvent* event)
{
    event->ignore();
}
