#pragma once

#include <string>

/// One exchange between a dialog's edit fields and the values behind them: loading writes the
/// values into the fields, saving reads them back and validates them. A dialog's logic class
/// implements the field access over its own controls; the exchange helpers (IhmDdx...) call it.
class CIhmDataExchange
{
public:
    explicit CIhmDataExchange(bool saving) : m_saving(saving) {}
    virtual ~CIhmDataExchange() = default;

    /// TRUE when the fields are read back into the values.
    bool IsSaving() const { return m_saving; }

    /// The text of an edit field, Windows-1252 bytes.
    virtual std::string GetFieldText(int controlId) const = 0;
    virtual void SetFieldText(int controlId, const std::string& text) = 0;

    /// Marks the exchange as failed on that field (the dialog puts the focus back on it).
    void Fail(int controlId)
    {
        m_failed = true;
        m_failedControl = controlId;
    }
    bool HasFailed() const { return m_failed; }
    /// The field of the failure, -1 while the exchange has not failed.
    int GetFailedControl() const { return m_failedControl; }

    /// The field the next range checks are about (the one exchanged last).
    void SetLastControl(int controlId) { m_lastControl = controlId; }
    int GetLastControl() const { return m_lastControl; }

private:
    bool m_saving;
    bool m_failed = false;
    int m_failedControl = -1;
    int m_lastControl = -1;
};
