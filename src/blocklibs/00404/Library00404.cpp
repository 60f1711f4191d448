#include "blocklibs/00404/Library00404.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

#include <array>
#include <string>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kShift = 0;
constexpr uint32_t kData = 2;
constexpr uint32_t kReset = 4;
constexpr uint32_t kFirstStage = 6; ///< OUT1 .. OUT16, then the cascade OUT17, 2 bytes each
constexpr uint32_t kStageStep = 2;
constexpr uint32_t kPrevious = 40; ///< VI1, the shift input of the last cycle
constexpr uint32_t kOperandLength = 42;

constexpr std::size_t kStages = 16;
constexpr std::size_t kCascade = kStages; ///< OUT17

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({404, 0, 0, 1, {1, 2, 7}, 2, 363});
    builder.Input("101", kTypeBit).Input("102", kTypeBit).Input("103", kTypeBit);
    for (int i = 0; i <= static_cast<int>(kStages); ++i)
        builder.Output(std::to_string(201 + i).c_str(), kTypeBit);
    builder.Variable("VI1", kTypeBit).Pictures(kPalette, kFace);
    return builder.Build();
}

uint32_t Output(std::size_t i)
{
    return kFirstStage + kStageStep * static_cast<uint32_t>(i);
}

/// On a supported model: a rising edge of the shift input moves the sixteen
/// stages one on and takes the data bit into the first; a falling edge passes
/// the last stage to the cascade output, so that a register chained on it sees
/// stable data at its own rising edge. The reset clears all seventeen outputs.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        f.IncIndex(kOperandLength);
        return;
    }
    const uint32_t shift = f.lit_bit_ext(kShift);
    const uint32_t data = f.lit_bit_ext(kData);
    const uint32_t reset = f.lit_bit_ext(kReset);
    const uint32_t previous = f.lit_bit_vi(kPrevious);
    std::array<uint32_t, kStages + 1> outputs{};
    for (std::size_t i = 0; i <= kStages; ++i)
        outputs[i] = f.lit_bit_ext(Output(i));
    if (shift != 0 && previous == 0)
    {
        for (std::size_t i = kStages - 1; i > 0; --i)
            outputs[i] = outputs[i - 1];
        outputs[0] = data;
    }
    else if (shift == 0 && previous != 0)
        outputs[kCascade] = outputs[kStages - 1];
    if (reset != 0)
        outputs.fill(0);
    for (std::size_t i = 0; i <= kStages; ++i)
        f.ecrit_bit_ext(Output(i), outputs[i]);
    f.ecrit_bit_vi(kPrevious, shift);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00404()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
