#pragma once

// The prompt for the password that protects a program's macros, asked when the program is
// opened. Its check is CIhmMacroPasswordModel; Cancel never checks anything.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmMacroPasswordModel.h"

class QLineEdit;
class QPushButton;

class CIhmDlgPasswordMacro : public CIhmDlgHelp
{
public:
    explicit CIhmDlgPasswordMacro(QWidget* parent = nullptr);

    /// After OK: the password typed, 1..9999.
    int GetPassword() const { return m_model.GetPassword(); }

    /// OK: the number and its four digits checked, the message shown and the dialog kept
    /// when they fail.
    void accept() override;

    QLineEdit* PasswordEdit() const { return m_password; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    CIhmMacroPasswordModel m_model;
    QLineEdit* m_password;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
