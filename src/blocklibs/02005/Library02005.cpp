/*
 * Describes a block with one word input and one word output, and gives it a routine that copies
 * the word and steps over the instruction. The library is built once, on the first call.
 */
#include "blocklibs/02005/Library02005.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 4;
// Two word operands of 4 bytes each, which the routine must step over.
constexpr uint32_t kOperandLength = 8;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2005, 0, 0, 1, {1, 2, 7}, 1, 26});
    builder.Input("101", kTypeWord).Output("201", kTypeWord).Pictures(kPalette, kFace);
    return builder.Build();
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    f.ecrit_s16_var(kOutput, f.lit_s16_ext(kInput));
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02005()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
