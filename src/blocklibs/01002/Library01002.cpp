/*
 * Gives the sine and cosine of an angle in tenths of a degree: multiples of half a degree come
 * straight from the tables, other angles are interpolated by Step between their two neighbours.
 * Routine writes both outputs, or neither when the block is not enabled or the angle is out of
 * range.
 */
#include "blocklibs/01002/Library01002.h"

#include "blocklibs/01002/Tables01002.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kEnable = 0;
constexpr uint32_t kAngle = 2;
constexpr uint32_t kSine = 6;
constexpr uint32_t kCosine = 10;
constexpr uint32_t kOperandLength = 14;

constexpr int32_t kMaxAngle = 900; ///< tenths of a degree

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1002, 1, 0, 1, {1, 2, 7}, 5, 100});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeWord)
        .Output("201", kTypeWord)
        .Output("202", kTypeWord)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// (a - b) x (c - d) / 5 with the product taken as a 16-bit value and an unsigned division,
/// as the controller computes it.
uint32_t Step(const SMetierFunctions& f, uint32_t difference, uint32_t distance)
{
    // A difference of 87 at distance 3 gives 261 / 5 = 52, the fraction dropped.
    const uint32_t product = f.mul_U16_U8(difference & 0xFFFF, distance) & 0xFFFF;
    return static_cast<uint32_t>(MetierQuotient(f.div_mod(product, 5)));
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t enable = f.lit_bit_ext(kEnable);
    // Read as signed: 65535 becomes -1 and is refused below.
    const int32_t x = static_cast<int16_t>(f.lit_s16_ext(kAngle) & 0xFFFF);
    if (enable != 1 || x < 0 || x > kMaxAngle)
    {
        f.IncIndex(kOperandLength);
        return;
    }
    const uint32_t q = f.div_U16_10(static_cast<uint32_t>(x));
    const uint32_t r = static_cast<uint32_t>(x) - 10 * q;
    uint32_t sine = 0;
    uint32_t cosine = 0;
    if (r == 0 || r == 5)
    {
        // Two entries per degree: 125 gives q = 12, r = 5 and entry 25; 900 gives the last entry,
        // 180.
        const uint32_t k = 2 * q + (r == 5 ? 1 : 0);
        sine = k1002Sine[k];
        cosine = k1002Cosine[k];
    }
    else
    {
        // For 123, lo is 24 and hi 25, at angles 120 and 125. The largest angle here, 899, gives
        // hi = 180, still inside the tables.
        const uint32_t lo = r < 5 ? 2 * q : 2 * q + 1;
        const uint32_t hi = lo + 1;
        const uint32_t angleLo = 5 * lo;
        const uint32_t angleHi = 5 * hi;
        const uint32_t u = static_cast<uint32_t>(x);
        // Cosine falls and sine rises with the angle, so each is built up from its smaller entry,
        // which keeps the unsigned differences from wrapping.
        cosine = Step(f, k1002Cosine[lo] - k1002Cosine[hi], angleHi - u) + k1002Cosine[hi];
        sine = Step(f, k1002Sine[hi] - k1002Sine[lo], u - angleLo) + k1002Sine[lo];
    }
    f.ecrit_s16_var(kSine, sine);
    f.ecrit_s16_var(kCosine, cosine);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library01002()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
