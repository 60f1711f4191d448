#pragma once

#include <string_view>

/// Under the diagnostic switch /W: the record a paste into a program view received, written
/// byte for byte as it arrived to IhmGetPastedRecordPath() (replacing the last one), so that a
/// payload that pastes wrong can be looked at. True when written; false when the switch is off
/// or the file cannot be written (the user is told which file and why).
bool IhmKeepPastedRecord(std::string_view record);
