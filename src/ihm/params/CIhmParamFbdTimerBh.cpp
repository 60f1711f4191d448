/*
 * Edits a timer with a choice of two functions, a time unit, and, if the model says the block has
 * one, a time of its own. OnInitDialog creates all the controls in either case and hides those
 * that do not apply, so the rest of the code can use them without testing the mode. Values pass
 * from the record to m_model, to the controls, and back by ReadControls, which runs on a change of
 * function or unit and at OK.
 */
#include "ihm/params/CIhmParamFbdTimerBh.h"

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

constexpr unsigned kTextFunctionB = 34055; ///< "Fonction B"
constexpr unsigned kTextFunctionH = 34056; ///< "Fonction H"
constexpr unsigned kTextOutput = 34045;    ///< "Sortie"
constexpr unsigned kTextOnTime = 34244;    ///< "Temps de marche"
constexpr unsigned kTextUnit = 41373;      ///< "Unité"
} // namespace

CIhmParamFbdTimerBh::CIhmParamFbdTimerBh(int mode, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_model(mode)
{
}

void CIhmParamFbdTimerBh::LoadParams(const FCTMET_DES_PARAM& record)
{
    // The model is told whether the program is in FBD. StoreParams makes the same test, and the
    // two must agree for the record to be written in the form in which it was read.
    m_model.Load(record, ActiveProgramLanguage() == IActiveDocument::kLanguageFbd);
}

void CIhmParamFbdTimerBh::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, ActiveProgramLanguage() == IActiveDocument::kLanguageFbd);
}

void CIhmParamFbdTimerBh::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* functions = new QGridLayout;
    m_functionB = new QRadioButton(IhmLoadQString(kTextFunctionB), this);
    m_functionH = new QRadioButton(IhmLoadQString(kTextFunctionH), this);
    auto* group = new QButtonGroup(this);
    group->addButton(m_functionB, CIhmTimerBhModel::kFunctionB);
    // The ids are the model's function values, which lets ReadControls store checkedId as it is.
    group->addButton(m_functionH, CIhmTimerBhModel::kFunctionH);
    int line = 0;
    for (QRadioButton* button : {m_functionB, m_functionH})
    {
        auto* picture = new QLabel(this);
        // The flag is true for function H, so each button gets the picture of its own function.
        picture->setPixmap(IhmTimerFunctionPicture(button == m_functionH));
        functions->addWidget(button, line, 0);
        functions->addWidget(picture, line, 1);
        ++line;
    }
    functions->setColumnStretch(2, 1);
    layout->addLayout(functions);
    // Creates m_unit, m_timeTitle and m_time, so it must come before the lines below that fill
    // them and before ShowUnitFields.
    layout->addWidget(MakeTimeGroup());
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    // The block that takes its time from an input has no permission of its own to show.
    m_modification->setVisible(m_model.HasTime());
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();

    SelectRadio(*group, m_model.function);
    // Filling comes before the connections: a change of index would otherwise run ReadControls and
    // replace the model's time with that of a field not yet filled.
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    m_time->SetValues(m_model.time, m_model.hms);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
    // Room for the fields of every unit, so that a change of unit never squeezes them.
    setMinimumSize(layout->sizeHint());
    // Called after the minimum size is taken, because it reduces the entry to the fields of one
    // unit.
    ShowUnitFields();
    connect(group, &QButtonGroup::idClicked, this, [this] { ReadControls(); });
    // A change of unit converts nothing: each unit's fields keep their own values.
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this]
            {
                // Stores the new unit with the time as it stands in both forms, then lets the
                // display follow.
                ReadControls();
                ShowUnitFields();
            });
}

QWidget* CIhmParamFbdTimerBh::MakeTimeGroup()
{
    auto* group = new QGroupBox(IhmLoadQString(kTextOutput), this);
    auto* inside = new QVBoxLayout(group);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(IhmLoadQString(kTextUnit), group));
    m_unit = new QComboBox(group);
    IhmFillTimeUnits(*m_unit);
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    inside->addLayout(unitRow);
    m_timeTitle = new QLabel(IhmLoadQString(kTextOnTime), group);
    inside->addWidget(m_timeTitle);

    // The entry holds a number and a time in hours, minutes and seconds side by side; kMinimum is
    // the lower limit handed to it.
    m_time = new CIhmTimeEntry(CIhmTimerBhModel::kMinimum, group);
    inside->addWidget(m_time);
    return group;
}

void CIhmParamFbdTimerBh::ShowUnitFields()
{
    // Without a time of its own the block loses the title and the entry, but the unit list stays,
    // since the unit still applies.
    m_timeTitle->setVisible(m_model.HasTime());
    m_time->setVisible(m_model.HasTime());
    m_time->ShowUnit(static_cast<EIhmTimeUnit>(m_unit->currentIndex()));
}

void CIhmParamFbdTimerBh::ReadControls()
{
    // Before OnInitDialog has run there are no controls to read, and the model keeps what
    // LoadParams gave it.
    if (IsCancelled() || m_unit == nullptr)
    {
        return;
    }
    m_model.function = m_functionB->group()->checkedId();
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    // The number and the time below are both read, whichever is shown, so the value of the unit
    // not in use is kept as well.
    m_model.time = m_time->Number()->value();
    m_model.hms = m_time->Hms()->Time();
    m_model.retentive = m_retention->isChecked();
    // Read even when the box is hidden: it was set from the model and cannot be clicked, so the
    // same value comes back.
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdTimerBh::OnOK()
{
    // Neither the time fields nor the two check boxes are connected here, so their last edits
    // reach the model through this call.
    ReadControls();
    return true;
}

CIhmSpinBox* CIhmParamFbdTimerBh::NumberField() const
{
    // m_time is null until OnInitDialog has run, so this and HmsFields need the page to be built
    // first.
    return m_time->Number();
}

CIhmHmsFields* CIhmParamFbdTimerBh::HmsFields() const
{
    return m_time->Hms();
}
