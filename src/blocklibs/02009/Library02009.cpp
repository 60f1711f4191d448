#include "blocklibs/02009/Library02009.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kWritten = 0; ///< IN1, large units x 100 + small units
constexpr uint32_t kSmall = 4;   ///< IN2, a count of small units
constexpr uint32_t kToSmall = 8;
constexpr uint32_t kToWritten = 12;
constexpr uint32_t kOperandLength = 16;

constexpr uint32_t kLargestWritten = 32759;
constexpr int32_t kLargestSmall = 19679; ///< written as 32759
constexpr uint32_t kPerLarge = 60;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2009, 0, 0, 1, {1, 1, 1}, 2, 40});
    builder.Input("101", kTypeWord)
        .Input("102", kTypeWord)
        .Output("201", kTypeWord)
        .Output("202", kTypeWord)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// Large units x 100 + small units as a count of small units; a small part
/// above 59 carries into the large units, and a value above 32759 gives 0.
uint32_t ToSmall(uint32_t written)
{
    if (written > kLargestWritten)
        written = 0;
    uint32_t large = written / 100;
    uint32_t small = written - 100 * large;
    if (small > kPerLarge - 1)
    {
        small -= kPerLarge;
        ++large;
    }
    return kPerLarge * large + small;
}

/// A count of small units 0 .. 19679 written as large units x 100 + small
/// units, through hundredths of a large unit; any other count gives 0.
uint32_t ToWritten(int32_t small)
{
    if (small < 0 || small > kLargestSmall)
        small = 0;
    const uint32_t hundredths = 100 * static_cast<uint32_t>(small) / kPerLarge;
    const uint32_t large = hundredths / 100;
    const uint32_t part = 6 * (hundredths - 100 * large);
    const uint32_t rest = part / 10 + (part % 10 > 5 ? 1 : 0);
    return 100 * large + rest;
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    f.ecrit_s16_var(kToSmall, ToSmall(f.lit_s16_ext(kWritten) & 0xFFFF));
    f.ecrit_s16_var(kToWritten, ToWritten(MetierSigned16(f.lit_s16_ext(kSmall))));
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02009()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
