#pragma once

// The analogue forcing dialog of a pin in simulation: a number within the pin's range, its
// arrows stepping 1, 10, 100 and 1000 as they are held; the area it covered kept for the view
// to repaint.

#include "base/BaseTypes.h"

#include <QDialog>

class CIhmSpinBox;

class CIhmDlgForcageAnal : public QDialog
{
public:
    CIhmDlgForcageAnal(int minimum, int maximum, QWidget* parent = nullptr);

    void SetValue(int value);
    int GetValue() const { return m_value; }
    /// The area the dialog covered when it closed (screen coordinates).
    const RECT& GetLastRect() const { return m_lastRect; }
    CIhmSpinBox* ValueField() const { return m_field; }

    void accept() override;
    void reject() override;

private:
    void KeepRect();

    int m_value;
    RECT m_lastRect{};
    CIhmSpinBox* m_field;
};
