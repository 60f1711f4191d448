#include "dev/DevSummerTimeZones.h"

#include <array>

namespace
{

constexpr std::array<SDevSummerTimeZone, 2> kZones{{
    {3, 5, 10, 5, 38178}, // Europe: last Sunday of March to the last of October
    {4, 1, 10, 5, 38180}, // USA: first Sunday of April to the last of October
}};

} // namespace

std::span<const SDevSummerTimeZone> DevSummerTimeZones()
{
    return kZones;
}

int DevFindSummerTimeZone(u8 summerMonth, u8 summerSunday, u8 winterMonth, u8 winterSunday)
{
    for (size_t i = 0; i < kZones.size(); ++i)
    {
        const SDevSummerTimeZone& zone = kZones[i];
        if (zone.summerMonth == summerMonth && zone.summerSunday == summerSunday &&
            zone.winterMonth == winterMonth && zone.winterSunday == winterSunday)
            return static_cast<int>(i);
    }
    return -1;
}
