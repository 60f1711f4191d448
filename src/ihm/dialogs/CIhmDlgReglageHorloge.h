#pragma once

// The clock-setting dialog: the date, time and drift of a controller's or a simulator's clock,
// written back to it on the user's request (OK is hidden; Cancel closes). Its logic is
// CIhmClockSettingLogic; the clock goes to the target through an IIhmClockWriter.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/doc/CIhmClockSettingLogic.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

class CIhmDlgReglageHorloge : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10003;

    /// `target`: 0 the controller, 2 or 3 a simulator; the writer sends the clock there.
    CIhmDlgReglageHorloge(int target, IIhmClockWriter& writer, QWidget* parent = nullptr);

    /// Set before the dialog runs: the clock read from the target and the project's format.
    void Fill(const SHorlogeCible& clock) { m_logic.Fill(clock); }
    void SetDateFormat(int format) { m_logic.SetDateFormat(format); }
    int GetTarget() const { return m_target; }

    void OnInitDialog();
    int exec() override;
    /// The write button: the fields read (their ranges checked), the clock then the drift.
    void OnWrite();

    QDateEdit* DateEdit() const { return m_date; }
    QSpinBox* HourEdit() const { return m_hour; }
    QSpinBox* MinuteEdit() const { return m_minute; }
    QSpinBox* SecondEdit() const { return m_second; }
    QSpinBox* DriftEdit() const { return m_drift; }
    QPushButton* WriteButton() const { return m_write; }

private:
    SIhmClockFields ReadFields() const;
    void ShowFields(const SIhmClockFields& fields);
    void OnEdited();

    int m_target;
    IIhmClockWriter& m_writer;
    CIhmClockSettingLogic m_logic;
    QLabel* m_dateGroup;
    QLabel* m_timeGroup;
    QDateEdit* m_date;
    QLabel* m_hourLabel;
    QSpinBox* m_hour;
    QLabel* m_minuteLabel;
    QSpinBox* m_minute;
    QLabel* m_secondLabel;
    QSpinBox* m_second;
    QLabel* m_driftLabel;
    QSpinBox* m_drift;
    QPushButton* m_write;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
};
