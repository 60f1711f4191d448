// Parameter rules that the block base reads.

#include "fct/core/FctEditing.h"

#include <algorithm>
#include <iterator>

bool FctTypeHasLockFlag(u16 type)
{
    static constexpr u16 kTypes[] = {5,  6,  8,  9,   10,  24,  29,  49,
                                     82, 84, 90, 151, 152, 155, 173, 175};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// Example: 67 is output 3 (67 & 31) of module 2 (67 >> 5), giving code 2 * 32 + 3 - 1 = 66. When
// the output is 0, code is left unset.
bool FctDecodePhysicalOutput(s32 value, int& code)
{
    const int output = value & kPhysicalOutputMask;
    if (output == 0)
    {
        return false;
    }
    const int module = value >> kPhysicalModuleShift;
    code = module * (kPhysicalOutputMask + 1) + output - 1;
    return true;
}

s32 FctConvertLinear(s32 value, s32 inMin, s32 inMax, s32 outMin, s32 outMax)
{
    // Ordering the bounds first lets a reversed input range, such as 100 to 0, clamp correctly
    // too.
    const s32 clamped = std::min(std::max(value, std::min(inMin, inMax)), std::max(inMin, inMax));
    // Equal bounds would make the division below divide by zero.
    if (inMin == inMax)
    {
        return clamped;
    }
    const long long span = static_cast<long long>(outMax) - outMin;
    // Example: 5 from 0..10 onto 0..255 gives 5 * 255 / 10 = 127.
    return static_cast<s32>(outMin + (static_cast<long long>(clamped) - inMin) * span /
                                         (static_cast<long long>(inMax) - inMin));
}

std::string FctFoldSoftLineBreaks(std::string text)
{
    // Erasing one "\r" leaves "\r\n" at the match, so the search can resume from there.
    for (std::size_t at = text.find("\r\r\n"); at != std::string::npos;
         at = text.find("\r\r\n", at))
    {
        text.erase(at, 1);
    }
    return text;
}
