#pragma once

// The page of the ladder analogue comparator: the comparison written out as a formula, its
// operator chosen with a row of buttons, the two values compared (an analogue input of the
// controller or the reference value), the reference value and the hysteresis in volts, and
// whether the front panel may change them. Its rules are CIhmLdAnalogModel's.

#include "ihm/params/IhmLdComparePage.h"
#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include <string>
#include <vector>

class CIhmCtrlMaskEdit;
class QCheckBox;
class QComboBox;
class QLabel;

class CIhmParamLdAnalog : public CIhmParamLdComparePage<CIhmLdAnalogModel>
{
public:
    explicit CIhmParamLdAnalog(QWidget* parent = nullptr);

    // ---- Controls, for the tests ----
    QComboBox* Value1List() const { return m_value1; }
    QComboBox* Value2List() const { return m_value2; }
    CIhmCtrlMaskEdit* ReferenceEdit() const { return m_reference; }
    CIhmCtrlMaskEdit* HysteresisEdit() const { return m_hysteresis; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    /// The lists, the volts, which fields are open and the formula, from the model.
    void Refresh() override;
    void ReadControls() override;

    /// The names of the controller's analogue inputs, by index, as the lists show them.
    std::vector<std::string> m_inputs;
    QComboBox* m_value1 = nullptr;
    QComboBox* m_value2 = nullptr;
    QLabel* m_referenceTitle = nullptr;
    CIhmCtrlMaskEdit* m_reference = nullptr;
    QLabel* m_hysteresisTitle = nullptr;
    CIhmCtrlMaskEdit* m_hysteresis = nullptr;
    QCheckBox* m_modification = nullptr;
};
