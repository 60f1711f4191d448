#include "blocklibs/02004/Library02004.h"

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
constexpr uint32_t kValue = 2;
constexpr uint32_t kFirstOutput = 6; ///< OUT1 .. OUT8, 2 bytes each
constexpr uint32_t kOutputStep = 2;
constexpr uint32_t kParameters = 22;
constexpr uint32_t kLeast = 0; ///< P1_VALEUR_MIN's byte in the record
constexpr uint32_t kOperandLength = 26;

constexpr int32_t kOutputs = 8;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({2004, 0, 0, 1, {1, 1, 1}, 1, 51});
    builder.Input("101", kTypeBit, 1).Input("102", kTypeWord);
    for (const char* key : {"201", "202", "203", "204", "205", "206", "207", "208"})
        builder.Output(key, kTypeBit);
    builder.Parameter("P1_VALEUR_MIN", kTypeWord, 0)
        .Numeric(MetierParameter(1), "1001", 0, 32760, "1002", "1003")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// While enabled, output i is lit when the value equals P1 + i - 1, the sum
/// taken without a 16-bit wrap; disabled, the outputs keep their values.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (f.lit_bit_ext(kEnable) != 0)
    {
        const int32_t value = MetierSigned16(f.lit_s16_ext(kValue));
        const int32_t least = MetierSigned16(f.lit_s16_par(kParameters, kLeast));
        for (int32_t i = 0; i < kOutputs; ++i)
        {
            f.ecrit_bit_ext(kFirstOutput + kOutputStep * static_cast<uint32_t>(i),
                            value == least + i ? 1 : 0);
        }
    }
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library02004()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
