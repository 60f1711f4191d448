#pragma once

// The parameter page of block 1012 as the dialog hosts it: its logic over the working record,
// its widget (the button and the list), made at METIER_CREE_PAGE, and the open-file dialog the
// button asks, which a test may replace.

#include "blocklibs/01012/C01012PageLogic.h"
#include "blocklibs/01012/IFileChooser.h"
#include "blocklibs/widgets/CMetierWidgetPage.h"

#include <memory>

class C01012Page : public CMetierWidgetPage
{
public:
    C01012Page(FCTMET_DES_PARAM& record, const CMetierTexts& texts);
    ~C01012Page() override;

    /// OK ends the data exchange only: a loaded table is in the record already.
    bool OnOK() override { return true; }
    /// The chooser of the table file, in place of the open-file dialog (not owned).
    void SetFileChooser(IFileChooser* chooser) { m_chooser = chooser; }

protected:
    QWidget* CreateWidget() override;

private:
    C01012PageLogic m_logic;
    const CMetierTexts& m_texts;
    std::unique_ptr<IFileChooser> m_dialogChooser;
    IFileChooser* m_chooser;
};
