/*
 * Shows the totalising mode, unit, setpoint and options held in m_model and reads them back into
 * it. The page mode given to the constructor goes to the model, whose HasSetpoint then decides
 * whether the setpoint and the modification box are visible. OnInitDialog fills the controls
 * before connecting them; afterwards a change of mode or unit runs ReadControls and then
 * ShowFields, and OnOK gathers the rest.
 */
#include "ihm/params/CIhmParamFbdTotalisateur.h"

#include "app/IActiveDocument.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmHmsFields.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/CIhmTimeEntry.h"
#include "ihm/params/IhmTimerPictures.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextMode = 41334;     ///< "Mode"
constexpr unsigned kTextSetpoint = 41330; ///< "T"
constexpr unsigned kTextUnit = 41373;     ///< "Unité"
/// "At", "Ht", "T", "Tt".
constexpr unsigned kTextModes[CIhmTotaliserModel::kModeCount] = {41335, 41336, 41337, 41338};

} // namespace

CIhmParamFbdTotalisateur::CIhmParamFbdTotalisateur(int pageMode, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_model(pageMode)
{
}

bool CIhmParamFbdTotalisateur::FbdKeys() const
{
    // Load and store both ask this, so the record is read and written with the same choice as long
    // as the active language stays the same.
    return ActiveProgramLanguage() == IActiveDocument::kLanguageFbd;
}

void CIhmParamFbdTotalisateur::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record, FbdKeys());
}

void CIhmParamFbdTotalisateur::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, FbdKeys());
}

void CIhmParamFbdTotalisateur::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* modeBox = new QGroupBox(IhmLoadQString(kTextMode), this);
    auto* modeLayout = new QGridLayout(modeBox);
    m_modeGroup = new QButtonGroup(this);
    // The mode is the index, the button's id and the grid row, which lets checkedId go straight
    // into the model.
    for (int mode = 0; mode < CIhmTotaliserModel::kModeCount; ++mode)
    {
        m_modes[mode] = new QRadioButton(IhmLoadQString(kTextModes[mode]), modeBox);
        m_modeGroup->addButton(m_modes[mode], mode);
        modeLayout->addWidget(m_modes[mode], mode, 0);
    }
    m_picture = new QLabel(modeBox);
    // The picture spans the rows of all the mode buttons, so its height does not push the first
    // one away from the others.
    modeLayout->addWidget(m_picture, 0, 1, CIhmTotaliserModel::kModeCount, 1);
    modeLayout->setColumnStretch(2, 1);
    layout->addWidget(modeBox);

    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(IhmLoadQString(kTextUnit), this));
    m_unit = new QComboBox(this);
    IhmFillTimeUnits(*m_unit, true);
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    layout->addLayout(unitRow);
    auto* setpointRow = new QHBoxLayout;
    m_setpointTitle = new QLabel(IhmLoadQString(kTextSetpoint), this);
    m_setpoint = new CIhmTimeEntry(CIhmTotaliserModel::kMinimum, this);
    setpointRow->addWidget(m_setpointTitle);
    setpointRow->addWidget(m_setpoint, 1);
    layout->addLayout(setpointRow);
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    // The block that takes its setpoint from an input has no permission of its own to show.
    m_modification->setVisible(m_model.HasSetpoint());
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();

    // Filled before the signals are connected, so that setting the unit cannot make ReadControls
    // copy half-filled controls over the model.
    SelectRadio(*m_modeGroup, m_model.mode);
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    m_setpoint->SetValues(m_model.setpoint, m_model.hms);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
    // ShowFields sets the picture again, but it must be there already when the size hint is taken,
    // or no room would be kept for it.
    m_picture->setPixmap(IhmTotaliserPicture(m_model.mode));
    // Room for the fields of every unit, so that a change of unit never squeezes them.
    setMinimumSize(layout->sizeHint());
    // May hide the setpoint row, so it runs once the minimum size has been taken with that row
    // still counted.
    ShowFields();
    // A change of unit converts nothing: each unit's fields keep their own values.
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this]
            {
                ReadControls();
                ShowFields();
            });
    connect(m_modeGroup, &QButtonGroup::idClicked, this,
            [this]
            {
                // ShowFields draws the picture of the model's mode, so the clicked mode has to be
                // read into the model first.
                ReadControls();
                ShowFields();
            });
}

void CIhmParamFbdTotalisateur::ShowFields()
{
    m_picture->setPixmap(IhmTotaliserPicture(m_model.mode));
    m_setpointTitle->setVisible(m_model.HasSetpoint());
    m_setpoint->setVisible(m_model.HasSetpoint());
    // The unit comes from the list and not from the model; the item order must therefore match
    // EIhmTimeUnit.
    m_setpoint->ShowUnit(static_cast<EIhmTimeUnit>(m_unit->currentIndex()));
}

void CIhmParamFbdTotalisateur::ReadControls()
{
    // A cancelled page must not touch the model, and before OnInitDialog there are no controls to
    // read: the loaded values then stand.
    if (IsCancelled() || m_unit == nullptr)
    {
        return;
    }
    m_model.mode = m_modeGroup->checkedId();
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    // Read even when the setpoint is hidden; the entry was filled from the model by SetValues, so
    // it has the model's values to give back.
    m_model.setpoint = m_setpoint->Number()->value();
    m_model.hms = m_setpoint->Hms()->Time();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdTotalisateur::OnOK()
{
    ReadControls();
    return true;
}
