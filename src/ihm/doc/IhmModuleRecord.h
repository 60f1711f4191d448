#pragma once

// The communication module's configuration record as the link context holds it (its first 256
// bytes): the station it reports to, and the configuration a write gives it for a station of
// the workbench's book.

#include "base/BaseTypes.h"

#include <string>

class CBaseStation;

/// The text of a field of the record: its `size` bytes from `offset`, up to a NUL, trailing
/// blanks removed.
std::string IhmModuleRecordText(const u8* record, std::size_t offset, std::size_t size);

/// The station name of the record: its 30 bytes from byte 135, up to a NUL, trailing blanks
/// removed.
std::string IhmModuleStationName(const u8* record);

/// Writes the station's settings into the record (which keeps the rest): the modem's
/// initialisation string in bytes 0-127 and its type at 128, the SIM PIN in the 4 bytes from
/// 129, at 133 whether the modem is not the automatic one, 3 at 134, then the name (30 bytes
/// from 135), the e-mail-by-SMS number (20 from 165), the SMS server number (20 from 185) and
/// the modem's shown name (32 from 205), each padded with blanks.
void IhmFillModuleConfiguration(const CBaseStation& station, u8* record);
