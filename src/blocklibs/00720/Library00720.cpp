/*
 * Runs the call dispatcher as a controller instruction: each run gathers the inputs and the
 * clock's second, rebuilds the dispatcher's state from the outputs and internal variables, lets
 * CallDispatcherCycle work on it and writes it back. No state is kept here between runs, so
 * ReadState and WriteState must agree on the place of every field. BuildData declares the same
 * inputs, outputs and variables in the library's data record.
 */
#include "blocklibs/00720/Library00720.h"

#include "blocklibs/00720/CallDispatcher.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "libs/interf/SInterfVariables.h"

#include <string>

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kFirstCall = 0; ///< IN1 .. IN10, 2 bytes each
constexpr uint32_t kBitStep = 2;
constexpr uint32_t kReset = 20;
constexpr uint32_t kNext = 22;
constexpr uint32_t kAnnouncer = 24;
// Each channel operand spans 4 bytes, as does each variable after it: the ten from 34 end at 34 +
// 10 x 4 = 74, the operand length.
constexpr uint32_t kChannels[] = {26, 30};
/// VI1 .. VI10; VI6 is 32 bits, the others 16.
constexpr uint32_t kVariables[] = {34, 38, 42, 46, 50, 54, 58, 62, 66, 70};
constexpr uint32_t kOperandLength = 74;

constexpr int kInputs = 12;
constexpr std::size_t kVariableCount = 10;
constexpr std::size_t kWideVariable = 5; ///< VI6

constexpr std::size_t kClockSecond = 0;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({720, 0, 0, 1, {1, 2, 7}, 6, 450});
    for (int i = 1; i <= kInputs; ++i)
        builder.Input(std::to_string(100 + i).c_str(), kTypeBit);
    builder.Output("201", kTypeBit).Output("202", kTypeWord).Output("203", kTypeWord);
    for (std::size_t i = 1; i <= kVariableCount; ++i)
    {
        const std::string name = "VI" + std::to_string(i);
        // i counts from 1 and kWideVariable from 0, hence the + 1: only VI6 is declared with 32
        // bits.
        builder.Variable(name.c_str(), i == kWideVariable + 1 ? kTypeUnsigned32 : kTypeWord);
    }
    builder.Pictures(kPalette, kFace);
    return builder.Build();
}

uint8_t Low(uint32_t word)
{
    return static_cast<uint8_t>(word & 0xFF);
}

uint8_t High(uint32_t word)
{
    return static_cast<uint8_t>(word >> 8 & 0xFF);
}

uint32_t Pack(uint8_t low, uint8_t high)
{
    // Undoes Low and High: low 3 and high 45 give 45 x 256 + 3 = 11523.
    return static_cast<uint32_t>(high << 8 | low);
}

/// The state as the outputs and the internal variables hold it.
SCallDispatcherState ReadState(const SMetierFunctions& f)
{
    uint32_t v[kVariableCount];
    for (std::size_t i = 0; i < kVariableCount; ++i)
        v[i] =
            i == kWideVariable ? f.lit_u32_vi(kVariables[i]) : f.lit_u16_vi(kVariables[i]) & 0xFFFF;
    SCallDispatcherState s;
    s.announcer = f.lit_bit_ext(kAnnouncer);
    s.channels = {f.lit_s16_var(kChannels[0]) & 0xFFFF, f.lit_s16_var(kChannels[1]) & 0xFFFF};
    s.waiting = {Low(v[0]), Low(v[1]), Low(v[2]), Low(v[3]), Low(v[9])};
    s.second = High(v[0]);
    s.flashTimer = High(v[1]);
    s.pauseTimer = High(v[2]);
    s.flashes = High(v[3]);
    s.inputs = static_cast<uint16_t>(v[4]);
    // VI6 carries two 16-bit masks, taken in the low half and pending in the high half: 0x00050001
    // means call 1 taken, calls 1 and 3 pending.
    s.taken = static_cast<uint16_t>(v[5]);
    s.pending = static_cast<uint16_t>(v[5] >> 16);
    s.waitingCount = Low(v[6]);
    s.lastAnnounced = High(v[6]);
    s.nextMemory = Low(v[7]);
    s.channelsTaken = High(v[7]);
    s.lastTaken = static_cast<uint16_t>(v[8]);
    s.announced = High(v[9]);
    return s;
}

void WriteState(const SMetierFunctions& f, const SCallDispatcherState& s)
{
    f.ecrit_bit_ext(kAnnouncer, s.announcer);
    f.ecrit_s16_var(kChannels[0], s.channels[0]);
    f.ecrit_s16_var(kChannels[1], s.channels[1]);
    const uint32_t v[kVariableCount] = {
        Pack(s.waiting[0], s.second),
        Pack(s.waiting[1], s.flashTimer),
        Pack(s.waiting[2], s.pauseTimer),
        Pack(s.waiting[3], s.flashes),
        s.inputs,
        static_cast<uint32_t>(s.pending) << 16 | s.taken,
        Pack(s.waitingCount, s.lastAnnounced),
        Pack(s.nextMemory, s.channelsTaken),
        s.lastTaken,
        Pack(s.waiting[4], s.announced),
    };
    for (std::size_t i = 0; i < kVariableCount; ++i)
    {
        if (i == kWideVariable)
            f.ecrit_u32_vi(kVariables[i], v[i]);
        else
            f.ecrit_u16_vi(kVariables[i], v[i]);
    }
}

/// On a supported model, one cycle of the dispatcher on the clock's second.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (MetierModelSupported(kMetierFbdControllers))
    {
        SCallDispatcherInputs in;
        // k counts from 0 here: k = 3 reads offset 6 into bit 3, which the dispatcher knows as
        // call 4.
        for (uint32_t k = 0; k < kDispatcherCalls; ++k)
            in.calls |= static_cast<uint16_t>(f.lit_bit_ext(kFirstCall + kBitStep * k) << k);
        in.reset = f.lit_bit_ext(kReset) != 0;
        in.next = f.lit_bit_ext(kNext) != 0;
        // The dispatcher only compares this with the second of the last cycle, so its timers step
        // once per change, however many cycles run within a second.
        in.second = J9DC4c_Variables.IS133_Horloge[kClockSecond];
        SCallDispatcherState state = ReadState(f);
        CallDispatcherCycle(state, in);
        WriteState(f, state);
    }
    // Outside the test, so that an unsupported model also steps over the operands.
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library00720()
{
    // Built at the first call and shared by later ones.
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
