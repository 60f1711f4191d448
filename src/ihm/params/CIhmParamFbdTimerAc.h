#pragma once

// The page of the on-delay and off-delay timer ("Fonction A-C"), for the FBD timer and the
// ladder timer element: the time unit, the ON and OFF delays (hours, minutes and seconds in the
// seconds unit, numbers otherwise), retention, and whether the front panel may change them. Its
// rules are CIhmTimerAcModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimerAcModel.h"

#include <array>

class CIhmSpinBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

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
    CIhmSpinBox* NumberField(int delay) const { return m_delays[delay].number; }
    CIhmSpinBox* HoursField(int delay) const { return m_delays[delay].hours; }
    CIhmSpinBox* MinutesField(int delay) const { return m_delays[delay].minutes; }
    CIhmSpinBox* SecondsField(int delay) const { return m_delays[delay].seconds; }
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    struct SDelayControls
    {
        CIhmSpinBox* number = nullptr;
        QLabel* unitLabel = nullptr;
        QLabel* rangeLabel = nullptr;
        QWidget* numberRow = nullptr;
        QWidget* hmsRow = nullptr;
        CIhmSpinBox* hours = nullptr;
        CIhmSpinBox* minutes = nullptr;
        CIhmSpinBox* seconds = nullptr;
    };

    void OnInitDialog() override;
    QWidget* MakeDelay(unsigned titleId, SDelayControls& controls);
    /// The hours, minutes or seconds of a delay changed: the maxima follow them.
    void UpdateMaxima(SDelayControls& controls);
    /// Shows the fields of the unit chosen, with the unit's label.
    void ShowUnitFields();
    void ReadControls();
    void WriteControls();
    bool Ladder() const;

    CIhmTimerAcModel m_model;
    QComboBox* m_unit = nullptr;
    std::array<SDelayControls, 2> m_delays{};
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
