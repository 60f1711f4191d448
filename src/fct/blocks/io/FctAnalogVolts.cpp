/*
 * Converts between raw bytes and tenths of a volt in integer arithmetic that rounds down.
 */
#include "fct/blocks/io/FctAnalogVolts.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kMaxTenths = 99;
constexpr int kMaxRaw = 255;
} // namespace

u8 FctAnalogRawToTenths(u8 raw)
{
    return static_cast<u8>(kMaxTenths * raw / kMaxRaw);
}

u8 FctAnalogTenthsToRaw(u8 tenths)
{
    const int wanted = std::min<int>(tenths, kMaxTenths);
    const int raw = kMaxRaw * wanted / kMaxTenths;
    // Both divisions round down, so the first guess can fall one short: 49 tenths give 126, which
    // reads back as 48, hence 127.
    return static_cast<u8>(FctAnalogRawToTenths(static_cast<u8>(raw)) == wanted ? raw : raw + 1);
}

std::string FctFormatAnalogVolts(u8 raw)
{
    const int tenths = FctAnalogRawToTenths(raw);
    char text[8];
    std::snprintf(text, sizeof text, "%01d.%01d", tenths / 10, tenths % 10);
    return text;
}
