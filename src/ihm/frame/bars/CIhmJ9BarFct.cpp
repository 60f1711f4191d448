/*
 * Creates the palette window without a parent, hands it to the dialog bar as hosted window and
 * sets the button-face background colour.
 */
#include "ihm/frame/bars/CIhmJ9BarFct.h"

#include "app/IhmMessages.h"
#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmJ9FctWnd.h"

CIhmJ9BarFct::CIhmJ9BarFct(QWidget* parent)
    : CIhmDialogBar(IhmToQString(IhmLoadString(kTitleText)), kBarId, parent),
      m_palette(new CIhmJ9FctWnd)
{
    SetHostedWindow(m_palette);
    SetBackgroundColour(GfxColour(GfxSystemColours().buttonFace));
}
