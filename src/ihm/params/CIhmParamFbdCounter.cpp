/*
 * Shows a CIhmCounterModel in radio buttons, spin boxes and check boxes, and reads them back into
 * it. LoadParams fills the model, OnInitDialog builds the controls and copies the model into them,
 * ReadControls brings the entries back on a radio click and on OK, and StoreParams writes the
 * model out. StoreParams does not look at the controls, so OnOK must run first for the last
 * entries to be kept. The kind given at construction goes to the model alone; the layout is the
 * same for each kind.
 */
#include "ihm/params/CIhmParamFbdCounter.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCounting = 34013;   ///< "Comptage"
constexpr unsigned kTextCountUp = 34239;    ///< "Compte vers la présélection"
constexpr unsigned kTextCountDown = 34240;  ///< "Décompte à partir de la présélection"
constexpr unsigned kTextPreset = 34031;     ///< "Présélection"
constexpr unsigned kTextCycle = 34241;      ///< "Cycle"
constexpr unsigned kTextSingle = 34242;     ///< "Unique"
constexpr unsigned kTextRepetitive = 34243; ///< "Répétitif"
constexpr unsigned kTextPulse = 34052;      ///< "Durée de l'impulsion"
constexpr unsigned kTextPulseUnit = 34247;  ///< "x 100 ms"

} // namespace

CIhmParamFbdCounter::CIhmParamFbdCounter(CIhmCounterModel::EKind kind, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_model(kind)
{
}

void CIhmParamFbdCounter::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdCounter::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdCounter::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* counting = new QGroupBox(IhmLoadQString(kTextCounting), this);
    auto* countingLayout = new QGridLayout(counting);
    m_countUp = new QRadioButton(IhmLoadQString(kTextCountUp), counting);
    m_countDown = new QRadioButton(IhmLoadQString(kTextCountDown), counting);
    auto* directions = new QButtonGroup(this);
    // The button ids are the model's own direction values, so checkedId() can be stored in the
    // model as it is. The cycle buttons below work the same way.
    directions->addButton(m_countUp, CIhmCounterModel::kCountUp);
    directions->addButton(m_countDown, CIhmCounterModel::kCountDown);
    countingLayout->addWidget(m_countUp, 0, 0, 1, 4);
    countingLayout->addWidget(m_countDown, 1, 0, 1, 4);
    countingLayout->addWidget(new QLabel(IhmLoadQString(kTextPreset), counting), 2, 0);
    m_preset = new CIhmSpinBox(counting);
    auto* presetRange = new QLabel(counting);
    // The limits are set before WriteControls enters the preset, so that the value meets the
    // model's range and not the spin box's default one.
    SetupSpin(m_preset, presetRange, CIhmCounterModel::kPresetMinimum, CIhmCounterModel::kMaximum);
    countingLayout->addWidget(m_preset, 2, 1);
    countingLayout->addWidget(presetRange, 2, 2);
    countingLayout->setColumnStretch(3, 1);
    m_retention = MakeRetentionBox(counting);
    countingLayout->addWidget(m_retention, 3, 0, 1, 4);
    layout->addWidget(counting);

    auto* cycleBox = new QGroupBox(IhmLoadQString(kTextCycle), this);
    auto* cycleLayout = new QGridLayout(cycleBox);
    m_single = new QRadioButton(IhmLoadQString(kTextSingle), cycleBox);
    m_repetitive = new QRadioButton(IhmLoadQString(kTextRepetitive), cycleBox);
    auto* cycles = new QButtonGroup(this);
    cycles->addButton(m_single, CIhmCounterModel::kSingle);
    cycles->addButton(m_repetitive, CIhmCounterModel::kRepetitive);
    cycleLayout->addWidget(m_single, 0, 0, 1, 5);
    cycleLayout->addWidget(m_repetitive, 1, 0, 1, 5);
    m_pulseTitle = new QLabel(IhmLoadQString(kTextPulse), cycleBox);
    m_pulse = new CIhmSpinBox(cycleBox);
    m_pulseUnit = new QLabel(IhmLoadQString(kTextPulseUnit), cycleBox);
    m_pulseRange = new QLabel(cycleBox);
    SetupSpin(m_pulse, m_pulseRange, CIhmCounterModel::kPulseMinimum, CIhmCounterModel::kMaximum);
    cycleLayout->addWidget(m_pulseTitle, 2, 0);
    cycleLayout->addWidget(m_pulse, 2, 1);
    cycleLayout->addWidget(m_pulseUnit, 2, 2);
    cycleLayout->addWidget(m_pulseRange, 2, 3);
    cycleLayout->setColumnStretch(4, 1);
    layout->addWidget(cycleBox);

    m_modification = MakeModificationBox(this);
    layout->addWidget(m_modification);
    layout->addStretch();

    // Checking a button from code does not emit idClicked, so the pulse controls would keep their
    // default state on opening without the explicit call to ApplyPulseRule.
    WriteControls();
    ApplyPulseRule();
    // The members follow the controls; the pulse length opens as soon as the cycle repeats.
    connect(directions, &QButtonGroup::idClicked, this, [this] { ReadControls(); });
    // The order matters: ApplyPulseRule asks the model and not the buttons, so the new cycle must
    // be read into the model first.
    connect(cycles, &QButtonGroup::idClicked, this,
            [this]
            {
                ReadControls();
                ApplyPulseRule();
            });
}

// Needs the controls and both button groups to exist, as the groups are reached through one of
// their buttons.
void CIhmParamFbdCounter::WriteControls()
{
    SelectRadio(*m_countUp->group(), m_model.direction);
    SelectRadio(*m_single->group(), m_model.cycle);
    m_preset->setValue(m_model.preset);
    m_pulse->setValue(m_model.pulseLength);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
}

// Before OnInitDialog the controls are null, so a page that was never opened keeps the values it
// loaded. After a cancel the model is left as it was too. The pulse length is read even while its
// field is greyed: after a change from repetitive with 5 to single, the model still holds 5.
void CIhmParamFbdCounter::ReadControls()
{
    if (IsCancelled() || m_preset == nullptr)
    {
        return;
    }
    m_model.direction = m_countUp->group()->checkedId();
    m_model.cycle = m_single->group()->checkedId();
    m_model.preset = m_preset->value();
    m_model.pulseLength = m_pulse->value();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

// The title, the range and the unit are greyed along with the field, so the whole row reads as not
// applicable.
void CIhmParamFbdCounter::ApplyPulseRule()
{
    const bool editable = m_model.PulseEditable();
    for (QWidget* control :
         {static_cast<QWidget*>(m_pulseTitle), static_cast<QWidget*>(m_pulse),
          static_cast<QWidget*>(m_pulseRange), static_cast<QWidget*>(m_pulseUnit)})
    {
        control->setEnabled(editable);
    }
    m_pulse->setReadOnly(!editable);
}

// The spin boxes and check boxes have no handler of their own here, so a change made after the
// last radio click reaches the model only through this read.
bool CIhmParamFbdCounter::OnOK()
{
    ReadControls();
    return true;
}
