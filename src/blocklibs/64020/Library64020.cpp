/*
 * Passes one of two channels, each an enable bit, a data bit and a word, to a shared set of
 * outputs. The library is built once, on the first call, from the data record and the routine. The
 * routine reads the six inputs, chooses, writes the three outputs and steps over the instruction.
 */
#include "blocklibs/64020/Library64020.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kEnable1 = 0;
constexpr uint32_t kBit1 = 2;
constexpr uint32_t kWord1 = 4;
constexpr uint32_t kEnable2 = 8;
constexpr uint32_t kBit2 = 10;
constexpr uint32_t kWord2 = 12;
// A bit takes 2 bytes and a word 4, so the two channels fill 2 x (2 + 2 + 4) = 16 bytes and the
// outputs begin here.
constexpr uint32_t kActive = 16;
constexpr uint32_t kBit = 18;
constexpr uint32_t kWord = 20;
constexpr uint32_t kOperandLength = 24;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({64020, 1, 0, 1, {1, 1, 1}, 1, 87});
    builder.Input("101", kTypeBit)
        .Input("102", kTypeBit)
        .Input("103", kTypeWord)
        .Input("104", kTypeBit)
        .Input("105", kTypeBit)
        .Input("106", kTypeWord)
        .Output("201", kTypeBit)
        .Output("202", kTypeBit)
        .Output("203", kTypeWord)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The channel enabled alone passes its bit and word; with both or neither
/// enabled the bit and the word are 0, and the active output tells whether any
/// is enabled.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t enable1 = f.lit_bit_ext(kEnable1);
    const uint32_t bit1 = f.lit_bit_ext(kBit1);
    const uint32_t word1 = f.lit_s16_ext(kWord1);
    const uint32_t enable2 = f.lit_bit_ext(kEnable2);
    const uint32_t bit2 = f.lit_bit_ext(kBit2);
    const uint32_t word2 = f.lit_s16_ext(kWord2);
    // Zero stays in place when neither branch below is taken, as with both enables at 1.
    uint32_t bit = 0;
    uint32_t word = 0;
    if (enable1 != 0 && enable2 == 0)
    {
        bit = bit1;
        word = word1;
    }
    else if (enable1 == 0 && enable2 != 0)
    {
        bit = bit2;
        word = word2;
    }
    // Both enables at 1 give active 1 with bit 0 and word 0, the same outputs as a lone channel
    // that passes zeros.
    f.ecrit_bit_ext(kActive, enable1 != 0 || enable2 != 0 ? 1 : 0);
    f.ecrit_bit_ext(kBit, bit);
    f.ecrit_s16_var(kWord, word);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library64020()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
