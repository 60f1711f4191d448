#pragma once

// The page of the counter, of the high-speed counter and of the ladder high-speed counter: the
// preset, counting up to it or down from it, a single or a repeated cycle with its pulse length
// (entered only when repeated), retention and whether the front panel may change them. Its rules
// are CIhmCounterModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmCounterModel.h"

class CIhmSpinBox;
class QCheckBox;
class QLabel;
class QRadioButton;

class CIhmParamFbdCounter : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdCounter(CIhmCounterModel::EKind kind = CIhmCounterModel::EKind::kFbd,
                                 QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmCounterModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QRadioButton* CountUpButton() const { return m_countUp; }
    QRadioButton* CountDownButton() const { return m_countDown; }
    QRadioButton* SingleButton() const { return m_single; }
    QRadioButton* RepetitiveButton() const { return m_repetitive; }
    CIhmSpinBox* PresetField() const { return m_preset; }
    CIhmSpinBox* PulseField() const { return m_pulse; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void WriteControls();
    void ReadControls();
    /// The pulse length is greyed and read-only unless the cycle repeats.
    void ApplyPulseRule();

    CIhmCounterModel m_model;
    QRadioButton* m_countUp = nullptr;
    QRadioButton* m_countDown = nullptr;
    QRadioButton* m_single = nullptr;
    QRadioButton* m_repetitive = nullptr;
    CIhmSpinBox* m_preset = nullptr;
    CIhmSpinBox* m_pulse = nullptr;
    QLabel* m_pulseTitle = nullptr;
    QLabel* m_pulseRange = nullptr;
    QLabel* m_pulseUnit = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
