#pragma once

// Multi-byte values inside a target: 1, 2 or 4 bytes in the target's byte order (the
// descriptor's flag: nonzero little-endian, 0 big-endian).

#include <cstddef>
#include <cstdint>
#include <vector>

/// Appends the low `size` bytes of `value`.
inline void AppendTargetValue(std::vector<uint8_t>& out, uint32_t value, std::size_t size,
                              bool littleEndian)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        const std::size_t shift = 8 * (littleEndian ? i : size - 1 - i);
        out.push_back(static_cast<uint8_t>(value >> shift));
    }
}

/// Writes the low `size` bytes of `value` at `at`.
inline void PutTargetValue(uint8_t* at, uint32_t value, std::size_t size, bool littleEndian)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        const std::size_t shift = 8 * (littleEndian ? i : size - 1 - i);
        at[i] = static_cast<uint8_t>(value >> shift);
    }
}

/// The value of `size` bytes at `at`.
inline uint32_t GetTargetValue(const uint8_t* at, std::size_t size, bool littleEndian)
{
    uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
    {
        const std::size_t shift = 8 * (littleEndian ? i : size - 1 - i);
        value |= static_cast<uint32_t>(at[i]) << shift;
    }
    return value;
}
