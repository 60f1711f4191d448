/*
 * Describes a block of four bit inputs and two bit outputs and supplies the routine that computes
 * them. The routine keeps no state: each run derives both outputs from the inputs alone.
 */
#include "blocklibs/02002/Library02002.h"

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
constexpr uint32_t kFirst = 2;
constexpr uint32_t kSecond = 4;
constexpr uint32_t kSelect = 6;
constexpr uint32_t kOutput = 8;
constexpr uint32_t kInverted = 10;
// Six operands of 2 bytes each: four inputs at offsets 0 to 6, then two outputs at 8 and 10.
constexpr uint32_t kOperandLength = 12;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2002, 0, 0, 1, {1, 1, 1}, 1, 70});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeBit)
        .Input("103", kTypeBit)
        .Input("104", kTypeBit)
        .Output("201", kTypeBit)
        .Output("202", kTypeBit, 1)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// Enabled: the selected input and its complement; disabled: both outputs 0.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t enable = f.lit_bit_ext(kEnable);
    const uint32_t first = f.lit_bit_ext(kFirst);
    const uint32_t second = f.lit_bit_ext(kSecond);
    const uint32_t select = f.lit_bit_ext(kSelect);
    const uint32_t chosen = select != 0 ? second : first;
    f.ecrit_bit_ext(kOutput, enable != 0 ? chosen : 0);
    // The subtraction relies on bits read as 0 or 1. With first 1, second 0 and select 1, chosen
    // is 0, so the outputs are 0 and 1.
    f.ecrit_bit_ext(kInverted, enable != 0 ? 1 - chosen : 0);
    // Reached whether enabled or not, so the index moves by the same 12 bytes in both cases.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02002()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
