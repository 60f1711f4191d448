#include "blocklibs/00406/Library00406.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "libs/interf/SInterfVariables.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;
constexpr uint8_t kRetentionParameter = 2;

// Operands of the instruction.
constexpr uint32_t kFirstOutput = 0; ///< OUT1 .. OUT8, 4 bytes each
constexpr uint32_t kOutputStep = 4;
constexpr uint32_t kParameters = 32;
constexpr uint32_t kPlace = 0; ///< P1's byte in the record
constexpr uint32_t kOperandLength = 36;

constexpr uint32_t kWords = 8;
/// The last place whose eight words lie inside the 256-byte buffer.
constexpr uint32_t kLastPlace = sizeof(SInterfVariables::IS223_Buffers_Supervision) - 2 * kWords;
constexpr uint32_t kFirstCycleAfterStart = 0x01; ///< bit of DC27_Ctrl

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({406, 1, 0, 1, {1, 2, 7}, 1, 100});
    for (const char* key : {"201", "202", "203", "204", "205", "206", "207", "208"})
        builder.Output(key, kTypeWord, 0, kRetentionParameter);
    builder.Parameter("P1", kTypeSmall, 0)
        .Parameter("P2_RECUP_COUPURE_SECT", kTypeYesNo, 0)
        .Choice(MetierParameter(1), "1001", {{0, "1002"}, {16, "1003"}, {32, "1004"}}, "1005")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// The outputs show the eight big-endian words of the supervision buffer from
/// byte P1; in the first cycle after a start the outputs' values are stored
/// there first. A place whose words would run past the buffer writes nothing.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t place = f.lit_u8_par(kParameters, kPlace);
    if (place <= kLastPlace)
    {
        uint8_t* words = J9DC4c_Variables.IS223_Buffers_Supervision + place;
        if ((J9DC4c_Variables.DC27_Ctrl & kFirstCycleAfterStart) != 0)
        {
            for (uint32_t i = 0; i < kWords; ++i)
            {
                const uint32_t value = f.lit_s16_var(kFirstOutput + kOutputStep * i);
                words[2 * i] = static_cast<uint8_t>(value >> 8);
                words[2 * i + 1] = static_cast<uint8_t>(value);
            }
        }
        for (uint32_t i = 0; i < kWords; ++i)
        {
            f.ecrit_s16_var(kFirstOutput + kOutputStep * i,
                            static_cast<uint32_t>(words[2 * i] << 8 | words[2 * i + 1]));
        }
    }
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00406()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
