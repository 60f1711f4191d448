/*
 * Edits the settings of a timer whose mode, flasher or delay, is fixed at construction.
 * OnInitDialog builds the same controls for both modes, fills them from m_model and only then
 * connects them, so that filling triggers no reading. From then on a user's change runs
 * ReadControls, which copies the whole page to the model; StoreParams writes that model to the
 * record.
 */
#include "ihm/params/CIhmParamFbdTimer2.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmHmsFields.h"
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

constexpr unsigned kTextUnit = 41350;   ///< "Unité"
constexpr unsigned kTextOutput = 41351; ///< "Sortie"
/// "Nombre de clignotement", "Durée de clignotement", "Clignotement continu".
constexpr unsigned kTextBlink[] = {41352, 41353, 41354};
/// "Fonction Li", "Fonction L".
constexpr unsigned kTextStart[] = {41357, 41358};

} // namespace

CIhmParamFbdTimer2::CIhmParamFbdTimer2(int mode, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_model(mode)
{
}

void CIhmParamFbdTimer2::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdTimer2::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdTimer2::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(IhmLoadQString(kTextUnit), this));
    m_unit = new QComboBox(this);
    IhmFillTimeUnits(*m_unit);
    unitRow->addWidget(m_unit);
    unitRow->addStretch();
    layout->addLayout(unitRow);

    m_output = new QGroupBox(IhmLoadQString(kTextOutput), this);
    auto* grid = new QGridLayout(m_output);
    m_blinkGroup = new QButtonGroup(this);
    for (int blink = 0; blink < static_cast<int>(m_blink.size()); ++blink)
    {
        m_blink[blink] = new QRadioButton(IhmLoadQString(kTextBlink[blink]), m_output);
        // The loop index serves as button id, grid row and blinking mode alike, so kTextBlink must
        // stay in the order of the model's values.
        m_blinkGroup->addButton(m_blink[blink], blink);
        grid->addWidget(m_blink[blink], blink, 0);
    }
    // A group of its own keeps the start apart from the blinking mode: all five buttons share one
    // parent, and Qt would otherwise allow a single checked button among them.
    m_startGroup = new QButtonGroup(this);
    for (int start = 0; start < static_cast<int>(m_start.size()); ++start)
    {
        m_start[start] = new QRadioButton(IhmLoadQString(kTextStart[start]), m_output);
        m_startGroup->addButton(m_start[start], start);
        auto* picture = new QLabel(m_output);
        picture->setPixmap(IhmFlasherPicture(start == CIhmTimer2Model::kStartPulse));
        // Rows 0 to 2 hold the blinking modes, so start 0 goes to row 3 and start 1 to row 5, each
        // with its picture beside it.
        grid->addWidget(m_start[start], 3 + 2 * start, 0);
        grid->addWidget(picture, 3 + 2 * start, 1);
    }
    grid->setColumnStretch(2, 1);
    layout->addWidget(m_output);
    // The delay timer has neither blinking nor start.
    m_output->setVisible(m_model.IsFlasher());

    m_retention = MakeRetentionBox(this);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_retention);
    layout->addWidget(m_modification);
    layout->addStretch();

    // The unit is used directly as a list index, here and in ReadControls, so IhmFillTimeUnits has
    // to list the units in the order of EIhmTimeUnit.
    m_unit->setCurrentIndex(static_cast<int>(m_model.unit));
    // Both groups are set for the delay timer too: they are hidden there, but ReadControls still
    // reads them.
    SelectRadio(*m_blinkGroup, m_model.blink);
    SelectRadio(*m_startGroup, m_model.start);
    m_retention->setChecked(m_model.retentive);
    m_modification->setChecked(m_model.modificationAllowed);
    connect(m_unit, &QComboBox::currentIndexChanged, this, [this] { ReadControls(); });
    for (QButtonGroup* group : {m_blinkGroup, m_startGroup})
    {
        connect(group, &QButtonGroup::idClicked, this, [this] { ReadControls(); });
    }
    for (QCheckBox* box : {m_retention, m_modification})
    {
        connect(box, &QCheckBox::clicked, this, [this] { ReadControls(); });
    }
}

void CIhmParamFbdTimer2::ReadControls()
{
    // Only signals connected at the end of OnInitDialog lead here, so the controls exist and need
    // no null check.
    if (IsCancelled())
    {
        return;
    }
    m_model.unit = static_cast<EIhmTimeUnit>(m_unit->currentIndex());
    m_model.blink = m_blinkGroup->checkedId();
    m_model.start = m_startGroup->checkedId();
    m_model.retentive = m_retention->isChecked();
    m_model.modificationAllowed = m_modification->isChecked();
}
