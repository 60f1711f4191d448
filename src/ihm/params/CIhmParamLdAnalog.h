#pragma once

// The page of the ladder analogue comparator: the comparison written out as a formula, its
// operator chosen with a row of buttons, the two values compared (an analogue input of the
// controller or the reference value), the reference value and the hysteresis in volts, and
// whether the front panel may change them. Its rules are CIhmLdAnalogModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include <string>
#include <vector>

class CIhmCtrlMaskEdit;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;

class CIhmParamLdAnalog : public CIhmParamPropPage
{
public:
    explicit CIhmParamLdAnalog(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmLdAnalogModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QPlainTextEdit* FormulaEdit() const { return m_formula; }
    /// The button of operator 1 to 7.
    QToolButton* OperatorButton(int op) const
    {
        return m_buttons[static_cast<std::size_t>(op - 1)];
    }
    QComboBox* Value1List() const { return m_value1; }
    QComboBox* Value2List() const { return m_value2; }
    CIhmCtrlMaskEdit* ReferenceEdit() const { return m_reference; }
    CIhmCtrlMaskEdit* HysteresisEdit() const { return m_hysteresis; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    /// The lists, the volts, which fields are open and the formula, from the model.
    void Refresh();
    void ReadControls();

    CIhmLdAnalogModel m_model;
    /// The names of the controller's analogue inputs, by index, as the lists show them.
    std::vector<std::string> m_inputs;
    bool m_ready = false;
    QPlainTextEdit* m_formula = nullptr;
    std::vector<QToolButton*> m_buttons;
    QComboBox* m_value1 = nullptr;
    QComboBox* m_value2 = nullptr;
    QLabel* m_referenceTitle = nullptr;
    CIhmCtrlMaskEdit* m_reference = nullptr;
    QLabel* m_hysteresisTitle = nullptr;
    CIhmCtrlMaskEdit* m_hysteresis = nullptr;
    QCheckBox* m_modification = nullptr;
};
