#pragma once

// What the page of the on-delay and off-delay timer ("Fonction A-C") keeps of a block's
// parameter record: the time unit, the two delays (as numbers, and as hours, minutes and
// seconds in the seconds unit), retention and whether the front panel may change them. It
// reads and writes the record under the keys of the program's language, and holds the rules of
// the time units and of the hours, minutes and seconds entry that every timer page shares.

#include "base/BaseTypes.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <array>

/// A time entered as hours (0..9), minutes and seconds (0..59 each).
struct SIhmHms
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool operator==(const SIhmHms&) const = default;
};

/// Hours = v / 3600, minutes = (v mod 3600) / 60, seconds = v mod 60.
SIhmHms IhmSecondsToHms(int seconds);
int IhmHmsToSeconds(const SIhmHms& time);
/// The largest minutes and seconds the entry takes after those hours and minutes, so that the
/// largest time is 9:06:07 (32767 s).
void IhmHmsMaxima(int hours, int minutes, int& maxMinutes, int& maxSeconds);

/// The positions of the time unit list: seconds, tenths of a second, cycles, minutes (the
/// totaliser's only).
enum class EIhmTimeUnit : int
{
    kSeconds = 0,
    kTenths = 1,
    kCycles = 2,
    kMinutes = 3,
};
/// The position a stored unit code gives (2 tenths, 6 cycles, 4 minutes when offered, any other
/// value seconds).
EIhmTimeUnit IhmTimeUnitOf(s32 code, bool minutesOffered);
/// The code stored for a position: 3 seconds, 2 tenths, 6 cycles, 4 minutes.
s32 IhmTimeUnitCode(EIhmTimeUnit unit);

class CIhmTimerAcModel
{
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;

    /// `ladder`: the program is a ladder program, whose unit key differs.
    void Load(const FCTMET_DES_PARAM& record, bool ladder);
    /// Writes retention, the two setpoints (from the fields of the unit chosen), the unit and
    /// the lock flag into the record.
    void Store(FCTMET_DES_PARAM& record, bool ladder) const;

    EIhmTimeUnit unit = EIhmTimeUnit::kSeconds;
    /// The delays as numbers (tenths or cycles) and as hours, minutes and seconds.
    std::array<int, 2> delay{};
    std::array<SIhmHms, 2> hms{};
    bool retentive = true;
    bool modificationAllowed = false;
};
