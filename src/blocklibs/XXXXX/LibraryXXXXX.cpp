#include "blocklibs/XXXXX/LibraryXXXXX.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
constexpr uint8_t kRetentionParameter = 2;
/// The files of languages 0 and 1 are both checked at initialisation.
constexpr uint8_t kMarkers[kMetierLanguageMarkers] = {0, 1};

// Operands of the instruction.
constexpr uint32_t kFirstDemand = 0; ///< IN1 .. IN4, 2 bytes each
constexpr uint32_t kFirstOutput = 8; ///< OUT1 .. OUT4, 2 bytes each
constexpr uint32_t kBitStep = 2;
constexpr uint32_t kFirstOutputWord = 16; ///< OUT5, the number of the rotation's first output
constexpr uint32_t kParameters = 20;
constexpr uint32_t kActive = 0; ///< P1's byte in the record
constexpr uint32_t kOperandLength = 24;

constexpr uint32_t kOutputs = 4;
/// The outputs in the rotation, as its parameter description allows.
constexpr uint32_t kFewestActive = 2;
constexpr uint32_t kMostActive = kOutputs;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({340, 4, 0, 1, {1, 1, 1}, 1, 184});
    for (const char* key : {"101", "102", "103", "104"})
        builder.Input(key, kTypeBit);
    for (const char* key : {"201", "202", "203", "204"})
        builder.Output(key, kTypeBit);
    builder.Output("205", kTypeWord, 1, kRetentionParameter)
        .Parameter("P1_ACTIVES OUT", kTypeSmall, 2)
        .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 0)
        .Numeric(MetierParameter(1), "1001", kFewestActive, kMostActive, nullptr, "1002")
        .Choice(MetierParameter(2), "1003", {{1, "1006"}, {0, "1005"}}, "1004")
        .Pictures(kPalette, kFace)
        .Markers(kMarkers);
    return builder.Build();
}

/// As many outputs as demands are lit, one after another from the first output
/// f, wrapping after output P; f moves on whenever the demand has dropped since
/// the last cycle. P is taken within 2 .. 4, so that it divides and names
/// existing outputs only.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    uint32_t demands = 0;
    uint32_t lit = 0;
    for (uint32_t i = 0; i < kOutputs; ++i)
    {
        demands += f.lit_bit_ext(kFirstDemand + kBitStep * i) != 0 ? 1 : 0;
        lit += f.lit_bit_ext(kFirstOutput + kBitStep * i) != 0 ? 1 : 0;
    }
    uint32_t first = f.lit_s16_var(kFirstOutputWord) & 0xFF;
    uint32_t active = f.lit_u8_par(kParameters, kActive);
    active = active < kFewestActive ? kFewestActive : active > kMostActive ? kMostActive : active;
    if (first == 0)
        first = 1;
    if (demands < lit)
        ++first;
    if (first > active)
        first = 1;
    bool on[kOutputs] = {};
    for (uint32_t j = 0; j < demands; ++j)
    {
        const uint32_t place = first + j - 1;
        const uint32_t turn = place - f.div_U8_U8(place, active) * active;
        on[turn] = true;
    }
    for (uint32_t i = 0; i < kOutputs; ++i)
        f.ecrit_bit_ext(kFirstOutput + kBitStep * i, on[i] ? 1 : 0);
    f.ecrit_s16_ext(kFirstOutputWord, first);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& LibraryXXXXX()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
