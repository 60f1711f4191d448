#pragma once

// The columns of the block lists (printed documentation) and the count column that the ladder
// counters share.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;

/// Columns of the block lists.
inline constexpr int kFctDocColumnName = 1;
inline constexpr int kFctDocColumnLabel = 2;
inline constexpr int kFctDocColumnParameters = 3;
inline constexpr int kFctDocColumnRetention = 4;
inline constexpr int kFctDocColumnOutputs = 6;
inline constexpr int kFctDocColumnLock = 7;
inline constexpr int kFctDocColumnComment = 8;

/// The current value of an output from the block's value record: 0 in edition, the live value in
/// simulation and monitoring.
s32 FctDocOutputValue(const CFctBase& block, int output);
/// "<label> = <value in five digits>" of the current value of an output (as a signed word),
/// empty when that value is -1.
std::string FctDocCountText(const CFctBase& block, int output);
