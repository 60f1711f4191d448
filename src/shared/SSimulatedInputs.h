#pragma once

#include <cstddef>
#include <cstdint>

/// The simulated inputs of the simulated controller (128 bytes), as the main program sets them
/// from the diagram and the loader's input write hands them to a simulator. Words are stored
/// big-endian, byte by byte.
struct SSimulatedInputs
{
    /// Bits of operand codes 0-7, 8-15, 64-71 and 96-103 (bit n of byte k = code base_k + n).
    uint8_t bits[4];
    /// 12 words of the operand group of codes 0-31.
    uint8_t baseWords[24];
    /// 8 words of the group of codes 64-95.
    uint8_t firstExtensionWords[16];
    /// 8 words of the group of codes 96-127.
    uint8_t secondExtensionWords[16];
    uint8_t unused[68]; ///< zero
};

static_assert(sizeof(SSimulatedInputs) == 128);
static_assert(offsetof(SSimulatedInputs, bits) == 0);
static_assert(offsetof(SSimulatedInputs, baseWords) == 4);
static_assert(offsetof(SSimulatedInputs, firstExtensionWords) == 28);
static_assert(offsetof(SSimulatedInputs, secondExtensionWords) == 44);
static_assert(offsetof(SSimulatedInputs, unused) == 60);
