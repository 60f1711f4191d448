#pragma once

// The screen templates 3..56: for each screen number its elements in order, the element index
// being the field index the cursor designates. A text element names a menu text (its length is
// the text's field width), a value element a format and an entry of the current variable list,
// a block element the block number or the parameter number of the block being browsed. The
// elements are the same in every language; only the texts differ.

#include <cstdint>
#include <span>

enum class PanelElementKind : uint8_t
{
    kText,  ///< a: text number
    kValue, ///< a: format, b: variable-list entry
};

struct SPanelElement
{
    PanelElementKind kind;
    uint8_t position; ///< line x 18 + column
    uint8_t a;
    uint8_t b;
};

namespace PanelTemplates
{
inline constexpr int kFirst = 3;
inline constexpr int kLast = 56;
/// The elements of screen `screen`; empty outside 3..56.
std::span<const SPanelElement> Elements(int screen);
} // namespace PanelTemplates
