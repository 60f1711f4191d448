#pragma once

// The next switching time of a program's time-switch events after a given date, for the clock
// window's jump to just before it.

#include "fct/mixins/CFctTimeProgBase.h"
#include "ihm/dialogs/logic/SIhmDateTime.h"

#include <optional>
#include <span>

/// Days searched ahead for a repeating event: four years and a day, so that a yearly event on
/// 29 February is found in the next leap year.
inline constexpr int kIhmMagnetoSearchDays = 1462;

/// The earliest time strictly after `now` at which one of the events switches: weekly events on
/// the days of their week-of-month (week i: days 7i+1 .. 7i+7) and weekday bits, yearly and
/// monthly events on their day, searched day by day up to kIhmMagnetoSearchDays ahead (dates
/// that do not exist are skipped); a dated event on its own date. Nothing when none switches.
std::optional<SIhmDateTime> IhmMagnetoNextEvent(const SIhmDateTime& now,
                                                std::span<const SFctTimeEvent> events);
