#pragma once

// The prompt for the 4-digit password of a protected controller program, shown again after
// each wrong answer with the number of the attempt. Its logic is CIhmPasswordEntryLogic.

#include "ihm/dialogs/CIhmDlgHelp.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CIhmDlgPassword : public CIhmDlgHelp
{
public:
    explicit CIhmDlgPassword(QWidget* parent = nullptr);

    /// Set before the dialog runs: the controller's last answer (-1 before the first prompt)
    /// and the attempt index (1 to 4 for the second to the fifth attempt).
    void SetLastResult(int result) { m_lastResult = result; }
    void SetAttemptIndex(int index) { m_attemptIndex = index; }
    /// The password proposed (0: none) and, after OK, the one typed (1..9999).
    void SetValue(u32 value) { m_value = value; }
    u32 GetValue() const { return m_value; }

    void OnInitDialog();
    int exec() override;
    /// OK: a number from 1 to 9999, else the field's message and the dialog stays.
    void accept() override;

    QLabel* StateLine() const { return m_state; }
    QLabel* Prompt() const { return m_prompt; }
    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }

private:
    u32 m_value = 0;
    int m_lastResult = -1;
    int m_attemptIndex = 0;
    QLabel* m_state;
    QLabel* m_explanation;
    QLabel* m_prompt;
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
