#include "blocklibs/01006/Library01006.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

#include <array>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 4;
constexpr uint32_t kOperandLength = 8;

/// The controllers that run the block: every FBD controller of the catalogue.
constexpr std::span<const std::string_view> kSupported = kMetierFbdControllers;

/// One segment: from lo (included) to the next segment's lo (excluded), base at lo, rise over
/// its width.
struct SSegment
{
    uint32_t lo;
    uint32_t width;
    uint32_t base;
    uint32_t rise;
};
constexpr std::array<SSegment, 18> kSegments = {{
    {0, 230, 0, 25},
    {230, 170, 25, 35},
    {400, 109, 60, 40},
    {509, 66, 100, 50},
    {575, 62, 150, 50},
    {637, 63, 200, 70},
    {700, 59, 270, 130},
    {759, 41, 400, 100},
    {800, 33, 500, 136},
    {833, 24, 636, 164},
    {857, 21, 800, 197},
    {878, 23, 997, 203},
    {901, 14, 1200, 225},
    {915, 10, 1425, 275},
    {925, 8, 1700, 303},
    {933, 7, 2003, 437},
    {940, 10, 2440, 460},
    {950, 73, 2900, 5100},
}};
/// The curve's end: inputs above it (negative ones too, as large unsigned values) give its
/// value there.
constexpr uint32_t kLastInput = 1023;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1006, 0, 0, 1, {1, 1, 1}, 3, 109});
    builder.Input("101", kTypeWord).Output("201", kTypeWord).Pictures(kPalette, kFace);
    return builder.Build();
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kSupported))
    {
        f.IncIndex(kOperandLength);
        return;
    }
    uint32_t v = f.lit_s16_ext(kInput) & 0xFFFF;
    if (v > kLastInput)
        v = kLastInput;
    std::size_t i = 0;
    while (i + 1 < kSegments.size() && v >= kSegments[i + 1].lo)
        ++i;
    const SSegment& s = kSegments[i];
    const uint32_t step =
        static_cast<uint32_t>(MetierQuotient(f.div_mod((v - s.lo) * s.rise, s.width)));
    f.ecrit_s16_var(kOutput, s.base + step);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library01006()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
