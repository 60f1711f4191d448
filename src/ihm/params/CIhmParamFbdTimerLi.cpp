/*
 * Shows the flasher's settings and gathers them back into m_model, which is filled from the record
 * and written to it in a form that depends on the program's language. OnInitDialog builds the
 * controls, fills them from the model and only then connects them. From there a change of unit,
 * start or blinking mode runs ReadControls and then ShowFields, while the times, the count and the
 * two check boxes wait for the next such change or for OnOK.
 */
#include "ihm/params/CIhmParamFbdTimerLi.h"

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

constexpr unsigned kTextUnit = 41373;    ///< "Unité"
constexpr unsigned kTextOutput = 34227;  ///< "Sortie"
constexpr unsigned kTextOnTime = 34244;  ///< "Temps de marche"
constexpr unsigned kTextOffTime = 34245; ///< "Temps d'arrêt"
/// "Nombre de clignotements", "Durée de clignotement", "Clignotement continu".
constexpr unsigned kTextBlink[] = {34046, 34048, 34050};
/// "Fonction Li", "Fonction L".
constexpr unsigned kTextStart[] = {41357, 41358};

} // namespace

CIhmParamFbdTimerLi::CIhmParamFbdTimerLi(QWidget* parent) : CIhmParamPropPage(0, parent) {}

bool CIhmParamFbdTimerLi::Ladder() const
{
    // Asked afresh at each load and store; a language other than ladder gives false.
    return ActiveProgramLanguage() == IActiveDocument::kLanguageLadder;
}

void CIhmParamFbdTimerLi::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record, Ladder());
}

void CIhmParamFbdTimerLi::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, Ladder());
}

void CIhmParamFbdTimerLi::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(IhmLoadQString(kTextUnit), this), 0, 0);
    m_unit = new QComboBox(this);
    IhmFillTimeUnits(*m_unit);
    top->addWidget(m_unit, 0, 1);
    m_startGroup = new QButtonGroup(this);
    // The start value is the array index, the button's id and the row offset: start 1 stands on
    // row 2, under the unit on row 0.
    for (int start = 0; start < static_cast<int>(m_start.size()); ++start)
    {
        m_start[start] = new QRadioButton(IhmLoadQString(kTextStart[start]), this);
        m_startGroup->addButton(m_start[start], start);
        auto* picture = new QLabel(this);
        picture->setPixmap(IhmFlasherPicture(start == CIhmTimer2Model::kStartPulse));
        top->addWidget(m_start[start], 1 + start, 0);
        top->addWidget(picture, 1 + start, 1);
    }
    top->setColumnStretch(2, 1);
    layout->addLayout(top);
    layout->addWidget(MakeOutputGroup());
    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();

    // The controls take the model's values before the signals are connected. Otherwise the first
    // setCurrentIndex could run ReadControls and overwrite the model with controls not yet filled.
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    SelectRadio(*m_startGroup, m_model.start);
    SelectRadio(*m_blinkGroup, m_model.blink);
    for (std::size_t i = 0; i < m_times.size(); ++i)
    {
        m_times[i]->SetValues(m_model.time[i], m_model.hms[i]);
    }
    m_count->setValue(m_model.count);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
    // Room for the fields of every unit, so that a change of unit never squeezes them.
    setMinimumSize(layout->sizeHint());
    // Comes after the size hint is taken, because a Qt layout leaves hidden widgets out of its
    // size.
    ShowFields();
    // A change of unit converts nothing: each unit's fields keep their own values.
    connect(m_unit, &QComboBox::currentIndexChanged, this,
            [this]
            {
                // The reading must come first: ShowFields asks the model which of the count and
                // the duration is open, and would otherwise answer for the previous choice.
                ReadControls();
                ShowFields();
            });
    for (QButtonGroup* group : {m_blinkGroup, m_startGroup})
    {
        connect(group, &QButtonGroup::idClicked, this,
                [this]
                {
                    ReadControls();
                    ShowFields();
                });
    }
}

QWidget* CIhmParamFbdTimerLi::MakeOutputGroup()
{
    auto* group = new QGroupBox(IhmLoadQString(kTextOutput), this);
    auto* grid = new QGridLayout(group);
    const unsigned titles[] = {kTextOnTime, kTextOffTime};
    // kOn and kOff serve both as index into m_times and as grid row, so they must stay below 2,
    // where the rows of the blinking modes begin.
    for (int time : {CIhmTimerLiModel::kOn, CIhmTimerLiModel::kOff})
    {
        m_times[time] = new CIhmTimeEntry(CIhmTimerLiModel::kLeastTime, group);
        grid->addWidget(new QLabel(IhmLoadQString(titles[time]), group), time, 0);
        grid->addWidget(m_times[time], time, 1);
    }
    m_blinkGroup = new QButtonGroup(this);
    // Blinking mode n stands on row 2 + n, so mode 1 is on row 3. The count and the duration are
    // placed below with the same sum, which keeps each beside its own radio button.
    for (int blink = 0; blink < static_cast<int>(m_blink.size()); ++blink)
    {
        m_blink[blink] = new QRadioButton(IhmLoadQString(kTextBlink[blink]), group);
        m_blinkGroup->addButton(m_blink[blink], blink);
        grid->addWidget(m_blink[blink], 2 + blink, 0);
    }
    auto* countRow = new QHBoxLayout;
    m_count = new CIhmSpinBox(group);
    m_countRange = new QLabel(group);
    SetupSpin(m_count, m_countRange, 0, CIhmTimerLiModel::kMaximum);
    countRow->addWidget(m_count);
    countRow->addWidget(m_countRange);
    countRow->addStretch();
    grid->addLayout(countRow, 2 + CIhmTimer2Model::kBlinkCount, 1);
    m_times[CIhmTimerLiModel::kDuration] = new CIhmTimeEntry(0, group);
    grid->addWidget(m_times[CIhmTimerLiModel::kDuration], 2 + CIhmTimer2Model::kBlinkDuration, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

void CIhmParamFbdTimerLi::ShowFields()
{
    // The index of the list is taken as the enum value, so the order of the items must be that of
    // EIhmTimeUnit.
    const auto unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    for (CIhmTimeEntry* entry : m_times)
    {
        entry->ShowUnit(unit);
    }
    // The count and the duration are greyed rather than hidden, so their values stay in the
    // controls and are still read while another blinking mode is chosen.
    m_count->setEnabled(m_model.CountEditable());
    m_countRange->setEnabled(m_model.CountEditable());
    m_times[CIhmTimerLiModel::kDuration]->setEnabled(m_model.DurationEditable());
}

void CIhmParamFbdTimerLi::ReadControls()
{
    // m_unit is null until OnInitDialog has run. Leaving here lets OnOK on a page never shown keep
    // the loaded model as it is, instead of reading through null pointers.
    if (IsCancelled() || m_unit == nullptr)
    {
        return;
    }
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    m_model.start = m_startGroup->checkedId();
    m_model.blink = m_blinkGroup->checkedId();
    // Both forms of each time are read, whichever unit is chosen, so a change of unit and back
    // loses neither the number nor the hours, minutes and seconds.
    for (std::size_t i = 0; i < m_times.size(); ++i)
    {
        m_model.time[i] = m_times[i]->Number()->value();
        m_model.hms[i] = m_times[i]->Hms()->Time();
    }
    m_model.count = m_count->value();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}

bool CIhmParamFbdTimerLi::OnOK()
{
    // Picks up the edits that have no signal of their own here, such as a time typed just before
    // the page is accepted.
    ReadControls();
    return true;
}
