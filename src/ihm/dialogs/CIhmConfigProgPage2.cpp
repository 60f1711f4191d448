/*
 * Fills the controls from m_model in the constructor, then hands them back to it as one SFields
 * snapshot. A change in the first group triggers ReadBack, which shows a refusal straight away;
 * leaving the page goes through SaveData and the model's Leave instead. The model also decides
 * which controls are shown or enabled. The compile option bypasses the snapshot and travels
 * directly between its dialog and the model.
 */
#include "ihm/dialogs/CIhmConfigProgPage2.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgPropCompileOpt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCaption = 35650;
constexpr unsigned kTextAdvanced = 35651;
constexpr unsigned kTextCycle = 35652;
constexpr unsigned kTextWatchdog = 35654;
constexpr unsigned kTextFrontPanel = 36107;
constexpr unsigned kTextKeys = 35655;
constexpr unsigned kTextFilter = 36287;
constexpr unsigned kTextPwm = 36204;
constexpr unsigned kTextPassword = 36035;
constexpr unsigned kTextConfirmation = 36089;
constexpr unsigned kTextProtect = 35656;
constexpr unsigned kTextHint = 36036;
constexpr unsigned kTextNote = 35657;

using Model = CIhmConfigProgModel;

// The page exchanges list positions with the model, not codes, so the entries must keep the order
// of items. The code is attached to its entry as item data.
void FillCodes(QComboBox& combo, std::span<const Model::SItem> items, int selected)
{
    for (const Model::SItem& item : items)
        combo.addItem(IhmLoadQString(item.textId), item.code);
    combo.setCurrentIndex(selected);
}

QLabel* WrappedLabel(unsigned textId, QWidget* parent)
{
    auto* label = new QLabel(IhmLoadQString(textId), parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

CIhmConfigProgPage2::CIhmConfigProgPage2(const SIhmProgramSettings& settings, QWidget* parent)
    : CIhmPropertyPage(kTextCaption, parent), m_model(settings), m_cycleFactor(new QSpinBox(this)),
      m_baseCycle(new QLabel(this)), m_watchdog(new QComboBox(this)), m_filter(new QComboBox(this)),
      m_pwmLabel(new QLabel(this)), m_pwm(new QComboBox(this)), m_frontPanel(new QCheckBox(this)),
      m_keys(new QCheckBox(this)), m_passwordGroup(new QGroupBox(this)),
      m_protect(new QCheckBox(this)), m_passwordLabel(new QLabel(this)),
      m_password(new QLineEdit(this)), m_confirmationLabel(new QLabel(this)),
      m_confirmation(new QLineEdit(this)), m_hint(new QLabel(this)),
      m_advanced(new QPushButton(this))
{
    const Model::SFields fields = m_model.GetInitialFields();

    // The range must be set before the value. A new QSpinBox allows 0 to 99 and clamps, so a
    // factor of 150 set first would become 99.
    m_cycleFactor->setRange(m_model.GetMinCycleFactor(), m_model.GetMaxCycleFactor());
    m_cycleFactor->setValue(m_model.GetCycleFactor());
    m_baseCycle->setText(IhmToQString(m_model.GetBaseCycleText()));
    FillCodes(*m_watchdog, Model::WatchdogItems(), fields.watchdogIndex);
    FillCodes(*m_filter, Model::FilterItems(), fields.filterIndex);
    // The frequencies are literal texts, not resource ids, and are identified by their position
    // alone.
    for (const char* frequency : Model::PwmFrequencies())
        m_pwm->addItem(QString::fromLatin1(frequency));
    m_pwm->setCurrentIndex(fields.pwmIndex);
    // Enabling and showing are separate rules: IsPwmEnabled greys the list here, while
    // IsPwmRowShown further down hides the whole row.
    m_pwm->setEnabled(m_model.IsPwmEnabled());
    m_pwmLabel->setText(IhmLoadQString(kTextPwm));
    m_frontPanel->setText(IhmLoadQString(kTextFrontPanel));
    m_frontPanel->setChecked(fields.frontPanelLocked);
    m_keys->setText(IhmLoadQString(kTextKeys));
    m_advanced->setText(IhmLoadQString(kTextAdvanced));

    // The input filter is carried unchanged; the key box is never stored.
    auto* filterLabel = new QLabel(IhmLoadQString(kTextFilter), this);
    // Hiding a combo box leaves its index alone, so ReadFields still returns the filter index set
    // above. The list type is spelled out because the three pointers have different types.
    for (QWidget* hidden : std::initializer_list<QWidget*>{filterLabel, m_filter, m_keys})
        hidden->hide();

    auto* cycleGroup = new QGroupBox(this);
    auto* cycle = new QGridLayout(cycleGroup);
    cycle->addWidget(WrappedLabel(kTextCycle, cycleGroup), 0, 0, 1, 3);
    cycle->addWidget(m_cycleFactor, 1, 0);
    cycle->addWidget(m_baseCycle, 1, 1);
    cycle->addWidget(m_advanced, 1, 2, Qt::AlignRight);
    cycle->addWidget(WrappedLabel(kTextWatchdog, cycleGroup), 2, 0, 1, 3);
    cycle->addWidget(m_watchdog, 3, 0, 1, 2);
    cycle->addWidget(m_pwmLabel, 4, 0, 1, 3);
    cycle->addWidget(m_pwm, 5, 0, 1, 2);
    cycle->addWidget(m_frontPanel, 6, 0, 1, 3);
    cycle->addWidget(m_keys, 7, 0, 1, 3);
    cycle->addWidget(filterLabel, 8, 0, 1, 3);
    cycle->addWidget(m_filter, 9, 0, 1, 2);
    cycle->setColumnStretch(1, 1);
    // A hidden row takes no height in the grid. The PWM index is still part of the snapshot when
    // the row is hidden.
    const bool pwmShown = m_model.IsPwmRowShown();
    m_pwmLabel->setVisible(pwmShown);
    m_pwm->setVisible(pwmShown);

    // The macro password group.
    m_protect->setText(IhmLoadQString(kTextProtect));
    m_protect->setChecked(fields.protect);
    m_passwordLabel->setText(IhmLoadQString(kTextPassword));
    m_confirmationLabel->setText(IhmLoadQString(kTextConfirmation));
    m_hint->setText(IhmLoadQString(kTextHint));
    m_hint->setWordWrap(true);
    for (QLineEdit* edit : {m_password, m_confirmation})
    {
        edit->setEchoMode(QLineEdit::Password);
        // Digits only, but empty text passes as well, so the model can be given an empty password.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        // A length of 0 means no limit from the model and keeps Qt's default. Passing it to
        // setMaxLength would block typing altogether. The limit comes before setText below, which
        // would otherwise not be cut to it.
        if (m_model.GetPasswordMaxLength() > 0)
            edit->setMaxLength(m_model.GetPasswordMaxLength());
        edit->setMaximumWidth(80);
    }
    m_password->setText(IhmToQString(fields.password));
    m_confirmation->setText(IhmToQString(fields.confirmation));
    auto* icon = new QLabel(m_passwordGroup);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    auto* password = new QGridLayout(m_passwordGroup);
    password->addWidget(m_protect, 0, 0, 1, 3);
    password->addWidget(m_passwordLabel, 1, 0);
    password->addWidget(m_password, 1, 1);
    password->addWidget(m_confirmationLabel, 2, 0);
    password->addWidget(m_confirmation, 2, 1);
    password->addWidget(m_hint, 3, 0, 1, 3);
    password->addWidget(icon, 4, 0, Qt::AlignTop);
    password->addWidget(WrappedLabel(kTextNote, m_passwordGroup), 4, 1, 1, 2);
    password->setColumnStretch(2, 1);
    m_passwordGroup->setVisible(m_model.IsPasswordGroupShown());
    m_protect->setEnabled(m_model.IsProtectionCheckEnabled());
    // setChecked does not emit clicked, so the first state of the edits has to be set by hand.
    EnablePasswordEdits(fields.protect);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cycleGroup);
    layout->addWidget(m_passwordGroup);
    layout->addStretch();

    // These signals answer to the user, not to values set by code, so a control filled by the
    // program does not cause a read-back.
    connect(m_cycleFactor, &QSpinBox::editingFinished, this, &CIhmConfigProgPage2::ReadBack);
    for (QComboBox* combo : {m_watchdog, m_filter, m_pwm})
        connect(combo, &QComboBox::activated, this, &CIhmConfigProgPage2::ReadBack);
    for (QCheckBox* check : {m_frontPanel, m_keys})
        connect(check, &QCheckBox::clicked, this, &CIhmConfigProgPage2::ReadBack);
    // The protect box only switches the edits, and the password edits have no connection of their
    // own. A half-typed password therefore does not trigger a check; its text goes along with the
    // next snapshot.
    connect(m_protect, &QCheckBox::clicked, this, &CIhmConfigProgPage2::EnablePasswordEdits);
    connect(m_advanced, &QPushButton::clicked, this, &CIhmConfigProgPage2::OnAdvancedOptions);
}

// The state of the box is just one input; the model has the final word on whether the edits are
// open. The labels and the hint follow the edits.
void CIhmConfigProgPage2::EnablePasswordEdits(bool protect)
{
    const bool enabled = m_model.ArePasswordEditsEnabled(protect);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_password, m_confirmation, m_passwordLabel, m_confirmationLabel, m_hint})
        widget->setEnabled(enabled);
}

CIhmConfigProgModel::SFields CIhmConfigProgPage2::ReadFields() const
{
    Model::SFields fields;
    // The factor travels as text, without prefix or suffix, so it is the model that converts it
    // and judges an unfinished entry.
    fields.cycleFactor = IhmFromQString(m_cycleFactor->cleanText());
    fields.watchdogIndex = m_watchdog->currentIndex();
    fields.filterIndex = m_filter->currentIndex();
    fields.pwmIndex = m_pwm->currentIndex();
    fields.frontPanelLocked = m_frontPanel->isChecked();
    fields.protect = m_protect->isChecked();
    fields.password = IhmFromQString(m_password->text());
    fields.confirmation = IhmFromQString(m_confirmation->text());
    return fields;
}

// Maps the model's field number to the widget a refusal concerns. Other field numbers give null,
// which the callers pass on to ShowRefusal.
QWidget* CIhmConfigProgPage2::Field(int field) const
{
    switch (field)
    {
    case Model::kFieldCycleFactor:
        return m_cycleFactor;
    case Model::kFieldPassword:
        return m_password;
    case Model::kFieldConfirmation:
        return m_confirmation;
    default:
        return nullptr;
    }
}

void CIhmConfigProgPage2::ReadBack()
{
    // Editing also finishes when the focus moves away, so this can run while the page is being
    // cancelled. The test keeps a refusal from appearing then.
    if (IsCancelled())
        return;
    const SIhmDialogCheck check = m_model.ReadBack(ReadFields());
    if (!check.Passed())
        ShowRefusal(check, Field(check.field));
}

// Uses Leave where ReadBack uses the model's ReadBack, on the same complete snapshot. Returning
// false reports that the values were refused, after the message has been shown.
bool CIhmConfigProgPage2::SaveData()
{
    const SIhmDialogCheck check = m_model.Leave(ReadFields());
    if (check.Passed())
        return true;
    ShowRefusal(check, Field(check.field));
    return false;
}

void CIhmConfigProgPage2::OnAdvancedOptions()
{
    // The dialog works on its own option, started from the model's. The model changes on OK and
    // keeps its option on any other way out. Nothing is written to the settings until Store.
    CIhmDlgPropCompileOpt dialog(this);
    dialog.SetOption(m_model.GetCompileOption());
    if (dialog.exec() == QDialog::Accepted)
        m_model.SetCompileOption(dialog.GetOption());
}
