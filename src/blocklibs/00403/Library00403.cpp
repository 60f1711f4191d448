/*
 * Splits one input word into two word outputs, the low byte on the first and the high byte on the
 * second, when the controller model is supported.
 */
#include "blocklibs/00403/Library00403.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kLowByte = 4;
constexpr uint32_t kHighByte = 8;
constexpr uint32_t kOperandLength = 12;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({403, 0, 0, 1, {1, 2, 7}, 1, 38});
    builder.Input("101", kTypeWord)
        .Output("201", kTypeWord)
        .Output("202", kTypeWord)
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// On a supported model, the input's low and high bytes.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (MetierModelSupported(kMetierFbdControllers))
    {
        const uint32_t word = f.lit_s16_ext(kInput);
        f.ecrit_s16_var(kLowByte, word & 0xFF);
        // The shift binds before the mask, so 0x1234 gives 0x34 on the low output and 0x12 here.
        f.ecrit_s16_var(kHighByte, word >> 8 & 0xFF);
    }
    // Runs on an unsupported model too: the index must pass all 12 operand bytes even when neither
    // output is written.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00403()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
