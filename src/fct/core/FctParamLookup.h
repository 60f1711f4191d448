#pragma once

// Name lookups in parameter tables, for the parameter pages and the block classes.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;

/// One row of a table of named values; a row without name ends the table.
struct SFctNamedValue
{
    const char* name = nullptr;
    s32 value = 0;
};

/// Rows a lookup reads at most.
inline constexpr int kFctMaxLookupRows = 2048;

/// The row of the name (exact, case-sensitive), -1 when absent.
int FctLookupIndexByName(const std::string& name, const SFctNamedValue* table);
/// The value of that row, -1 when absent.
int FctLookupValueByName(const std::string& name, const SFctNamedValue* table);
/// The first parameter of the block's record whose name contains the pattern, -1 when none
/// or without record.
int FctFindParamByPattern(const std::string& pattern, const CFctBase& block);
/// The programmed value of that parameter, -1 when none.
int FctParamValueByPattern(const std::string& pattern, const CFctBase& block);
