#pragma once

// The base of the parameter pages: a page takes a copy of the block's parameter record before
// the dialog and writes its members back into the shared record after OK, never touching its
// controls then (they may never have been made). It makes the boxes that many pages share.

#include "fct/core/IFctParamPage.h"
#include "ihm/params/CIhmPropPage.h"

class QButtonGroup;
class QCheckBox;

class CIhmParamPropPage : public CIhmPropPage, public IFctParamPage
{
public:
    explicit CIhmParamPropPage(unsigned captionId = 0, QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM&) override {}
    void StoreParams(FCTMET_DES_PARAM&) override {}
    void SetBlock(CFctBase* block) override { CIhmPropPage::SetBlock(block); }

protected:
    /// "Sauvegarde sur coupure secteur".
    QCheckBox* MakeRetentionBox(QWidget* parent);
    /// "Modification autorisée", which can be changed in edition only.
    QCheckBox* MakeModificationBox(QWidget* parent);
    /// Checks the button of that id in the group, none when no button has it.
    static void SelectRadio(QButtonGroup& group, int id);
    /// The program language of the active document (IActiveDocument::kLanguageLadder or
    /// kLanguageFbd), 0 without one: some keys differ between the languages.
    static int ActiveProgramLanguage();
};
