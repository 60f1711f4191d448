/*
 * Paints a progress bar inside a control frame from a position and a total. SetRange has to come
 * before SetPos, because a position is capped by the total in force, which is 0 until a range is
 * accepted; paintEvent then turns the two numbers into a bar and a text.
 */
#include "ihm/dialogs/CIhmCtrlProgress.h"

#include "gfx/GfxColours.h"
#include "ihm/dialogs/IhmControlFrame.h"
#include "ihm/dialogs/logic/IhmGaugeGeometry.h"

#include <QPainter>

#include <algorithm>

CIhmCtrlProgress::CIhmCtrlProgress(QWidget* parent) : QWidget(parent)
{
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(13);
    bold.setBold(true);
    setFont(bold);
}

bool CIhmCtrlProgress::SetRange(int total)
{
    if (!m_totalSet && total > 0) {
        m_total = total;
        m_totalSet = true;
    }
    return true;
}

void CIhmCtrlProgress::SetPos(int position)
{
    m_position = std::min(position, m_total);
    update();
}

void CIhmCtrlProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = IhmDrawControlFrame(painter, rect(), kBackgroundColour);
    SIhmProgressLayout layout;
    // Without a total or a layout, the empty frame is the whole picture.
    if (!m_totalSet || !IhmProgressLayout(inner.left(), inner.width(), m_position, m_total, layout))
        return;
    const QRect bar(layout.bar.left, inner.top(), layout.bar.right - layout.bar.left, inner.height());
    painter.fillRect(bar, GfxColour(kBarColour));
    const QString text = QString::fromStdString(layout.text);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    const QRect textRect(inner.left() + inner.width() / 2 - textWidth / 2, inner.top(), textWidth,
                         inner.height());
    // The part of the text beyond the bar in black on grey, over the bar in white on blue.
    painter.save();
    // QRect::right() is the last column inside the rectangle: a bar from 10 to 60 has right() 59,
    // so the black clip starts at 60 and the two clips meet without overlapping.
    painter.setClipRect(QRect(QPoint(bar.right() + 1, inner.top()), inner.bottomRight()));
    painter.setPen(Qt::black);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.setClipRect(bar);
    painter.setPen(Qt::white);
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}
