#pragma once

// A time entered as hours (0..9), minutes and seconds (0..59) with their labels, as every timer
// page shows it in the seconds unit. The maxima follow the time as it is typed or spun, so that
// no time above 9:06:07 (32767 s) can be entered; each arrow wraps at its end.

#include "ihm/params/logic/CIhmTimerAcModel.h"

#include <QWidget>

class CIhmSpinBox;
class QComboBox;

/// The time units of the timer pages' list, in EIhmTimeUnit's order: "s", "0.1s", "Cycle", and
/// "1 min" where minutes are offered.
void IhmFillTimeUnits(QComboBox& box, bool withMinutes = false);
/// The label beside a number in tenths, cycles or minutes: "x 0,1 s", "x durée du cycle" or
/// "x 1 min".
QString IhmTimeUnitLabel(EIhmTimeUnit unit);

class CIhmHmsFields : public QWidget
{
public:
    explicit CIhmHmsFields(QWidget* parent = nullptr);

    /// The time can no longer be 0:00:00: the seconds start at 1 while hours and minutes are 0.
    void SetNeverZero();
    void SetTime(const SIhmHms& time);
    SIhmHms Time() const;

    CIhmSpinBox* Hours() const { return m_hours; }
    CIhmSpinBox* Minutes() const { return m_minutes; }
    CIhmSpinBox* Seconds() const { return m_seconds; }

private:
    void UpdateMaxima();

    CIhmSpinBox* m_hours = nullptr;
    CIhmSpinBox* m_minutes = nullptr;
    CIhmSpinBox* m_seconds = nullptr;
    bool m_neverZero = false;
};
