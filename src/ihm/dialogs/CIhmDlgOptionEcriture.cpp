/*
 * Edits the options of a program write: protection by password, what to do before and after the
 * write, and the module's station and keys. CIhmWriteOptionsLogic holds the rules, and its SFields
 * structure carries the values both ways: WriteFields puts the initial ones into the controls and
 * ReadFields collects them on OK. accept() checks them, and only a passed check changes the
 * caller's options. Cancelling leaves those options as they were.
 */
#include "ihm/dialogs/CIhmDlgOptionEcriture.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextSaveFirst = 36086;
constexpr unsigned kTextRunAfter = 36383;
constexpr unsigned kTextMonitorAfter = 36384;
constexpr unsigned kTextSetClock = 36393;
constexpr unsigned kTextPassword = 36088;
constexpr unsigned kTextConfirmation = 36089;
constexpr unsigned kTextProtectionGroup = 36090;
constexpr unsigned kTextTitle = 36091;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextHelp = 36271;
constexpr unsigned kTextHint = 36036;
constexpr unsigned kTextPanelLine = 41584;
constexpr unsigned kTextPanelHint = 41585;
constexpr unsigned kTextModuleGroup = 41470;
constexpr unsigned kTextStation = 41455;
constexpr unsigned kTextRecipientsKey = 41566;
constexpr unsigned kTextMaintenanceKey = 41567;

using Logic = CIhmWriteOptionsLogic;

// Both keys go through here so that they share one mask, length limit, template and set of allowed
// characters.
void SetUpKeyEdit(CIhmCtrlMaskEdit& edit)
{
    edit.SetMask(Logic::kKeyMask, Logic::kKeyMaximum, Logic::kKeyTemplate, Logic::kKeyAllowed);
}

} // namespace

// The options are held by reference and written in accept(), so the caller's object must outlive
// the dialog. The texts and values come later, in OnInitDialog.
CIhmDlgOptionEcriture::CIhmDlgOptionEcriture(SIhmWriteOptions& options,
                                             const SIhmWriteOptionsContext& context,
                                             QWidget* parent)
    : CIhmDlgHelp(parent), m_options(options), m_logic(options, context),
      m_protectionGroup(new QGroupBox(this)), m_protect(new QCheckBox(this)),
      m_passwordLabel(new QLabel(this)), m_password(new QLineEdit(this)),
      m_confirmationLabel(new QLabel(this)), m_confirmation(new QLineEdit(this)),
      m_hint(new QLabel(this)), m_save(new QCheckBox(this)), m_run(new QCheckBox(this)),
      m_monitor(new QCheckBox(this)), m_clock(new QCheckBox(this)), m_icon(new QLabel(this)),
      m_panelLine(new QLabel(this)), m_panelValue(new QLabel(this)), m_panelHint(new QLabel(this)),
      m_moduleGroup(new QGroupBox(this)), m_stationLabel(new QLabel(this)),
      m_station(new QComboBox(this)), m_recipientsKeyLabel(new QLabel(this)),
      m_recipientsKey(new CIhmCtrlMaskEdit(this)), m_maintenanceKeyLabel(new QLabel(this)),
      m_maintenanceKey(new CIhmCtrlMaskEdit(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_help(new QPushButton(this))
{
    SetHelpTopic(kHelpTopic);
    SetCancelButton(m_cancel);

    // The passwords do not echo and take digits only.
    for (QLineEdit* edit : {m_password, m_confirmation})
    {
        edit->setEchoMode(QLineEdit::Password);
        // The pattern also matches an empty text, so the validator does not force an entry;
        // judging the password is left to the check in accept(). The edit is the validator's
        // parent and deletes it.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        edit->setMaximumWidth(80);
    }
    for (QLabel* label : {m_hint, m_panelLine, m_panelHint})
        label->setWordWrap(true);

    auto* protection = new QGridLayout(m_protectionGroup);
    // The protection sentence is long: it wraps in a label beside the box.
    auto* protectText = new QLabel(m_protectionGroup);
    // OnInitDialog finds the label by this name, as no member points to it; the two strings must
    // stay equal.
    protectText->setObjectName("protectText");
    protectText->setWordWrap(true);
    // Adding a widget to the group's layout also makes it a child of the group, although it was
    // created as a child of the dialog.
    protection->addWidget(m_protect, 0, 0, Qt::AlignTop);
    protection->addWidget(protectText, 0, 1, 1, 2);
    protection->addWidget(m_passwordLabel, 1, 1);
    protection->addWidget(m_password, 1, 2);
    protection->addWidget(m_confirmationLabel, 2, 1);
    protection->addWidget(m_confirmation, 2, 2);
    protection->addWidget(m_hint, 3, 1, 1, 2);
    protection->setColumnStretch(1, 1);
    // toggled is emitted on a change of state only, which is why OnInitDialog also calls
    // EnableProtection itself.
    connect(m_protect, &QCheckBox::toggled, this, &CIhmDlgOptionEcriture::EnableProtection);

    // Created without a parent; the main layout takes it over in addLayout below, as it does the
    // button row.
    auto* panel = new QGridLayout;
    panel->addWidget(m_icon, 0, 0, 2, 1, Qt::AlignTop);
    panel->addWidget(m_panelLine, 0, 1);
    panel->addWidget(m_panelValue, 0, 2, Qt::AlignTop);
    panel->addWidget(m_panelHint, 1, 1, 1, 2);
    panel->setColumnStretch(1, 1);

    auto* module = new QGridLayout(m_moduleGroup);
    module->addWidget(m_stationLabel, 0, 0);
    module->addWidget(m_station, 0, 1);
    module->addWidget(m_recipientsKeyLabel, 1, 0);
    module->addWidget(m_recipientsKey, 1, 1);
    module->addWidget(m_maintenanceKeyLabel, 2, 0);
    module->addWidget(m_maintenanceKey, 2, 1);
    SetUpKeyEdit(*m_recipientsKey);
    SetUpKeyEdit(*m_maintenanceKey);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_ok, m_cancel, m_help})
        buttons->addWidget(button);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgOptionEcriture::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgOptionEcriture::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgOptionEcriture::OnHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_protectionGroup);
    for (QCheckBox* check : {m_save, m_run, m_monitor, m_clock})
        layout->addWidget(check);
    layout->addLayout(panel);
    layout->addWidget(m_moduleGroup);
    layout->addLayout(buttons);
    // Ties the dialog's size to what its contents need, so hiding the module group in OnInitDialog
    // makes it shorter and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(400);
}

void CIhmDlgOptionEcriture::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_protectionGroup->setTitle(IhmLoadQString(kTextProtectionGroup));
    // The search covers the group's descendants, and the label was created as a child of the
    // group.
    m_protectionGroup->findChild<QLabel*>("protectText")
        ->setText(IhmLoadQString(m_logic.GetProtectionTextId()));
    m_save->setText(IhmLoadQString(kTextSaveFirst));
    m_run->setText(IhmLoadQString(kTextRunAfter));
    m_monitor->setText(IhmLoadQString(kTextMonitorAfter));
    m_clock->setText(IhmLoadQString(kTextSetClock));
    m_passwordLabel->setText(IhmLoadQString(kTextPassword));
    m_confirmationLabel->setText(IhmLoadQString(kTextConfirmation));
    m_hint->setText(IhmLoadQString(kTextHint));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_help->setText(IhmLoadQString(kTextHelp));
    m_panelLine->setText(IhmLoadQString(kTextPanelLine));
    m_panelHint->setText(IhmLoadQString(kTextPanelHint));
    m_panelValue->setText(IhmLoadQString(m_logic.GetFrontPanelTextId()));
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));

    m_moduleGroup->setVisible(m_logic.IsModuleShown());
    m_moduleGroup->setTitle(IhmLoadQString(kTextModuleGroup));
    m_stationLabel->setText(IhmLoadQString(kTextStation));
    m_recipientsKeyLabel->setText(IhmLoadQString(kTextRecipientsKey));
    m_maintenanceKeyLabel->setText(IhmLoadQString(kTextMaintenanceKey));
    // The stations must be in the list before WriteFields selects one by index; in an empty combo
    // box no index could be selected.
    m_station->clear();
    for (const std::string& station : m_logic.GetContext().stations)
        m_station->addItem(IhmToQString(station));
    m_station->setEnabled(!m_logic.IsStationLocked());

    const CIhmWriteOptionsLogic::SFields& fields = m_logic.GetInitialFields();
    WriteFields(fields);
    m_recipientsKey->SetValue(fields.recipientsKey);
    m_maintenanceKey->SetValue(fields.maintenanceKey);
    // If protection starts unticked, setChecked(false) changes nothing and emits no signal, and
    // the password fields would stay enabled without this call.
    EnableProtection(fields.protect);
}

int CIhmDlgOptionEcriture::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

// The protection box itself is left out, so the user can always tick it again. Disabling does not
// clear the passwords: their text stays and ReadFields still returns it.
void CIhmDlgOptionEcriture::EnableProtection(bool enabled)
{
    // The list type is spelled out because line edits and labels are different pointer types, from
    // which the compiler could not deduce a common one.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_password, m_confirmation, m_passwordLabel, m_confirmationLabel, m_hint})
        widget->setEnabled(enabled);
}

// Takes a snapshot of the controls without judging it.
CIhmWriteOptionsLogic::SFields CIhmDlgOptionEcriture::ReadFields() const
{
    CIhmWriteOptionsLogic::SFields fields;
    fields.protect = m_protect->isChecked();
    fields.password = IhmFromQString(m_password->text());
    fields.confirmation = IhmFromQString(m_confirmation->text());
    fields.saveFirst = m_save->isChecked();
    fields.runAfter = m_run->isChecked();
    fields.monitorAfter = m_monitor->isChecked();
    fields.setClock = m_clock->isChecked();
    // The index is the position in the context's station list, since the items were added in that
    // order; it is -1 when there are no stations.
    fields.station = m_station->currentIndex();
    // With the module group hidden the two keys keep the values that a new SFields gives them,
    // whatever the edits contain.
    if (m_logic.IsModuleShown())
    {
        fields.maintenanceKey = IhmFromQString(m_maintenanceKey->text());
        fields.recipientsKey = IhmFromQString(m_recipientsKey->text());
    }
    return fields;
}

// Counterpart of ReadFields, except that the keys are written even when the module group is
// hidden.
void CIhmDlgOptionEcriture::WriteFields(const CIhmWriteOptionsLogic::SFields& fields)
{
    m_protect->setChecked(fields.protect);
    m_password->setText(IhmToQString(fields.password));
    m_confirmation->setText(IhmToQString(fields.confirmation));
    m_save->setChecked(fields.saveFirst);
    m_run->setChecked(fields.runAfter);
    m_monitor->setChecked(fields.monitorAfter);
    m_clock->setChecked(fields.setClock);
    m_station->setCurrentIndex(fields.station);
    m_maintenanceKey->setText(IhmToQString(fields.maintenanceKey));
    m_recipientsKey->setText(IhmToQString(fields.recipientsKey));
}

// Translates the field number of a failed check into the control to correct. A number that is not
// listed gives null, and accept() then shows the message without moving the focus.
QWidget* CIhmDlgOptionEcriture::Field(int field) const
{
    switch (field)
    {
    case CIhmWriteOptionsLogic::kFieldPassword:
        return m_password;
    case CIhmWriteOptionsLogic::kFieldConfirmation:
        return m_confirmation;
    case CIhmWriteOptionsLogic::kFieldMaintenanceKey:
        return m_maintenanceKey;
    case CIhmWriteOptionsLogic::kFieldRecipientsKey:
        return m_recipientsKey;
    case CIhmWriteOptionsLogic::kFieldStation:
        return m_station;
    default:
        return nullptr;
    }
}

void CIhmDlgOptionEcriture::accept()
{
    // Not const: the check can complete the keys in place, and the completed values are what is
    // shown and applied below.
    CIhmWriteOptionsLogic::SFields fields = ReadFields();
    const SIhmDialogCheck check = m_logic.Check(fields);
    // Done before the result is looked at, so a key appears in its completed form behind an error
    // message too.
    if (m_logic.IsModuleShown())
    {
        // A key with free positions shows them filled.
        m_maintenanceKey->setText(IhmToQString(fields.maintenanceKey));
        m_recipientsKey->setText(IhmToQString(fields.recipientsKey));
    }
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        if (QWidget* widget = Field(check.field))
        {
            widget->setFocus();
            // The cast gives null for the station's combo box, which receives the focus but has no
            // text to select. In a password field the selection lets the user type straight over
            // the rejected entry.
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->selectAll();
        }
        // The dialog stays open and the caller's options are untouched, so the user can correct
        // the entry and press OK again.
        return;
    }
    // Reached after a passed check. The options must be assigned before the base class closes the
    // dialog, because the caller reads them once exec() returns.
    m_options = m_logic.Apply(fields);
    CIhmDlgHelp::accept();
}
