#include "blocklibs/64030/Library64030.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
constexpr uint8_t kRetentionParameter = 1;

// Operands of the instruction; the parameter block at 14 is not read.
constexpr uint32_t kValue = 0;
constexpr uint32_t kSample = 4;
constexpr uint32_t kReset = 6;
constexpr uint32_t kOutput = 8;
constexpr uint32_t kPrevious = 12; ///< VI1, the sample input of the last cycle
constexpr uint32_t kOperandLength = 18;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({64030, 2, 0, 1, {1, 1, 1}, 1, 68});
    builder.Input("101", kTypeWord)
        .Input("102", kTypeBit)
        .Input("103", kTypeBit)
        .Output("201", kTypeWord, 0, kRetentionParameter)
        .Variable("VI1", kTypeBit)
        .Parameter("P1_RECUP_COUPURE_SECT", kTypeYesNo, 1)
        .Choice(MetierParameter(1), "1001", {{0, "1002"}, {1, "1003"}}, "1004")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The reset clears the output; otherwise a rising edge of the sample input
/// takes the value, and the output holds it in between.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t value = f.lit_s16_ext(kValue);
    const uint32_t sample = f.lit_bit_ext(kSample);
    const uint32_t reset = f.lit_bit_ext(kReset);
    const uint32_t previous = f.lit_bit_vi(kPrevious);
    uint32_t output = f.lit_s16_var(kOutput);
    if (reset != 0)
        output = 0;
    else if (sample != 0 && previous == 0)
        output = value;
    f.ecrit_s16_var(kOutput, output);
    f.ecrit_bit_vi(kPrevious, sample);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library64030()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
