/*
 * Builds a page where a click on an operator button writes the operator's code straight into the
 * model, and ShowOperator then redraws the symbol between the two labels. The model is therefore
 * up to date after each click, and StoreParams can write it out without reading any control.
 * LoadParams has to come before OnInitDialog for the loaded operator to be the one first shown.
 */
#include "ihm/params/CIhmParamFbdCompare.h"

#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/IhmOperatorButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

constexpr unsigned kTextCompare = 34062; ///< "Comparer"
/// The inputs whose values are compared.
constexpr int kFirstInput = 1;
constexpr int kSecondInput = 2;

/// The label of an input, its underscores shown as blanks.
QLineEdit* ValueLabel(QWidget* parent, CFctBase* block, int input)
{
    // The label stays empty without a block or when the block lacks that input. Indexes start at
    // 0, so a block with two inputs has only 0 and 1, and the field for kSecondInput (2) is blank.
    std::string label;
    if (block != nullptr && input < block->GetInputCount())
    {
        block->GetInputLabel(input, label);
    }
    std::replace(label.begin(), label.end(), '_', ' ');
    auto* edit = new QLineEdit(IhmToQString(label), parent);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

} // namespace

CIhmParamFbdCompare::CIhmParamFbdCompare(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdCompare::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdCompare::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdCompare::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(IhmLoadQString(kTextCompare), this);
    auto* inside = new QVBoxLayout(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        const SIhmCompareOperator& op = CIhmCompareModel::kOperators[i];
        m_buttons[i] = IhmMakeOperatorButton(group, op.symbol);
        buttons->addWidget(m_buttons[i]);
        // The code is copied into the handler because the loop's variables are gone by the time of
        // the click.
        connect(m_buttons[i], &QToolButton::clicked, this,
                [this, code = op.code]
                {
                    m_model.op = code;
                    ShowOperator();
                });
    }
    buttons->addStretch();
    inside->addLayout(buttons);

    auto* comparison = new QHBoxLayout;
    m_first = ValueLabel(group, GetBlock(), kFirstInput);
    // This button only displays: no click handler is connected to it, and ShowOperator gives it
    // its text.
    m_shown = IhmMakeOperatorButton(group, "");
    m_second = ValueLabel(group, GetBlock(), kSecondInput);
    comparison->addWidget(m_first, 1);
    comparison->addWidget(m_shown);
    comparison->addWidget(m_second, 1);
    inside->addLayout(comparison);
    layout->addWidget(group);
    layout->addStretch();
    ShowOperator();
}

void CIhmParamFbdCompare::ShowOperator()
{
    m_shown->setText(QString::fromUtf8(m_model.Shown().symbol));
}
