#pragma once

// The latched forcings the simulator benchmarks run with: monitoring on and `count` latched
// entries, one in eight on a byte of the first 64 bytes of the words and the others on global
// bits spread over the first 224 bytes, which the programs' blocks write, every other one
// forced to 1.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuCycle.h"

#include <cstdint>

inline void SetLatchedForcings(SInterfVariables& v, int count)
{
    if (count == 0)
        return;
    const int bytes = count / 8;
    const int bits = count - bytes;
    for (int i = 0; i < count; ++i)
    {
        const bool byte = i % 8 == 7;
        const int k = byte ? i / 8 : i - i / 8;
        const unsigned place = byte ? 64u * k / bytes : 224u * k / bits;
        v.ForceVerrouSimu[i] = {static_cast<uint8_t>(byte ? 2 : 1),
                                {static_cast<uint8_t>(place), static_cast<uint8_t>(place >> 8)},
                                static_cast<uint8_t>(byte ? i : i & 1)};
    }
    v.NbrForcageSimu = static_cast<uint16_t>(count);
    v.IS163_EtatJ9 |= kStateMonitoring;
}
