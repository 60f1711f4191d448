/*
 * Converts between a 32-bit address and dotted text; parsing works left to right, shifting each
 * octet in when its dot arrives and the last one after the loop.
 */
#include "ihm/dialogs/logic/IhmIpv4Text.h"

#include <algorithm>

std::string IhmFormatIpv4(u32 address)
{
    return std::to_string(address >> 24) + '.' + std::to_string(address >> 16 & 0xFF) + '.' +
           std::to_string(address >> 8 & 0xFF) + '.' + std::to_string(address & 0xFF);
}

bool IhmParseIpv4(std::string_view text, u32& address)
{
    u32 result = 0;
    int octet = 0;
    int value = 0;
    int digits = 0;
    for (char c : text)
    {
        if (c == '.')
        {
            if (++octet > 3)
                return false;
            result = result << 8 | static_cast<u32>(std::min(value, 255));
            value = 0;
            digits = 0;
        }
        else if (c >= '0' && c <= '9')
        {
            if (++digits > 3)
                return false;
            value = value * 10 + (c - '0');
        }
        else if (c != ' ')
        {
            return false;
        }
    }
    result = result << 8 | static_cast<u32>(std::min(value, 255));
    // A short text has its octets moved up to the high bytes: "10.1" leaves 0x0A01 with octet 1,
    // and the shift by 16 gives 0x0A010000, that is 10.1.0.0.
    address = result << 8 * (3 - octet);
    return true;
}
