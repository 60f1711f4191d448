#pragma once

// The page of the comparison block: six buttons choose the operator, shown between the labels
// of the two values it compares. Its rules are CIhmCompareModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmCompareModel.h"

#include <array>

class QLineEdit;
class QToolButton;

class CIhmParamFbdCompare : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdCompare(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    const CIhmCompareModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    /// The button of an operator, in CIhmCompareModel::kOperators' order.
    QToolButton* OperatorButton(std::size_t i) const { return m_buttons[i]; }
    QToolButton* ShownOperator() const { return m_shown; }
    QLineEdit* FirstValue() const { return m_first; }
    QLineEdit* SecondValue() const { return m_second; }

private:
    void OnInitDialog() override;
    void ShowOperator();

    CIhmCompareModel m_model;
    std::array<QToolButton*, CIhmCompareModel::kOperators.size()> m_buttons{};
    QToolButton* m_shown = nullptr;
    QLineEdit* m_first = nullptr;
    QLineEdit* m_second = nullptr;
};
