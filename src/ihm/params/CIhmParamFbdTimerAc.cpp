/*
 * Edits an on delay and an off delay that share one time unit. Each delay has a CIhmTimeEntry
 * holding two separate values, a plain number and a time in hours, minutes and seconds, and the
 * unit decides which is shown. WriteControls and ReadControls carry everything between m_model and
 * the controls, while LoadParams and StoreParams carry it between the model and the record in the
 * form of the active program's language.
 */
#include "ihm/params/CIhmParamFbdTimerAc.h"

#include "app/IActiveDocument.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmHmsFields.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/CIhmTimeEntry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextUnit = 41373;     ///< "Unité"
constexpr unsigned kTextOnDelay = 34010;  ///< "Retard MARCHE"
constexpr unsigned kTextOffDelay = 34011; ///< "Retard ARRET"

} // namespace

CIhmParamFbdTimerAc::CIhmParamFbdTimerAc(QWidget* parent) : CIhmParamPropPage(0, parent) {}

bool CIhmParamFbdTimerAc::Ladder() const
{
    // Asked afresh at each load and store, so the active program's language must be the same at
    // both for the record to be read and written alike.
    return ActiveProgramLanguage() == IActiveDocument::kLanguageLadder;
}

void CIhmParamFbdTimerAc::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record, Ladder());
}

void CIhmParamFbdTimerAc::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, Ladder());
}

QWidget* CIhmParamFbdTimerAc::MakeDelay(unsigned titleId, int delay)
{
    auto* group = new QGroupBox(IhmLoadQString(titleId), this);
    auto* layout = new QVBoxLayout(group);
    // The delay is also the index in m_delays, so kOn and kOff must stay within its two places.
    // Both entries have to exist before WriteControls runs.
    m_delays[delay] = new CIhmTimeEntry(CIhmTimerAcModel::kMinimum, group);
    layout->addWidget(m_delays[delay]);
    return group;
}

void CIhmParamFbdTimerAc::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(IhmLoadQString(kTextUnit), this));
    m_unit = new QComboBox(this);
    IhmFillTimeUnits(*m_unit);
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    layout->addLayout(unitRow);
    layout->addWidget(MakeDelay(kTextOnDelay, CIhmTimerAcModel::kOn));
    layout->addWidget(MakeDelay(kTextOffDelay, CIhmTimerAcModel::kOff));
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();
    // Done before the unit's signal is connected, so that setting the index does not call
    // ReadControls while the other controls are still unfilled.
    WriteControls();
    // Room for the fields of every unit, so that a change of unit never squeezes them.
    setMinimumSize(layout->sizeHint());
    ShowUnitFields();
    // A change of unit converts nothing: each unit's fields keep their own values.
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this]
            {
                // Takes over the new unit and the values typed so far before the fields change.
                ReadControls();
                ShowUnitFields();
            });
}

void CIhmParamFbdTimerAc::WriteControls()
{
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    for (int delay : {CIhmTimerAcModel::kOn, CIhmTimerAcModel::kOff})
    {
        m_delays[delay]->SetValues(m_model.delay[delay], m_model.hms[delay]);
    }
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
}

void CIhmParamFbdTimerAc::ShowUnitFields()
{
    for (CIhmTimeEntry* entry : m_delays)
    {
        // The unit comes from the list, not from the model, so the fields match the list even when
        // ReadControls has returned early.
        entry->ShowUnit(static_cast<EIhmTimeUnit>(m_unit->currentIndex()));
    }
}

void CIhmParamFbdTimerAc::ReadControls()
{
    // A null m_unit means OnInitDialog has not run; OnOK then leaves the loaded values alone.
    if (IsCancelled() || m_unit == nullptr)
    {
        return;
    }
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    for (int delay : {CIhmTimerAcModel::kOn, CIhmTimerAcModel::kOff})
    {
        // Both forms are read whatever the unit. With 50 as the number and 1 h 2 min in the other
        // fields, changing the unit back and forth loses neither.
        m_model.delay[delay] = m_delays[delay]->Number()->value();
        m_model.hms[delay] = m_delays[delay]->Hms()->Time();
    }
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdTimerAc::OnOK()
{
    // Catches the delays, whose fields have no connection here: apart from a change of unit, this
    // is where they reach the model, and the check boxes with them.
    ReadControls();
    return true;
}

CIhmSpinBox* CIhmParamFbdTimerAc::NumberField(int delay) const
{
    // The entries are created by OnInitDialog, so this and the three accessors below may be called
    // only after it.
    return m_delays[delay]->Number();
}

CIhmSpinBox* CIhmParamFbdTimerAc::HoursField(int delay) const
{
    return m_delays[delay]->Hms()->Hours();
}

CIhmSpinBox* CIhmParamFbdTimerAc::MinutesField(int delay) const
{
    return m_delays[delay]->Hms()->Minutes();
}

CIhmSpinBox* CIhmParamFbdTimerAc::SecondsField(int delay) const
{
    return m_delays[delay]->Hms()->Seconds();
}
