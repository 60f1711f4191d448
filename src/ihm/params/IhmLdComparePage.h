#pragma once

// What the two ladder comparator pages share: the read-only box of the comparison's formula,
// the title and row of operator buttons under it, and the base that holds the page's model.

#include "ihm/params/CIhmParamPropPage.h"

#include <cstddef>
#include <functional>
#include <vector>

class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

/// Adds the formula box, then the operators' title and the buttons of operators 1 to `count`
/// (their generic texts as tooltips); a click on a button calls `chosen` with its operator.
/// The buttons, operator 1 first; the box in `formula`.
std::vector<QToolButton*> IhmAddLdCompareControls(QVBoxLayout& layout, QWidget* parent, int count,
                                                  int formulaLines, QPlainTextEdit*& formula,
                                                  const std::function<void(int)>& chosen);

/// The base of a ladder comparator page: its model, loaded from and stored to the element's
/// record, the formula box and the operator buttons that set the model's operator. The page
/// shows the model in Refresh and takes its remaining fields in ReadControls (on OK too).
template <class TModel> class CIhmParamLdComparePage : public CIhmParamPropPage
{
public:
    explicit CIhmParamLdComparePage(QWidget* parent) : CIhmParamPropPage(0, parent) {}

    void LoadParams(const FCTMET_DES_PARAM& record) override { m_model.Load(record); }
    void StoreParams(FCTMET_DES_PARAM& record) override { m_model.Store(record); }
    bool OnOK() override
    {
        ReadControls();
        return true;
    }

    const TModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QPlainTextEdit* FormulaEdit() const { return m_formula; }
    /// The button of operator 1 to the page's count.
    QToolButton* OperatorButton(int op) const
    {
        return m_buttons[static_cast<std::size_t>(op - 1)];
    }

protected:
    /// Adds the formula box and the buttons of operators 1 to `count`; a click on one sets the
    /// model's operator and refreshes the page.
    void AddCompareControls(QVBoxLayout& layout, int count, int formulaLines)
    {
        m_buttons = IhmAddLdCompareControls(layout, this, count, formulaLines, m_formula,
                                            [this](int op)
                                            {
                                                if (IsCancelled())
                                                    return;
                                                m_model.op = op;
                                                Refresh();
                                            });
    }

    virtual void Refresh() = 0;
    virtual void ReadControls() = 0;

    TModel m_model;
    bool m_ready = false;
    QPlainTextEdit* m_formula = nullptr;
    std::vector<QToolButton*> m_buttons;
};
