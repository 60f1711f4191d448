#pragma once

// The page of the blocks whose only option is retention on power cut: the alternating switch,
// the minimum-maximum, the up-down counter, the archive and the ladder memory and output coils.

#include "ihm/params/CIhmParamPropPage.h"

class QCheckBox;

class CIhmParamRemanence : public CIhmParamPropPage
{
public:
    explicit CIhmParamRemanence(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    bool IsRetentive() const { return m_retentive; }
    QCheckBox* RetentionBox() const { return m_retention; }

private:
    void OnInitDialog() override;

    bool m_retentive = true;
    QCheckBox* m_retention = nullptr;
};
