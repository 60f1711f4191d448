#pragma once

// The page of the timers whose times come from inputs: for the flasher its blinking mode and its
// start, with their pictures; for both the time unit, retention and whether the front panel may
// change them. Its rules are CIhmTimer2Model's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimer2Model.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

class CIhmParamFbdTimer2 : public CIhmParamPropPage
{
public:
    /// `mode`: CIhmTimer2Model::kFlasher or kDelay.
    explicit CIhmParamFbdTimer2(int mode = CIhmTimer2Model::kFlasher, QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    const CIhmTimer2Model& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QComboBox* UnitBox() const { return m_unit; }
    /// The button of a blinking mode (CIhmTimer2Model::kBlinkCount to kBlinkContinuous).
    QRadioButton* BlinkButton(int blink) const { return m_blink[blink]; }
    /// The button of a start (CIhmTimer2Model::kStartPulse or kStartPause).
    QRadioButton* StartButton(int start) const { return m_start[start]; }
    QGroupBox* OutputGroup() const { return m_output; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    /// Every command of the page: the members follow the controls.
    void ReadControls();

    CIhmTimer2Model m_model;
    QComboBox* m_unit = nullptr;
    QGroupBox* m_output = nullptr;
    std::array<QRadioButton*, 3> m_blink{};
    std::array<QRadioButton*, 2> m_start{};
    QButtonGroup* m_blinkGroup = nullptr;
    QButtonGroup* m_startGroup = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
