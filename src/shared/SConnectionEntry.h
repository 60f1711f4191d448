#pragma once

#include <cstddef>
#include <cstdint>

/// Size of the accepted-type table of a connection entry.
inline constexpr int kConnectionMaxTypes = 8;

/// Size of the input and output connection tables of a controller or extension model.
inline constexpr int kModelMaxConnections = 20;

/// One connection (input or output terminal) of a controller or extension model (289 bytes):
/// its name and the data types it accepts.
struct SConnectionEntry
{
    char name[32];                           ///< NUL-terminated, at most 31 characters
    uint8_t typeCount;                       ///< number of accepted types, 1 to kConnectionMaxTypes
    char typeNames[kConnectionMaxTypes][32]; ///< accepted types, upper case, NUL-terminated ("S16")
};

static_assert(sizeof(SConnectionEntry) == 289);
static_assert(offsetof(SConnectionEntry, name) == 0);
static_assert(offsetof(SConnectionEntry, typeCount) == 32);
static_assert(offsetof(SConnectionEntry, typeNames) == 33);

/// True when the first `count` entries of a connection table are within the table and each
/// names no more accepted types than its entry holds.
inline bool HasValidConnections(const SConnectionEntry (&entries)[kModelMaxConnections], int count)
{
    if (count < 0 || count > kModelMaxConnections)
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (entries[i].typeCount > kConnectionMaxTypes)
            return false;
    }
    return true;
}
