#pragma once

// The page of the analogue constant: its value, -32768 to 32767, and whether the front panel may
// change it. Its rules are CIhmConstantModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmInputModels.h"

class CIhmSpinBox;
class QCheckBox;

class CIhmParamFbdInConst : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdInConst(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmConstantModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    CIhmSpinBox* ValueField() const { return m_value; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void ReadControls();

    CIhmConstantModel m_model;
    CIhmSpinBox* m_value = nullptr;
    QCheckBox* m_modification = nullptr;
};
