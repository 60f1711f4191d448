/*
 * Edits an analogue constant through a copy held in m_model. LoadParams fills the model from the
 * record, OnInitDialog builds the controls from the model, ReadControls brings edits back, and
 * StoreParams writes the model, not the controls. LoadParams must therefore come before
 * OnInitDialog, and ReadControls before StoreParams.
 */
#include "ihm/params/CIhmParamFbdInConst.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextValue = 34175; ///< "Valeur de la constante"

} // namespace

CIhmParamFbdInConst::CIhmParamFbdInConst(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdInConst::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdInConst::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdInConst::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(IhmLoadQString(kTextValue), this), 0, 0);
    m_value = new CIhmSpinBox(this);
    auto* range = new QLabel(this);
    SetupSpin(m_value, range, CIhmConstantModel::kMinimum, CIhmConstantModel::kMaximum);
    grid->addWidget(m_value, 0, 1);
    grid->addWidget(range, 0, 2);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_modification);
    layout->addStretch();
    m_value->setValue(m_model.value);
    m_modification->setChecked(m_model.modificationAllowed);
    connect(m_value, &CIhmSpinBox::editingFinished, this, [this] { ReadControls(); });
    connect(m_modification, &QCheckBox::clicked, this, [this] { ReadControls(); });
}

void CIhmParamFbdInConst::ReadControls()
{
    // After a cancel the model stays as it was. m_value is null until OnInitDialog has run, and
    // the loaded values are then kept.
    if (IsCancelled() || m_value == nullptr)
    {
        return;
    }
    m_model.value = m_value->value();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdInConst::OnOK()
{
    // Picks up a number still being typed, since editingFinished comes only with Enter or the loss
    // of focus.
    ReadControls();
    return true;
}
