// Guards the forcings of the monitoring as the program pass applies them: bits and bytes of the
// words, latched and one-shot, forced on places that an instruction of the same cycle writes,
// must read as forced by every later instruction and hold their forced values after the pass,
// cycle after cycle (the later cycles reach the words through the operand cache), exactly as
// applying every forcing before each instruction and after the last one gives; a one-shot
// forcing lasts one pass; a place an instruction writes next to a forced bit keeps what was
// written; a library routine that writes a forced place directly is overridden as well.
#include "libs/simulator/CSimuCycle.h"
#include "libs/simulator/fbd/FbdHandlerGroups.h"

#include "SimuTestSupport.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr uint32_t kWords = CSimuAddressMap::kMotsBase;

/// The little-endian bytes of an operand.
void Put16(std::vector<uint8_t>& code, uint32_t v)
{
    code.push_back(static_cast<uint8_t>(v));
    code.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& code, uint32_t v)
{
    Put16(code, v & 0xFFFF);
    Put16(code, v >> 16);
}

/// NOT (code 23): bit `in` to bit `out`.
void Not(std::vector<uint8_t>& code, uint16_t in, uint16_t out)
{
    code.insert(code.end(), {23, 1, 0});
    Put16(code, in);
    Put16(code, out);
}

/// Multiplexer (code 58): the word at byte `out` := the one at `in1` when bit `select` is set,
/// else the one at `in0`.
void Multiplexer(std::vector<uint8_t>& code, uint16_t select, uint16_t in0, uint16_t in1,
                 uint16_t out)
{
    code.insert(code.end(), {58, 2, 0});
    Put16(code, select);
    Put32(code, kWords + in0);
    Put32(code, kWords + in1);
    Put32(code, kWords + out);
}

/// Word to bits (code 85): bit k of the word at byte `in` to bit first + k, k = 0..15.
void WordToBits(std::vector<uint8_t>& code, uint16_t in, uint16_t first)
{
    code.insert(code.end(), {85, 3, 0});
    Put32(code, kWords + in);
    for (uint16_t k = 0; k < 16; ++k)
        Put16(code, static_cast<uint16_t>(first + k));
}

/// The program of the table: bit 0 selects, words at bytes 4 and 6 are inputs.
///   1  bit 10 := NOT bit 0
///   2  bit 11 := NOT bit 10
///   3  word at byte 2 := bit 0 ? word at 6 : word at 4
///   4  word at byte 8 := word at 2
///   5  bits 32..47 := the bits of the word at 2
///   6  bit 12 := NOT bit 40
std::vector<uint8_t> Program()
{
    std::vector<uint8_t> code;
    Not(code, 0, 10);
    Not(code, 10, 11);
    Multiplexer(code, 0, 4, 6, 2);
    Multiplexer(code, 0, 2, 2, 8);
    WordToBits(code, 2, 32);
    Not(code, 40, 12);
    code.push_back(0);
    return code;
}

/// What the program left after one cycle.
struct SAfterCycle
{
    bool bit10;
    bool bit11;
    uint16_t word2;
    uint16_t word8;
    uint8_t bits40to47;
    bool bit12;
};

class CSimuForcingsTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        FbdRegisterLogicHandlers(handlers);
        const std::vector<uint8_t> code = Program();
        std::copy(code.begin(), code.end(), vars.IS160_ProgNormal);
        LoadValidProgram();
        vars.IS163_EtatJ9 = kStateRun | kStateMonitoring;
        SetWord(4, 0x1234);
        SetWord(6, 0x5678);
        // A new interpreter: its first pass decodes the pointer operands, the later ones reach
        // the words through its operand cache.
        cycle = std::make_unique<CSimuCycle>(vars, build, keys, clock);
    }

    void SetWord(uint32_t byte, uint16_t value)
    {
        vars.IS161_Mots[byte] = static_cast<uint8_t>(value);
        vars.IS161_Mots[byte + 1] = static_cast<uint8_t>(value >> 8);
    }
    uint16_t Word(uint32_t byte) const
    {
        return static_cast<uint16_t>(vars.IS161_Mots[byte] | vars.IS161_Mots[byte + 1] << 8);
    }
    bool Bit(uint32_t address) const
    {
        return (vars.IS161_Bits[address >> 3] >> (address & 7)) & 1;
    }

    SAfterCycle RunCycle()
    {
        cycle->Run();
        return {Bit(10), Bit(11), Word(2), Word(8), vars.IS161_Bits[5], Bit(12)};
    }

    CSimuHandlerTable handlers{SimuBuild::Fbd};
    SSimuBuildDescription build{{44, 1, 16}, {51, 1, 2}, 0, &handlers, nullptr, nullptr};
    CSimuKeys keys;
    CSimuClock clock;
    std::unique_ptr<CSimuCycle> cycle;
};

void ExpectCycle(const SAfterCycle& got, const SAfterCycle& expected)
{
    EXPECT_EQ(got.bit10, expected.bit10);
    EXPECT_EQ(got.bit11, expected.bit11);
    EXPECT_EQ(got.word2, expected.word2);
    EXPECT_EQ(got.word8, expected.word8);
    EXPECT_EQ(got.bits40to47, expected.bits40to47);
    EXPECT_EQ(got.bit12, expected.bit12);
}
} // namespace

TEST_F(CSimuForcingsTest, ForcedPlacesWrittenInTheCycleReadAsForcedCycleByCycle)
{
    // Unforced, bit 0 clear: bit 10 = 1, bit 11 = 0, both words 0x1234, bits 40..47 the high
    // byte 0x12, bit 12 = NOT bit 40 = 1.
    const SAfterCycle plain{true, false, 0x1234, 0x1234, 0x12, true};
    // Bit 10 held at 0: the second NOT reads 0.
    const SAfterCycle bit10Off{false, true, 0x1234, 0x1234, 0x12, true};
    // Byte 3 (the high byte of the word at 2) held at 0x07: the copy and the bits read 0x0734,
    // bit 40 is then 1 and bit 12 is 0.
    const SAfterCycle byte3{true, false, 0x0734, 0x0734, 0x07, false};
    // Bit 40 held at 1 over the 0 the word wrote there, its neighbours as written.
    const SAfterCycle bit40On{true, false, 0x1234, 0x1234, 0x13, false};
    // Bit 0 held at 1 (read, never written): the multiplexer takes the word at 6, 0x5678.
    const SAfterCycle bit0On{false, true, 0x5678, 0x5678, 0x56, true};
    struct Case
    {
        const char* name;
        std::vector<SForcageSimu> latched;
        std::vector<SForcageSimu> oneShot;
        bool monitoring;
        std::vector<SAfterCycle> cycles;
    };
    const Case cases[] = {
        {"no forcing", {}, {}, true, {plain, plain, plain}},
        {"latched bit written by the cycle",
         {{1, {10, 0}, 0}},
         {},
         true,
         {bit10Off, bit10Off, bit10Off}},
        {"latched bit at the value written", {{1, {10, 0}, 1}}, {}, true, {plain, plain, plain}},
        {"one-shot bit lasts one pass", {}, {{1, {10, 0}, 0}}, true, {bit10Off, plain, plain}},
        {"latched byte of a word written by the cycle",
         {{2, {3, 0}, 7}},
         {},
         true,
         {byte3, byte3, byte3}},
        {"one-shot byte of a word", {}, {{2, {3, 0}, 7}}, true, {byte3, plain, plain}},
        {"latched byte of a word at the value written",
         {{2, {3, 0}, 0x12}},
         {},
         true,
         {plain, plain, plain}},
        {"latched bit among bits written together",
         {{1, {40, 0}, 1}},
         {},
         true,
         {bit40On, bit40On, bit40On}},
        {"latched bit read only", {{1, {0, 0}, 1}}, {}, true, {bit0On, bit0On, bit0On}},
        {"one-shot entry after a latched one on the same bit",
         {{1, {10, 0}, 0}},
         {{1, {10, 0}, 1}},
         true,
         {plain, bit10Off, bit10Off}},
        {"a later latched entry on the same byte wins",
         {{2, {3, 0}, 0x55}, {2, {3, 0}, 7}},
         {},
         true,
         {byte3, byte3, byte3}},
        {"a type other than 1 and 2 forces nothing",
         {{3, {10, 0}, 0}},
         {},
         true,
         {plain, plain, plain}},
        {"without monitoring", {{1, {10, 0}, 0}, {2, {3, 0}, 7}}, {}, false, {plain, plain, plain}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        for (std::size_t i = 0; i < c.latched.size(); ++i)
            vars.ForceVerrouSimu[i] = c.latched[i];
        vars.NbrForcageSimu = static_cast<uint16_t>(c.latched.size());
        for (std::size_t i = 0; i < c.oneShot.size(); ++i)
            vars.ForceFujSimu[i] = c.oneShot[i];
        if (!c.monitoring)
            vars.IS163_EtatJ9 = kStateRun;
        for (std::size_t n = 0; n < c.cycles.size(); ++n)
        {
            SCOPED_TRACE("cycle " + std::to_string(n + 1));
            ExpectCycle(RunCycle(), c.cycles[n]);
        }
    }
}

namespace
{
/// A library routine that sets bit 10 straight in the shared variables.
void SetBit10()
{
    J9DC4c_Variables.IS161_Bits[1] |= 1u << 2;
}
} // namespace

TEST_F(CSimuForcingsTest, APlaceALibraryRoutineWritesIsForcedBeforeTheNextInstruction)
{
    std::vector<uint8_t> code = {192, 4, 0};
    Not(code, 10, 11);
    code.push_back(0);
    std::copy(code.begin(), code.end(), vars.IS160_ProgNormal);
    vars.MetierRoutines[0] = SetBit10;
    vars.IS184_Slot[0].routine = 1;
    vars.ForceVerrouSimu[0] = {1, {10, 0}, 0};
    vars.NbrForcageSimu = 1;
    for (int n = 0; n < 2; ++n)
    {
        SCOPED_TRACE(n);
        cycle->Run();
        EXPECT_FALSE(Bit(10));
        EXPECT_TRUE(Bit(11));
    }
}

TEST_F(CSimuForcingsTest, AByteForcingMovedBetweenCyclesHoldsTheByteItNamesNow)
{
    // The word at byte 2 and its copy at byte 8 are written through the operand cache from the
    // second cycle on. A forced byte 3 gives both 0x0734; moved to byte 9 (the copy's high
    // byte), the word at 2 keeps 0x1234 and only the copy reads 0x0734; moved back, both again.
    const SAfterCycle byte3{true, false, 0x0734, 0x0734, 0x07, false};
    const SAfterCycle byte9{true, false, 0x1234, 0x0734, 0x12, true};
    const struct
    {
        uint8_t byte;
        SAfterCycle expected;
    } cycles[] = {{3, byte3}, {3, byte3}, {9, byte9}, {9, byte9}, {3, byte3}};
    vars.NbrForcageSimu = 1;
    for (std::size_t n = 0; n < std::size(cycles); ++n)
    {
        SCOPED_TRACE("cycle " + std::to_string(n + 1));
        vars.ForceVerrouSimu[0] = {2, {cycles[n].byte, 0}, 7};
        ExpectCycle(RunCycle(), cycles[n].expected);
    }
}
