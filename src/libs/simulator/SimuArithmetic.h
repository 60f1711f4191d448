#pragma once

// The integer arithmetic of the controller's firmware that block handlers and block-library
// routines share: byte and word divisions with the firmware's results for divisors 0 and 1,
// packed BCD conversions, and the 32-bit divisions returning quotient and remainder.

#include <cstdint>

struct SimuDivMod
{
    uint32_t quotient;
    uint32_t remainder;
};

class SimuArithmetic
{
public:
    /// a x (b & 0xFF).
    static uint32_t MulU16U8(uint32_t a, uint32_t b);
    /// (a & 0xFF) / 10.
    static uint32_t DivU8By10(uint32_t a);
    /// (a & 0xFFFF) / 10.
    static uint32_t DivU16By10(uint32_t a);
    /// A binary byte 0..99 to packed BCD: a + (a / 10) x 6.
    static uint32_t ConvBcd(uint32_t a);
    /// Packed BCD byte to binary: low digit + high digit x 10.
    static uint32_t ConvBin(uint32_t a);
    /// Signed division truncating toward zero; the remainder takes the dividend's sign. A
    /// divisor of 0 gives quotient 0 and the dividend as remainder (callers never pass 0), and
    /// INT32_MIN / -1 gives INT32_MIN with remainder 0, as the two's-complement wrap would.
    static SimuDivMod DivModSigned(uint32_t a, uint32_t b);
    /// Unsigned division; a divisor of 0 gives quotient 0 and the dividend as remainder.
    static SimuDivMod DivMod(uint32_t a, uint32_t b);
    /// (a & 0xFF) / (d & 0xFF); divisor 0 gives 0xFF.
    static uint32_t DivU8U8(uint32_t a, uint32_t d);
    /// (a & 0xFFFF) / (d & 0xFF); divisor 0 gives 0xFFFF.
    static uint32_t DivU16U8(uint32_t a, uint32_t d);
    /// The 64-bit pair of the exported div_mod functions: quotient low, remainder high.
    static uint64_t Pack(SimuDivMod r) { return (uint64_t{r.remainder} << 32) | r.quotient; }
};
