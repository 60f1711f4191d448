// Guards the ladder build run from byte code: the table built by the initialisation program
// and the rungs evaluated by the grid instruction drive the elements, which run only where the
// grid marked their bits; the very first cycle skips the output element; the timer element's
// kinds run the FBD timers on its own layout; a grid that cannot be laid out stops the program
// with error 180 instead of overflowing.
#include "HandlerBench.h"

#include "libs/simulator/ladder/LdExecutionBits.h"

namespace
{

constexpr uint16_t kRight = 0x3000;
constexpr uint16_t kWire = 1;

class LdHandlers : public HandlerBench
{
protected:
    void SetUp() override
    {
        HandlerBench::SetUp();
        vars.IS156_TableConf2[256] = 0x55;
    }
    void SetExec(unsigned a)
    {
        vars.IS161_Bits_Exec[a >> 3] |= static_cast<uint8_t>(1u << (a & 7));
    }
    bool Exec(unsigned a) const { return (vars.IS161_Bits_Exec[a >> 3] >> (a & 7)) & 1; }
    /// A grid record of rows x 6 cells at this offset of the parameter area.
    void Grid(unsigned at, uint8_t rows, std::initializer_list<uint16_t> cells)
    {
        vars.IS162_ParamNormal[at] = rows;
        vars.IS162_ParamNormal[at + 1] = 0;
        unsigned i = at + 2;
        for (uint16_t c : cells)
        {
            vars.IS162_ParamNormal[i++] = static_cast<uint8_t>(c & 0xFF);
            vars.IS162_ParamNormal[i++] = static_cast<uint8_t>(c >> 8);
        }
    }
    std::string RunPasses(int n, const std::function<void(int)>& inputs, unsigned outputBit)
    {
        std::string wave;
        for (int p = 0; p < n; ++p)
        {
            inputs(p);
            EXPECT_EQ(Run(true), 0) << "pass " << p;
            wave += GetBit(outputBit) ? '1' : '0';
        }
        return wave;
    }
};

/// The grid instruction, with the ladder header's block bytes 0x00, 0x80.
CInstr GridInstruction(uint32_t record)
{
    return CInstr(159, 0x00, 0x80).Par(record);
}

TEST_F(LdHandlers, RungDrivesTheOutputFromTheSecondCycle)
{
    // Input 1 on bit 10, a rung from contact 10 to coil 20, output element 1 on coil 20.
    Grid(0, 1, {kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20});
    SetParams(100, {1});    // input number
    SetParams(110, {0, 1}); // output number at byte 1
    Load({CInstr(158).Par(0)}, vars.IS166_InitNormal);
    Load({CInstr(161).Bit(10).Word(0).Par(100), GridInstruction(0),
          CInstr(166).Bit(20).Bit(21).Bit(22).Bit(23).Bit(24).Bit(25).Word(8).Par(110)});
    ASSERT_EQ(RunInit(true), 0);
    LdMarkExecutionBits(vars);
    EXPECT_EQ(vars.Ptr_Param1, CSimuAddressMap::kParamBase);
    EXPECT_EQ(vars.DC77_NombreMaxLignes, 1);
    EXPECT_TRUE(Exec(10));
    EXPECT_TRUE(Exec(20));
    EXPECT_FALSE(Exec(1)); // wires read the constant bit 1, which is never marked
    EXPECT_NE(vars.IS163_EtatJ9 & (1u << 12), 0);

    vars.IS135_In_1_8 = 1;
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(20));          // the coil command is written
    EXPECT_EQ(vars.IS143_Out_1_8, 0); // the very first cycle skips the output element
    ASSERT_EQ(Run(true), 0);
    EXPECT_EQ(vars.IS143_Out_1_8, 1);
    vars.IS135_In_1_8 = 0;
    ASSERT_EQ(Run(true), 0);
    EXPECT_EQ(vars.IS143_Out_1_8, 0);
    EXPECT_FALSE(GetBit(0));
    EXPECT_TRUE(GetBit(1));
}

TEST_F(LdHandlers, OversizedGridStopsWithError180)
{
    // 255 rungs announced by a record 100 bytes before the end of the parameter area.
    const unsigned at = kParamNormalSize - 100;
    vars.IS162_ParamNormal[at] = 255;
    Load({CInstr(158).Par(at)}, vars.IS166_InitNormal);
    vars.IS200_tab_ladder[2160] = 7;
    EXPECT_EQ(RunInit(true), 180);
    EXPECT_EQ(vars.IS200_tab_ladder[2160], 0);
}

TEST_F(LdHandlers, GridWalkingPastTheCoilColumnStopsWithError180)
{
    Grid(
        0, 1,
        {kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 0x2000 | 20});
    Load({CInstr(158).Par(0)}, vars.IS166_InitNormal);
    EXPECT_EQ(RunInit(true), 180);
}

TEST_F(LdHandlers, ElementsRunOnlyWhereTheGridMarkedThem)
{
    // Counter 152 on count input 30: preset 2, mode 0 (up to the preset).
    SetWord(12, 2);
    SetParams(0, {1, 0});
    Load({CInstr(152).Bit(30).Bit(31).Bit(32).Bit(33).Word(8).Word(12).Bit(34).Par(0)});
    auto pulses = [&](int p) { SetBit(30, p == 3 || p == 5); };
    EXPECT_EQ(RunPasses(8, pulses, 33), "00000000"); // not marked: never counts
    SetExec(30);
    passes = 0;
    EXPECT_EQ(RunPasses(8, pulses, 33), "00000111");
    EXPECT_EQ(GetWord(8), 2);
}

/// Timer element 175: command 10, reset 11, output 12, counts and presets from word 0, its
/// previous command 13, references and phase, parameters at 0.
CInstr Timer175()
{
    return CInstr(175)
        .Bit(10)
        .Bit(11)
        .Bit(12)
        .Word(0)
        .Word(4)
        .Word(8)
        .Word(12)
        .Word(16)
        .Word(20)
        .Bit(13)
        .Word(24)
        .Word(28)
        .Word(32)
        .U16(0)
        .Par(0);
}

TEST_F(LdHandlers, TimerKinds)
{
    struct Case
    {
        const char* name;
        uint8_t kind;
        uint8_t mode;
        int16_t firstPreset;  // word 12 (W+18)
        int16_t secondPreset; // word 16 (W+22)
        int16_t cycles;       // word 20 (W+26)
        bool command[12];
        bool reset[12];
        const char* wave;
    };
    // Unit 6: one step per pass. Passes 0 and 1 are the ladder's first cycles.
    const Case cases[] = {
        // On-delay 2: edge at 3, counts at 4 and 5; off-delay 0: off with the command.
        {"on/off delay", 1, 0, 2, 0, 0, {0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0}, {}, "000001100000"},
        // Edge pulse on both edges; the reset holds it at 0.
        {"edge pulse",
         2,
         0,
         0,
         0,
         0,
         {0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0},
         "000101000000"},
        // Flasher 1 high, 1 low, 2 cycles, starting high; the reset stops it at 5.
        {"flasher",
         3,
         0,
         1,
         1,
         2,
         {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
         "001010101000"},
        // Pulse of 2 from the edge at 3.
        {"pulse", 4, 0, 2, 0, 0, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}, "000110000000"},
        // Totaliser counting passes while on from pass 0, setpoint 3 reached at pass 2; the
        // reset at 8 stops it and clears the count, which reaches 3 again at 11.
        {"totaliser",
         5,
         0,
         3,
         0,
         0,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
         "001111110001"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::memset(vars.IS161_Mots, 0, sizeof vars.IS161_Mots);
        std::memset(vars.IS161_Bits, 0, sizeof vars.IS161_Bits);
        std::memset(vars.IS161_BitsInt, 0, sizeof vars.IS161_BitsInt);
        SetParams(0, {0, c.kind, 6, c.mode, 1});
        SetWord(12, c.firstPreset);
        SetWord(16, c.secondPreset);
        SetWord(20, c.cycles);
        Load({Timer175()});
        SetExec(10);
        passes = 0;
        const std::string wave = RunPasses(
            12,
            [&](int p)
            {
                SetBit(10, c.command[p]);
                SetBit(11, c.reset[p]);
            },
            12);
        EXPECT_EQ(wave, c.wave);
    }
}

TEST_F(LdHandlers, TimerKindsCountInTheirUnit)
{
    struct Case
    {
        const char* name;
        uint8_t kind, unit;
        int16_t firstPreset, secondPreset;
        int msPerPass, passesPerSecond;
        int commandFrom, commandTo; // command 1 on these passes
        int onFrom, onTo;           // expected output 1 on these passes (onFrom -1: never)
    };
    const Case cases[] = {
        // On-delay 3 and off-delay 2 tenths at 10 ms a pass. The rising edge at pass 3 keeps
        // the reference of pass 2 (20 ms): tenths at 120, 220, 320 ms, on at pass 32. While
        // the output equals the command the reference follows the time (390 ms at pass 39);
        // after the falling edge at 40, tenths at 490 and 590 ms: off at pass 59.
        {"on/off delay in tenths", 1, 2, 3, 2, 10, 5, 3, 39, 32, 58},
        // Pulse of 2 seconds on the clock's seconds (one every 5 passes) while a tenth passes
        // at every pass: the edge at pass 3 takes second 0, seconds 1 and 2 come at passes 5
        // and 10.
        {"pulse in seconds", 4, 3, 2, 0, 100, 5, 3, 4, 3, 9},
        // A unit other than 2, 3 and 6 never ticks.
        {"on delay in unit 1", 1, 1, 3, 2, 10, 5, 3, 39, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        SetParams(0, {0, c.kind, c.unit, 0, 1});
        SetWord(12, c.firstPreset);
        SetWord(16, c.secondPreset);
        Load({Timer175()});
        SetExec(10);
        passes = 0;
        const int n = 62;
        const std::string wave = RunPasses(
            n,
            [&](int p)
            {
                vars.milliseconde = static_cast<uint16_t>(c.msPerPass * p);
                vars.IS133_Horloge[0] = static_cast<uint8_t>(p / c.passesPerSecond);
                SetBit(10, p >= c.commandFrom && p <= c.commandTo);
            },
            12);
        std::string expected(n, '0');
        for (int p = c.onFrom; p >= 0 && p <= c.onTo; ++p)
            expected[static_cast<std::size_t>(p)] = '1';
        EXPECT_EQ(wave, expected);
    }
}

TEST_F(LdHandlers, ModeTimerSkipsTheVeryFirstCycle)
{
    // Timer 153 in mode 4 (pulse on a rising edge) with a command already 1 at power-up: the
    // very first cycle is skipped and the second takes the command as the previous one, so
    // no pulse starts; a later edge starts one.
    SetWord(8, 5);  // preset A
    SetWord(16, 2); // unit 100 ms
    SetParams(0, {0, 4});
    Load({CInstr(153)
              .Bit(10)
              .Bit(11)
              .Bit(12)
              .Word(0)
              .Word(4)
              .Word(8)
              .Word(12)
              .Word(16)
              .Bit(13)
              .Word(20)
              .Word(24)
              .Bit(14)
              .Bit(15)
              .Par(0)});
    SetExec(10);
    const std::string wave = RunPasses(
        6, [&](int p) { SetBit(10, p != 3); }, 12);
    EXPECT_EQ(wave, "000011"); // the time stands still: the pulse goes on
}

TEST_F(LdHandlers, AnalogueValuesOutsideTheBaseWordsReadZero)
{
    // Analogue compare 151, operator 3 (x = y), x from analogue input 20 (no such word),
    // y from W+6.
    vars.IS131_Eeprom[27] = 0x00; // inputs shifted by 2: word n of the 12
    for (int w = 0; w < 12; ++w)
        vars.AnaInBase[w] = 500;
    SetParams(0, {3, 20, 255});
    SetWord(0, 0); // W+6
    Load({CInstr(151).Bit(10).Word(4).Word(0).Par(0)});
    SetExec(10);
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(10)); // 0 = 0
    SetParams(0, {3, 11, 255});
    SetWord(0, 500);
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(10)); // word 11 is 500
}

TEST_F(LdHandlers, CounterCompareAddsItsWords)
{
    // x = W+0 + W+10, y = W+4 + W+14, operator 2 (x >= y).
    SetParams(0, {2});
    SetWord(0, 30000);
    SetWord(4, 10);
    SetWord(8, 30000); // x = 60000 in 32 bits, not a wrapped negative word
    SetWord(12, 10);
    Load({CInstr(157).Word(0).Word(4).Bit(50).Word(8).Word(12).Par(0)});
    SetExec(50);
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(50));
    SetWord(12, 30000);
    SetWord(8, 0);
    ASSERT_EQ(Run(true), 0);
    EXPECT_FALSE(GetBit(50));
}

TEST_F(LdHandlers, MarkingWalksOverLibraryBlocksToTheHeader)
{
    Grid(0, 1, {kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20});
    vars.IS184_Slot[0].operandLength = 6;
    Load({CInstr(192).U32(0).U16(0), GridInstruction(0)});
    LdMarkExecutionBits(vars);
    EXPECT_EQ(vars.Ptr_Param1, CSimuAddressMap::kParamBase);
    EXPECT_TRUE(Exec(20));
    // Without the header instruction nothing is found.
    std::memset(vars.IS161_Bits_Exec, 0, sizeof vars.IS161_Bits_Exec);
    Load({CInstr(161).Bit(10).Word(0).Par(100)});
    LdMarkExecutionBits(vars);
    EXPECT_EQ(vars.Ptr_Param1, 0u);
    EXPECT_FALSE(Exec(20));
}

TEST_F(LdHandlers, MarkingFindsTheGridAsTheCompilerNumbersIt)
{
    // The compiler numbers the grid 0x1000 (its letter 16, index 0): no header bytes, yet the
    // grid after an input element is the record whose cells get their execution bits.
    Grid(0, 1, {kRight | 10, kRight | kWire, kRight | kWire, kRight | kWire, kRight | kWire, 20});
    Load({CInstr(161).Bit(10).Word(0).Par(100), CInstr(159, 0x00, 0x10).Par(0)});
    LdMarkExecutionBits(vars);
    EXPECT_EQ(vars.Ptr_Param1, CSimuAddressMap::kParamBase);
    EXPECT_EQ(vars.DC77_NombreMaxLignes, 1);
    EXPECT_TRUE(Exec(10));
    EXPECT_TRUE(Exec(20));
}

TEST_F(LdHandlers, MemoryBitCoilsSetAndReset)
{
    // Memory element on bits 40 (value) .. 44 (reset): operand 0 holds address 41.
    // Operand 0 the address of its coil group, B+8 bit 45, I+10, U+12 its state.
    Load({CInstr(156).U16(41).U16(0).U32(0).Bit(45).Bit(46).Word(8).Par(0)});
    SetExec(45);
    struct Pass
    {
        bool coil, toggle, set, reset;
        bool value;
    };
    const Pass sequence[] = {
        {0, 0, 1, 0, 0},                  // very first cycle: skipped
        {0, 0, 1, 0, 1},                  // set
        {0, 0, 0, 0, 1},                  // held
        {0, 0, 1, 1, 0},                  // reset wins
        {1, 0, 0, 0, 1},                  // coil: follows
        {0, 0, 0, 0, 0},                  // coil released: follows
        {0, 1, 0, 0, 0},                  // a toggle is not taken while following the coil
        {0, 0, 0, 1, 0},                  // reset: idle
        {0, 1, 0, 0, 1},                  // rising toggle inverts
        {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, // inverts again
    };
    int n = 0;
    for (const Pass& p : sequence)
    {
        SCOPED_TRACE(testing::Message() << "pass " << n++);
        SetBit(41, p.coil);
        SetBit(42, p.toggle);
        SetBit(43, p.set);
        SetBit(44, p.reset);
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(GetBit(40), p.value);
        EXPECT_EQ(GetBit(45), p.value);
    }
}

TEST_F(LdHandlers, KeyElementReadsOnlyAStableCombination)
{
    // Key element on bit 40 for the key of mask 0x04: the bit follows the key while the keys
    // read equal the last combination, keeps its value while they differ, and the element does
    // nothing where the grid did not mark it.
    struct Case
    {
        const char* name;
        bool marked;
        uint8_t keys, combination, mask;
        bool before, after;
    };
    const Case cases[] = {
        {"pressed", true, 0x04, 0x04, 0x04, false, true},
        {"released", true, 0x00, 0x00, 0x04, true, false},
        {"another key", true, 0x02, 0x02, 0x04, true, false},
        {"with another key", true, 0x06, 0x06, 0x04, false, true},
        {"changing, keeps 0", true, 0x04, 0x00, 0x04, false, false},
        {"changing, keeps 1", true, 0x00, 0x04, 0x04, true, true},
        {"not marked", false, 0x04, 0x04, 0x04, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        passes = 2;
        SetParams(0, {c.mask});
        Load({CInstr(162).Bit(40).Par(0)});
        if (c.marked)
            SetExec(40);
        SetBit(40, c.before);
        vars.IS147_Touche = c.keys;
        vars.Combi_touche = c.combination;
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(GetBit(40), c.after);
    }
}

TEST_F(LdHandlers, TextElementRegistersItsTextAlways)
{
    // Text element 154 with its enable on bit 40 and its inhibit on 41; its description
    // operand (at 20) points into the parameter area. It needs no execution bit. Its block
    // number (head byte 1) is its priority; its description slot is the operand at 20, byte
    // 3 + 20 of the program.
    struct Case
    {
        const char* name;
        bool enable, inhibit, open;
        uint32_t description;
        bool registered;
    };
    const uint32_t param = CSimuAddressMap::kParamBase;
    const Case cases[] = {
        {"enabled", true, false, true, param, true},
        {"not enabled", false, false, true, param, false},
        {"inhibited", true, true, true, param, false},
        {"registration closed", true, false, false, param, false},
        {"description outside the memories", true, false, true, 0x00F00000, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Load({CInstr(154, 6).Bit(40).Bit(41).U32(0).U32(0).U32(0).U32(0).U32(c.description)});
        vars.Flags = c.open ? 1 : 0;
        SetBit(40, c.enable);
        SetBit(41, c.inhibit);
        ASSERT_EQ(Run(true), 0);
        if (c.registered)
        {
            EXPECT_EQ(vars.Compteur_FBD_Display, 1);
            EXPECT_EQ(vars.DisplaySlots[0], CSimuAddressMap::kProgBase + 23);
            EXPECT_EQ(vars.Flag_BlocText, 1);
            EXPECT_EQ(vars.Max_Num_Texte, 6);
        }
        else
        {
            EXPECT_EQ(vars.Compteur_FBD_Display, 0);
            EXPECT_EQ(vars.Flag_BlocText, 0);
        }
    }
}

TEST_F(LdHandlers, HighestNumberedTextElementTakesTheScreen)
{
    // Two text elements of 27 bytes each, both enabled by bit 40: slots at bytes 23 and 50.
    struct Case
    {
        uint8_t firstBlock, secondBlock;
        uint32_t slot;
        uint8_t highest;
    };
    for (const Case& c : {Case{5, 3, 23, 5}, Case{3, 5, 50, 5}, Case{4, 4, 50, 4}})
    {
        SCOPED_TRACE(testing::Message() << int(c.firstBlock) << " then " << int(c.secondBlock));
        SetUp();
        auto text = [](uint8_t block)
        { return CInstr(154, block).Bit(40).Bit(41).U32(0).U32(0).U32(0).U32(0).Par(0); };
        Load({text(c.firstBlock), text(c.secondBlock)});
        vars.Flags = 1;
        SetBit(40, true);
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(vars.Compteur_FBD_Display, 1);
        EXPECT_EQ(vars.DisplaySlots[0], CSimuAddressMap::kProgBase + c.slot);
        EXPECT_EQ(vars.Max_Num_Texte, c.highest);
    }
}

TEST_F(LdHandlers, ClockElementFollowsItsWeeklyEvent)
{
    // Clock element 155 on bit 40 with one weekly event: level 1 on Mondays of the first week
    // of the month at 08:00. 1 January 2001 is a Monday. Before 08:00 that day the latest
    // matching instant is Monday 4 December 2000, earlier than the search's start of
    // 1 January 2001 00:00, so the level stays 0.
    struct Case
    {
        const char* name;
        uint8_t weekday, day, hour, minute;
        bool marked, before, after;
    };
    const Case cases[] = {
        {"Monday 1 January 07:59", 0, 1, 7, 59, true, true, false},
        {"Monday 1 January 08:00", 0, 1, 8, 0, true, false, true},
        {"Tuesday 2 January 07:00", 1, 2, 7, 0, true, false, true},
        {"Monday 8 January 09:00, second week", 0, 8, 9, 0, true, false, true},
        {"not marked", 0, 1, 8, 0, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        passes = 2;
        // No date event; one weekly event {level 1, week 1, Monday, 08:00}.
        SetParams(0, {0, 0, 1, 0x40, 0x01, 0x01, 8, 0});
        Load({CInstr(155).Bit(40).Par(0)});
        if (c.marked)
            SetExec(40);
        const uint8_t clock[7] = {0, c.minute, c.hour, c.weekday, c.day, 1, 1};
        std::memcpy(vars.IS133_Horloge, clock, sizeof clock);
        SetBit(40, c.before);
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(GetBit(40), c.after);
    }
}

TEST_F(LdHandlers, BacklightAndSummerTimeElementsRunWithoutExecutionBits)
{
    // Backlight 167 (12 operand bytes) ORs its bit into IS204_Backlight; summer time 168 gives
    // 1 only while IS133_EteHiver is 1 (summer). Neither needs an execution bit.
    struct Case
    {
        const char* name;
        bool light;
        uint8_t backlightBefore, backlightAfter;
        uint8_t season;
        bool summerBefore, summerAfter;
    };
    const Case cases[] = {
        {"light on, summer", true, 0x00, 0x01, 1, false, true},
        {"light off, winter", false, 0x00, 0x00, 2, true, false},
        {"light off keeps a request", false, 0x01, 0x01, 3, true, false},
        {"light on beside other bits", true, 0x02, 0x03, 0, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        passes = 2;
        Load({CInstr(167).Bit(40).U16(0).U32(0).U32(0), CInstr(168).Bit(41)});
        SetBit(40, c.light);
        vars.IS204_Backlight = c.backlightBefore;
        vars.IS133_EteHiver = c.season;
        SetBit(41, c.summerBefore);
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(vars.IS204_Backlight, c.backlightAfter);
        EXPECT_EQ(GetBit(41), c.summerAfter);
    }
}

/// Message element 174: trigger 40, state 41, value at word 0, event output 42, previous
/// trigger internal bit 10, parameters {message, trigger mode, accept state, accept value,
/// maximum, minimum} at 0.
CInstr Message174()
{
    return CInstr(174).Bit(40).Bit(41).Word(0).Bit(42).Bit(10).Par(0);
}

TEST_F(LdHandlers, MessageElementRunsWhereItsTriggerStateOrEventIsMarked)
{
    // Message 1 owns bit 7 of each bit group: its state bit is bit 7 of byte 4 of
    // IS210_ALARM_EVENTS, its value bytes are 8 (high) and 40 (low).
    struct Case
    {
        const char* name;
        int marked; // bit address marked, -1 none
        bool runs;
    };
    const Case cases[] = {
        {"trigger marked", 40, true},      {"state marked", 41, true},
        {"event marked", 42, true},        {"nothing marked", -1, false},
        {"another bit marked", 43, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        passes = 2;
        SetParams(0, {1, 1, 0, 0, 0xFF, 0x7F, 0x00, 0x80});
        Load({Message174()});
        if (c.marked >= 0)
            SetExec(static_cast<unsigned>(c.marked));
        SetBit(41, true);
        SetWord(0, 0x1234);
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(vars.IS210_ALARM_EVENTS[4], c.runs ? 0x80 : 0x00);
        EXPECT_EQ(vars.IS210_ALARM_EVENTS[8], c.runs ? 0x12 : 0x00);
        EXPECT_EQ(vars.IS210_ALARM_EVENTS[40], c.runs ? 0x34 : 0x00);
    }
}

TEST_F(LdHandlers, MessageElementTakesBothFirstCyclesAsNoEdge)
{
    // Message 10: its event bit is bit 6 of byte 1 of IS210_ALARM_EVENTS. The trigger rises
    // in the second cycle (pass 1), which the ladder takes as a first cycle: no event there;
    // it falls at pass 2 and rises again at pass 3. The event bit, once raised, stays for the
    // communication module to take, and the event output shows it.
    struct Case
    {
        const char* name;
        uint8_t mode;
        const char* wave;
    };
    const Case cases[] = {
        {"rising edge", 1, "000111"},
        {"falling edge", 2, "001111"},
        {"no trigger mode", 0, "000000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        passes = 0;
        SetParams(0, {10, c.mode, 0, 0, 0xFF, 0x7F, 0x00, 0x80});
        Load({Message174()});
        SetExec(40);
        const bool trigger[6] = {0, 1, 0, 1, 1, 0};
        EXPECT_EQ(RunPasses(
                      6, [&](int p) { SetBit(40, trigger[p]); }, 42),
                  c.wave);
        EXPECT_EQ(vars.IS210_ALARM_EVENTS[1], c.mode == 0 ? 0x00 : 0x40);
    }
}

TEST_F(LdHandlers, MessageElementClampsARemoteValue)
{
    // Message 10 with limits -50 .. 200 accepting the remote state and value: the remote
    // value -300 (0xFED4) is raised to -50 (0xFFCE), stored in the value word and published;
    // the remote state 1 is taken; both pending bits are cleared.
    SetParams(0, {10, 0, 1, 1, 200, 0, 0xCE, 0xFF});
    Load({Message174()});
    SetExec(41);
    passes = 2;
    uint8_t* remote = vars.IS211_MODIF_EVENTS_N7COM;
    remote[1] = 0x40;  // state changed
    remote[5] = 0x40;  // remote state 1
    remote[9] = 0x40;  // value changed
    remote[21] = 0xFE; // remote value, high byte
    remote[53] = 0xD4; // low byte
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(41));
    EXPECT_EQ(GetWord(0), -50);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[5], 0x40);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[17], 0xFF);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[49], 0xCE);
    EXPECT_EQ(remote[1], 0x00);
    EXPECT_EQ(remote[9], 0x00);
}

class LdFastCounter : public LdHandlers
{
protected:
    // Enable bit 40, reset 41, output 42; the value word at 0, the pulse counter at 4, the
    // preset at 8, the tenth reference at 12; parameters {pulse length (2 bytes), mode, pulse
    // mode, retention} at 0.
    void SetUp() override
    {
        LdHandlers::SetUp();
        passes = 0;
        Load({CInstr(173).Bit(40).Bit(41).Bit(42).Word(0).Word(4).Word(8).Word(12).Par(0)});
        SetExec(40);
    }
    void Parameters(uint16_t pulseLength, uint8_t mode, uint8_t pulseMode, uint8_t retention)
    {
        SetParams(0, {static_cast<uint8_t>(pulseLength & 0xFF),
                      static_cast<uint8_t>(pulseLength >> 8), mode, pulseMode, retention});
    }
    int16_t RecordValue() const
    {
        return static_cast<int16_t>(vars.IS203_CompteurRapide[0] | vars.IS203_CompteurRapide[1]
                                                                       << 8);
    }
    int16_t RecordPreset() const
    {
        return static_cast<int16_t>(vars.IS203_CompteurRapide[2] | vars.IS203_CompteurRapide[3]
                                                                       << 8);
    }
    void SetRecordValue(int16_t value)
    {
        vars.IS203_CompteurRapide[0] = static_cast<uint8_t>(value & 0xFF);
        vars.IS203_CompteurRapide[1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
    }
};

TEST_F(LdFastCounter, StartValueByModeAndRetention)
{
    struct Case
    {
        const char* name;
        uint8_t mode, retention;
        bool retainedStart;
        int16_t value;
    };
    // The stored value 123 is kept only on a retained start with retention byte 0; otherwise
    // mode 0 (counting up) starts at 0 and the other modes at the preset 500.
    const Case cases[] = {
        {"up", 0, 1, false, 0},
        {"down", 1, 1, false, 500},
        {"up, retained start, not kept", 0, 1, true, 0},
        {"down, retained start, kept", 1, 0, true, 123},
        {"down, kept only on a retained start", 1, 0, false, 500},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Parameters(0, c.mode, 0, c.retention);
        SetWord(8, 500);
        SetWord(0, 123);
        vars.IS163_EtatJ9 = c.retainedStart ? 1u << 5 : 0u;
        ASSERT_EQ(Run(true), 0);
        EXPECT_EQ(RecordValue(), c.value);
        EXPECT_EQ(RecordPreset(), 500);
        EXPECT_EQ(vars.IS203_CompteurRapide[4], c.mode);
        EXPECT_EQ(GetWord(0), 0) << "the counting input is not simulated";
    }
}

TEST_F(LdFastCounter, PresetAndModesFollowTheParametersEveryPass)
{
    Parameters(0, 0, 0, 1);
    SetWord(8, 500);
    ASSERT_EQ(Run(true), 0);
    ASSERT_EQ(Run(true), 0);
    SetRecordValue(77); // counted by the controller
    Parameters(0, 1, 1, 1);
    SetWord(8, -3);
    ASSERT_EQ(Run(true), 0);
    EXPECT_EQ(RecordPreset(), -3);
    EXPECT_EQ(vars.IS203_CompteurRapide[4], 1);
    EXPECT_EQ(vars.IS203_CompteurRapide[5], 1);
    EXPECT_EQ(RecordValue(), 77) << "only the first cycles and a reset load the value";
}

TEST_F(LdFastCounter, ReachedFlagIsTheOutputAndAResetClearsIt)
{
    Parameters(0, 1, 0, 1);
    SetWord(8, 40);
    ASSERT_EQ(Run(true), 0);
    ASSERT_EQ(Run(true), 0);
    EXPECT_FALSE(GetBit(42));
    vars.IS203_CompteurRapide[6] = 1;
    SetRecordValue(0);
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(42));
    ASSERT_EQ(Run(true), 0);
    EXPECT_TRUE(GetBit(42)) << "held while the flag is";
    SetBit(41, true);
    ASSERT_EQ(Run(true), 0);
    EXPECT_FALSE(GetBit(42));
    EXPECT_EQ(vars.IS203_CompteurRapide[6], 0);
    EXPECT_EQ(RecordValue(), 40) << "mode 1 reloads the preset";
    SetBit(41, false);
    ASSERT_EQ(Run(true), 0);
    EXPECT_FALSE(GetBit(42));
}

TEST_F(LdFastCounter, PulseModeGivesAPulseOfItsLengthInTenths)
{
    // 10 ms a pass. The flag is raised before pass 2 (20 ms): the pulse starts there with its
    // reference at 20 and a tenth is counted each time 100 ms have passed since the reference
    // (passes 12, 22, ...). The output falls at the first pass that finds the length counted:
    // pass 2 + 10 x length + 1. The length's high byte counts: 258 tenths end at pass 2583.
    struct Case
    {
        uint16_t length;
        int lastOn;
    };
    for (const Case& c : {Case{3, 32}, Case{258, 2582}})
    {
        SCOPED_TRACE(c.length);
        SetUp();
        Parameters(c.length, 0, 1, 1);
        SetWord(8, 10);
        std::string wave;
        std::string expected;
        for (int p = 0; p < c.lastOn + 4; ++p)
        {
            vars.milliseconde = static_cast<uint16_t>(10 * p);
            if (p == 2)
                vars.IS203_CompteurRapide[6] = 1;
            ASSERT_EQ(Run(true), 0);
            wave += GetBit(42) ? '1' : '0';
            expected += p >= 2 && p <= c.lastOn ? '1' : '0';
        }
        EXPECT_EQ(wave, expected);
        EXPECT_EQ(vars.IS203_CompteurRapide[6], 0) << "the flag is taken by the pulse";
    }
}

} // namespace
