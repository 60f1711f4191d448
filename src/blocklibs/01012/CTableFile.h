#pragma once

// The table file of block 1012: up to 50 points "x;y" or "x,y", one per line, read as the
// block's parameter page loads them into the block's table. A file whose line is invalid, whose
// values lie outside 16 bits, whose x values decrease, that has more than 50 lines or none is
// refused whole.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

inline constexpr int k1012Points = 50;

/// A table of points as the block holds it: the first `count` from the file, the others
/// repeating the point with the greatest x (the first of several), so that the x values never
/// decrease over all 50.
struct S1012Table
{
    int count = 0;
    std::array<int16_t, k1012Points> x{};
    std::array<int16_t, k1012Points> y{};
};

class CTableFile
{
public:
    /// The table of the file's content, nothing when the file is refused.
    static std::optional<S1012Table> Read(std::string_view content);

    /// A line's value: an optional leading "-" and digits; an empty text is 0. Nothing for any
    /// other character or a value outside 16 bits.
    static std::optional<int16_t> ReadValue(std::string_view text);
};
