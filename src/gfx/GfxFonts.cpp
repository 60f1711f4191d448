/*
 * Makes fonts of the one text face; the size may be fractional but must be above 0.
 */
#include "gfx/GfxFonts.h"

QFont GfxTextFont(double points)
{
    QFont font(QString::fromLatin1(kGfxTextFace));
    font.setPointSizeF(points);
    return font;
}
