#pragma once

// The version record that a library's "DllGetVersion" entry fills: five 32-bit values, the
// first of which the caller sets to the record's size.

#include <cstddef>
#include <cstdint>

struct SDllVersionInfo
{
    uint32_t size = sizeof(SDllVersionInfo); ///< set by the caller: 20
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    uint32_t platform = 0;
};
static_assert(sizeof(SDllVersionInfo) == 20);
static_assert(offsetof(SDllVersionInfo, major) == 4);
static_assert(offsetof(SDllVersionInfo, minor) == 8);

/// The entry: 0 when it filled the record, anything else when it failed.
using DllGetVersionEntry = int (*)(SDllVersionInfo* info);
