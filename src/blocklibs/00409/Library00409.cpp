/*
 * Corrects a raw signed word by a linear gain, looks the result up in a table and adds an offset.
 */
#include "blocklibs/00409/Library00409.h"

#include "blocklibs/00409/Tables00409.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 4;
constexpr uint32_t kOffset = 8;
constexpr uint32_t kOperandLength = 12;

constexpr int32_t kTenths = 10;

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        // An unsupported model gets a written 0, not a held value, and the index still moves on.
        f.ecrit_s16_ext(kOutput, 0);
        f.IncIndex(kOperandLength);
        return;
    }
    const SLinearisationTable table = Table00409();
    const int32_t v = static_cast<int16_t>(f.lit_s16_ext(kInput) & 0xFFFF);
    const int32_t offset = static_cast<int16_t>(f.lit_s16_ps(kOffset) & 0xFFFF);
    // The gain correction c = (330 v - 27656) / 10000.
    const int32_t c =
        MetierQuotient(f.div_mod_signe(static_cast<uint32_t>(330 * v - 27656), 10000));
    // The correction is 0 at v = 84 (330 * 84 - 27656 = 64) and grows by 33 for each 1000 of
    // input.
    const int32_t w = static_cast<int16_t>((v - c) & 0xFFFF);
    int32_t output = 0;
    // Below 36 the output is 0 without the offset; above 955 the last entry is used. The table
    // holds tenths, so an offset of 3 adds 30.
    if (w >= table.first)
        output = table.At(w < table.Last() ? w : table.Last()) + kTenths * offset;
    f.ecrit_s16_ext(kOutput, static_cast<uint32_t>(output) & 0xFFFF);
    f.IncIndex(kOperandLength);
}
} // namespace

SLinearisationTable Table00409()
{
    return {36, k409Table};
}

CMetierLibrary& Library00409()
{
    static CMetierPlainLibrary library(LinearisationData({409, 1, 0, 1, {1, 2, 7}, 9, 140}, false),
                                       MetierBuiltInPictures(), &Routine);
    return library;
}
