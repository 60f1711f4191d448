#pragma once

// The flasher's page, for the FBD flasher and the ladder timer element: how it starts, the on
// and off times, how it blinks (a number of blinks, for a duration, or on and on), the time
// unit, retention and whether the front panel may change them. Its rules are CIhmTimerLiModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimerLiModel.h"

#include <array>

class CIhmSpinBox;
class CIhmTimeEntry;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class CIhmParamFbdTimerLi : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdTimerLi(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmTimerLiModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QComboBox* UnitBox() const { return m_unit; }
    /// The entry of a time (CIhmTimerLiModel::kOn, kOff or kDuration).
    CIhmTimeEntry* TimeEntry(int time) const { return m_times[time]; }
    CIhmSpinBox* CountField() const { return m_count; }
    QRadioButton* BlinkButton(int blink) const { return m_blink[blink]; }
    QRadioButton* StartButton(int start) const { return m_start[start]; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    QWidget* MakeOutputGroup();
    /// The fields of the unit, and the count or the duration as the blinking mode has it.
    void ShowFields();
    void ReadControls();
    bool Ladder() const;

    CIhmTimerLiModel m_model;
    QComboBox* m_unit = nullptr;
    std::array<CIhmTimeEntry*, 3> m_times{};
    CIhmSpinBox* m_count = nullptr;
    QLabel* m_countRange = nullptr;
    std::array<QRadioButton*, 3> m_blink{};
    std::array<QRadioButton*, 2> m_start{};
    QButtonGroup* m_blinkGroup = nullptr;
    QButtonGroup* m_startGroup = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
