/*
 * Combines six bit inputs into one output with a bitwise OR, reading them in a loop over evenly
 * spaced operands. The library is built on the first call and the same object is returned after
 * that.
 */
#include "blocklibs/02016/Library02016.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
// An unconnected input cannot light the output, since OR with 0 changes nothing.
constexpr int32_t kUnconnected = 0;

// Operands of the instruction: the 6 inputs at 0, 2, .., then the output.
constexpr uint32_t kInputs = 6;
constexpr uint32_t kInputStep = 2;
// 6 inputs x 2 bytes = 12, so kInputs, kInputStep and this offset must change together.
constexpr uint32_t kOutput = 12;
constexpr uint32_t kOperandLength = 14;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2016, 0, 0, 0, {1, 2, 7}, 1, 80});
    builder.Input("101", kTypeBit, kUnconnected)
        .Input("102", kTypeBit, kUnconnected)
        .Input("103", kTypeBit, kUnconnected)
        .Input("104", kTypeBit, kUnconnected)
        .Input("105", kTypeBit, kUnconnected)
        .Input("106", kTypeBit, kUnconnected)
        .Output("201", kTypeBit)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The output is 1 when any input is 1.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    // Starting from 1 would keep the output lit.
    uint32_t value = 0;
    for (uint32_t i = 0; i < kInputs; ++i)
        value |= f.lit_bit_ext(kInputStep * i);
    f.ecrit_bit_ext(kOutput, value);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02016()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
