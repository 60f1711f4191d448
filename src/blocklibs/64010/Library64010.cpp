#include "blocklibs/64010/Library64010.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierPlainLibrary.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"

namespace
{
constexpr uint32_t kPalette = 7000;
constexpr uint32_t kFace = 7005;

// Operands of the instruction.
constexpr uint32_t kPosition = 0;
constexpr uint32_t kTarget = 4;
constexpr uint32_t kStart1 = 8;
constexpr uint32_t kStart2 = 10;
constexpr uint32_t kStop = 12;
constexpr uint32_t kReached = 14;
constexpr uint32_t kMoving = 16;
constexpr uint32_t kDirection = 18; ///< 1 rising, 0 falling
constexpr uint32_t kRamp = 20;
constexpr uint32_t kUpperLimit = 24;
constexpr uint32_t kLowerLimit = 28;
constexpr uint32_t kApproach = 32;
constexpr uint32_t kParameters = 36;
constexpr uint32_t kRisingStep = 0; ///< P1's byte in the record
constexpr uint32_t kFallingStep = 2;
constexpr uint32_t kDirectionMode = 4; ///< P3: 0 from the target, 1 rising, 2 falling
constexpr uint32_t kOperandLength = 40;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({64010, 1, 0, 1, {1, 1, 1}, 2, 166});
    builder.Input("101", kTypeWord)
        .Input("102", kTypeWord, 15)
        .Input("103", kTypeToken)
        .Input("104", kTypeToken)
        .Input("105", kTypeBit)
        .Output("201", kTypeToken)
        .Output("202", kTypeBit)
        .Output("203", kTypeBit, 1)
        .Output("204", kTypeWord)
        .Setpoint("205", kTypeWord, 10)
        .Setpoint("206", kTypeWord, 1)
        .Setpoint("207", kTypeWord, 1)
        .Parameter("P1", kTypeWord, 1)
        .Parameter("P2", kTypeWord, 1)
        .Parameter("P3", kTypeSmall, 0)
        .Choice(MetierParameter(3), "1001", {{0, "1002"}, {1, "1003"}, {2, "1004"}}, "1005")
        .Numeric(MetierParameter(1), "1006", 1, 2767, nullptr, "1007")
        .Numeric(MetierParameter(2), "1008", 1, 2767, nullptr, "1009")
        .Numeric(MetierSetpoint(1), "1010", 1, 30000, nullptr, "1011")
        .Numeric(MetierSetpoint(2), "1012", 1, 30000, nullptr, "1013")
        .Numeric(MetierSetpoint(3), "1014", 1, 30000, nullptr, "1015")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// What a cycle reads: inputs, setpoint outputs and parameters.
struct SRampInputs
{
    int32_t position;
    int32_t target;
    bool start;
    bool stop;
    int32_t upper;
    int32_t lower;
    int32_t approach;
    int32_t risingStep;
    int32_t fallingStep;
    uint32_t mode;
};

struct SRampOutputs
{
    uint32_t reached;
    uint32_t moving;
    uint32_t direction;
    int32_t ramp;
};

SRampInputs ReadInputs(const SMetierFunctions& f)
{
    const auto word = [&](uint32_t operand) { return MetierSigned16(f.lit_s16_ext(operand)); };
    const auto setpoint = [&](uint32_t operand) { return MetierSigned16(f.lit_s16_ps(operand)); };
    const auto parameter = [&](uint32_t k)
    { return MetierSigned16(f.lit_s16_par(kParameters, k)); };
    SRampInputs in{};
    in.position = word(kPosition);
    in.target = word(kTarget);
    in.start = (f.lit_bit_ext(kStart1) | f.lit_bit_ext(kStart2)) != 0;
    in.stop = f.lit_bit_ext(kStop) != 0;
    in.upper = setpoint(kUpperLimit);
    in.lower = setpoint(kLowerLimit);
    in.approach = setpoint(kApproach);
    in.risingStep = parameter(kRisingStep);
    in.fallingStep = parameter(kFallingStep);
    in.mode = f.lit_u8_par(kParameters, kDirectionMode);
    return in;
}

/// One cycle of a run: the direction chosen when the run starts, then the ramp raised by P1
/// while the position is farther from the target than the approach distance and lowered by P2
/// within it, held between the limits, and 0 with the reached output once the position is at
/// or past the target. Comparisons and sums are taken without a 16-bit wrap.
void Move(const SRampInputs& in, SRampOutputs& out)
{
    if (out.moving == 0)
    {
        out.direction = in.mode == 0 ? (in.position <= in.target ? 1 : 0) : in.mode == 1 ? 1 : 0;
    }
    out.moving = 1;
    out.reached = 0;
    const bool rising = out.direction != 0;
    const bool reached = rising ? in.position >= in.target : in.position <= in.target;
    const bool far =
        rising ? in.position < in.target - in.approach : in.position > in.target + in.approach;
    if (!reached)
        out.ramp += far ? in.risingStep : -in.fallingStep;
    if (out.ramp < in.lower)
        out.ramp = in.lower;
    if (out.ramp > in.upper)
        out.ramp = in.upper;
    if (reached)
    {
        out.ramp = 0;
        out.reached = 1;
        out.moving = 0;
    }
}

/// The stop clears every output; idle, the direction and the ramp keep their values.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const SRampInputs in = ReadInputs(f);
    SRampOutputs out{0, f.lit_bit_ext(kMoving), f.lit_bit_ext(kDirection),
                     MetierSigned16(f.lit_s16_var(kRamp))};
    if (in.stop)
        out = {0, 0, 0, 0};
    else if (in.start || out.moving != 0)
        Move(in, out);
    f.ecrit_bit_ext(kReached, out.reached);
    f.ecrit_bit_ext(kMoving, out.moving);
    f.ecrit_bit_ext(kDirection, out.direction);
    f.ecrit_s16_var(kRamp, static_cast<uint32_t>(out.ramp) & 0xFFFF);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library64010()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
