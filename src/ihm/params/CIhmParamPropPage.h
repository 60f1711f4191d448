#pragma once

// The base of the parameter pages: a page takes a copy of the block's parameter record before
// the dialog and writes its members back into the shared record after OK, never touching its
// controls then (they may never have been made).

#include "fct/core/IFctParamPage.h"
#include "ihm/params/CIhmPropPage.h"

class CIhmParamPropPage : public CIhmPropPage, public IFctParamPage
{
public:
    explicit CIhmParamPropPage(unsigned captionId = 0, QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM&) override {}
    void StoreParams(FCTMET_DES_PARAM&) override {}
    void SetBlock(CFctBase* block) override { CIhmPropPage::SetBlock(block); }
};
