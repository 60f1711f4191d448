#pragma once

// The page of the hour meter: its preset in hours and minutes, retention and whether the front
// panel may change them. Its rules are CIhmHourMeterModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmHourMeterModel.h"

class CIhmSpinBox;
class QCheckBox;

class CIhmParamFbdHourMeter : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdHourMeter(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmHourMeterModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    CIhmSpinBox* HoursField() const { return m_hours; }
    CIhmSpinBox* MinutesField() const { return m_minutes; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void ReadControls();

    CIhmHourMeterModel m_model;
    CIhmSpinBox* m_hours = nullptr;
    CIhmSpinBox* m_minutes = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
