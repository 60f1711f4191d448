#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "performance tables are exchanged in memory in little-endian order");

/// One entry of a performance table (44 bytes): what one block type or resource costs. Block
/// libraries supply entries of the same layout for their own blocks.
struct SModelePerfEntry
{
    int16_t key;          ///< block type or resource that the entry prices
    uint8_t versionMajor; ///< entries with one key are ranked by major, then minor
    uint8_t versionMinor;
    char name[32];   ///< NUL-terminated, at most 31 characters
    uint8_t tripleX; ///< x of the x.y.z triple
    uint8_t tripleZ; ///< z: the second and third numbers are stored in reverse order
    uint8_t tripleY; ///< y
    uint8_t zero39;
    int32_t value; ///< read by the compiler for its resource and cycle-time checks
};

/// Number of entries a performance table holds.
inline constexpr int kPerfMaxEntries = 256;

/// One table of execution performances (11272 bytes), named by the controller's table number.
struct SModelePerf
{
    uint8_t tableNumber; ///< registry key
    uint8_t unused1[3];
    int32_t entryCount; ///< entries in use, 0 to kPerfMaxEntries
    SModelePerfEntry entries[kPerfMaxEntries];
};

static_assert(sizeof(SModelePerfEntry) == 44);
static_assert(offsetof(SModelePerfEntry, key) == 0);
static_assert(offsetof(SModelePerfEntry, versionMajor) == 2);
static_assert(offsetof(SModelePerfEntry, versionMinor) == 3);
static_assert(offsetof(SModelePerfEntry, name) == 4);
static_assert(offsetof(SModelePerfEntry, tripleX) == 36);
static_assert(offsetof(SModelePerfEntry, tripleZ) == 37);
static_assert(offsetof(SModelePerfEntry, tripleY) == 38);
static_assert(offsetof(SModelePerfEntry, zero39) == 39);
static_assert(offsetof(SModelePerfEntry, value) == 40);

static_assert(sizeof(SModelePerf) == 11272);
static_assert(offsetof(SModelePerf, tableNumber) == 0);
static_assert(offsetof(SModelePerf, entryCount) == 4);
static_assert(offsetof(SModelePerf, entries) == 8);

/// Number of entries of a table that a reader may walk: its count, held within the table.
inline int UsableEntryCount(const SModelePerf& table)
{
    if (table.entryCount < 0)
        return 0;
    return table.entryCount < kPerfMaxEntries ? table.entryCount : kPerfMaxEntries;
}
