#pragma once

#include <cstdint>

/// Bytes a value of a data type takes in a target's byte code (an instruction's constant) and
/// in its packed setpoint and parameter area: 1 for the bit kinds (1-3, a constant byte) and
/// types 4, 7, 13 and 14, 2 for types 5, 8 and 10, 4 for types 6, 9, 11 and 12; 0 for any other
/// type, which has no size.
constexpr uint32_t LayoutValueSize(uint32_t type)
{
    switch (type)
    {
    case 1:
    case 2:
    case 3:
    case 4:
    case 7:
    case 13:
    case 14:
        return 1;
    case 5:
    case 8:
    case 10:
        return 2;
    case 6:
    case 9:
    case 11:
    case 12:
        return 4;
    default:
        return 0;
    }
}

/// The bit kinds take bit operands (areas 1 and 3); every other type a word operand.
constexpr bool LayoutIsBit(uint32_t type)
{
    return type >= 1 && type <= 3;
}
