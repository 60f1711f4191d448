#include "blocklibs/01001/Library01001.h"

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
constexpr uint32_t kValue = 2;
constexpr uint32_t kOutput = 6;
constexpr uint32_t kOperandLength = 10;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1001, 1, 0, 1, {1, 1, 1}, 3, 40});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeWord)
        .Output("201", kTypeWord)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The first estimate of the root of v, by the range v lies in; 0 for v <= 0.
uint32_t FirstEstimate(int32_t v)
{
    struct SRange
    {
        int32_t least;
        uint32_t estimate;
    };
    static constexpr SRange kRanges[] = {{9000, 100}, {2500, 50}, {900, 30}, {400, 20}, {100, 10},
                                         {36, 6},     {9, 3},     {4, 2},    {1, 1}};
    for (const SRange& range : kRanges)
    {
        if (v >= range.least)
            return range.estimate;
    }
    return 0;
}

/// 100 x the square root of v: three Newton steps from the first estimate, in
/// unsigned 32-bit truncating divisions; the largest values, whose steps fall
/// short, are given.
uint32_t RootTimes100(const SMetierFunctions& f, int32_t v)
{
    if (v >= 32766)
        return 18102;
    if (v >= 32762)
        return 18101;
    const uint32_t k = FirstEstimate(v);
    if (k == 0)
        return 0;
    const uint32_t value = static_cast<uint32_t>(v);
    const auto divide = [&](uint32_t a, uint32_t b)
    { return static_cast<uint32_t>(MetierQuotient(f.div_mod(a, b))); };
    const uint32_t y1 = (divide(100 * value, k) + 100 * k) / 2;
    const uint32_t y2 = (divide(10000 * value, y1) + y1) / 2;
    return (divide(10000 * value, y2) + y2) / 2;
}

/// While enabled, the output is the root x 100 of the value; disabled, it keeps
/// its value.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (f.lit_bit_ext(kEnable) != 0)
        f.ecrit_s16_var(kOutput, RootTimes100(f, MetierSigned16(f.lit_s16_ext(kValue))));
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library01001()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
