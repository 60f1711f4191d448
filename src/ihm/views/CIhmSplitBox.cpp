/*
 * Turns a mouse drag on a small box into a height inside another widget. A left press creates the
 * line on first use and shows it, moves carry it along, and the release hides it and passes the
 * final height to the callback. The line's visibility is the record of a drag in progress, so a
 * move or release without a shown line does nothing.
 */
#include "ihm/views/CIhmSplitBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

CIhmSplitBox::CIhmSplitBox(QWidget& area, std::function<void(int y)> dropped)
    : m_area(area), m_dropped(std::move(dropped))
{
    setObjectName(QStringLiteral("SplitBox"));
    setCursor(Qt::SplitVCursor);
    setFixedHeight(kHeight);
}

QSize CIhmSplitBox::sizeHint() const
{
    return QSize(style()->pixelMetric(QStyle::PM_ScrollBarExtent), kHeight);
}

void CIhmSplitBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
}

int CIhmSplitBox::AreaHeightOf(QMouseEvent& event) const
{
    const QPoint inArea = m_area.mapFromGlobal(event.globalPosition().toPoint());
    // Held within the area: at a height of 300, a pointer at -15 gives 0 and one at 420 gives 300.
    return std::clamp(inArea.y(), 0, m_area.height());
}

void CIhmSplitBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QWidget::mousePressEvent(event);
        return;
    }
    if (m_line == nullptr)
    {
        // Over the area, not in it: a splitter takes each child widget for a pane.
        QWidget* over = m_area.parentWidget() != nullptr ? m_area.parentWidget() : &m_area;
        // Owned by that widget through Qt's parent link and reused by later drags.
        m_line = new QRubberBand(QRubberBand::Line, over);
    }
    ShowLineAt(AreaHeightOf(*event));
    m_line->show();
    event->accept();
}

void CIhmSplitBox::mouseMoveEvent(QMouseEvent* event)
{
    if (m_line == nullptr || !m_line->isVisible())
    {
        return;
    }
    ShowLineAt(AreaHeightOf(*event));
}

void CIhmSplitBox::ShowLineAt(int y)
{
    QWidget* over = m_line->parentWidget();
    // A child's geometry is in its parent's coordinates, so the point is mapped unless the area is
    // itself the parent.
    const QPoint left = over == &m_area ? QPoint(0, y) : m_area.mapTo(over, QPoint(0, y));
    m_line->setGeometry(left.x(), left.y(), m_area.width(), 2);
}

void CIhmSplitBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_line == nullptr || !m_line->isVisible())
    {
        return;
    }
    m_line->hide();
    const int y = AreaHeightOf(*event);
    if (m_dropped)
    {
        m_dropped(y);
    }
}
