#include "blocklibs/64000/Library64000.h"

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
constexpr uint32_t kStart1 = 0;
constexpr uint32_t kStart2 = 2;
constexpr uint32_t kReset = 4;
constexpr uint32_t kPulse = 6;
constexpr uint32_t kRunning = 8;
constexpr uint32_t kStepStart = 10;    ///< VI1, the millisecond byte the step started at
constexpr uint32_t kStepsCounted = 14; ///< VI2
constexpr uint32_t kParameters = 18;
constexpr uint32_t kSteps = 0; ///< P1's byte in the record
constexpr uint32_t kOperandLength = 22;

constexpr uint32_t kStepMilliseconds = 100;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({64000, 1, 0, 1, {1, 1, 1}, 1, 96});
    builder.Input("101", kTypeToken)
        .Input("102", kTypeToken)
        .Input("103", kTypeBit)
        .Output("201", kTypeToken)
        .Output("202", kTypeBit)
        .Variable("VI1", kTypeSmall)
        .Variable("VI2", kTypeSmall)
        .Parameter("P1", kTypeSmall, 10)
        .Numeric(MetierParameter(1), "1001", 1, 250, "1002", "1003")
        .Pictures(kPalette, kFace);
    return builder.Build();
}

/// A start runs P1 steps of 100 ms, counted from each step's start on the low
/// byte of the millisecond counter, and ends with a one-cycle pulse; a start
/// still at 1 runs again from the next cycle. The reset stops the run.
void Routine()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t now = J9DC4c_Variables.milliseconde & 0xFF;
    const uint32_t start = f.lit_bit_ext(kStart1) | f.lit_bit_ext(kStart2);
    uint32_t running = f.lit_bit_ext(kRunning);
    uint32_t stepStart = f.lit_u8_vi(kStepStart) & 0xFF;
    uint32_t counted = f.lit_u8_vi(kStepsCounted) & 0xFF;
    const uint32_t steps = f.lit_u8_par(kParameters, kSteps);
    uint32_t pulse = 0;
    if (f.lit_bit_ext(kReset) != 0)
    {
        running = 0;
        counted = 0;
    }
    else if (start == 0 && running == 0)
        stepStart = now;
    else
    {
        if (running == 0)
            stepStart = now;
        running = 1;
        if (((now - stepStart) & 0xFF) >= kStepMilliseconds)
        {
            stepStart = (stepStart + kStepMilliseconds) & 0xFF;
            counted = (counted + 1) & 0xFF;
            if (counted >= steps)
            {
                counted = 0;
                pulse = 1;
                running = 0;
            }
        }
    }
    f.ecrit_bit_ext(kPulse, pulse);
    f.ecrit_bit_ext(kRunning, running);
    f.ecrit_u8_vi(kStepStart, stepStart);
    f.ecrit_u8_vi(kStepsCounted, counted);
    f.IncIndex(kOperandLength);
}
} // namespace

CMetierLibrary& Library64000()
{
    static CMetierPlainLibrary library(BuildData(), MetierBuiltInPictures(), &Routine);
    return library;
}
