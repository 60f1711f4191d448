/*
 * Paints the tab bar entirely by itself: the background first, then the style's shape for each
 * tab, with a flat face and the text laid over it.
 */
#include "ihm/dialogs/CIhmCtrlColorTab.h"

#include "gfx/GfxColours.h"

#include <QPainter>
#include <QStyleOptionTab>

CIhmCtrlColorTab::CIhmCtrlColorTab(QWidget* parent) : QTabBar(parent)
{
}

void CIhmCtrlColorTab::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const SGfxSystemColours& colours = GfxSystemColours();
    painter.fillRect(rect(), GfxColour(colours.buttonFace));
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // The frame of the tab as the style draws it, then the themed face and text.
        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
        // The inset of 2 pixels at left, top and right leaves the style's frame visible there; the
        // bottom has none, so the face runs down to the tab's lower edge.
        const QRect face = tabRect(i).adjusted(2, 2, -2, 0);
        painter.fillRect(face, GfxColour(colours.buttonFace));
        painter.setPen(GfxColour(colours.windowText));
        painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, tabText(i).left(128));
    }
}
