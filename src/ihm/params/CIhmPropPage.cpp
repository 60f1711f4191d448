/*
 * Makes a page's controls once, on demand, and sets up numeric fields for the pages.
 */
#include "ihm/params/CIhmPropPage.h"

#include "app/IhmSimulationSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/logic/IhmSpinSteps.h"

#include <QLabel>

CIhmPropPage::CIhmPropPage(unsigned captionId, QWidget* parent)
    : CIhmCtrlColorPropertyPage(captionId, parent)
{
}

void CIhmPropPage::Initialise()
{
    if (m_initialised)
    {
        return;
    }
    // Set before the hooks run, so a nested call returns at once. The mode follows, since
    // OnInitDialog may depend on it.
    m_initialised = true;
    m_mode = IhmGetActiveMode();
    OnBaseInit();
    OnInitDialog();
}

void CIhmPropPage::SetupSpin(CIhmSpinBox* spin, QLabel* label, int minimum, int maximum)
{
    if (spin == nullptr)
    {
        return;
    }
    spin->setRange(minimum, maximum);
    if (label != nullptr)
    {
        label->setText(IhmToQString(IhmSpinRangeLabel(minimum, maximum)));
    }
}
