#pragma once

// Where the block libraries of a program go in the controller's library table: which are
// present, which must be written again, which slots each gets, and whether libraries the
// program does not use must be removed first.

#include <cstdint>
#include <vector>

/// One library of the program: its number and the bytes of its controller binary (0: none).
struct SLibraryNeed
{
    uint16_t number;
    uint32_t length;
};

struct SLibraryPlacement
{
    int result = 0; ///< 0 (fits, or nothing to do), 50 (missing), 51 (fits after removals)
    std::vector<uint8_t> missing; ///< per library: 1 when it has no binary and is not present
    /// Per library to write: its index in the list, its first slot and its slot count.
    struct SPlace
    {
        std::size_t index;
        int first;
        int count;
    };
    std::vector<SPlace> places;
    /// With result 51: the slots to free first (every slot no program library keeps).
    std::vector<int> toFree;
};

/// Slots a binary of `length` bytes takes.
inline int LibrarySlots(uint32_t length)
{
    return static_cast<int>((length + 255) / 256);
}

SLibraryPlacement PlaceLibraries(const std::vector<uint16_t>& table,
                                 const std::vector<SLibraryNeed>& libraries);
