// Guards the program pass: codes without a handler or routine (undefined, empty in the table,
// an empty slot) end it with error 180 and are never called; a library code runs its slot's
// routine; forcings override a block's write before the next instruction reads it; a program
// without its zero end or an instruction pointer moved out of the program cannot run away.
#include "libs/simulator/CSimuInterpreter.h"

#include "SimuTestSupport.h"

namespace
{
constexpr uint32_t kProg = CSimuAddressMap::kProgBase;

int g_calls = 0;
uint32_t g_seen = 0;

// Code 38 (2-byte bit operand): copies... here, writes 1 into its bit.
void WriteOne(CSimuMachine& m)
{
    ++g_calls;
    m.EcritBitExt(0, 1);
    m.IncIndex(2);
}

// Code 35 (2-byte bit operand): remembers the bit it reads.
void ReadBit(CSimuMachine& m)
{
    ++g_calls;
    g_seen = g_seen << 1 | m.LitBitExt(0);
    m.IncIndex(2);
}

void SlotRoutine()
{
    ++g_calls;
    J9DC4c_Variables.Index += 1;
}

void RoutineMovingOutOfTheProgram()
{
    J9DC4c_Variables.Index = CSimuAddressMap::kMotsBase;
}

class CSimuInterpreterTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        g_calls = 0;
        g_seen = 0;
        fbd.Set(38, WriteOne);
        fbd.Set(35, ReadBit);
        ladder.Set(35, ReadBit);
    }

    CSimuHandlerTable fbd{SimuBuild::Fbd};
    CSimuHandlerTable ladder{SimuBuild::Ladder};
};
} // namespace

TEST_F(CSimuInterpreterTest, CodesThatCannotBeExecutedGiveError180WithoutAnyCall)
{
    struct Case
    {
        const char* name;
        SimuBuild build;
        uint8_t code;
    };
    const Case cases[] = {
        {"FBD undefined 150", SimuBuild::Fbd, 150},
        {"FBD undefined 100", SimuBuild::Fbd, 100},
        {"FBD undefined 191", SimuBuild::Fbd, 191},
        {"FBD empty 71", SimuBuild::Fbd, 71},
        {"FBD empty 84", SimuBuild::Fbd, 84},
        {"FBD not registered 1", SimuBuild::Fbd, 1},
        {"ladder undefined 176", SimuBuild::Ladder, 176},
        {"ladder without handler 2", SimuBuild::Ladder, 2},
        {"empty slot 0", SimuBuild::Fbd, 192},
        {"slot 63 with an unknown routine id", SimuBuild::Fbd, 255},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        vars.IS184_Slot[63].routine = kMetierRoutineCapacity + 1;
        WriteProgram(vars.IS160_ProgNormal,
                     {35, 0, 0, 0, 0, c.code, 0, 0, 0, 0, 35, 0, 0, 0, 0, 0});
        CSimuInterpreter interpreter(vars, c.build == SimuBuild::Fbd ? fbd : ladder);
        interpreter.RunCyclicProgram();
        EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
        EXPECT_EQ(g_calls, 1); // the pass ended at the code: the last instruction never ran
        EXPECT_EQ(vars.Index, kProg + 5 + 3);
    }
}

TEST_F(CSimuInterpreterTest, LibraryCodeRunsTheRoutineOfItsSlot)
{
    vars.MetierRoutines[4] = SlotRoutine;
    vars.IS184_Slot[8].routine = 5; // code 200 is slot 8
    WriteProgram(vars.IS160_ProgNormal, {200, 1, 0, 0, 0});
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(vars.IS175_Erreur, 0);
    EXPECT_EQ(vars.Index, kProg + 4);
}

TEST_F(CSimuInterpreterTest, ForcedBitOverridesABlocksWriteBeforeTheNextInstructionReadsIt)
{
    // Bit 9 is written 1 by the first block and read by the second; it is forced to 0.
    WriteProgram(vars.IS160_ProgNormal, {38, 0, 0, 9, 0, 35, 0, 0, 9, 0, 0});
    vars.ForceVerrouSimu[0] = {1, {9, 0}, 0};
    vars.NbrForcageSimu = 1;
    vars.IS163_EtatJ9 = 1u << 1;
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(g_seen, 0u);
    EXPECT_EQ(vars.IS161_Bits[1] & 0x02, 0);

    // Without monitoring the forcing is not applied.
    SetUp();
    WriteProgram(vars.IS160_ProgNormal, {38, 0, 0, 9, 0, 35, 0, 0, 9, 0, 0});
    vars.ForceVerrouSimu[0] = {1, {9, 0}, 0};
    vars.NbrForcageSimu = 1;
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(g_seen, 1u);
}

TEST_F(CSimuInterpreterTest, EmptyProgramRunsNoHandlerAndAppliesTheForcingsOnce)
{
    vars.ForceFujSimu[0] = {2, {3, 0}, 7};
    vars.IS163_EtatJ9 = 1u << 1;
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(vars.IS161_Mots[3], 7);
    EXPECT_EQ(vars.IS161_Mots[2], 0);
    EXPECT_EQ(vars.IS175_Erreur, 0);
}

TEST_F(CSimuInterpreterTest, ForcingCountAboveTheCapacityAppliesTheWholeTableOnly)
{
    for (int i = 0; i < kForcingCapacity; ++i)
        vars.ForceVerrouSimu[i] = {1, {static_cast<uint8_t>(i), 0}, 1};
    vars.NbrForcageSimu = 0xFFFF;
    CSimuInterpreter(vars, fbd).ApplyForcings();
    for (int i = 0; i < kForcingCapacity / 8; ++i)
        EXPECT_EQ(vars.IS161_Bits[i], 0xFF) << i;
    EXPECT_EQ(vars.IS161_Bits[kForcingCapacity / 8], 0);
}

TEST_F(CSimuInterpreterTest, ProgramWithoutItsZeroEndStopsWithError180AtTheEndOfItsMemory)
{
    for (std::size_t i = 0; i + 5 <= kProgNormalSize; i += 5)
        WriteProgram(vars.IS160_ProgNormal + i, {35, 0, 0, 1, 0});
    for (std::size_t i = kProgNormalSize / 5 * 5; i < kProgNormalSize; ++i)
        vars.IS160_ProgNormal[i] = 35;
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
    // The last code's operands would lie past the end: its reads are refused.
    EXPECT_EQ(g_calls, static_cast<int>(kProgNormalSize / 5) + 1);
}

TEST_F(CSimuInterpreterTest, RoutineMovingTheInstructionPointerOutOfTheProgramGivesError180)
{
    vars.MetierRoutines[0] = RoutineMovingOutOfTheProgram;
    vars.IS184_Slot[0].routine = 1;
    // The word memory holds what would be read as a valid instruction.
    vars.IS161_Mots[0] = 35;
    WriteProgram(vars.IS160_ProgNormal, {192, 0, 0, 0});
    CSimuInterpreter(vars, fbd).RunCyclicProgram();
    EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
    EXPECT_EQ(g_calls, 0);
}

TEST_F(CSimuInterpreterTest, InitialisationProgramRunsFromItsOwnMemory)
{
    WriteProgram(vars.IS166_InitNormal, {38, 0, 0, 4, 0, 0});
    CSimuInterpreter(vars, fbd).RunInitProgram();
    EXPECT_EQ(vars.IS161_Bits[0], 0x10);
    EXPECT_EQ(vars.Index, CSimuAddressMap::kInitBase + 5);
}

TEST(CSimuHandlerTableTest, RegistrationIsLimitedToTheBuildsCodes)
{
    CSimuHandlerTable fbd(SimuBuild::Fbd);
    EXPECT_TRUE(fbd.Set(99, WriteOne));
    EXPECT_FALSE(fbd.Set(100, WriteOne));
    EXPECT_FALSE(fbd.Set(0, WriteOne));
    EXPECT_FALSE(fbd.Set(5, nullptr));
    EXPECT_EQ(fbd.Get(100), nullptr);
    CSimuHandlerTable ladder(SimuBuild::Ladder);
    EXPECT_TRUE(ladder.Set(175, WriteOne));
    EXPECT_FALSE(ladder.Set(176, WriteOne));
}

TEST(CSimuHandlerTableTest, OperandLengthsOfTheOperationDescriptors)
{
    struct Case
    {
        SimuBuild build;
        uint8_t code;
        uint8_t length;
    };
    const Case cases[] = {
        {SimuBuild::Fbd, 1, 12},     {SimuBuild::Fbd, 6, 36},      {SimuBuild::Fbd, 11, 3},
        {SimuBuild::Fbd, 79, 0},     {SimuBuild::Fbd, 84, 26},     {SimuBuild::Fbd, 97, 18},
        {SimuBuild::Fbd, 98, 24},    {SimuBuild::Fbd, 99, 8},      {SimuBuild::Fbd, 151, 0},
        {SimuBuild::Ladder, 97, 0},  {SimuBuild::Ladder, 99, 0},   {SimuBuild::Ladder, 96, 36},
        {SimuBuild::Ladder, 158, 4}, {SimuBuild::Ladder, 175, 50}, {SimuBuild::Ladder, 160, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(CSimuHandlerTable::OperandLength(c.build, c.code), c.length);
    }
}
