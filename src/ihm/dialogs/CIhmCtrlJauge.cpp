/*
 * Keeps a 0 or 1 for each line and a running count of the ones, and paints them from a layout
 * computed anew at every paint. Changing a line or m_cursorLine does not redraw by itself; the
 * caller makes its changes and then calls Refresh().
 */
#include "ihm/dialogs/CIhmCtrlJauge.h"

#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmControlFrame.h"
#include "ihm/dialogs/logic/IhmGaugeGeometry.h"

#include <QPainter>

CIhmCtrlJauge::CIhmCtrlJauge(QWidget* parent) : QWidget(parent)
{
}

bool CIhmCtrlJauge::Init(int lineCount)
{
    // Init(0) or a negative count makes no lines but still uses up the one call that takes effect.
    if (m_initialised)
        return false;
    m_lines.assign(static_cast<std::size_t>(std::max(lineCount, 0)), 0);
    m_initialised = true;
    return true;
}

void CIhmCtrlJauge::SetLineUsed(int line, bool used)
{
    if (line < 0 || line >= LineCount())
        return;
    int& entry = m_lines[static_cast<std::size_t>(line)];
    const int value = used ? 1 : 0;
    if (entry == value)
        return;
    entry = value;
    m_usedCount += used ? 1 : -1;
}

void CIhmCtrlJauge::Refresh()
{
    repaint();
}

void CIhmCtrlJauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = IhmDrawControlFrame(painter, rect(), kBackgroundColour);
    const SIhmGaugeLayout layout =
        IhmGaugeLayout(inner.left(), inner.width(), m_lines, m_cursorLine, m_usedCount);
    for (const SIhmSpan& span : layout.usedSpans)
        painter.fillRect(QRect(span.left, inner.top(), span.right - span.left, inner.height()),
                         GfxColour(kUsedColour));
    // Painted after the used spans, so the cursor stays visible on a used line.
    if (layout.hasCursor)
        painter.fillRect(QRect(layout.cursor.left, inner.top(), layout.cursor.right - layout.cursor.left,
                               inner.height()),
                         GfxColour(kCursorColour));
    painter.setPen(Qt::black);
    painter.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, IhmToQString(layout.text));
}
