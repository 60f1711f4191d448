/*
 * Copies the hour and minute bytes of the shared controller clock to two word outputs each time
 * the routine runs, with no input operand and no model check.
 */
#include "blocklibs/00407/Library00407.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "libs/interf/SInterfVariables.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kHour = 0;
constexpr uint32_t kMinute = 4;
constexpr uint32_t kOperandLength = 8;

// Bytes of the clock.
constexpr std::size_t kClockMinute = 1;
constexpr std::size_t kClockHour = 2;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({407, 0, 0, 1, {1, 2, 7}, 1, 33});
    builder.Output("201", kTypeWord).Output("202", kTypeWord).Pictures(kPalette, kFace);
    return builder.Build();
}

void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint8_t* clock = J9DC4c_Variables.IS133_Horloge;
    // Each byte is widened to a word as it stands, with no conversion, so the outputs carry the
    // clock's own encoding.
    f.ecrit_s16_var(kHour, clock[kClockHour]);
    f.ecrit_s16_var(kMinute, clock[kClockMinute]);
    // Steps over the two 4-byte output operands, so this length must grow with any operand added.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00407()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
