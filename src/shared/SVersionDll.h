#pragma once

#include <cstddef>
#include <cstdint>

/// Identity that command 0 of every run-time library entry writes: module number and version.
struct SVersionDll
{
    uint16_t module; ///< library number, e.g. 41 for the logic model library
    uint16_t major;
    uint16_t minor;
};

static_assert(sizeof(SVersionDll) == 6);
static_assert(offsetof(SVersionDll, module) == 0);
static_assert(offsetof(SVersionDll, major) == 2);
static_assert(offsetof(SVersionDll, minor) == 4);
