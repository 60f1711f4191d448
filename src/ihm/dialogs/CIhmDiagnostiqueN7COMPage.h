#pragma once

// The communication-module page of the diagnostics sheet: the module's versions, error code,
// modem and numbers and, once the maintenance key is validated, the recipients' access code
// and the SIM PIN; its clear-fault button sends the module's command and reads it again.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"

#include <functional>

class CIhmCtrlMaskEdit;
class QLabel;
class QLineEdit;
class QPushButton;
struct SIhmModuleDiagnostics;
struct SIhmModulePage;

class CIhmDiagnostiqueN7COMPage : public CIhmCtrlColorPropertyPage
{
public:
    /// `module` is the sheet's record; `clearFault` sends the clear-fault command and reads
    /// the module again, true when it reports no error any more.
    CIhmDiagnostiqueN7COMPage(SIhmModuleDiagnostics& module, std::function<bool()> clearFault,
                              QWidget* parent = nullptr);

    /// Fills the page from the module's record.
    void Fill();
    /// Validate (8701): the typed key against the module's maintenance key.
    void OnValidateKey();
    /// Clear fault (8578); 37635 when the module still reports an error.
    void OnClearFault();

    CIhmCtrlMaskEdit* KeyEdit() const { return m_key; }
    QPushButton* ValidateButton() const { return m_validate; }
    QPushButton* ClearFaultButton() const { return m_clearFaultButton; }
    QLineEdit* AccessCodeValue() const { return m_accessCode; }
    QLineEdit* PinValue() const { return m_pin; }
    QLineEdit* ErrorValue() const { return m_error; }

private:
    void ShowAccess(bool granted, const std::string& accessCode, const std::string& pin);

    SIhmModuleDiagnostics& m_module;
    std::function<bool()> m_clearFaultCommand;
    QLineEdit* m_station;
    QLineEdit* m_hardware;
    QLineEdit* m_boot;
    QLineEdit* m_software;
    QLineEdit* m_error;
    QLineEdit* m_modemType;
    QLineEdit* m_modemName;
    QLineEdit* m_initString;
    QLineEdit* m_smsServer;
    QLineEdit* m_emailBySms;
    CIhmCtrlMaskEdit* m_key;
    QPushButton* m_validate;
    QLabel* m_accessCodeLabel;
    QLineEdit* m_accessCode;
    QLabel* m_pinLabel;
    QLineEdit* m_pin;
    QPushButton* m_clearFaultButton;
};
