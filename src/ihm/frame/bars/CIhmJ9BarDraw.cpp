/*
 * Fills the drawing toolbar from one picture strip and paints colour swatches over its fill and
 * line buttons through an event filter. Colours are asked for at each paint, so a new colour shows
 * only when the button is next repainted.
 */
#include "ihm/frame/bars/CIhmJ9BarDraw.h"

#include "app/IhmMessages.h"
#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

CIhmJ9BarDraw::CIhmJ9BarDraw(QWidget* parent)
    : CIhmJ9ToolBar(IhmToQString(IhmLoadString(kTitleText)), kBarId, parent)
{
    std::vector<SIhmToolItem> items = {
        {32793, 0}, {32794, 1},          {32795, 2},          {32902, 3},          {32912, 4},
        {0},        {32796, 5, 0, true}, {32797, 6, 0, true}, {32798, 7, 0, true}, {0}};
    // Pictures follow the order of the commands: 32799 to 32806 take 8 to 15, and the next four
    // take 16 to 19.
    int image = 8;
    for (u32 command = 32799; command <= 32806; ++command)
    {
        items.push_back({command, image++});
    }
    items.push_back({0});
    for (u32 command : {32807u, 32808u, 32809u, 32810u})
    {
        items.push_back({command, image++});
    }
    AddItems(MakeItems(items, kStrip, {}));
    // The swatches are drawn over the two buttons once they have painted themselves.
    for (u32 command : {kFillColour, kLineColour})
    {
        if (QWidget* button = widgetForAction(FindItem(command)))
        {
            button->installEventFilter(this);
        }
    }
}

// A button of 40 x 24 at the origin gives x 3, y 19, width 20, height 3.
QRect CIhmJ9BarDraw::SwatchRect(const QRect& button)
{
    // Clear of the drop-down arrow on the right, 3 pixels high, 2 above the bottom.
    return QRect(button.x() + 3, button.y() + button.height() - 2 - 3, button.width() - 3 - 17, 3);
}

bool CIhmJ9BarDraw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !m_swatches)
    {
        return CIhmJ9ToolBar::eventFilter(watched, event);
    }
    auto* button = static_cast<QWidget*>(watched);
    // The button paints first, then its swatch goes over it.
    button->removeEventFilter(this);
    // The filter is off during this call, or the event would come back here without end. Returning
    // its true result stops Qt from delivering the paint again, which would cover the swatch.
    const bool handled = QCoreApplication::sendEvent(button, event);
    button->installEventFilter(this);
    u32 fill = 0;
    u32 line = 0;
    if (!m_colours || !m_colours(fill, line))
    {
        fill = line = GfxColourRef(palette().color(QPalette::Dark));
    }
    QPainter painter(button);
    const bool isFill = button == widgetForAction(FindItem(kFillColour));
    painter.fillRect(SwatchRect(button->rect()), GfxColour(isFill ? fill : line));
    return handled;
}
