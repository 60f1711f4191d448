/*
 * Describes block 402 to the framework and supplies its routine. BuildData declares the operands
 * and pictures, and Library00402 joins that record to Routine in one static library, built at the
 * first call. Routine reaches its operands by byte offset through g_MetierFunctions.
 */
#include "blocklibs/00402/Library00402.h"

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
constexpr uint32_t kFirstOutput = 4; ///< OUT1 .. OUT4, 4 bytes each
constexpr uint32_t kOutputStep = 4;
// The input's 4 bytes plus four outputs of 4: 4 + 4 * 4 = 20.
constexpr uint32_t kOperandLength = 20;

constexpr uint32_t kDigits = 4;
constexpr uint32_t kDigitBits = 4;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({402, 1, 0, 1, {1, 2, 7}, 1, 54});
    builder.Input("101", kTypeWord);
    for (const char* key : {"201", "202", "203", "204"})
        builder.Output(key, kTypeWord);
    builder.Pictures(kPalette, kFace);
    return builder.Build();
}

/// On a supported model, output i is the i-th 4-bit digit of the input, from
/// the lowest.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (MetierModelSupported(kMetierFbdControllers))
    {
        const uint32_t word = f.lit_s16_ext(kInput);
        // Input 0x1234 gives 4, 3, 2, 1 at offsets 4, 8, 12 and 16. The mask follows the shift, so
        // bits above 15 never reach an output.
        for (uint32_t i = 0; i < kDigits; ++i)
            f.ecrit_s16_var(kFirstOutput + kOutputStep * i, word >> (kDigitBits * i) & 0xF);
    }
    // Outside the test, so the operands are also stepped over on an unsupported model, where no
    // output is written.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00402()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
