#pragma once

// What the clock-setting dialog shows and writes: the date, time and drift of a controller's or
// a simulator's clock, the date shown in the project's date format, and the write of the clock
// then of the drift, which the user asks for once something has been edited.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDialogCheck.h"
#include "shared/SHorlogeCible.h"

#include <functional>

/// The dialog's fields.
struct SIhmClockFields
{
    int year = 2000; ///< 2000..2255
    int month = 1;   ///< 1..12
    int day = 1;     ///< 1..31
    int hour = 0;    ///< 0..23
    int minute = 0;  ///< 0..59
    int second = 0;  ///< 0..59
    int drift = 0;   ///< -59..59

    bool operator==(const SIhmClockFields&) const = default;
};

/// Where the clock goes: the loader's clock write (29) and drift write (48) on the target.
class IIhmClockWriter
{
public:
    virtual ~IIhmClockWriter() = default;
    /// False when the target has no device to write to: nothing is sent.
    virtual bool HasDevice() = 0;
    /// True on success; a failure has been reported.
    virtual bool WriteClock(SHorlogeCible& clock) = 0;
    virtual bool WriteDrift(SHorlogeCible& clock) = 0;
};

class CIhmClockSettingLogic
{
public:
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2255;
    static constexpr int kDriftLimit = 59;

    CIhmClockSettingLogic() = default;

    /// The fields from a clock record: year = byte + 2000, drift = the signed byte 13.
    void Fill(const SHorlogeCible& clock);
    /// 0 "dd/MM/yyyy", 1 "MM/dd/yyyy", 2 "yyyy/MM/dd"; other values are ignored.
    void SetDateFormat(int format);
    int GetDateFormat() const { return m_dateFormat; }
    /// The display pattern of the date picker for the format.
    const char* GetDatePattern() const;

    /// The fields as the dialog shows them, the date made one the picker holds.
    SIhmClockFields GetFields() const { return Normalised(m_fields); }

    /// The dialog has opened: from now on an edit enables the write, which starts disabled.
    void SetReady();
    /// A field or the date was changed (by the user once the dialog is ready).
    void OnEdited();
    bool IsWriteEnabled() const { return m_writeEnabled; }

    /// The range check of the fields as they are read: 0..23, 0..59, 0..59, -59..59.
    SIhmDialogCheck Check(const SIhmClockFields& fields) const;
    /// The record of the fields: the date normalised, weekday 0 Monday to 6 Sunday.
    static SHorlogeCible BuildRecord(const SIhmClockFields& fields);
    /// The write button: the clock, then (when it succeeded) the drift; both written disables
    /// the button again. Nothing happens without a device. True when both were written.
    bool Write(const SIhmClockFields& fields, IIhmClockWriter& writer);

private:
    /// A year outside 2000..2255 becomes 2000, a month outside 1..12 becomes 1, a day outside
    /// the month becomes 1.
    static SIhmClockFields Normalised(SIhmClockFields fields);

    SIhmClockFields m_fields;
    int m_dateFormat = 0;
    bool m_ready = false;
    bool m_writeEnabled = false;
};
