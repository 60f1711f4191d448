#pragma once

// The page of the ladder counter: the preset reached by its pulses, counting up to it or down
// from it, retention and whether the front panel may change them. Its rules are
// CIhmLdCounterModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmLdCounterModel.h"

class CIhmSpinBox;
class QCheckBox;
class QRadioButton;

class CIhmParamLdCounter : public CIhmParamPropPage
{
public:
    explicit CIhmParamLdCounter(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmLdCounterModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    CIhmSpinBox* PresetField() const { return m_preset; }
    QRadioButton* CountUpButton() const { return m_countUp; }
    QRadioButton* CountDownButton() const { return m_countDown; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void ReadControls();

    CIhmLdCounterModel m_model;
    CIhmSpinBox* m_preset = nullptr;
    QRadioButton* m_countUp = nullptr;
    QRadioButton* m_countDown = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
