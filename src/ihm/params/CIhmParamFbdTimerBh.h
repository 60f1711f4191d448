#pragma once

// The page of the timer whose output is started by its input, "Fonction B" or "Fonction H", for
// the FBD blocks and the ladder timer element: the function with its picture, the time unit and
// the output time (hidden when the block takes its time from an input), retention and whether
// the front panel may change them. Its rules are CIhmTimerBhModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimerBhModel.h"

class CIhmHmsFields;
class CIhmSpinBox;
class CIhmTimeEntry;
class QCheckBox;
class QComboBox;
class QRadioButton;

class CIhmParamFbdTimerBh : public CIhmParamPropPage
{
public:
    /// `mode`: CIhmTimerBhModel::kTimeOnPage or kTimeFromInput.
    explicit CIhmParamFbdTimerBh(int mode = CIhmTimerBhModel::kTimeOnPage,
                                 QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmTimerBhModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QRadioButton* FunctionBButton() const { return m_functionB; }
    QRadioButton* FunctionHButton() const { return m_functionH; }
    QComboBox* UnitBox() const { return m_unit; }
    CIhmSpinBox* NumberField() const;
    CIhmHmsFields* HmsFields() const;
    QCheckBox* RetentionBox() const { return m_retention; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    QWidget* MakeTimeGroup();
    /// Shows the time fields of the unit chosen (none when the time comes from an input).
    void ShowUnitFields();
    void ReadControls();

    CIhmTimerBhModel m_model;
    QRadioButton* m_functionB = nullptr;
    QRadioButton* m_functionH = nullptr;
    QComboBox* m_unit = nullptr;
    QWidget* m_timeTitle = nullptr;
    CIhmTimeEntry* m_time = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
