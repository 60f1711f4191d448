#include "blocklibs/01007/Library01007.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

#include <array>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kShift = 0;
constexpr uint32_t kValue = 2;
constexpr uint32_t kReset = 6;
constexpr uint32_t kFirstStage = 8; ///< OUT1 .. OUT9, 4 bytes each
constexpr uint32_t kStageStep = 4;
constexpr uint32_t kPrevious = 44; ///< VI1, the shift input of the last cycle
constexpr uint32_t kOperandLength = 46;

constexpr std::size_t kStages = 9;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1007, 0, 0, 1, {1, 2, 7}, 2, 168});
    builder.Input("101", kTypeBit).Input("102", kTypeWord).Input("103", kTypeBit);
    for (const char* key : {"201", "202", "203", "204", "205", "206", "207", "208", "209"})
        builder.Output(key, kTypeWord);
    builder.Variable("VI1", kTypeBit).Pictures(kPalette, kFace);
    return builder.Build();
}

uint32_t Stage(std::size_t i)
{
    return kFirstStage + kStageStep * static_cast<uint32_t>(i);
}

/// On a supported model: a rising edge of the shift input moves every stage one
/// on and takes the value into the first; the reset, which wins, clears them
/// all.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        f.IncIndex(kOperandLength);
        return;
    }
    const uint32_t shift = f.lit_bit_ext(kShift);
    const uint32_t value = f.lit_s16_ext(kValue);
    const uint32_t reset = f.lit_bit_ext(kReset);
    const uint32_t previous = f.lit_bit_vi(kPrevious);
    std::array<uint32_t, kStages> stages{};
    for (std::size_t i = 0; i < kStages; ++i)
        stages[i] = f.lit_s16_var(Stage(i));
    if (shift != 0 && previous == 0)
    {
        for (std::size_t i = kStages - 1; i > 0; --i)
            stages[i] = stages[i - 1];
        stages[0] = value;
    }
    if (reset != 0)
        stages.fill(0);
    for (std::size_t i = 0; i < kStages; ++i)
        f.ecrit_s16_var(Stage(i), stages[i]);
    f.ecrit_bit_vi(kPrevious, shift);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library01007()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
