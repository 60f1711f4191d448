#pragma once

// The text of one column of one event of a time program, as the time-switch pages and the FBD
// time switch's event table show it.

#include "fct/mixins/CFctTimeProgBase.h"

#include <optional>
#include <string>

/// Orders of a one-date event's date, as the project stores them.
inline constexpr int kFctDateDayFirst = 0;
inline constexpr int kFctDateMonthFirst = 1;
inline constexpr int kFctDateYearFirst = 2;

/// Writes column 0 (number), 1 (ON/OFF), 2 (time), 3 (days or date) or 4 (weeks) of the event
/// into out. The date of a dated event needs the open project's date order: without a project
/// (no order) out is left unchanged. Columns outside 0..4 leave out unchanged.
void FctFormatTimeProgColumn(const SFctTimeEvent& event, int column,
                             std::optional<int> dateOrder, std::string& out);
