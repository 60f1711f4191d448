/*
 * Searches the table from the front, so 'U' gives 27, not 30.
 */
#include "dev/DevLdIndex.h"

std::optional<u8> DevFindLdIndexChar(char c)
{
    for (u8 i = 0; i < sizeof kDevLdIndexChars; ++i)
    {
        if (kDevLdIndexChars[i] == c)
        {
            return i;
        }
    }
    return std::nullopt;
}
