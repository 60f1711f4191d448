#pragma once

// The simulated clock record and the civil date it holds: second, minute, hour, weekday
// (0 Monday), day, month and year - 2000 in its first seven bytes; the rest of the record is
// kept as the polling thread read it.

#include "ihm/dialogs/logic/SIhmDateTime.h"
#include "shared/SHorlogeCible.h"

class IIhmMagnetoClockLink;

/// Writes the date into the first seven bytes of `clock`; the year wraps modulo 256 around 2000.
void IhmMagnetoEncodeClock(const SIhmDateTime& date, SHorlogeCible& clock);
/// The date the record holds (the weekday byte is not used); invalid when impossible.
SIhmDateTime IhmMagnetoDecodeClock(const SHorlogeCible& clock);

/// Reads the date from the link's snapshot; 0 without a link (the date is left alone), else 1.
int IhmMagnetoReadClock(const IIhmMagnetoClockLink* link, SIhmDateTime& date);
/// Hands the snapshot with the date written into it to the link; 0 without a link, else 1.
int IhmMagnetoWriteClock(IIhmMagnetoClockLink* link, const SIhmDateTime& date);
