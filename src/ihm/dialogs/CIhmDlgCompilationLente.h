#pragma once

// The slow-compile question: switch the program to the accelerated compile? Yes, No or Cancel
// (also Escape and the close box).

#include "ihm/dialogs/CIhmDlgHelp.h"

class QPushButton;

class CIhmDlgCompilationLente : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10011;
    static constexpr int kYes = 8755;
    static constexpr int kNo = 8756;
    static constexpr int kCancel = 8351;

    explicit CIhmDlgCompilationLente(QWidget* parent = nullptr);

    /// kYes, kNo or kCancel.
    int Ask();
    void reject() override;

    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    QPushButton* m_yes;
    QPushButton* m_no;
    QPushButton* m_cancel;
};
