// Guards the whole road from the workbench's blocks to a running controller: programs built
// from the real block classes in the block manager, compiled by the compiler library, laid out
// by the loader and run tick by tick by the simulator with scripted inputs. The small programs
// of the compiler's golden images must compile to those images when built from the block
// classes, and the output waveforms are worked out by hand from the blocks' definitions: a
// block class that leaves a wrong value in its record, a grid whose links the compiler or the
// table builder reads otherwise, or a handler reading the wrong operand shows as a wrong edge.
#include "CHeadlessRunner.h"
#include "CRunnerProgram.h"
#include "CompilGoldenImage.h"
#include "RunnerFailure.h"
#include "dll/CDllDC42.h"
#include "fct/diagram/CFctLien.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/core/FctServices.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "shared/CompilateurEntry.h"
#include "shared/SModeleControleur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

class BlockProgramRun : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetRunnerFailureHandler(FailTest);
        std::string error;
        ASSERT_TRUE(CRunnerProgram::LoadLibraries(J9_PROGRAM_DIR, error)) << error;
    }

    static void FailTest(const std::string& message) { ADD_FAILURE() << message; }

    /// Compiles the program and compares its code and parameters with the golden image of the
    /// compiler's tests; the header is the document's and is left out.
    static void ExpectGolden(const SProgImage& compiled, const char* file)
    {
        auto expected = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(
            ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + file, *expected, error))
            << error;
        auto actual = std::make_unique<SProgImage>();
        std::memcpy(static_cast<void*>(actual.get()), &compiled, sizeof compiled);
        actual->header = expected->header;
        EXPECT_EQ(FirstDifference(*expected, *actual), "") << file;
    }

    /// Compiled, laid out and powered up in a runner of the program's language.
    static std::unique_ptr<CHeadlessRunner> Start(CRunnerProgram& program, bool ladder,
                                                  SProgImage& image)
    {
        EXPECT_EQ(program.Compile(image), 0);
        auto runner = std::make_unique<CHeadlessRunner>(ladder);
        EXPECT_EQ(runner->Load(image), 0);
        EXPECT_TRUE(runner->PowerUp());
        return runner;
    }

    std::unique_ptr<SProgImage> image = std::make_unique<SProgImage>();
};

TEST_F(BlockProgramRun, OnDelayFromTheBlockClasses)
{
    // Input 1 (type 35, physical input 1) through an on-delay (type 6) of 50 tenths to
    // output 1 (type 38). The delay sees the input's rising edge at tick 10 (100 ms) with its
    // tenth reference following every idle pass up to tick 9 (90 ms); the tenths are counted
    // at 190, 290, ... ms, the 50th at tick 509. No off-delay: the output drops with the input
    // at tick 600.
    CRunnerProgram program(false);
    CFctBase* input = program.Add(35, 1);
    CFctBase* delay = program.Add(6, 2);
    CFctBase* output = program.Add(38, 3);
    ASSERT_TRUE(input && delay && output);
    input->SetParam(0, 1);
    output->SetParam(0, 1);
    CRunnerProgram::SetSetpoint(*delay, 0, 50);
    program.Link(*input, 0, *delay, 0);
    program.Link(*delay, 0, *output, 0);

    auto runner = Start(program, false, *image);
    ExpectGolden(*image, "on_delay.hex");
    SInterfVariables& v = runner->Vars();
    const std::string wave = runner->Run(
        620, [&](int t) { v.IS135_In_1_8 = t >= 10 && t < 600 ? 1 : 0; },
        [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 0); });
    std::string expected;
    for (int t = 1; t <= 620; ++t)
        expected += t >= 509 && t < 600 ? '1' : '0';
    EXPECT_EQ(wave, expected);
}

/// The workbench's side of a definition's check before a compile: the controller of the
/// document, the compile waited for to its end.
class CCheckServices : public IFctMacroServices
{
public:
    IFctProjectDocument* GetActiveDocument() override { return nullptr; }
    bool GetCompileTarget(IFctProjectDocument&, SMacroCompileTarget& target) override
    {
        target.controller = &controller;
        return true;
    }
    bool RunCheckProgress(const std::string&, CDllDC42& compiler) override
    {
        int result = 0;
        return compiler.WaitForCompile(Event::kWaitForever, &result);
    }
    void RunDeferredCommand(IFctProjectDocument&) override {}
    void ShowFaultyBlocks(CFctMacroDef&, CFctMacro&) override {}
    std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string&) override { return nullptr; }
    bool IsUndoActionInProgress(IFctProjectDocument&) override { return false; }
    void SetUndoActionInProgress(IFctProjectDocument&, bool) override {}

    SModeleControleur controller = []
    {
        SModeleControleur model{};
        model.flashSize = 64;
        return model;
    }();
};

TEST_F(BlockProgramRun, MacroInstanceFromTheMacroClasses)
{
    // Input 1 (type 35) through macro 1 to output 1 (type 38). The definition holds one NOT
    // (type 23, number 1) whose input and output are the macro's pins; the instance numbers it
    // 0x0101, and the document's compile replaces the instance by that block: the program of
    // the compiler's macro image. Q1 is the inverse of I1 in the same cycle.
    CCheckServices services;
    FctSetMacroServices(&services);
    ASSERT_TRUE(g_DllCompiler.Load(kCompilateurFileName));
    {
        CRunnerProgram program(false);
        CFctBase* input = program.Add(35, 1);
        CFctBase* output = program.Add(38, 2);
        CFctMacroDef* definition = program.AddMacroDef(1);
        ASSERT_TRUE(input && output && definition);
        ASSERT_NE(program.AddToDefinition(*definition, 23, 1), nullptr);
        CRunnerProgram::AddMacroPin(*definition, 1, 0, kPinInput);
        CRunnerProgram::AddMacroPin(*definition, 1, 0, kPinOutput);
        CFctMacro* macro = program.PlaceMacro(*definition, 1);
        ASSERT_NE(macro, nullptr);
        EXPECT_EQ(macro->GetNumber(), 0x0100);
        // The document's link records name the inner block behind a macro pin, as the graph
        // finds it by its full number.
        CFctBase* inner = program.Graph().FindByNumber(0x0101, 0xFFFF);
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->GetType(), 23);
        input->SetParam(0, 1);
        output->SetParam(0, 1);
        program.Link(*input, 0, *inner, 0);
        program.Link(*inner, 0, *output, 0);

        auto runner = Start(program, false, *image);
        ExpectGolden(*image, "macro.hex");
        SInterfVariables& v = runner->Vars();
        const char* script = "0011101001";
        const std::string wave = runner->Run(
            10, [&](int t) { v.IS135_In_1_8 = script[t - 1] == '1' ? 1 : 0; },
            [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 0); });
        EXPECT_EQ(wave, "1100010110");
    }
    g_DllCompiler.Unload();
    FctSetMacroServices(nullptr);
}

TEST_F(BlockProgramRun, TwoInstancesOfOneMacroRunApart)
{
    // A NAND macro: an AND (type 2, number 1) whose inputs 0 and 1 are the macro's inputs feeds
    // a NOT (type 23, number 2) whose output is the macro's output; the AND's inputs 2 and 3
    // stay unlinked at their default 1. Instance 1 takes I1 and I2 to Q1, instance 2 takes I3
    // and I1 to Q2: one definition checked once, each instance's inner blocks flattened with
    // their own links, so Q1 = not (I1 and I2) and Q2 = not (I3 and I1) in the same cycle.
    CCheckServices services;
    FctSetMacroServices(&services);
    ASSERT_TRUE(g_DllCompiler.Load(kCompilateurFileName));
    {
        CRunnerProgram program(false);
        CFctBase* inputs[3];
        for (int i = 0; i < 3; ++i)
        {
            inputs[i] = program.Add(35, static_cast<u16>(i + 1));
            ASSERT_NE(inputs[i], nullptr);
            inputs[i]->SetParam(0, i + 1);
        }
        CFctBase* outputs[2];
        for (int q = 0; q < 2; ++q)
        {
            outputs[q] = program.Add(38, static_cast<u16>(q + 4));
            ASSERT_NE(outputs[q], nullptr);
            outputs[q]->SetParam(0, q + 1);
        }
        CFctMacroDef* definition = program.AddMacroDef(1);
        ASSERT_NE(definition, nullptr);
        ASSERT_NE(program.AddToDefinition(*definition, 2, 1), nullptr);
        ASSERT_NE(program.AddToDefinition(*definition, 23, 2), nullptr);
        CBaseGestObjet records;
        records.Add(new CFctLien(1, 0, kPinOutput, 2, 0));
        definition->ApplyLinkRecords(records, true, 3);
        EXPECT_EQ(definition->GetMissingLinkCount(), 0u);
        records.DeleteAll();
        CRunnerProgram::AddMacroPin(*definition, 1, 0, kPinInput);
        CRunnerProgram::AddMacroPin(*definition, 1, 1, kPinInput);
        CRunnerProgram::AddMacroPin(*definition, 2, 0, kPinOutput);
        ASSERT_NE(program.PlaceMacro(*definition, 1), nullptr);
        ASSERT_NE(program.PlaceMacro(*definition, 2), nullptr);
        const struct
        {
            u16 macro;
            int a, b, q;
        } wiring[] = {{0x0100, 0, 1, 0}, {0x0200, 2, 0, 1}};
        for (const auto& w : wiring)
        {
            CFctBase* gate = program.Graph().FindByNumber(w.macro | 1, 0xFFFF);
            CFctBase* inverter = program.Graph().FindByNumber(w.macro | 2, 0xFFFF);
            ASSERT_TRUE(gate && inverter) << w.macro;
            program.Link(*inputs[w.a], 0, *gate, 0);
            program.Link(*inputs[w.b], 0, *gate, 1);
            program.Link(*inverter, 0, *outputs[w.q], 0);
        }

        auto runner = Start(program, false, *image);
        SInterfVariables& v = runner->Vars();
        // Inputs by tick (1 to 8), I1 to I3.
        const char* script[3] = {"01101100", "00111010", "11001110"};
        std::string waves[2];
        runner->Run(
            8,
            [&](int t)
            {
                uint8_t byte = 0;
                for (int i = 0; i < 3; ++i)
                    byte = static_cast<uint8_t>(byte | (script[i][t - 1] == '1') << i);
                v.IS135_In_1_8 = byte;
            },
            [&]
            {
                for (int q = 0; q < 2; ++q)
                    waves[q] += CHeadlessRunner::BitChar(v.IS143_Out_1_8, q);
                return '.';
            });
        EXPECT_EQ(waves[0], "11010111");
        EXPECT_EQ(waves[1], "10110011");
    }
    g_DllCompiler.Unload();
    FctSetMacroServices(nullptr);
}

TEST_F(BlockProgramRun, ConstantSetpointIntoAGainFromTheBlockClasses)
{
    // The constant (type 49) of value 100 feeds the value input of the gain (type 9, enabled by
    // default, A = 1, B = 1, offset 0): 100 in word 0 from the first cycle on.
    CRunnerProgram program(false);
    CFctBase* constant = program.Add(49, 1);
    CFctBase* gain = program.Add(9, 2);
    ASSERT_TRUE(constant && gain);
    CRunnerProgram::SetSetpoint(*constant, 0, 100);
    program.LinkSetpoint(*constant, 0, *gain, 1);

    auto runner = Start(program, false, *image);
    ExpectGolden(*image, "setpoint_link.hex");
    SInterfVariables& v = runner->Vars();
    runner->Run(
        2, [](int) {}, [] { return '.'; });
    EXPECT_EQ(v.IS161_Mots[0] | v.IS161_Mots[1] << 8, 100);
}

TEST_F(BlockProgramRun, CounterLatchGateAndInverterFromTheBlockClasses)
{
    // Four small circuits in one program, every output worked out tick by tick:
    //   Q1 = counter (type 5, preset 3, counting up, no pulse mode) counting the rising edges
    //        of I1, reset by I5: edges at 3, 7, 10, 15 and 21, reset at 18, so the count is 3
    //        or more from tick 10 to 17;
    //   Q2 = set/reset (type 28, reset wins) set by I3 and reset by I4: set at 5, reset at 12,
    //        both at 16 (reset wins), set again at 19;
    //   Q3 = AND (type 2) of I1 and I2, its two other inputs unlinked at their default 1;
    //   Q4 = NOT (type 23) of I3.
    CRunnerProgram program(false);
    u16 number = 1;
    CFctBase* inputs[5];
    for (int i = 0; i < 5; ++i)
    {
        inputs[i] = program.Add(35, number++);
        ASSERT_NE(inputs[i], nullptr);
        inputs[i]->SetParam(0, i + 1);
    }
    CFctBase* outputs[4];
    for (int q = 0; q < 4; ++q)
    {
        outputs[q] = program.Add(38, number++);
        ASSERT_NE(outputs[q], nullptr);
        outputs[q]->SetParam(0, q + 1);
    }
    CFctBase* counter = program.Add(5, number++);
    CFctBase* latch = program.Add(28, number++);
    CFctBase* gate = program.Add(2, number++);
    CFctBase* inverter = program.Add(23, number++);
    ASSERT_TRUE(counter && latch && gate && inverter);
    CRunnerProgram::SetSetpoint(*counter, 0, 3);
    latch->SetParam(0, 0);
    program.Link(*inputs[0], 0, *counter, 0);
    program.Link(*inputs[4], 0, *counter, 2);
    program.Link(*counter, 0, *outputs[0], 0);
    program.Link(*inputs[2], 0, *latch, 0);
    program.Link(*inputs[3], 0, *latch, 1);
    program.Link(*latch, 0, *outputs[1], 0);
    program.Link(*inputs[0], 0, *gate, 0);
    program.Link(*inputs[1], 0, *gate, 1);
    program.Link(*gate, 0, *outputs[2], 0);
    program.Link(*inputs[2], 0, *inverter, 0);
    program.Link(*inverter, 0, *outputs[3], 0);

    auto runner = Start(program, false, *image);
    SInterfVariables& v = runner->Vars();
    // Inputs by tick (1 to 24), I1 to I5.
    const char* script[5] = {"001100100111001000001000", "000000001110000000000000",
                             "000011000000000100100000", "000000000001000100000000",
                             "000000000000000001000000"};
    std::string waves[4];
    runner->Run(
        24,
        [&](int t)
        {
            uint8_t byte = 0;
            for (int i = 0; i < 5; ++i)
                byte = static_cast<uint8_t>(byte | (script[i][t - 1] == '1') << i);
            v.IS135_In_1_8 = byte;
        },
        [&]
        {
            for (int q = 0; q < 4; ++q)
                waves[q] += CHeadlessRunner::BitChar(v.IS143_Out_1_8, q);
            return '.';
        });
    EXPECT_EQ(waves[0], "000000000111111110000000");
    EXPECT_EQ(waves[1], "000011111110000000111111");
    EXPECT_EQ(waves[2], "000000000110000000000000");
    EXPECT_EQ(waves[3], "111100111111111011011111");
}

TEST_F(BlockProgramRun, DisplayFromTheBlockClassRegistersWhileEnabled)
{
    // display.hex: input 1 (type 35) on the enable input of a display (type 7) whose twelve
    // parameters are 1 to 12; kind 1 is neither a text nor a value display, so the block keeps
    // the count it is given. The display registers its description for the screen in a pass
    // where its enable input is on and the registration is open: opened before every tick as
    // the front panel's screen does, the count of registered displays is 1 exactly in the ticks
    // where input 1 is on (the input block runs first, number 1).
    CRunnerProgram program(false);
    CFctBase* input = program.Add(35, 1);
    CFctBase* display = program.Add(7, 2);
    ASSERT_TRUE(input && display);
    input->SetParam(0, 1);
    // The count first: a new display counts the 4 parameters of its empty text.
    display->SetParamCount(12);
    for (int i = 0; i < 12; ++i)
        ASSERT_NE(display->SetParam(i, i + 1), nullptr);
    program.Link(*input, 0, *display, 0);

    auto runner = Start(program, false, *image);
    ExpectGolden(*image, "display.hex");
    SInterfVariables& v = runner->Vars();
    const std::string script = "0011101000110";
    const std::string wave = runner->Run(
        static_cast<int>(script.size()),
        [&](int t)
        {
            v.IS135_In_1_8 = script[static_cast<std::size_t>(t - 1)] == '1' ? 1 : 0;
            v.Flags |= 1;
            v.Compteur_FBD_Display = 0;
        },
        [&] { return static_cast<char>('0' + v.Compteur_FBD_Display); });
    EXPECT_EQ(wave, script);
}

/// The ticks (from 1) at which the record changes from the character before it.
std::vector<int> Edges(const std::string& wave)
{
    std::vector<int> edges;
    for (std::size_t i = 1; i < wave.size(); ++i)
        if (wave[i] != wave[i - 1])
            edges.push_back(static_cast<int>(i) + 1);
    return edges;
}

/// Minutes from Monday 1 January 2001 00:00 to that day (0 Monday) at that hour and minute.
constexpr int WeekMinute(int day, int hour, int minute)
{
    return (day * 24 + hour) * 60 + minute;
}

/// One program cycle of a minute (factor 240 of 250 ms): tick t of the run sees the clock t
/// minutes after its start.
constexpr u16 kMinuteCycleFactor = 240;
constexpr unsigned kMinuteCycleMs = 250;

TEST_F(BlockProgramRun, TimeSwitchImageFromTheBlockClassStaysOffForAWeek)
{
    // time_switch.hex: the time switch's own parameters are the lock and 1, 8, 30, 127 (the
    // block's entries for one dated event cut back to the five the image holds), so its
    // event list announces one dated event and holds only its first three bytes: flags 8, year
    // 30, month 127; its day is the next block's parameter (2) and its hour and minute lie past
    // the parameters (0). Bit 6 of the flags is clear: whenever that event is taken, the level
    // after it is off, and there is no other event (the weekly count, byte 8, is 0). The output
    // (physical output 2) is off over the whole week from Monday 1 January 2001.
    CRunnerProgram program(false);
    CFctBase* timeSwitch = program.Add(29, 1);
    CFctBase* output = program.Add(38, 2);
    ASSERT_TRUE(timeSwitch && output);
    CRunnerProgram::SetTimeProgram(*timeSwitch, {1, 8, 30, 127});
    output->SetParam(0, 2);
    program.Link(*timeSwitch, 0, *output, 0);
    program.Header().cycleFactor = kMinuteCycleFactor;

    ASSERT_EQ(program.Compile(*image), 0);
    ExpectGolden(*image, "time_switch.hex");
    CHeadlessRunner runner(false);
    ASSERT_EQ(runner.Load(*image), 0);
    ASSERT_TRUE(runner.PowerUp(kMinuteCycleMs));
    SInterfVariables& v = runner.Vars();
    const std::string wave = runner.Run(
        WeekMinute(7, 0, 0), [](int) {},
        [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 1); });
    EXPECT_EQ(wave, std::string(WeekMinute(7, 0, 0), '0'));
}

TEST_F(BlockProgramRun, TimeSwitchFromTheBlockClassAcrossASimulatedWeek)
{
    // Dated events (code = number + 64 if on; year - 2000, month, day, hour, minute):
    //   1 on  every month on the 6th at 14:00      Saturday 6 January
    //   2 off on 6 January 2001 at 20:45
    //   3 on  every year on 7 January at 23:59     Sunday
    //   4 on  on 4 January 2001 at 12:00           Thursday, the minute of weekly event 6
    // Weekly events (code = number + 64 if on + 128; weeks, weekdays, hour, minute):
    //   5 on  Mondays of week 1 at 08:00
    //   6 off every day at 12:00
    //   7 on  Wednesdays and Fridays at 09:30
    //   8 on  Sundays of week 2 at 06:00           Sunday 7 January is in week 1: never
    // From Monday 1 January 2001 00:00 nothing lies before the run (the monthly and yearly
    // events look back into 2000 and give up), so the output starts off. Then: on Monday
    // 08:00, off 12:00; on Wednesday 09:30, off 12:00; on Thursday 12:00 (the dated event 4
    // and the daily off at the same minute: the dated events come first and a tie keeps the
    // first); Friday 09:30 changes nothing, off 12:00; on Saturday 14:00, off 20:45; on
    // Sunday 23:59, still on at Monday 8 January 00:00.
    CRunnerProgram program(false);
    CFctBase* timeSwitch = program.Add(29, 1);
    CFctBase* output = program.Add(38, 2);
    ASSERT_TRUE(timeSwitch && output);
    CRunnerProgram::SetTimeProgram(*timeSwitch, {4,
                                                 1 + 64,
                                                 0,
                                                 0,
                                                 6,
                                                 14,
                                                 0,
                                                 2,
                                                 1,
                                                 1,
                                                 6,
                                                 20,
                                                 45,
                                                 3 + 64,
                                                 0,
                                                 1,
                                                 7,
                                                 23,
                                                 59,
                                                 4 + 64,
                                                 1,
                                                 1,
                                                 4,
                                                 12,
                                                 0,
                                                 4,
                                                 5 + 64 + 128,
                                                 0x01,
                                                 0x01,
                                                 8,
                                                 0,
                                                 6 + 128,
                                                 0x1F,
                                                 0x7F,
                                                 12,
                                                 0,
                                                 7 + 64 + 128,
                                                 0x1F,
                                                 0x14,
                                                 9,
                                                 30,
                                                 8 + 64 + 128,
                                                 0x02,
                                                 0x40,
                                                 6,
                                                 0});
    output->SetParam(0, 1);
    program.Link(*timeSwitch, 0, *output, 0);
    program.Header().cycleFactor = kMinuteCycleFactor;

    ASSERT_EQ(program.Compile(*image), 0);
    auto runner = std::make_unique<CHeadlessRunner>(false);
    ASSERT_EQ(runner->Load(*image), 0);
    ASSERT_TRUE(runner->PowerUp(kMinuteCycleMs));
    SInterfVariables& v = runner->Vars();
    const auto q1 = [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 0); };
    const std::string week = runner->Run(
        WeekMinute(7, 0, 0), [](int) {}, q1);
    ASSERT_EQ(week.size(), static_cast<std::size_t>(WeekMinute(7, 0, 0)));
    EXPECT_EQ(week[0], '0');
    const std::vector<int> expected = {
        WeekMinute(0, 8, 0),  WeekMinute(0, 12, 0),  WeekMinute(2, 9, 30),
        WeekMinute(2, 12, 0), WeekMinute(3, 12, 0),  WeekMinute(4, 12, 0),
        WeekMinute(5, 14, 0), WeekMinute(5, 20, 45), WeekMinute(6, 23, 59)};
    EXPECT_EQ(Edges(week), expected);
    EXPECT_EQ(week.back(), '1');

    // The clock set to Tuesday 6 February 2001 13:00: the daily off of 12:00 is the latest
    // event; the monthly event 1 comes at 14:00, the 60th minute.
    ASSERT_TRUE(runner->SetClock({0, 0, 13, 1, 6, 2, 1}));
    const std::string february = runner->Run(
        90, [](int) {}, q1);
    EXPECT_EQ(february, std::string(59, '0') + std::string(31, '1'));
}

TEST_F(BlockProgramRun, ABlockTypeWithoutClassIsReportedAndNotPlaced)
{
    // No block class has type 200: the runner hands one failure naming the type to the
    // handler and places nothing.
    std::vector<std::string> failures;
    SetRunnerFailureHandler([&](const std::string& message) { failures.push_back(message); });
    CRunnerProgram program(false);
    CFctBase* const block = program.Add(200, 1);
    SetRunnerFailureHandler(FailTest);
    EXPECT_EQ(block, nullptr);
    EXPECT_EQ(program.Graph().FindByNumber(1, 0xFFFF), nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("200"), std::string::npos) << failures[0];
}

TEST_F(BlockProgramRun, AccelerationRunsThatManyTenMillisecondCyclesInOneTick)
{
    // Input 1 to output 1 at the 10 ms base cycle. From Tuesday 6 February 2001 13:00:00, 6000
    // cycles a tick move the clock one minute a tick; 20000 are cut to the kernel's 10000, 100
    // seconds a tick.
    CRunnerProgram program(false);
    CFctBase* input = program.Add(35, 1);
    CFctBase* output = program.Add(38, 2);
    ASSERT_TRUE(input && output);
    input->SetParam(0, 1);
    output->SetParam(0, 1);
    program.Link(*input, 0, *output, 0);

    auto runner = Start(program, false, *image);
    ASSERT_TRUE(runner->SetClock({0, 0, 13, 1, 6, 2, 1}));
    SInterfVariables& v = runner->Vars();
    std::vector<std::string> clock;
    const auto sample = [&]
    {
        clock.push_back(std::to_string(v.IS133_Horloge[2]) + ":" +
                        std::to_string(v.IS133_Horloge[1]) + ":" +
                        std::to_string(v.IS133_Horloge[0]));
        return '.';
    };
    runner->SetAcceleration(6000);
    runner->Run(
        3, [](int) {}, sample);
    runner->SetAcceleration(20000);
    runner->Run(
        2, [](int) {}, sample);
    const std::vector<std::string> expected = {"13:1:0", "13:2:0", "13:3:0", "13:4:40", "13:6:20"};
    EXPECT_EQ(clock, expected);
}

SLdElementRecord Kind(s32 symbol, s32 inverted, u8 count, std::vector<s32> coils = {})
{
    SLdElementRecord record;
    record.symbol = symbol;
    record.invertedSymbol = inverted;
    record.elementCount = count;
    record.firstIndexChar = '1';
    record.coilCount = static_cast<u8>(coils.size());
    for (std::size_t k = 0; k < coils.size(); ++k)
        record.coilChars[k] = coils[k];
    return record;
}

constexpr u16 LdNumber(char letter, int index)
{
    return static_cast<u16>(static_cast<unsigned>(letter) << 8 | static_cast<unsigned>(index));
}

TEST_F(BlockProgramRun, LadderContactsInSeriesAndInParallelFromTheBlockClasses)
{
    // Rung 1: I1 then I2 then wires to the coil '[' of Q1; I3 on rung 2 under I1, joined to
    // it by a link down from I1's cell and up from I3's: Q1 = (I1 or I3) and I2. Kinds I (4
    // elements) and Q (2 elements, coils '[', '^', 'S', 'R'), as ld_contacts.hex.
    CRunnerProgram program(true);
    CFctLdDispatcher* grid =
        program.AddGrid(2, {Kind('I', 'i', 4), Kind('Q', 'q', 2, {'[', '^', 'S', 'R'})});
    ASSERT_NE(grid, nullptr);
    grid->SetCellContact(0, 0, 'I', 0);
    grid->SetLinkDown(0, 0, true);
    grid->SetCellContact(0, 1, 'I', 1);
    for (int c = 2; c < 5; ++c)
        grid->SetCellWire(0, c, true);
    grid->SetCellCoil(0, 5, 'Q', 0, 0);
    grid->SetCellContact(1, 0, 'I', 2);
    grid->SetLinkUp(1, 0, true);
    for (int i = 0; i < 3; ++i)
    {
        CFctBase* input = program.Add(161, LdNumber('I', i));
        ASSERT_NE(input, nullptr);
        input->SetParam(0, i + 1);
    }
    CFctBase* output = program.Add(166, LdNumber('Q', 0));
    ASSERT_NE(output, nullptr);
    output->SetParam(1, 1);

    auto runner = Start(program, true, *image);
    ExpectGolden(*image, "ld_contacts.hex");
    SInterfVariables& v = runner->Vars();
    // The grid runs first in the cycle and the inputs after it: a rung sees the inputs of the
    // cycle before, so each combination of I1, I2, I3 (bits 0, 1, 2) is held two ticks and the
    // output read at the second.
    struct Case
    {
        uint8_t inputs;
        char q1;
    };
    const Case cases[] = {{0b000, '0'}, {0b001, '0'}, {0b010, '0'}, {0b011, '1'},
                          {0b100, '0'}, {0b110, '1'}, {0b111, '1'}, {0b101, '0'},
                          {0b010, '0'}, {0b110, '1'}, {0b000, '0'}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.inputs));
        const std::string wave = runner->Run(
            2, [&](int) { v.IS135_In_1_8 = c.inputs; },
            [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 0); });
        ASSERT_EQ(wave.size(), 2u);
        EXPECT_EQ(wave[1], c.q1);
    }
}

/// The golden image of the compiler's tests, read into `image`.
void ReadGolden(const char* file, SProgImage& image)
{
    std::string error;
    ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + file, image, error))
        << error;
}

/// ld_analog_compare: A1 is x > y with x the analogue value of input 2, which with byte 27 of
/// the identity 0 is word 2 of the base's analogue inputs, and y its reference 128. The grid
/// runs before A1 in the cycle, so the rung and Q1 follow the comparison one tick later.
void ExpectAnalogueComparisonWave(const SProgImage& image)
{
    CHeadlessRunner runner(true);
    ASSERT_EQ(runner.Load(image), 0);
    ASSERT_TRUE(runner.PowerUp());
    SInterfVariables& v = runner.Vars();
    const std::string wave = runner.Run(
        20,
        [&](int t)
        {
            v.AnaInBase[2] = t < 5 ? 100 : t < 10 ? 129 : t < 14 ? 128 : t < 17 ? 500 : 0;
            v.AnaInBase[0] = 1000; // the neighbours stay out of the comparison
            v.AnaInBase[3] = 1000;
        },
        [&] { return CHeadlessRunner::BitChar(v.IS143_Out_1_8, 0); });
    EXPECT_EQ(wave, "00000111110000111000");
}

/// ld_timer_counter: V1 compares C1's value plus 0 with its unlinked word 8 plus 0 for
/// equality, so it is 1 from the power-up's own program pass (C1 has no coil in the grid and
/// never runs). The rung copies V1 into T1's command coil (bit 3) from tick 1 on. Tick 1 is
/// the second cycle, a first cycle for the ladder elements: T1 takes its previous command
/// equal to the command (no edge) and reloads its tenth reference from milliseconde (10). Its
/// command 1 differs from its output 0, so the on-delay of 50 tenths (kind 1, unit 2) counts a
/// tenth each time 100 ms have passed since the reference (ticks 11, 21, ...): the 50th at
/// tick 501, where the output (bit 2) comes on and stays. With `goldenLayout` T1's on-count
/// and C1's value are also read at the words the image gives them.
void ExpectTimerCounterWave(const SProgImage& image, bool goldenLayout)
{
    CHeadlessRunner runner(true);
    ASSERT_EQ(runner.Load(image), 0);
    ASSERT_TRUE(runner.PowerUp());
    SInterfVariables& v = runner.Vars();
    std::string command;
    const std::string output = runner.Run(
        520, [](int) {},
        [&]
        {
            command += CHeadlessRunner::BitChar(v.IS161_Bits[0], 3);
            return CHeadlessRunner::BitChar(v.IS161_Bits[0], 2);
        });
    EXPECT_EQ(command, std::string(520, '1'));
    EXPECT_EQ(output, std::string(500, '0') + std::string(20, '1'));
    EXPECT_EQ(CHeadlessRunner::BitChar(v.IS161_Bits[2], 0), '1') << "V1";
    if (!goldenLayout)
        return;
    EXPECT_EQ(v.IS161_Mots[0] | v.IS161_Mots[1] << 8, 50) << "T1's on-count";
    EXPECT_EQ(v.IS161_Mots[6] | v.IS161_Mots[7] << 8, 0) << "C1 never counted";
}

TEST_F(BlockProgramRun, LadderAnalogueComparisonImageDrivesItsOutput)
{
    ReadGolden("ld_analog_compare.hex", *image);
    ExpectAnalogueComparisonWave(*image);
}

TEST_F(BlockProgramRun, LadderTimerDrivenByACounterComparisonImage)
{
    ReadGolden("ld_timer_counter.hex", *image);
    ExpectTimerCounterWave(*image, true);
}

TEST_F(BlockProgramRun, LadderAnalogueComparisonFromTheBlockClasses)
{
    // Rung 1: the contact of A1 (kind A, 2 elements) then wires to the coil '[' of Q1 (kind Q,
    // 1 element). A1 (type 151) compares x > y (comparison 5) with x input 2 (source 1,
    // input 2) and y its reference 128; Q1 (type 166) drives physical output 1.
    CRunnerProgram program(true);
    CFctLdDispatcher* grid =
        program.AddGrid(1, {Kind('A', 'a', 2), Kind('Q', 'q', 1, {'[', '^', 'S', 'R'})});
    ASSERT_NE(grid, nullptr);
    grid->SetCellContact(0, 0, 'A', 0);
    for (int c = 1; c < 5; ++c)
        grid->SetCellWire(0, c, true);
    grid->SetCellCoil(0, 5, 'Q', 0, 0);
    CFctBase* compare = program.Add(151, LdNumber('A', 0));
    CFctBase* output = program.Add(166, LdNumber('Q', 0));
    ASSERT_TRUE(compare && output);
    CRunnerProgram::SetSetpoint(*compare, 0, 5);
    CRunnerProgram::SetSetpoint(*compare, 1, 128);
    compare->SetParam(0, 1);
    compare->SetParam(1, 2);
    output->SetParam(1, 1);

    ASSERT_EQ(program.Compile(*image), 0);
    ExpectGolden(*image, "ld_analog_compare.hex");
    ExpectAnalogueComparisonWave(*image);
}

TEST_F(BlockProgramRun, LadderTimerDrivenByACounterComparisonFromTheBlockClasses)
{
    // Rung 1: the contact of V1 (kind V, 2 elements) then wires to the command coil 'T' of T1
    // (kind T, 2 elements, coils 'T', 'R'); C1 (kind C, 2 elements, coils 'C', 'D', 'R') has
    // no cell. T1 (type 175) is an on-delay (function 1) of 50, C1 (type 152) counts to 10,
    // V1 (type 157) reads C1's value on its first input. The image differs from
    // ld_timer_counter.hex in its block order alone: the document hands the compiler its blocks
    // sorted by number, C1 (0x4300) before T1 (0x5400), where the compiler's own test diagram
    // lists T1 first. The grid's bits follow the element codes and the waveforms are the same.
    CRunnerProgram program(true);
    CFctLdDispatcher* grid = program.AddGrid(
        1, {Kind('T', 't', 2, {'T', 'R'}), Kind('C', 'c', 2, {'C', 'D', 'R'}), Kind('V', 'v', 2)});
    ASSERT_NE(grid, nullptr);
    grid->SetCellContact(0, 0, 'V', 0);
    for (int c = 1; c < 5; ++c)
        grid->SetCellWire(0, c, true);
    grid->SetCellCoil(0, 5, 'T', 0, 0);
    CFctBase* timer = program.Add(175, LdNumber('T', 0));
    CFctBase* counter = program.Add(152, LdNumber('C', 0));
    CFctBase* compare = program.Add(157, LdNumber('V', 0));
    ASSERT_TRUE(timer && counter && compare);
    CRunnerProgram::SetSetpoint(*timer, 0, 50);
    timer->SetParam(1, 1);
    CRunnerProgram::SetSetpoint(*counter, 0, 10);
    program.Link(*counter, 1, *compare, 0);

    ASSERT_EQ(program.Compile(*image), 0);
    // The grid (code 0x9F, number 0x1000, 3 slots), then the counter (code 0x98) of C1.
    EXPECT_EQ(image->cyclic[0], 0x9Fu);
    EXPECT_EQ(image->cyclic[3], 0x98u);
    EXPECT_EQ(image->cyclic[4], LdNumber('C', 0));
    ExpectTimerCounterWave(*image, false);
}

} // namespace
