/*
 * Builds the description of the table linearisation blocks and runs the averaging ones. Each run
 * reads eight samples and a slot number from the block's variables, puts the input into that slot,
 * looks the average up in the table and writes everything back. The samples thus form a ring that
 * lasts from one run to the next.
 */
#include "blocklibs/linearisation/Linearisation.h"

#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"

#include <array>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 4;
constexpr uint32_t kOffset = 8;
constexpr uint32_t kFirstSample = 12;
constexpr uint32_t kNextSlot = 44;
// The last operand starts at 44 and takes 4 bytes.
constexpr uint32_t kAveragingOperandLength = 48;

constexpr int kSamples = 8;
/// The table is in tenths of the unit in which the offset is given.
constexpr int32_t kTenths = 10;
} // namespace

std::unique_ptr<SMetierLibraryData> LinearisationData(const SMetierIdentity& identity,
                                                      bool averaging)
{
    CMetierModelBuilder builder(identity);
    builder.Input("101", kTypeWord).Output("201", kTypeWord).Setpoint("202", kTypeWord);
    if (averaging)
    {
        // One variable for each of the kSamples samples; VI9 holds the next slot.
        for (const char* name : {"VI1", "VI2", "VI3", "VI4", "VI5", "VI6", "VI7", "VI8"})
            builder.Variable(name, kTypeUnsignedWord);
        builder.Variable("VI9", kTypeSmall);
    }
    builder.Numeric(MetierSetpoint(1), "1001", -100, 100, "1003", "1002").Pictures(kPalette, kFace);
    return builder.Build();
}

void RunAveragingBlock(const SLinearisationTable& table, bool offsetAboveTable)
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        f.ecrit_s16_ext(kOutput, 0);
        // The index moves by the full operand length on this path too, as it does after a normal
        // run.
        f.IncIndex(kAveragingOperandLength);
        return;
    }
    const uint32_t input = f.lit_s16_ext(kInput) & 0xFFFF;
    const int32_t offset = static_cast<int16_t>(f.lit_s16_ps(kOffset) & 0xFFFF);
    std::array<uint32_t, kSamples> samples{};
    for (int i = 0; i < kSamples; ++i)
        samples[static_cast<std::size_t>(i)] = f.lit_u16_vi(kFirstSample + 4 * i) & 0xFFFF;
    uint32_t slot = f.lit_u8_vi(kNextSlot);
    // A slot beyond the eighth (a corrupted variable) starts again from the first.
    if (slot >= kSamples)
        slot = 0;
    samples[slot] = input;
    slot = slot + 1 == kSamples ? 0 : slot + 1;
    uint32_t sum = 0;
    for (uint32_t sample : samples)
        sum += sample;
    // Only the low 16 bits of the sum count, read as signed, so the average lies from -4096 to
    // 4095. Eight samples of 1000 give 8000 >> 3 = 1000.
    const int32_t average = static_cast<int16_t>(sum & 0xFFFF) >> 3;
    int32_t output = 0;
    // At() indexes without a check, so averages outside the table are handled first. Inside it, an
    // offset of 5 adds 50 tenths.
    if (average < table.first)
        output = table.At(table.first);
    else if (average > table.Last())
        output = table.At(table.Last()) + (offsetAboveTable ? kTenths * offset : 0);
    else
        output = table.At(average) + kTenths * offset;
    for (int i = 0; i < kSamples; ++i)
        f.ecrit_u16_vi(kFirstSample + 4 * i, samples[static_cast<std::size_t>(i)]);
    f.ecrit_u8_vi(kNextSlot, slot);
    f.ecrit_s16_ext(kOutput, static_cast<uint32_t>(output) & 0xFFFF);
    f.IncIndex(kAveragingOperandLength);
}
