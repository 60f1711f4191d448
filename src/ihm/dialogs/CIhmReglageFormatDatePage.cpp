/*
 * Lays out the choice of date format and the summer time rule and keeps them in step with m_model,
 * which holds the values. SetRule and SetHasClock fill the model, and OnInitDialog carries it to
 * the controls. After that a change by the user sends all the fields back to the model, and the
 * zone list follows; choosing a zone goes the other way and rewrites the controls from the model.
 */
#include "ihm/dialogs/CIhmReglageFormatDatePage.h"

#include "dev/DevSummerTimeZones.h"
#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCaption = 36052;
constexpr unsigned kTextFirstFormat = 35663; // then the two other formats
constexpr unsigned kTextEnable = 35666;
constexpr unsigned kTextSummer = 35667;
constexpr unsigned kTextWinter = 35668;
constexpr unsigned kTextSundayOfMonth = 35669;
constexpr unsigned kTextMonth = 36155;
constexpr unsigned kTextZone = 38182;
constexpr unsigned kTextApplyToDocument = 35670;
constexpr unsigned kTextJanuary = 38062;
constexpr unsigned kTextFirstSunday = 38173;
constexpr int kMonths = 12;
constexpr int kSundays = 5;

// The text numbers run on without a gap, so entry i shows text firstText + i: from 38062 with 12
// entries, the last is 38073. Clearing first lets a list be filled again without doubling it.
void Fill(QComboBox& combo, unsigned firstText, int count)
{
    combo.clear();
    for (int i = 0; i < count; ++i)
        combo.addItem(IhmLoadQString(firstText + static_cast<unsigned>(i)));
}

} // namespace

CIhmReglageFormatDatePage::CIhmReglageFormatDatePage(QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent), m_formats{}, m_enable(new QCheckBox(this)),
      m_summerMonth(new QComboBox(this)), m_summerSunday(new QComboBox(this)),
      m_winterMonth(new QComboBox(this)), m_winterSunday(new QComboBox(this)),
      m_zone(new QComboBox(this)), m_applyToDocument(new QCheckBox(this)), m_ruleLabels{}
{
    auto* formatGroup = new QGroupBox(IhmLoadQString(kTextCaption), this);
    auto* formatLayout = new QVBoxLayout(formatGroup);
    auto* formats = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
    {
        m_formats[i] = new QRadioButton(IhmLoadQString(kTextFirstFormat + i), formatGroup);
        // The button's id is the format number, the same index ReadFields and WriteFields use.
        formats->addButton(m_formats[i], i);
        formatLayout->addWidget(m_formats[i]);
    }

    m_enable->setText(IhmLoadQString(kTextEnable));
    auto* zoneLabel = new QLabel(IhmLoadQString(kTextZone), this);
    // Entries 0 and 1 head the summer and winter parts, 2 and 3 label their Sunday lists; the grid
    // below relies on this order.
    m_ruleLabels = {new QLabel(IhmLoadQString(kTextSummer), this),
                    new QLabel(IhmLoadQString(kTextWinter), this),
                    new QLabel(IhmLoadQString(kTextSundayOfMonth), this),
                    new QLabel(IhmLoadQString(kTextSundayOfMonth), this)};
    auto* summerMonthLabel = new QLabel(IhmLoadQString(kTextMonth), this);
    auto* winterMonthLabel = new QLabel(IhmLoadQString(kTextMonth), this);
    m_applyToDocument->setText(IhmLoadQString(kTextApplyToDocument));
    m_applyToDocument->setChecked(true);
    m_applyToDocument->hide();

    auto* rule = new QGridLayout;
    rule->addWidget(m_enable, 0, 0, 1, 2);
    rule->addWidget(zoneLabel, 1, 0);
    rule->addWidget(m_zone, 1, 1);
    rule->addWidget(m_ruleLabels[0], 2, 0, 1, 2);
    rule->addWidget(m_ruleLabels[2], 3, 0);
    rule->addWidget(m_summerSunday, 3, 1);
    rule->addWidget(summerMonthLabel, 4, 0);
    rule->addWidget(m_summerMonth, 4, 1);
    rule->addWidget(m_ruleLabels[1], 5, 0, 1, 2);
    rule->addWidget(m_ruleLabels[3], 6, 0);
    rule->addWidget(m_winterSunday, 6, 1);
    rule->addWidget(winterMonthLabel, 7, 0);
    rule->addWidget(m_winterMonth, 7, 1);
    rule->setColumnStretch(1, 1);
    // What OnInitDialog shows or hides as a whole, by whether there is a clock; the format group
    // stays out of it.
    m_clockControls = {m_enable,        zoneLabel,       m_zone,           m_ruleLabels[0],
                       m_ruleLabels[2], m_summerSunday,  summerMonthLabel, m_summerMonth,
                       m_ruleLabels[1], m_ruleLabels[3], m_winterSunday,   winterMonthLabel,
                       m_winterMonth};

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formatGroup);
    layout->addLayout(rule);
    layout->addWidget(m_applyToDocument);
    layout->addStretch();

    // The signals connected here come from user actions only, so setting the controls in
    // WriteFields does not call back into the model.
    connect(formats, &QButtonGroup::idClicked, this, &CIhmReglageFormatDatePage::OnControlChanged);
    connect(m_enable, &QCheckBox::clicked, this,
            [this]
            {
                // The model must know the new state of the check box before ApplyEnabling asks it.
                OnControlChanged();
                ApplyEnabling();
            });
    for (QComboBox* combo : {m_summerMonth, m_summerSunday, m_winterMonth, m_winterSunday})
        connect(combo, &QComboBox::activated, this, &CIhmReglageFormatDatePage::OnControlChanged);
    connect(m_zone, &QComboBox::activated, this, &CIhmReglageFormatDatePage::OnZoneChosen);
}

// Like SetHasClock, this changes only the model; OnInitDialog brings the values to the controls,
// so both belong before it.
void CIhmReglageFormatDatePage::SetRule(const Rule& rule, u8 dateFormat)
{
    m_model.SetRule(rule, dateFormat);
}

void CIhmReglageFormatDatePage::SetHasClock(bool hasClock)
{
    m_model.SetHasClock(hasClock);
}

void CIhmReglageFormatDatePage::OnInitDialog()
{
    // The lists must be filled before WriteFields, as an index set on an empty combo box selects
    // nothing.
    Fill(*m_summerMonth, kTextJanuary, kMonths);
    Fill(*m_winterMonth, kTextJanuary, kMonths);
    Fill(*m_summerSunday, kTextFirstSunday, kSundays);
    Fill(*m_winterSunday, kTextFirstSunday, kSundays);
    m_zone->clear();
    for (const SDevSummerTimeZone& zone : DevSummerTimeZones())
        m_zone->addItem(IhmLoadQString(zone.textId));
    // The entry for another zone comes last, so its index equals the number of zones in the table.
    m_zone->addItem(IhmLoadQString(kDevOtherZoneText));
    WriteFields();
    ApplyEnabling();
    for (QWidget* control : m_clockControls)
        control->setVisible(m_model.HasClock());
    m_model.SetInitialised();
}

// With no radio button checked, dateFormat keeps the default of SFields, and a list without a
// selection gives -1. The zone is left out, since its index is the model's to tell.
CIhmFormatDateModel::SFields CIhmReglageFormatDatePage::ReadFields() const
{
    CIhmFormatDateModel::SFields fields;
    for (int i = 0; i < 3; ++i)
        if (m_formats[i]->isChecked())
            fields.dateFormat = i;
    fields.enabled = m_enable->isChecked();
    fields.summerMonth = m_summerMonth->currentIndex();
    fields.summerSunday = m_summerSunday->currentIndex();
    fields.winterMonth = m_winterMonth->currentIndex();
    fields.winterSunday = m_winterSunday->currentIndex();
    return fields;
}

void CIhmReglageFormatDatePage::WriteFields()
{
    const CIhmFormatDateModel::SFields& fields = m_model.GetFields();
    // Indexes the three buttons directly, so the model must hold a format from 0 to 2.
    m_formats[fields.dateFormat]->setChecked(true);
    m_enable->setChecked(fields.enabled);
    // An index beyond a list (a damaged rule) shows no selection, as a -1 does.
    m_summerMonth->setCurrentIndex(fields.summerMonth < kMonths ? fields.summerMonth : -1);
    m_summerSunday->setCurrentIndex(fields.summerSunday < kSundays ? fields.summerSunday : -1);
    m_winterMonth->setCurrentIndex(fields.winterMonth < kMonths ? fields.winterMonth : -1);
    m_winterSunday->setCurrentIndex(fields.winterSunday < kSundays ? fields.winterSunday : -1);
    m_zone->setCurrentIndex(m_model.GetZoneIndex());
}

void CIhmReglageFormatDatePage::OnControlChanged()
{
    m_model.Change(ReadFields());
    // The model's zone index may differ after the change, so the list is set again.
    m_zone->setCurrentIndex(m_model.GetZoneIndex());
}

void CIhmReglageFormatDatePage::OnZoneChosen(int zone)
{
    m_model.ChooseZone(zone);
    // All controls are written, since the choice of a zone may change the model's fields.
    WriteFields();
}

void CIhmReglageFormatDatePage::ApplyEnabling()
{
    // The zone list is greyed together with the rule's lists, while m_enable stays usable to turn
    // them on again.
    const bool enabled = m_model.AreRuleControlsEnabled();
    for (QWidget* widget : std::initializer_list<QWidget*>{m_summerMonth, m_summerSunday,
                                                           m_winterMonth, m_winterSunday, m_zone})
        widget->setEnabled(enabled);
    for (QLabel* label : m_ruleLabels)
        label->setEnabled(enabled);
}

bool CIhmReglageFormatDatePage::SaveData()
{
    // Nothing is left to read or refuse: the user's changes have already gone to the model one by
    // one.
    return true;
}
