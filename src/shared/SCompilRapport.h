#pragma once

#include <cstddef>
#include <cstdint>

/// The compiler's report of the resources and the cycle time a program needs against what the
/// project's controller offers (25 u32 fields, 100 bytes). Statuses: 0 not evaluated, 1 within
/// the limit, 2 at the limit or within about 10 % of it, 3 over by up to about 10 %, 4 over by
/// more. The compiler zeroes it before each generation.
struct SCompilRapport
{
    uint32_t setpointStatus;
    uint32_t setpointBytes;
    uint32_t setpointLimit;
    uint32_t bitStatus;
    uint32_t outputBits;
    uint32_t outputBitLimit;
    uint32_t internalBits;
    uint32_t internalBitLimit;
    uint32_t wordStatus;
    uint32_t outputWordBytes;
    uint32_t outputWordLimit;
    uint32_t internalWordBytes;
    uint32_t internalWordLimit;
    uint32_t programStatus;
    uint32_t cyclicSize;
    uint32_t cyclicLimit;
    uint32_t initSize;
    uint32_t initLimit;
    uint32_t userTypeStatus;
    uint32_t userTypeSlots;    ///< library slots used by the user block types
    uint32_t userTypeCapacity; ///< library slots of the controller
    uint32_t cycleStatus;
    uint32_t cycleCost;      ///< program cycle cost
    uint32_t cycleAvailable; ///< cycle time available, in the unit of the cost
    uint32_t baseCycleMs;    ///< the controller's base cycle, when not 0
};

static_assert(sizeof(SCompilRapport) == 100);
static_assert(offsetof(SCompilRapport, bitStatus) == 3 * 4);
static_assert(offsetof(SCompilRapport, wordStatus) == 8 * 4);
static_assert(offsetof(SCompilRapport, programStatus) == 13 * 4);
static_assert(offsetof(SCompilRapport, userTypeStatus) == 18 * 4);
static_assert(offsetof(SCompilRapport, cycleStatus) == 21 * 4);
static_assert(offsetof(SCompilRapport, baseCycleMs) == 24 * 4);
