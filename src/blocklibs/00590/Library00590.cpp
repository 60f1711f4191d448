/*
 * Describes block 590 to the framework and supplies the routine that executes it. BuildData
 * declares the block's interface, and Routine uses the operand offsets below to pick one of four
 * values. The choice is made only when the read input rises, which VI1 makes visible by carrying
 * that input's state from one call to the next. Library00590 creates the library object once and
 * hands out the same one afterwards.
 */
#include "blocklibs/00590/Library00590.h"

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
constexpr uint32_t kRead = 0;
constexpr uint32_t kValues[] = {2, 6, 10, 14};
constexpr uint32_t kIndex = 18;
constexpr uint32_t kOutput = 22;
constexpr uint32_t kPrevious = 26; ///< VI1, the read input of the last cycle
constexpr uint32_t kParameters = 28;
constexpr uint32_t kFirstPosition = 0; ///< P1's byte in the record
constexpr uint32_t kOperandLength = 32;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({590, 2, 0, 1, {1, 1, 1}, 1, 103});
    builder.Input("101", kTypeBit);
    for (const char* key : {"102", "103", "104", "105", "106"})
        builder.Input(key, kTypeWord);
    builder.Output("201", kTypeWord, 0, kRetentionParameter)
        .Variable("VI1", kTypeBit)
        .Parameter("P1", kTypeSmall, 0)
        .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 1)
        .Choice(MetierParameter(2), "1001", {{0, "1002"}, {1, "1003"}}, "1004")
        .Numeric(MetierParameter(1), "1005", 0, 252, nullptr, "1007")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// On a rising edge of the read input, the output takes value IN6 + 1 - P1 when
/// that is 1..4; otherwise it keeps its value.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t read = f.lit_bit_ext(kRead);
    const uint32_t previous = f.lit_bit_vi(kPrevious);
    const int32_t first = static_cast<int32_t>(f.lit_u8_par(kParameters, kFirstPosition));
    const int32_t index = MetierSigned16(f.lit_s16_ext(kIndex));
    // P1 is the index that selects the first value: with P1 = 5, indexes 5 to 8 give 1 to 4, while
    // 4 gives 0 and 9 gives 5, which select nothing.
    const int32_t chosen = MetierSigned16(static_cast<uint32_t>(index + 1 - first));
    uint32_t values[std::size(kValues)];
    for (std::size_t i = 0; i < std::size(kValues); ++i)
        values[i] = f.lit_s16_ext(kValues[i]);
    // Starts from the present output, so the write below, made on every call, puts the same value
    // back when nothing is selected.
    uint32_t output = f.lit_s16_var(kOutput);
    if (read != 0 && previous == 0 && chosen >= 1 && chosen <= 4)
        output = values[chosen - 1];
    f.ecrit_s16_var(kOutput, output);
    // Stored after the comparison; an earlier write would not disturb `previous`, which is already
    // read, but skipping it would lose the edge detection.
    f.ecrit_bit_vi(kPrevious, read);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00590()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
