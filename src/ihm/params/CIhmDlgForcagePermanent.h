#pragma once

// The permanent forcing dialog of a pin in simulation: ON or OFF, the caller proposing the
// opposite of the pin's state; a choice left unset is ON.

#include "base/BaseTypes.h"

#include <QDialog>

class QRadioButton;

class CIhmDlgForcagePermanent : public QDialog
{
public:
    explicit CIhmDlgForcagePermanent(QWidget* parent = nullptr);

    /// 0 OFF, 1 ON, -1 none selected.
    void SetChoice(int choice);
    int GetChoice() const { return m_choice; }
    const RECT& GetLastRect() const { return m_lastRect; }
    QRadioButton* OnRadio() const { return m_on; }
    QRadioButton* OffRadio() const { return m_off; }

    void accept() override;
    void reject() override;

private:
    void KeepRect();

    int m_choice = -1;
    RECT m_lastRect{};
    QRadioButton* m_on;
    QRadioButton* m_off;
};
