#pragma once

// The base of the value pages of simulation and monitoring: a page takes copies of the block's
// current values and parameters, and writes the values to set into the shared record after OK.
// A values dialog shows its page without a tab strip.

#include "fct/core/IFctParamPage.h"
#include "ihm/params/CIhmPropPage.h"

class CIhmValeurPropPage : public CIhmPropPage, public IFctValuePage
{
public:
    explicit CIhmValeurPropPage(unsigned captionId = 0, QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM&) override {}
    void StoreParams(FCTMET_DES_PARAM&) override {}
    void LoadValues(const SBlocValeurs&) override {}
    void StoreValues(SBlocValeurs&) override {}
    void SetBlock(CFctBase* block) override { CIhmPropPage::SetBlock(block); }

private:
    void OnBaseInit() override;
};
