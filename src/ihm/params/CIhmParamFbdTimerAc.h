#pragma once

// The page of the on-delay and off-delay timer ("Fonction A-C"), for the FBD timer and the
// ladder timer element: the time unit, the ON and OFF delays (hours, minutes and seconds in the
// seconds unit, numbers otherwise), retention, and whether the front panel may change them. Its
// rules are CIhmTimerAcModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimerAcModel.h"

#include <array>

class CIhmSpinBox;
class CIhmTimeEntry;
class QCheckBox;
class QComboBox;

class CIhmParamFbdTimerAc : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdTimerAc(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmTimerAcModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QComboBox* UnitBox() const { return m_unit; }
    /// The field of a delay (CIhmTimerAcModel::kOn or kOff): its number, hours, minutes, seconds.
    CIhmSpinBox* NumberField(int delay) const;
    CIhmSpinBox* HoursField(int delay) const;
    CIhmSpinBox* MinutesField(int delay) const;
    CIhmSpinBox* SecondsField(int delay) const;
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    QWidget* MakeDelay(unsigned titleId, int delay);
    /// Shows the fields of the unit chosen, with the unit's label.
    void ShowUnitFields();
    void ReadControls();
    void WriteControls();
    bool Ladder() const;

    CIhmTimerAcModel m_model;
    QComboBox* m_unit = nullptr;
    std::array<CIhmTimeEntry*, 2> m_delays{};
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
