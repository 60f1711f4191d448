#include "ihm/params/CIhmParamFbdTimerAc.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/logic/IhmSpinSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextSeconds = 38200;      ///< "s"
constexpr unsigned kTextCycle = 41359;        ///< "Cycle"
constexpr unsigned kTextUnit = 41373;         ///< "Unité"
constexpr unsigned kTextTenthsLabel = 41375;  ///< "x 0,1 s"
constexpr unsigned kTextCyclesLabel = 41376;  ///< "x durée du cycle"
constexpr unsigned kTextOnDelay = 34010;      ///< "Retard MARCHE"
constexpr unsigned kTextOffDelay = 34011;     ///< "Retard ARRET"
constexpr unsigned kTextHours = 41370;        ///< "Heures"
constexpr unsigned kTextMinutes = 41371;      ///< "Minutes"
constexpr unsigned kTextSecondsLong = 41372;  ///< "Secondes"
constexpr unsigned kTextRetention = 36350;    ///< "Sauvegarde sur coupure secteur"
constexpr unsigned kTextModification = 36349; ///< "Modification autorisée"
constexpr int kMostHours = 9;
constexpr int kMostMinutes = 59;

CIhmSpinBox* TimeSpin(QWidget* parent, int maximum)
{
    auto* spin = new CIhmSpinBox(parent);
    spin->SetSteps(kIhmTimeSpinSteps);
    spin->setRange(0, maximum);
    // Up from the top gives 0, down from 0 the top.
    spin->setWrapping(true);
    return spin;
}

} // namespace

CIhmParamFbdTimerAc::CIhmParamFbdTimerAc(QWidget* parent) : CIhmParamPropPage(0, parent) {}

bool CIhmParamFbdTimerAc::Ladder() const
{
    const IActiveDocument* document = IhmGetActiveDocument();
    return document != nullptr &&
           document->GetProgramLanguage() == IActiveDocument::kLanguageLadder;
}

void CIhmParamFbdTimerAc::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record, Ladder());
}

void CIhmParamFbdTimerAc::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, Ladder());
}

QWidget* CIhmParamFbdTimerAc::MakeDelay(unsigned titleId, SDelayControls& controls)
{
    auto* group = new QGroupBox(IhmLoadQString(titleId), this);
    auto* layout = new QVBoxLayout(group);

    controls.numberRow = new QWidget(group);
    auto* numberLayout = new QHBoxLayout(controls.numberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    controls.number = new CIhmSpinBox(controls.numberRow);
    controls.number->SetSteps(kIhmTimeSpinSteps);
    controls.unitLabel = new QLabel(controls.numberRow);
    controls.rangeLabel = new QLabel(controls.numberRow);
    SetupSpin(controls.number, controls.rangeLabel, CIhmTimerAcModel::kMinimum,
              CIhmTimerAcModel::kMaximum);
    numberLayout->addWidget(controls.number);
    numberLayout->addWidget(controls.unitLabel);
    numberLayout->addWidget(controls.rangeLabel);
    numberLayout->addStretch();
    layout->addWidget(controls.numberRow);

    controls.hmsRow = new QWidget(group);
    auto* hmsLayout = new QGridLayout(controls.hmsRow);
    hmsLayout->setContentsMargins(0, 0, 0, 0);
    controls.hours = TimeSpin(controls.hmsRow, kMostHours);
    controls.minutes = TimeSpin(controls.hmsRow, kMostMinutes);
    controls.seconds = TimeSpin(controls.hmsRow, kMostMinutes);
    const std::array<std::pair<unsigned, CIhmSpinBox*>, 3> columns = {
        {{kTextHours, controls.hours},
         {kTextMinutes, controls.minutes},
         {kTextSecondsLong, controls.seconds}}};
    for (int column = 0; column < 3; ++column)
    {
        hmsLayout->addWidget(new QLabel(IhmLoadQString(columns[column].first), controls.hmsRow), 0,
                             column);
        hmsLayout->addWidget(columns[column].second, 1, column);
        // The maxima follow the time as it is typed or spun, not only when the field is left.
        connect(columns[column].second, &QSpinBox::valueChanged, this,
                [this, &controls] { UpdateMaxima(controls); });
    }
    layout->addWidget(controls.hmsRow);
    return group;
}

void CIhmParamFbdTimerAc::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(IhmLoadQString(kTextUnit), this));
    m_unit = new QComboBox(this);
    m_unit->addItem(IhmLoadQString(kTextSeconds));
    m_unit->addItem(QStringLiteral("0.1") + IhmLoadQString(kTextSeconds));
    m_unit->addItem(IhmLoadQString(kTextCycle));
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    layout->addLayout(unitRow);
    layout->addWidget(MakeDelay(kTextOnDelay, m_delays[CIhmTimerAcModel::kOn]));
    layout->addWidget(MakeDelay(kTextOffDelay, m_delays[CIhmTimerAcModel::kOff]));
    m_retention = new QCheckBox(IhmLoadQString(kTextRetention), this);
    m_modification = new QCheckBox(IhmLoadQString(kTextModification), this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();
    // The front panel's permission is set in edition only.
    m_modification->setEnabled(GetDocumentMode() == kModeEdition);
    WriteControls();
    for (SDelayControls& controls : m_delays)
    {
        UpdateMaxima(controls);
        controls.numberRow->setVisible(true);
        controls.hmsRow->setVisible(true);
    }
    // Room for the fields of every unit, so that a change of unit never squeezes them.
    setMinimumSize(layout->sizeHint());
    ShowUnitFields();
    // A change of unit converts nothing: each unit's fields keep their own values.
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this]
            {
                ReadControls();
                ShowUnitFields();
            });
}

void CIhmParamFbdTimerAc::WriteControls()
{
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    for (int delay : {CIhmTimerAcModel::kOn, CIhmTimerAcModel::kOff})
    {
        SDelayControls& controls = m_delays[delay];
        controls.number->setValue(m_model.delay[delay]);
        controls.hours->setValue(m_model.hms[delay].hours);
        UpdateMaxima(controls);
        controls.minutes->setValue(m_model.hms[delay].minutes);
        UpdateMaxima(controls);
        controls.seconds->setValue(m_model.hms[delay].seconds);
    }
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
}

void CIhmParamFbdTimerAc::UpdateMaxima(SDelayControls& controls)
{
    int maxMinutes = kMostMinutes;
    int maxSeconds = kMostMinutes;
    IhmHmsMaxima(controls.hours->value(), controls.minutes->value(), maxMinutes, maxSeconds);
    controls.minutes->setMaximum(maxMinutes);
    IhmHmsMaxima(controls.hours->value(), controls.minutes->value(), maxMinutes, maxSeconds);
    controls.seconds->setMaximum(maxSeconds);
}

void CIhmParamFbdTimerAc::ShowUnitFields()
{
    const auto unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    const bool seconds = unit == EIhmTimeUnit::kSeconds;
    const QString label =
        IhmLoadQString(unit == EIhmTimeUnit::kCycles ? kTextCyclesLabel : kTextTenthsLabel);
    for (SDelayControls& controls : m_delays)
    {
        controls.hmsRow->setVisible(seconds);
        controls.numberRow->setVisible(!seconds);
        controls.unitLabel->setText(label);
    }
}

void CIhmParamFbdTimerAc::ReadControls()
{
    if (IsCancelled() || m_unit == nullptr)
    {
        return;
    }
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    for (int delay : {CIhmTimerAcModel::kOn, CIhmTimerAcModel::kOff})
    {
        const SDelayControls& controls = m_delays[delay];
        m_model.delay[delay] = controls.number->value();
        m_model.hms[delay] =
            SIhmHms{controls.hours->value(), controls.minutes->value(), controls.seconds->value()};
    }
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdTimerAc::OnOK()
{
    ReadControls();
    return true;
}
