/*
 * Changes two colour roles in a copy of the widget's own palette; background filling is switched
 * on so that the Window colour is painted.
 */
#include "ihm/dialogs/IhmDialogPalette.h"

#include "gfx/GfxColours.h"

#include <QPalette>
#include <QWidget>

void IhmApplyDialogPalette(QWidget& widget)
{
    const SGfxSystemColours& colours = GfxSystemColours();
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, GfxColour(colours.buttonFace));
    palette.setColor(QPalette::WindowText, GfxColour(colours.windowText));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}
