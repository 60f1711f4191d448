/*
 * Describes a block with one bit input and one bit output and supplies the routine that copies the
 * first to the second. The description and the routine meet in a single library object.
 */
#include "blocklibs/02000/Library02000.h"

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
constexpr uint32_t kOutput = 2;
// Two operands of 2 bytes each, at offsets 0 and 2.
constexpr uint32_t kOperandLength = 4;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2000, 0, 0, 1, {1, 2, 7}, 1, 31});
    builder.Input("101", kTypeBit).Output("201", kTypeBit).Pictures(kPalette, kFace);
    return builder.Build();
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    f.ecrit_bit_ext(kOutput, f.lit_bit_ext(kInput));
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02000()
{
    // Built on the first call; later calls return the same object.
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
