/*
 * Shows a clock's date, time and drift in edit fields and sends them through the writer when the
 * user asks. The clock and the date format go into the logic object first; exec then copies them
 * once into the controls, so both must be set before it. From there each change signal goes to the
 * logic, which decides whether the write button is enabled. A write reads the controls back, has
 * the logic check them and hands them on with the writer.
 */
#include "ihm/dialogs/CIhmDlgReglageHorloge.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTitle = 36294;
constexpr unsigned kTextDate = 36045;
constexpr unsigned kTextTime = 36046;
constexpr unsigned kTextHours = 36041;
constexpr unsigned kTextMinutes = 36042;
constexpr unsigned kTextSeconds = 36043;
constexpr unsigned kTextDrift = 36112;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextWrite = 36382;
constexpr unsigned kTextHelp = 36271;

// The range also limits values set by code: setValue(75) on a 0 to 59 box gives 59. The parent
// owns the box.
QSpinBox* NewSpin(QWidget* parent, int minimum, int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

// The writer is held by reference and must outlive the dialog. The captions stay empty here;
// OnInitDialog loads them.
CIhmDlgReglageHorloge::CIhmDlgReglageHorloge(int target, IIhmClockWriter& writer, QWidget* parent)
    : CIhmDlgHelp(parent), m_target(target), m_writer(writer), m_dateGroup(new QLabel(this)),
      m_timeGroup(new QLabel(this)), m_date(new QDateEdit(this)), m_hourLabel(new QLabel(this)),
      m_hour(NewSpin(this, 0, 23)), m_minuteLabel(new QLabel(this)), m_minute(NewSpin(this, 0, 59)),
      m_secondLabel(new QLabel(this)), m_second(NewSpin(this, 0, 59)),
      m_driftLabel(new QLabel(this)), m_drift(NewSpin(this, -CIhmClockSettingLogic::kDriftLimit,
                                                      CIhmClockSettingLogic::kDriftLimit)),
      m_write(new QPushButton(this)), m_ok(new QPushButton(this)), m_cancel(new QPushButton(this)),
      m_help(new QPushButton(this))
{
    SetHelpTopic(kHelpTopic);
    SetCancelButton(m_cancel);
    m_date->setCalendarPopup(true);
    // Both ends are included, from 1 January of the first year to 31 December of the last, and
    // QDateEdit keeps its date between them.
    m_date->setDateRange(QDate(CIhmClockSettingLogic::kFirstYear, 1, 1),
                         QDate(CIhmClockSettingLogic::kLastYear, 12, 31));
    m_drift->setButtonSymbols(QAbstractSpinBox::NoButtons);
    for (auto [label, edit] : {std::pair{m_hourLabel, m_hour}, std::pair{m_minuteLabel, m_minute},
                               std::pair{m_secondLabel, m_second}})
        label->setBuddy(edit);

    auto* fields = new QGridLayout;
    fields->addWidget(m_dateGroup, 0, 0);
    fields->addWidget(m_timeGroup, 0, 1, 1, 6);
    fields->addWidget(m_date, 1, 0);
    fields->addWidget(m_hour, 1, 1);
    fields->addWidget(m_hourLabel, 1, 2);
    fields->addWidget(m_minute, 1, 3);
    fields->addWidget(m_minuteLabel, 1, 4);
    fields->addWidget(m_second, 1, 5);
    fields->addWidget(m_secondLabel, 1, 6);
    fields->addWidget(m_driftLabel, 2, 0, 1, 4);
    fields->addWidget(m_drift, 2, 4, 1, 2);
    fields->setColumnMinimumWidth(0, 120);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_write);
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel, m_help})
        buttons->addWidget(button);
    // A hidden widget takes no room in the layout, so the three others close up.
    m_ok->hide();
    connect(m_write, &QPushButton::clicked, this, &CIhmDlgReglageHorloge::OnWrite);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgReglageHorloge::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgReglageHorloge::OnHelp);
    // These signals also fire when code changes a value, not just on the user's edits;
    // OnInitDialog orders its steps with that in mind.
    connect(m_date, &QDateEdit::dateChanged, this, &CIhmDlgReglageHorloge::OnEdited);
    for (QSpinBox* spin : {m_hour, m_minute, m_second, m_drift})
        connect(spin, &QSpinBox::valueChanged, this, &CIhmDlgReglageHorloge::OnEdited);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CIhmDlgReglageHorloge::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_dateGroup->setText(IhmLoadQString(kTextDate));
    m_timeGroup->setText(IhmLoadQString(kTextTime));
    m_hourLabel->setText(IhmLoadQString(kTextHours));
    m_minuteLabel->setText(IhmLoadQString(kTextMinutes));
    m_secondLabel->setText(IhmLoadQString(kTextSeconds));
    m_driftLabel->setText(IhmLoadQString(kTextDrift));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_write->setText(IhmLoadQString(kTextWrite));
    m_help->setText(IhmLoadQString(kTextHelp));
    // The pattern comes from the date format held by the logic, so a format set after this point
    // does not reach the display.
    m_date->setDisplayFormat(m_logic.GetDatePattern());
    // Filling the controls raises OnEdited for each value that changes. SetReady therefore comes
    // after it, and the button's state is taken last, once the logic has settled.
    ShowFields(m_logic.GetFields());
    m_logic.SetReady();
    m_write->setEnabled(m_logic.IsWriteEnabled());
}

// The controls are filled again at each run, before the modal loop starts.
int CIhmDlgReglageHorloge::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgReglageHorloge::ShowFields(const SIhmClockFields& fields)
{
    // QDateEdit ignores an invalid date, such as one with month 0, and keeps the one it had, while
    // the spin boxes clamp. What is shown can thus differ from the fields passed in.
    m_date->setDate(QDate(fields.year, fields.month, fields.day));
    m_hour->setValue(fields.hour);
    m_minute->setValue(fields.minute);
    m_second->setValue(fields.second);
    m_drift->setValue(fields.drift);
}

SIhmClockFields CIhmDlgReglageHorloge::ReadFields() const
{
    const QDate date = m_date->date();
    // The values are matched by position, so this order must follow the members of
    // SIhmClockFields: year, month, day, hour, minute, second, drift.
    return {date.year(),       date.month(),      date.day(),      m_hour->value(),
            m_minute->value(), m_second->value(), m_drift->value()};
}

void CIhmDlgReglageHorloge::OnEdited()
{
    // The logic must hear of the edit first, since its answer on the next line depends on it.
    m_logic.OnEdited();
    m_write->setEnabled(m_logic.IsWriteEnabled());
}

void CIhmDlgReglageHorloge::OnWrite()
{
    // Read once, so the values checked are the very ones written.
    const SIhmClockFields fields = ReadFields();
    const SIhmDialogCheck check = m_logic.Check(fields);
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        // A failed check sends nothing and leaves the dialog open with the user's entries.
        return;
    }
    m_logic.Write(fields, m_writer);
    // The logic's state may have changed with the write, so the button is brought into line again.
    m_write->setEnabled(m_logic.IsWriteEnabled());
}
