#pragma once

#include <cstddef>
#include <cstdint>

/// Bytes of the summer-time rule.
inline constexpr int kHorlogeRuleBytes = 6;

/// A target's clock (14 bytes), the loader's argument 15.
struct SHorlogeCible
{
    uint8_t second;
    uint8_t minute;
    uint8_t hour;
    uint8_t weekday;
    uint8_t day;
    uint8_t month;
    uint8_t year;
    uint8_t summerRule[kHorlogeRuleBytes]; ///< as the controller keeps it at 0x6980
    uint8_t drift;                         ///< drift correction byte
};

static_assert(sizeof(SHorlogeCible) == 14);
static_assert(offsetof(SHorlogeCible, summerRule) == 7);
static_assert(offsetof(SHorlogeCible, drift) == 13);
