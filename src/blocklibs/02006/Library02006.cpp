/*
 * Combines two bit inputs into one output with a bitwise AND. The library is built on the first
 * call and reused; its routine reads the inputs, combines them, writes the result and steps over
 * the operands.
 */
#include "blocklibs/02006/Library02006.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
// With one input unconnected the output follows the other one: 1 & 0 = 0, 1 & 1 = 1.
constexpr int32_t kUnconnected = 1;

// Operands of the instruction: the 2 inputs at 0, 2, .., then the output.
constexpr uint32_t kInputs = 2;
constexpr uint32_t kInputStep = 2;
constexpr uint32_t kOutput = 4;
constexpr uint32_t kOperandLength = 6;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2006, 0, 0, 1, {1, 1, 1}, 1, 42});
    builder.Input("101", kTypeBit, kUnconnected)
        .Input("102", kTypeBit, kUnconnected)
        .Output("201", kTypeBit)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The output is 1 when every input is 1.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    // Starting from 0 would keep the output at 0 whatever the inputs.
    uint32_t value = 1;
    for (uint32_t i = 0; i < kInputs; ++i)
        value &= f.lit_bit_ext(kInputStep * i);
    f.ecrit_bit_ext(kOutput, value);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02006()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
