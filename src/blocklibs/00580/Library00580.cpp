/*
 * Describes block 580 to the framework and supplies the routine that executes it. BuildData
 * declares the inputs, outputs, stored variable and parameters, while Routine reads its operands
 * at the fixed offsets below. Library00580 joins the two in one library object, created on the
 * first call and returned again by later ones.
 */
#include "blocklibs/00580/Library00580.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
constexpr uint8_t kRetentionParameter = 2;

// Operands of the instruction.
constexpr uint32_t kWrite = 0;
constexpr uint32_t kIndex = 2;
constexpr uint32_t kValue = 6;
constexpr uint32_t kOutputs[] = {10, 14, 18, 22};
constexpr uint32_t kPrevious = 26; ///< VI1, the write input of the last cycle
constexpr uint32_t kParameters = 28;
constexpr uint32_t kFirstPosition = 0; ///< P1's byte in the record
constexpr uint32_t kOperandLength = 32;

// With P1 at 252, the upper bound given to Numeric, this index still reaches the fourth output:
// 255 + 1 - 252 = 4.
constexpr int32_t kLargestIndex = 255;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({580, 2, 0, 1, {1, 1, 1}, 1, 69});
    builder.Input("101", kTypeBit).Input("102", kTypeWord).Input("103", kTypeWord);
    for (const char* key : {"201", "202", "203", "204"})
        builder.Output(key, kTypeWord, 0, kRetentionParameter);
    builder.Variable("VI1", kTypeBit)
        .Parameter("P1", kTypeSmall, 0)
        .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 1)
        .Choice(MetierParameter(2), "1001", {{0, "1002"}, {1, "1003"}}, "1004")
        .Numeric(MetierParameter(1), "1005", 0, 252, nullptr, "1007")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// On a rising edge of the write input, the value goes to output IN2 + 1 - P1
/// when that is 1..4 and the index 0..255; no other output is written.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t write = f.lit_bit_ext(kWrite);
    const int32_t index = MetierSigned16(f.lit_s16_ext(kIndex));
    const uint32_t value = f.lit_s16_ext(kValue);
    const uint32_t previous = f.lit_bit_vi(kPrevious);
    const int32_t first = static_cast<int32_t>(f.lit_u8_par(kParameters, kFirstPosition));
    if (index >= 0 && index <= kLargestIndex && write != 0 && previous == 0)
    {
        // P1 is the index of the first output: with P1 = 10, index 12 gives output 3, written at
        // operand 18.
        const int32_t output = MetierSigned16(static_cast<uint32_t>(index + 1 - first));
        if (output >= 1 && output <= 4)
            f.ecrit_s16_var(kOutputs[output - 1], value);
    }
    // Stored on every call, so a held input writes once, and an edge with an unusable index is
    // used up as well.
    f.ecrit_bit_vi(kPrevious, write);
    // Must run on every path, as it steps over this instruction's 32 bytes of operands.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00580()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
