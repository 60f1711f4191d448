#pragma once

// One time of a timer page: a number of tenths or cycles with its unit and range labels, or
// hours, minutes and seconds in the seconds unit; the page shows the fields of its unit.

#include "ihm/params/logic/CIhmTimerAcModel.h"

#include <QWidget>

class CIhmHmsFields;
class CIhmSpinBox;
class QLabel;

class CIhmTimeEntry : public QWidget
{
public:
    static constexpr int kMaximum = 32767;

    /// `minimum`: the least number; above 0, the hours, minutes and seconds cannot be 0 either.
    explicit CIhmTimeEntry(int minimum, QWidget* parent = nullptr);

    /// Shows the number with the unit's label, or the hours, minutes and seconds.
    void ShowUnit(EIhmTimeUnit unit);
    void SetValues(int number, const SIhmHms& time);

    CIhmSpinBox* Number() const { return m_number; }
    CIhmHmsFields* Hms() const { return m_hms; }

private:
    QWidget* m_numberRow = nullptr;
    CIhmSpinBox* m_number = nullptr;
    QLabel* m_unitLabel = nullptr;
    CIhmHmsFields* m_hms = nullptr;
};
