/*
 * Paints the border in layers, white first; the black lines each stop one pixel short, leaving the
 * top right and bottom left corners white.
 */
#include "ihm/dialogs/IhmControlFrame.h"

#include "gfx/GfxColours.h"

#include <QPainter>

QRect IhmDrawControlFrame(QPainter& painter, const QRect& client, unsigned backgroundColour)
{
    painter.fillRect(client, Qt::white);
    painter.fillRect(QRect(client.topLeft(), QSize(client.width() - 1, 1)), Qt::black);
    painter.fillRect(QRect(client.topLeft(), QSize(1, client.height() - 1)), Qt::black);
    const QRect inner = client.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, GfxColour(backgroundColour));
    return inner;
}
