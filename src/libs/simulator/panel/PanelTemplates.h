#pragma once

// The screen templates 3..56: for each screen number its elements in order, the element index
// being the field index the cursor designates. A text element names a menu text (its length is
// the text's field width), a value element a format and an entry of the current variable list,
// a block element a name, the value or the number of the block being browsed. The
// elements are the same in every language; only the texts differ.

#include <cstdint>
#include <span>

enum class PanelElementKind : uint8_t
{
    kText,  ///< a: text number
    kValue, ///< a: format, b: variable-list entry
    kBlock, ///< a: PanelBlockElement, b: for a name, the most characters it may take
};

/// What a block element of the parameter browser shows.
enum PanelBlockElement : uint8_t
{
    kBlkParamName = 0,   ///< the current parameter's name; a full-line cursor on its field
    kBlkParamValue = 1,  ///< the current parameter's value in its format
    kBlkBlockName = 2,   ///< the current block's name
    kBlkParamNumber = 3, ///< the number of the current event (low 6 bits of its byte 0)
    kBlkBlockLine = 5,   ///< the block's name with a full-line cursor (ladder line search)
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
