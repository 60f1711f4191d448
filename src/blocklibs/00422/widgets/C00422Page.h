#pragma once

// The parameter page of block 422 as the dialog hosts it: its logic over the working record and
// its widget, made at METIER_CREE_PAGE. OK checks the shown day and keeps the dialog open when
// the day is out of order.

#include "blocklibs/00422/C00422PageLogic.h"
#include "blocklibs/widgets/CMetierWidgetPage.h"

class C00422Page : public CMetierWidgetPage
{
public:
    C00422Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    bool OnOK() override;

protected:
    QWidget* CreateWidget() override;

private:
    C00422PageLogic m_logic;
    const CMetierTexts& m_texts;
};
