/*
 * Describes a block of two bit inputs, two word outputs, three variables and two parameters, and
 * gives it a routine that only moves the instruction index on. No value is read or written.
 */
#include "blocklibs/64040/Library64040.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
// The number of P2, named by both outputs.
constexpr uint8_t kRetentionParameter = 2;
constexpr uint32_t kOperandLength = 28;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({64040, 4, 0, 1, {1, 2, 7}, 2, 350});
    builder.Input("101", kTypeBit)
        .Input("102", kTypeBit)
        .Output("201", kTypeWord, 0, kRetentionParameter)
        .Output("202", kTypeWord, 0, kRetentionParameter)
        .Variable("VI1", kTypeWord)
        .Variable("VI2", kTypeWord)
        .Variable("VI3", kTypeWord)
        .Parameter("P1_PERIODE", kTypeWord, 1)
        .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 1)
        .Choice(MetierParameter(2), "1001", {{0, "1002"}, {1, "1003"}}, "1004")
        .Numeric(MetierParameter(1), "1005", 1, 32767, "1006", "1007")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The block is not simulated: its instruction is stepped over and its outputs
/// keep their initial values.
void Routine()
{
    // The index must still pass the operands, 4 bytes of input bits, 8 of outputs, 12 of variables
    // and 4 of parameters, or the next instruction would be read from inside this one.
    g_MetierFunctions.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library64040()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
