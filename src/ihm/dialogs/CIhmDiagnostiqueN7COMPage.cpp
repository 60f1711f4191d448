/*
 * Shows a module's record and reveals its access code and PIN through a typed key. The page keeps
 * a reference to the caller's record, so Fill displays whatever that record holds at the time of
 * the call. The two buttons lead to OnValidateKey, which checks the key against the record, and to
 * OnClearFault, which runs the caller's command and then fills the page again. Both the refill and
 * the key check go through ShowAccess, which sets the state of the protected controls.
 */
#include "ihm/dialogs/CIhmDiagnostiqueN7COMPage.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/dialogs/IhmDiagnosticWidgets.h"
#include "ihm/doc/CIhmWriteOptionsLogic.h"
#include "ihm/doc/IhmDiagnosticPages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTitle = 41470;
constexpr unsigned kTextStation = 41455;
constexpr unsigned kTextHardware = 41456;
constexpr unsigned kTextBoot = 41457;
constexpr unsigned kTextSoftware = 41458;
constexpr unsigned kTextError = 41459;
constexpr unsigned kTextAccessCode = 41566;
constexpr unsigned kTextModemType = 41568;
constexpr unsigned kTextModemName = 41503;
constexpr unsigned kTextInitString = 41569;
constexpr unsigned kTextPin = 41449;
constexpr unsigned kTextSmsServer = 41571;
constexpr unsigned kTextEmailBySms = 41572;
constexpr unsigned kTextKeyPrompt = 41573;
constexpr unsigned kTextMaintenanceKey = 41567;
constexpr unsigned kTextValidate = 36060;
constexpr unsigned kTextClearFault = 41574;
constexpr unsigned kTextStillFaulty = 37635;

/// The typed key without the mask's unfilled positions at its end.
std::string TypedKey(const CIhmCtrlMaskEdit& edit)
{
    std::string key = IhmFromQString(edit.text());
    // Underscores inside the key are kept: "A_B__" has its last other character at index 2, so the
    // first 3 characters, "A_B", are returned. A field with nothing but underscores gives npos and
    // therefore an empty key.
    const std::size_t last = key.find_last_not_of('_');
    return last == std::string::npos ? std::string() : key.substr(0, last + 1);
}

} // namespace

// The record is held by reference and must outlive the page. The command must not be an empty
// std::function, since calling one throws std::bad_function_call.
CIhmDiagnostiqueN7COMPage::CIhmDiagnostiqueN7COMPage(SIhmModuleDiagnostics& module,
                                                     std::function<bool()> clearFault,
                                                     QWidget* parent)
    : CIhmCtrlColorPropertyPage(kTitle, parent), m_module(module),
      m_clearFaultCommand(std::move(clearFault)), m_key(new CIhmCtrlMaskEdit(this)),
      m_validate(new QPushButton(IhmToQString(IhmLoadString(kTextValidate)), this)),
      m_clearFaultButton(new QPushButton(IhmToQString(IhmLoadString(kTextClearFault)), this))
{
    auto* layout = new QVBoxLayout(this);
    auto* values = new QGridLayout;
    layout->addLayout(values);
    int row = 0;
    m_station = IhmAddDiagnosticValue(*values, row++, kTextStation, this);
    m_hardware = IhmAddDiagnosticValue(*values, row++, kTextHardware, this);
    m_boot = IhmAddDiagnosticValue(*values, row++, kTextBoot, this);
    m_software = IhmAddDiagnosticValue(*values, row++, kTextSoftware, this);
    // The row is not advanced here, because the clear-fault button goes into column 2 of the same
    // row 4; the next line moves on to row 5 for the modem type.
    m_error = IhmAddDiagnosticValue(*values, row, kTextError, this);
    values->addWidget(m_clearFaultButton, row++, 2);
    m_modemType = IhmAddDiagnosticValue(*values, row++, kTextModemType, this);
    m_modemName = IhmAddDiagnosticValue(*values, row++, kTextModemName, this);
    m_initString = IhmAddDiagnosticValue(*values, row++, kTextInitString, this);
    m_smsServer = IhmAddDiagnosticValue(*values, row++, kTextSmsServer, this);
    m_emailBySms = IhmAddDiagnosticValue(*values, row++, kTextEmailBySms, this);
    values->setColumnStretch(1, 1);

    auto* prompt = new QLabel(IhmToQString(IhmLoadString(kTextKeyPrompt)), this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    auto* keys = new QGridLayout;
    layout->addLayout(keys);
    keys->addWidget(new QLabel(IhmToQString(IhmLoadString(kTextMaintenanceKey)), this), 0, 0);
    keys->addWidget(m_key, 0, 1);
    keys->addWidget(m_validate, 0, 2);
    // Both labels are fetched as well, so that ShowAccess can enable or disable a caption along
    // with its value.
    m_accessCode = IhmAddDiagnosticValue(*keys, 1, kTextAccessCode, this, &m_accessCodeLabel);
    m_pin = IhmAddDiagnosticValue(*keys, 2, kTextPin, this, &m_pinLabel);
    keys->setColumnStretch(1, 1);
    layout->addStretch(1);
    // The mask constants come from the write-options logic, so a key is typed here under the same
    // mask definition as the one kept there.
    m_key->SetMask(CIhmWriteOptionsLogic::kKeyMask, CIhmWriteOptionsLogic::kKeyMaximum,
                   CIhmWriteOptionsLogic::kKeyTemplate, CIhmWriteOptionsLogic::kKeyAllowed);
    connect(m_validate, &QPushButton::clicked, this, [this] { OnValidateKey(); });
    connect(m_clearFaultButton, &QPushButton::clicked, this, [this] { OnClearFault(); });
}

void CIhmDiagnostiqueN7COMPage::Fill()
{
    // The access is withdrawn before anything else: a refill blanks and disables the code and the
    // PIN, and the key has to be validated again to see them.
    ShowAccess(false, "", "");
    const SIhmModulePage page = IhmDiagnosticModulePage(m_module);
    IhmShowDiagnosticValue(*m_station, page.station);
    IhmShowDiagnosticValue(*m_hardware, page.hardware);
    IhmShowDiagnosticValue(*m_boot, page.boot);
    IhmShowDiagnosticValue(*m_software, page.software);
    IhmShowDiagnosticValue(*m_error, page.errorCode, page.errorHighlighted);
    m_clearFaultButton->setEnabled(page.clearFaultEnabled);
    IhmShowDiagnosticValue(*m_modemType, page.modemType);
    IhmShowDiagnosticValue(*m_modemName, page.modemName);
    IhmShowDiagnosticValue(*m_initString, page.initString);
    IhmShowDiagnosticValue(*m_smsServer, page.smsServer);
    IhmShowDiagnosticValue(*m_emailBySms, page.emailBySms);
}

void CIhmDiagnostiqueN7COMPage::OnValidateKey()
{
    // A refused key takes the same path as an accepted one, so it disables the controls that an
    // earlier key had enabled.
    const SIhmModuleKeyAccess access = IhmDiagnosticValidateKey(m_module, TypedKey(*m_key));
    ShowAccess(access.granted, access.accessCode, access.pin);
}

void CIhmDiagnostiqueN7COMPage::OnClearFault()
{
    // The command runs synchronously, so the wait cursor stays until it returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool cleared = m_clearFaultCommand();
    QApplication::restoreOverrideCursor();
    // The sheet's command works on the record this page refers to, so refilling shows the state
    // after the attempt. It comes before the message, so that the error value behind the box is
    // already the new one.
    Fill();
    if (!cleared)
        IhmMessageBoxId(kTextStillFaulty, MB_ICONEXCLAMATION);
}

void CIhmDiagnostiqueN7COMPage::ShowAccess(bool granted, const std::string& accessCode,
                                           const std::string& pin)
{
    IhmShowDiagnosticValue(*m_accessCode, accessCode);
    IhmShowDiagnosticValue(*m_pin, pin);
    // The loop needs one pointer type for labels and edits, hence the casts to QWidget.
    for (QWidget* control :
         {static_cast<QWidget*>(m_accessCodeLabel), static_cast<QWidget*>(m_accessCode),
          static_cast<QWidget*>(m_pinLabel), static_cast<QWidget*>(m_pin)})
        control->setEnabled(granted);
}
