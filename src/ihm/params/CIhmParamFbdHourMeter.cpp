/*
 * Shows the hour meter's model in two spin boxes and two check boxes. The controls are filled
 * once, at the end of OnInitDialog, and no handler follows them afterwards; the model changes only
 * when OnOK calls ReadControls. StoreParams writes the model, so it must come after OnOK to
 * include what was entered.
 */
#include "ihm/params/CIhmParamFbdHourMeter.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextPreset = 34031;  ///< "Présélection"
constexpr unsigned kTextHours = 34032;   ///< "Heure"
constexpr unsigned kTextMinutes = 34033; ///< "Minute"
/// The hour meter's fields step by one however long an arrow is held.
constexpr SIhmSpinStep kSingleSteps[] = {{0, 1}};

} // namespace

CIhmParamFbdHourMeter::CIhmParamFbdHourMeter(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdHourMeter::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdHourMeter::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdHourMeter::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(IhmLoadQString(kTextPreset), this);
    auto* grid = new QGridLayout(group);
    // Makes one row of label, field and range and returns the field for the caller to keep. The
    // range starts at 0 for both rows.
    const auto addField = [group, grid](int line, unsigned textId, int maximum)
    {
        grid->addWidget(new QLabel(IhmLoadQString(textId), group), line, 0);
        auto* field = new CIhmSpinBox(group);
        field->SetSteps(kSingleSteps);
        auto* range = new QLabel(group);
        SetupSpin(field, range, 0, maximum);
        grid->addWidget(field, line, 1);
        grid->addWidget(range, line, 2);
        return field;
    };
    m_hours = addField(0, kTextHours, CIhmHourMeterModel::kMostHours);
    m_minutes = addField(1, kTextMinutes, CIhmHourMeterModel::kMostMinutes);
    grid->setColumnStretch(3, 1);
    layout->addWidget(group);
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();
    // The values go in after addField has set each range, so they are held to the model's limits.
    m_hours->setValue(m_model.hours);
    m_minutes->setValue(m_model.minutes);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
}

// Does nothing after a cancel or before the controls exist, so the loaded values survive in both
// cases.
void CIhmParamFbdHourMeter::ReadControls()
{
    if (IsCancelled() || m_hours == nullptr)
    {
        return;
    }
    m_model.hours = m_hours->value();
    m_model.minutes = m_minutes->value();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

// Refuses nothing: the spin boxes' ranges are the only limits this page sets, and 0 hours with 0
// minutes passes.
bool CIhmParamFbdHourMeter::OnOK()
{
    ReadControls();
    return true;
}
