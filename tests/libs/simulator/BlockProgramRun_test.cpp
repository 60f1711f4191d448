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
#include "fct/blocks/CFctLdDispatcher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace
{

class BlockProgramRun : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(CRunnerProgram::LoadLibraries(J9_PROGRAM_DIR, error)) << error;
    }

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

} // namespace
