/*
 * Edits the filter time of a discrete input, counted in program cycles, through a copy held in
 * m_model. The record fills the model, OnInitDialog shows it, ReadControls takes the field back,
 * and StoreParams writes the model out without looking at the field.
 */
#include "ihm/params/CIhmParamFbdInTorF.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTime = 34151; ///< "Durée de filtrage"
constexpr unsigned kTextUnit = 35653; ///< "x %d ms"

} // namespace

CIhmParamFbdInTorF::CIhmParamFbdInTorF(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdInTorF::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdInTorF::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdInTorF::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(IhmLoadQString(kTextTime), this), 0, 0);
    m_time = new CIhmSpinBox(this);
    // The label gives the length of one cycle, the factor for the number beside it: with a cycle
    // of 10 ms it reads "x 10 ms", and a value of 5 means 50 ms.
    m_unit =
        new QLabel(IhmToQString(IhmFormat(kTextUnit, {CIhmFilterTimeModel::CycleTimeMs()})), this);
    auto* range = new QLabel(this);
    SetupSpin(m_time, range, CIhmFilterTimeModel::kMinimum, CIhmFilterTimeModel::kMaximum);
    grid->addWidget(m_time, 0, 1);
    grid->addWidget(m_unit, 0, 2);
    grid->addWidget(range, 0, 3);
    grid->setColumnStretch(4, 1);
    layout->addLayout(grid);
    layout->addStretch();
    m_time->setValue(m_model.time);
    connect(m_time, &CIhmSpinBox::editingFinished, this, [this] { ReadControls(); });
}

void CIhmParamFbdInTorF::ReadControls()
{
    // m_time is null until OnInitDialog has run; the loaded time then stays in the model.
    if (!IsCancelled() && m_time != nullptr)
    {
        m_model.time = m_time->value();
    }
}

bool CIhmParamFbdInTorF::OnOK()
{
    ReadControls();
    return true;
}
