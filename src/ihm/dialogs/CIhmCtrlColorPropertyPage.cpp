/*
 * Gives a page the dialog palette and, when built with a text number, loads the caption shown on
 * its tab.
 */
#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"

#include "app/IhmMessages.h"
#include "ihm/dialogs/IhmDialogPalette.h"

CIhmCtrlColorPropertyPage::CIhmCtrlColorPropertyPage(QWidget* parent) : QWidget(parent)
{
    IhmApplyDialogPalette(*this);
}

CIhmCtrlColorPropertyPage::CIhmCtrlColorPropertyPage(unsigned captionId, QWidget* parent)
    : QWidget(parent), m_caption(IhmLoadString(captionId))
{
    IhmApplyDialogPalette(*this);
}
