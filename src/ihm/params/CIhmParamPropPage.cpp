#include "ihm/params/CIhmParamPropPage.h"

CIhmParamPropPage::CIhmParamPropPage(unsigned captionId, QWidget* parent)
    : CIhmPropPage(captionId, parent)
{
}
