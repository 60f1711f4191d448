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
