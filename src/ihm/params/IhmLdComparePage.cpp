/*
 * Lays out the controls of a comparator page from top to bottom: formula box, title, then a row of
 * buttons built from the operator table. The widgets belong to the parent, and the pointers handed
 * back are for access only.
 */
#include "ihm/params/IhmLdComparePage.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/IhmOperatorButton.h"
#include "ihm/params/logic/CIhmLdAnalogModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextOperator = 36306; ///< "Opérateur de comparaison"
/// The box's frame and margins around its lines.
constexpr int kFormulaMargin = 12;

} // namespace

std::vector<QToolButton*> IhmAddLdCompareControls(QVBoxLayout& layout, QWidget* parent, int count,
                                                  int formulaLines, QPlainTextEdit*& formula,
                                                  const std::function<void(int)>& chosen)
{
    formula = new QPlainTextEdit(parent);
    formula->setReadOnly(true);
    // With a line spacing of 16 and 2 lines, the box is 16 * 2 + 12 = 44 pixels high.
    formula->setFixedHeight(formula->fontMetrics().lineSpacing() * formulaLines + kFormulaMargin);
    layout.addWidget(formula);
    layout.addWidget(new QLabel(IhmLoadQString(kTextOperator), parent));
    auto* row = new QHBoxLayout();
    std::vector<QToolButton*> buttons;
    // The second bound keeps a larger count from reading past the model's number of operators.
    for (int i = 0; i < count && i < CIhmLdAnalogModel::kOperators; ++i)
    {
        const SIhmLdCompareOperator& op = kIhmLdCompareOperators[i];
        QToolButton* button = IhmMakeOperatorButton(parent, op.symbol);
        button->setToolTip(IhmLoadQString(op.genericText));
        // The lambda holds its own copies of the callback and the operator code, because it
        // outlives this call.
        QObject::connect(button, &QToolButton::clicked, parent,
                         [chosen, code = op.op] { chosen(code); });
        row->addWidget(button);
        buttons.push_back(button);
    }
    row->addStretch();
    layout.addLayout(row);
    return buttons;
}
