#pragma once

// The memory map of a target as the loader sees it: byte order, library slots, forcing capacity
// and the eight operand areas. The simulators publish theirs in the shared variable `CiblePC`;
// the loader builds the controller's own from its identity and model. The record keeps the
// target's 12-byte area form, so it is laid out byte for byte.

#include <cstddef>
#include <cstdint>

/// One operand area: the width of its operands in the byte code, its base address in the
/// target's 32-bit space, and its count of operand indices.
struct SDescZone
{
    uint8_t width; ///< operand bytes in the byte code; 0: the area has no operands
    uint8_t unused1[3];
    uint32_t base;  ///< address in the target of operand index 0
    uint16_t count; ///< operand indices 0 .. count - 1 are valid
    uint8_t unused10[2];
};

/// Area numbers 1..8 are indexes 0..7 of `SDescCible::zones`.
enum SDescZoneIndex : int
{
    kZoneOutputBits = 0,
    kZoneOutputWords = 1,
    kZoneInternalBits = 2,
    kZoneInternalWords = 3,
    kZoneParameters = 4,
    kZoneCyclicProgram = 5,
    kZoneInitProgram = 6,
    kZoneHeader = 7,
    kZoneCount = 8,
};

struct SDescCible
{
    uint32_t byteOrder;       ///< nonzero: little-endian target; 0: big-endian
    uint8_t firstLibraryCode; ///< byte-code operation code of library slot 0
    uint8_t slotCount;        ///< library slots of the target
    uint16_t libraryStride;   ///< bytes per library record (0 in the simulators)
    uint16_t reserved;        ///< written by the simulators (253), read by no one
    uint16_t forcingCapacity; ///< entries of the latched forcing table
    SDescZone zones[kZoneCount];
};

static_assert(sizeof(SDescZone) == 12);
static_assert(offsetof(SDescZone, base) == 4);
static_assert(offsetof(SDescZone, count) == 8);
static_assert(sizeof(SDescCible) == 108);
static_assert(offsetof(SDescCible, firstLibraryCode) == 4);
static_assert(offsetof(SDescCible, slotCount) == 5);
static_assert(offsetof(SDescCible, libraryStride) == 6);
static_assert(offsetof(SDescCible, reserved) == 8);
static_assert(offsetof(SDescCible, forcingCapacity) == 10);
static_assert(offsetof(SDescCible, zones) == 12);
