/*
 * Hides the sheet's tab strip during base initialisation, and does nothing while the page has no
 * sheet.
 */
#include "ihm/params/CIhmValeurPropPage.h"

#include "ihm/params/CIhmParamPropSheet.h"

CIhmValeurPropPage::CIhmValeurPropPage(unsigned captionId, QWidget* parent)
    : CIhmPropPage(captionId, parent)
{
}

void CIhmValeurPropPage::OnBaseInit()
{
    if (CIhmParamPropSheet* sheet = GetSheet())
    {
        sheet->SetTabsShown(false);
    }
}
