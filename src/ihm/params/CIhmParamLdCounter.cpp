/*
 * Builds the ladder counter's parameter page and carries its edits back to the block's parameter
 * record. LoadParams fills m_model, which OnInitDialog copies into the controls it makes when the
 * tab is first shown. From then on the handlers keep the model in step with the controls, and OnOK
 * reads them a last time. StoreParams takes everything from the model, so it also works for a page
 * whose controls were never made.
 */
#include "ihm/params/CIhmParamLdCounter.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextPulses = 36253;    ///< "Impulsions"
constexpr unsigned kTextPreset = 36254;    ///< "Valeur à atteindre"
constexpr unsigned kTextCountUp = 34239;   ///< "Compte vers la présélection"
constexpr unsigned kTextCountDown = 34240; ///< "Décompte à partir de la présélection"

} // namespace

CIhmParamLdCounter::CIhmParamLdCounter(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamLdCounter::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamLdCounter::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamLdCounter::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* pulses = new QGroupBox(IhmLoadQString(kTextPulses), this);
    auto* grid = new QGridLayout(pulses);
    grid->addWidget(new QLabel(IhmLoadQString(kTextPreset), pulses), 0, 0);
    m_preset = new CIhmSpinBox(pulses);
    // The null label means that SetupSpin sets the range and shows no range text.
    SetupSpin(m_preset, nullptr, CIhmLdCounterModel::kPresetMinimum,
              CIhmLdCounterModel::kPresetMaximum);
    grid->addWidget(m_preset, 0, 1);
    grid->setColumnStretch(2, 1);
    m_countUp = new QRadioButton(IhmLoadQString(kTextCountUp), pulses);
    m_countDown = new QRadioButton(IhmLoadQString(kTextCountDown), pulses);
    grid->addWidget(m_countUp, 1, 0, 1, 3);
    grid->addWidget(m_countDown, 2, 0, 1, 3);
    layout->addWidget(pulses);
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();

    // A direction other than counting down is shown, and kept, as counting up.
    m_model.direction = m_model.ShownDirection();
    // The button ids are the model's direction values, so SelectRadio can check a button straight
    // from the model and idClicked hands back a value that is stored as it is.
    auto* directions = new QButtonGroup(this);
    directions->addButton(m_countUp, CIhmLdCounterModel::kCountUp);
    directions->addButton(m_countDown, CIhmLdCounterModel::kCountDown);
    SelectRadio(*directions, m_model.direction);
    m_preset->setValue(m_model.preset);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);

    connect(directions, &QButtonGroup::idClicked, this,
            [this](int id)
            {
                // ReadControls leaves the direction out, which is why it is taken from the id
                // here, under the same cancelled test.
                ReadControls();
                if (!IsCancelled())
                {
                    m_model.direction = id;
                }
            });
    connect(m_preset, &CIhmSpinBox::editingFinished, this, [this] { ReadControls(); });
    for (QCheckBox* box : {m_retention, m_modification})
    {
        connect(box, &QCheckBox::clicked, this, [this] { ReadControls(); });
    }
}

void CIhmParamLdCounter::ReadControls()
{
    // m_preset is null until OnInitDialog has run, so OK on a page that was never shown keeps the
    // loaded values.
    if (IsCancelled() || m_preset == nullptr)
    {
        return;
    }
    m_model.preset = m_preset->value();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamLdCounter::OnOK()
{
    // A preset still being typed may not have sent editingFinished yet.
    ReadControls();
    return true;
}
