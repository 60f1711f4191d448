#pragma once

// The page of the filtered discrete input: its filter time, 1 to 255 cycles of the program
// (the unit shown in ms). Its rules are CIhmFilterTimeModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmInputModels.h"

class CIhmSpinBox;
class QLabel;

class CIhmParamFbdInTorF : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdInTorF(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmFilterTimeModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    CIhmSpinBox* TimeField() const { return m_time; }
    QLabel* UnitLabel() const { return m_unit; }

private:
    void OnInitDialog() override;
    void ReadControls();

    CIhmFilterTimeModel m_model;
    CIhmSpinBox* m_time = nullptr;
    QLabel* m_unit = nullptr;
};
