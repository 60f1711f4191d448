#pragma once

// The parameter page of block 413 as the dialog hosts it: its logic over the working record and
// its widget, made at METIER_CREE_PAGE.

#include "blocklibs/00413/C00413PageLogic.h"
#include "blocklibs/widgets/CMetierWidgetPage.h"

class C00413Page : public CMetierWidgetPage
{
public:
    C00413Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// Refuses, with its message, an edit that holds no 16-bit integer or a zero denominator.
    bool OnOK() override;

protected:
    QWidget* CreateWidget() override;

private:
    C00413PageLogic m_logic;
    const CMetierTexts& m_texts;
};
