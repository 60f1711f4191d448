#pragma once

// The special characters of the controller's LCD character set. Codes 32..126 are the printable
// ASCII characters; an input or output name of the set state is its name character, of the
// clear state the name character + 128.

#include <cstdint>

namespace PanelCharset
{

inline constexpr uint8_t kSpace = 0x20;
inline constexpr uint8_t kOverflow = 16;
inline constexpr uint8_t kNegativeOverflow = 17; ///< also an empty day or month
inline constexpr uint8_t kCursorFill = 31;
inline constexpr uint8_t kBitClear = 207;
inline constexpr uint8_t kBitSet = 217;
inline constexpr uint8_t kBar = 218;

/// The name characters of the inputs and outputs, in order.
inline constexpr char kIoNames[] = "123456789ABCDEFGHIJKLMNPQRSTUVWX";

inline bool IsIoName(uint8_t c)
{
    for (const char* p = kIoNames; *p != '\0'; ++p)
        if (static_cast<uint8_t>(*p) == c)
            return true;
    return false;
}

/// The printable characters that the language texts may use.
inline bool IsPrintable(uint8_t c)
{
    return c >= 0x20 && c <= 0x7E;
}

} // namespace PanelCharset
