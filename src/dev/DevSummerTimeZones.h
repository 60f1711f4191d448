#pragma once

// The predefined summer-time zones: on which Sunday of which month the controller's clock moves
// to summer time and back, as the rule bytes hold them (months 1..12, Sundays 1..5, 5 being the
// last Sunday of the month). Any other rule is of the zone "Autres".

#include "base/BaseTypes.h"

#include <span>

struct SDevSummerTimeZone
{
    u8 summerMonth;
    u8 summerSunday;
    u8 winterMonth;
    u8 winterSunday;
    unsigned textId; ///< the zone's name
};

/// Europe, then USA.
std::span<const SDevSummerTimeZone> DevSummerTimeZones();
/// The text of "Autres", the zone of every rule that is not predefined.
constexpr unsigned kDevOtherZoneText = 38181;

/// The index of the first predefined zone with those four rule values, -1 when none has them.
int DevFindSummerTimeZone(u8 summerMonth, u8 summerSunday, u8 winterMonth, u8 winterSunday);
