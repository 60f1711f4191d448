#pragma once

// The parameter page of block 416 as the dialog hosts it: its logic over the working record and
// its widget, made at METIER_CREE_PAGE.

#include "blocklibs/00416/C00416PageLogic.h"
#include "blocklibs/widgets/CMetierWidgetPage.h"

class CMetierTexts;

class C00416Page : public CMetierWidgetPage
{
public:
    C00416Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// OK ends the data exchange only: the edits and radios wrote the record already.
    bool OnOK() override { return true; }

protected:
    QWidget* CreateWidget() override;

private:
    C00416PageLogic m_logic;
    const CMetierTexts& m_texts;
};
