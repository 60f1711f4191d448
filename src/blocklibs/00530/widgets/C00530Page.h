#pragma once

// The parameter page of block 530 as the dialog hosts it: its logic over the working record and
// its widget, made at METIER_CREE_PAGE.

#include "blocklibs/00530/C00530PageLogic.h"
#include "blocklibs/widgets/CMetierWidgetPage.h"

class CMetierTexts;

class C00530Page : public CMetierWidgetPage
{
public:
    C00530Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// OK ends the data exchange only: every control wrote the record already.
    bool OnOK() override { return true; }

protected:
    QWidget* CreateWidget() override;

private:
    C00530PageLogic m_logic;
    const CMetierTexts& m_texts;
};
