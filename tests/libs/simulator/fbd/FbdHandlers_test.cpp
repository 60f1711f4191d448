// Guards the FBD handlers run from byte code through the interpreter: operand layouts (an
// operand read at the wrong offset gives another bit), the I/O number mapping with its
// aliasing and groups, the input filter, the one-second clock catching up, the message block's
// clamping and exchange bits, chart steps passing their token through divergences and
// convergences, retention-aware loads and the first-cycle rules; and a program that would
// write its own code or header, or read the header, through an operand stopped with error 180.
#include "HandlerBench.h"

#include <algorithm>

namespace
{

constexpr uint16_t kOut = 100; // bit address written by the block under test

struct SIoCase
{
    uint8_t number;
    int byte; // 0..3: In_1_8 / Out_1_8, In_9_G / Out_9_A, In_H_N / Out_B_E, In_P_X / Out_F_L
    int bit;  // -1: the number leads nowhere
};

const SIoCase kIoCases[] = {
    {1, 0, 0},   {8, 0, 7},    {9, 1, 0},  {16, 1, 7},   {17, 0, 0},  {32, 1, 7},
    {33, 0, -1}, {64, 0, -1},  {65, 2, 0}, {72, 2, 7},   {73, 2, -1}, {97, 3, 0},
    {104, 3, 7}, {105, 3, -1}, {0, 0, -1}, {129, 0, -1},
};

class FbdHandlers : public HandlerBench
{
protected:
    uint8_t* Inputs(int k)
    {
        uint8_t* in[] = {&vars.IS135_In_1_8, &vars.IS135_In_9_G, &vars.IS135_In_H_N,
                         &vars.IS135_In_P_X};
        return in[k];
    }
    uint8_t* Outputs(int k)
    {
        uint8_t* out[] = {&vars.IS143_Out_1_8, &vars.IS143_Out_9_A, &vars.IS143_Out_B_E,
                          &vars.IS143_Out_F_L};
        return out[k];
    }
};

TEST_F(FbdHandlers, DiscreteInputNumbers)
{
    for (const SIoCase& c : kIoCases)
    {
        SCOPED_TRACE(testing::Message() << "input " << int(c.number));
        SetParams(0, {c.number});
        Load({CInstr(35).Bit(kOut).Par(0)});
        for (int k = 0; k < 4; ++k)
            *Inputs(k) = 0xFF;
        if (c.bit >= 0)
            *Inputs(c.byte) = static_cast<uint8_t>(~(1u << c.bit));
        SetBit(kOut, true);
        ASSERT_EQ(Run(), 0);
        // An input that is read gives its cleared bit; one that leads nowhere leaves the
        // output as it was.
        EXPECT_EQ(GetBit(kOut), c.bit < 0);
    }
}

TEST_F(FbdHandlers, DiscreteOutputNumbers)
{
    for (const SIoCase& c : kIoCases)
    {
        SCOPED_TRACE(testing::Message() << "output " << int(c.number));
        SetParams(0, {c.number});
        Load({CInstr(38).Bit(kOut).Par(0)});
        for (int k = 0; k < 4; ++k)
            *Outputs(k) = 0;
        SetBit(kOut, true);
        ASSERT_EQ(Run(), 0);
        for (int k = 0; k < 4; ++k)
        {
            const uint8_t expected = (c.bit >= 0 && k == c.byte) ? (1u << c.bit) : 0;
            EXPECT_EQ(*Outputs(k), expected) << "byte " << k;
        }
    }
}

TEST_F(FbdHandlers, FilteredInputFollowsAfterFourPasses)
{
    SetParams(0, {1, 3}); // input 1, filter length 3
    Load({CInstr(36).Bit(kOut).Word(0).Par(0)});
    std::string wave;
    for (int p = 0; p < 8; ++p)
    {
        vars.IS135_In_1_8 = p >= 2 ? 1 : 0;
        ASSERT_EQ(Run(), 0);
        wave += GetBit(kOut) ? '1' : '0';
    }
    EXPECT_EQ(wave, "00000111"); // raw changes at pass 2, the output at pass 5
}

TEST_F(FbdHandlers, OneSecondClockCatchesUpOneStepAPass)
{
    Load({CInstr(50).Bit(kOut).Word(0)});
    ASSERT_EQ(Run(), 0); // first cycle: reference 0, output 0
    EXPECT_FALSE(GetBit(kOut));
    vars.milliseconde = 1700; // one host tick moved the time by 1.7 s
    std::string wave;
    for (int p = 0; p < 4; ++p)
    {
        ASSERT_EQ(Run(), 0);
        wave += GetBit(kOut) ? '1' : '0';
    }
    EXPECT_EQ(wave, "1011"); // references 500, 1000, 1500, then 200 ms short of the next
    EXPECT_EQ(GetWord(0), 1500);
}

TEST_F(FbdHandlers, KeysReadOnlyAStableCombination)
{
    Load({CInstr(55).Bit(kOut), CInstr(51).Bit(kOut + 1)});
    vars.IS147_Touche = 0x21; // OK and A
    vars.Combi_touche = 0x01;
    ASSERT_EQ(Run(), 0);
    EXPECT_FALSE(GetBit(kOut));
    vars.Combi_touche = 0x21;
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(GetBit(kOut));
    EXPECT_TRUE(GetBit(kOut + 1));
}

TEST_F(FbdHandlers, AnalogueIoIndexesAreChecked)
{
    // Code 33: word (number + byte 25 - byte 23 - 1) of the 12 base words.
    vars.IS131_Eeprom[23] = 8;
    vars.IS131_Eeprom[25] = 10;
    for (int w = 0; w < 12; ++w)
        vars.AnaInBase[w] = static_cast<uint16_t>(100 + w);
    struct Case
    {
        uint8_t number;
        int16_t value;
    };
    const Case cases[] = {{1, 102}, {10, 111}, {11, 0}, {0, 0}, {200, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "analogue input " << int(c.number));
        SetParams(0, {c.number});
        SetWord(0, -1);
        Load({CInstr(33).Word(0).Par(0)});
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(GetWord(0), c.value);
    }
    vars.IS131_Eeprom[23] = 30; // would reach far below the first word
    SetParams(0, {1});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(GetWord(0), 0);

    // Code 60: word k in bytes 2k - 1 and 2k; k = 0 has none and leaves the output.
    vars.IS136_XdIn[1] = 0x12;
    vars.IS136_XdIn[2] = 0x34;
    SetParams(0, {0x41});
    Load({CInstr(60).Word(0).Par(0)});
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(GetWord(0), 0x1234);
    SetParams(0, {0x40});
    SetWord(0, 7);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(GetWord(0), 7);
}

TEST_F(FbdHandlers, AnalogueOutputKeepsItsTenBits)
{
    struct Case
    {
        uint8_t number;
        int16_t value;
        int word;
        uint16_t expected;
    };
    const Case cases[] = {
        {0x60, 300, 0, 300},                              // bits 8 and 9 are kept
        {0x63, 1023, 3, 1023}, {0x61, 0x1401, 1, 0x0001}, // above the resolution: bits 0-9 only
        {0x6A, 300, -1, 0},                               // index 10: no such output
        {0x00, 300, -1, 0},                               // group 0x00 writes nothing
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "analogue output " << int(c.number));
        std::memset(vars.AnaOutBase, 0, sizeof vars.AnaOutBase);
        SetParams(0, {c.number});
        SetWord(0, c.value);
        Load({CInstr(89).Word(0).Par(0)});
        ASSERT_EQ(Run(), 0);
        for (int w = 0; w < 10; ++w)
            EXPECT_EQ(vars.AnaOutBase[w], w == c.word ? c.expected : 0) << "word " << w;
    }
}

class MessageBlock : public FbdHandlers
{
protected:
    // Message 3 owns bit 5 (mask 0x20) of the first byte of each group; its value bytes are
    // 10 and 42 of the events, 14 and 46 of the remote changes.
    void SetUp() override
    {
        FbdHandlers::SetUp();
        // message 3, trigger on rising edges, accept state and value, max 100, min 10
        SetParams(0, {3, 1, 1, 1, 100, 0, 10, 0});
        Load({CInstr(87).Bit(10).Bit(11).Word(0).Bit(12).Bit(13).Par(0)});
    }
    void RemoteValue(int16_t v)
    {
        vars.IS211_MODIF_EVENTS_N7COM[8] |= 0x20;
        vars.IS211_MODIF_EVENTS_N7COM[14] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
        vars.IS211_MODIF_EVENTS_N7COM[46] = static_cast<uint8_t>(v & 0xFF);
    }
    int16_t Published() const
    {
        return static_cast<int16_t>(vars.IS210_ALARM_EVENTS[10] << 8 | vars.IS210_ALARM_EVENTS[42]);
    }
};

TEST_F(MessageBlock, RemoteValueIsClampedToItsLimits)
{
    ASSERT_EQ(Run(), 0);
    RemoteValue(5);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Published(), 10);
    EXPECT_EQ(GetWord(0), 10);
    EXPECT_EQ(vars.IS211_MODIF_EVENTS_N7COM[8] & 0x20, 0); // the change is taken
    RemoteValue(500);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Published(), 100);
    RemoteValue(-30000);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(Published(), 10);
}

TEST_F(MessageBlock, EventAndStateBits)
{
    SetBit(10, true); // trigger already high at the first cycle: no event
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[0], 0);
    EXPECT_FALSE(GetBit(12));
    SetBit(10, false);
    ASSERT_EQ(Run(), 0);
    SetBit(10, true);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[0], 0x20);
    EXPECT_TRUE(GetBit(12));
    // A remote state change: taken into the state operand and published.
    vars.IS211_MODIF_EVENTS_N7COM[0] = 0x20;
    vars.IS211_MODIF_EVENTS_N7COM[4] = 0x20;
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(GetBit(11));
    EXPECT_EQ(vars.IS210_ALARM_EVENTS[4], 0x20);
    EXPECT_EQ(vars.IS211_MODIF_EVENTS_N7COM[0], 0);
}

TEST_F(MessageBlock, NumberOutsideTheMessagesPublishesNothing)
{
    SetParams(0, {0, 1, 1, 1, 100, 0, 10, 0});
    SetWord(0, 50);
    ASSERT_EQ(Run(), 0);
    for (uint8_t b : vars.IS210_ALARM_EVENTS)
        EXPECT_EQ(b, 0);
}

TEST_F(FbdHandlers, ChartStepsPassTheirToken)
{
    // Initial step (43) on bit 30 and step (44) on bit 33 in a loop: transitions 20 and 21,
    // token 32 from the first to the second, 31 back; 41 initialises.
    Load({CInstr(43).Bit(20).Bit(31).Bit(40).Bit(41).Bit(30).Bit(32),
          CInstr(44).Bit(21).Bit(32).Bit(40).Bit(42).Bit(33).Bit(31)});
    struct Pass
    {
        bool t1, t2, init;
        bool step1, step2;
    };
    // The token leaves the second step at pass 4 and reaches the first one, which runs
    // before it, only at pass 5.
    const Pass passes[] = {
        {0, 0, 1, 1, 0}, {0, 0, 0, 1, 0}, {1, 0, 0, 0, 1},
        {0, 0, 0, 0, 1}, {0, 1, 0, 0, 0}, {0, 0, 0, 1, 0},
    };
    int n = 0;
    for (const Pass& p : passes)
    {
        SCOPED_TRACE(testing::Message() << "pass " << n++);
        SetBit(20, p.t1);
        SetBit(21, p.t2);
        SetBit(41, p.init);
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(GetBit(30), p.step1);
        EXPECT_EQ(GetBit(33), p.step2);
    }
}

TEST_F(FbdHandlers, ChartTokenTakesOneBranchOfAnOrDivergence)
{
    // Initial step with reset input (42, step bit 50) -> step with OR divergence (45, step 51)
    // -> branch a step (44, step 52) or branch b step (44, step 53) -> OR convergence (46) ->
    // back to the first step. Transitions 41 (first step), 42 and 43 (the two branches of the
    // divergence), 44 and 45 (the branch steps); 40 initialises; 46 and 47 stay 0.
    constexpr uint16_t kZero = 46, kReset = 47;
    Load({CInstr(42).Bit(40).Bit(41).Bit(65).Bit(kZero).Bit(50).Bit(60).Bit(66),
          CInstr(45).Bit(42).Bit(43).Bit(60).Bit(kZero).Bit(kReset).Bit(51).Bit(61).Bit(62),
          CInstr(44).Bit(44).Bit(61).Bit(kZero).Bit(kReset).Bit(52).Bit(63),
          CInstr(44).Bit(45).Bit(62).Bit(kZero).Bit(kReset).Bit(53).Bit(64),
          CInstr(46).Bit(63).Bit(64).Bit(kZero).Bit(kZero).Bit(65)});
    struct Pass
    {
        const char* inputs; // bits 40..45 high in this pass
        const char* steps;  // steps 50..53 after it
        bool initialising;
    };
    // The convergence runs last: its token reaches the first step in the next pass.
    const Pass passes[] = {
        {"100000", "1000", true},  {"000000", "1000", false}, {"010000", "0100", false},
        {"000100", "0001", false}, {"000001", "0000", false}, {"000000", "1000", false},
        {"010000", "0100", false}, {"001000", "0010", false}, {"000010", "0000", false},
        {"000000", "1000", false},
    };
    int n = 0;
    for (const Pass& p : passes)
    {
        SCOPED_TRACE(testing::Message() << "pass " << n++);
        for (unsigned k = 0; k < 6; ++k)
            SetBit(40 + k, p.inputs[k] == '1');
        ASSERT_EQ(Run(), 0);
        std::string steps;
        for (unsigned k = 0; k < 4; ++k)
            steps += GetBit(50 + k) ? '1' : '0';
        EXPECT_EQ(steps, p.steps);
        EXPECT_EQ(GetBit(66), p.initialising);
    }
}

TEST_F(FbdHandlers, ChartTokenWaitsForBothBranchesOfAnAndDivergence)
{
    // Initial step (43, step 80) -> AND divergence (47) -> steps 81 and 82 (44) -> step with
    // AND convergence (48: waiting 88 and 89, token out 90 back to the first step, memories
    // in internal bits 10 and 11). Transitions 71..74; 70 initialises; 46 and 47 stay 0.
    constexpr uint16_t kZero = 46, kReset = 47;
    Load({CInstr(43).Bit(71).Bit(90).Bit(kZero).Bit(70).Bit(80).Bit(83),
          CInstr(47).Bit(83).Bit(kZero).Bit(84).Bit(85),
          CInstr(44).Bit(72).Bit(84).Bit(kZero).Bit(kReset).Bit(81).Bit(86),
          CInstr(44).Bit(73).Bit(85).Bit(kZero).Bit(kReset).Bit(82).Bit(87),
          CInstr(48)
              .Bit(74)
              .Bit(86)
              .Bit(kZero)
              .Bit(87)
              .Bit(kZero)
              .Bit(kReset)
              .Bit(88)
              .Bit(89)
              .Bit(90)
              .Bit(10)
              .Bit(11)});
    struct Pass
    {
        const char* inputs;  // bits 70..74 high in this pass
        const char* outputs; // steps 80, 81, 82, waiting 88, 89, token 90 after it
    };
    const Pass passes[] = {
        {"10000", "100000"}, {"01000", "011000"}, {"00100", "001100"},
        {"00010", "000110"}, {"00001", "000001"}, {"00000", "100000"},
    };
    const uint16_t outputs[] = {80, 81, 82, 88, 89, 90};
    int n = 0;
    for (const Pass& p : passes)
    {
        SCOPED_TRACE(testing::Message() << "pass " << n++);
        for (unsigned k = 0; k < 5; ++k)
            SetBit(70 + k, p.inputs[k] == '1');
        ASSERT_EQ(Run(), 0);
        std::string state;
        for (uint16_t bit : outputs)
            state += GetBit(bit) ? '1' : '0';
        EXPECT_EQ(state, p.outputs);
    }
}

TEST_F(FbdHandlers, RetentionAwareLoadKeepsTheStoredValueOnARetainedStart)
{
    SetParams(0, {0}); // retention byte 0: keep on a retained start
    Load({CInstr(16).Word(0).Par(0).U16(1234)}, vars.IS166_InitNormal);
    SetWord(0, 77);
    vars.IS163_EtatJ9 = 0x20;
    ASSERT_EQ(RunInit(), 0);
    EXPECT_EQ(GetWord(0), 77);
    vars.IS163_EtatJ9 = 0;
    ASSERT_EQ(RunInit(), 0);
    EXPECT_EQ(GetWord(0), 1234);
    SetParams(0, {1}); // retention byte 1: always loaded
    SetWord(0, 77);
    vars.IS163_EtatJ9 = 0x20;
    ASSERT_EQ(RunInit(), 0);
    EXPECT_EQ(GetWord(0), 1234);
}

TEST_F(FbdHandlers, AProgramCannotWriteItsCodeOrHeaderNorReadTheHeader)
{
    constexpr uint32_t kInit = CSimuAddressMap::kInitBase;
    constexpr uint32_t kHeader = CSimuAddressMap::kTableConf2Base;
    struct Case
    {
        const char* name;
        bool init; ///< run as the initialisation program, else as the cyclic one
        CInstr instruction;
    };
    const Case cases[] = {
        {"init zeroes its own first instruction", true, CInstr(69).U32(kInit).U32(0)},
        {"init sets the front-panel password", true, CInstr(12).U32(kHeader + 206).U16(1234)},
        {"init clears the valid-program mark", true, CInstr(14).U32(kHeader + 256).U8(0)},
        {"cyclic zeroes its own first instruction", false,
         CInstr(67).Word(10).U32(CSimuAddressMap::kProgBase)},
        {"cyclic overwrites the initialisation program", false, CInstr(67).Word(10).U32(kInit)},
        {"cyclic sets the front-panel password", false, CInstr(67).Word(12).U32(kHeader + 206)},
        {"cyclic reads the front-panel password", false, CInstr(67).U32(kHeader + 206).Word(0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Load({c.instruction}, c.init ? vars.IS166_InitNormal : vars.IS160_ProgNormal);
        vars.IS156_TableConf2[256] = 0x55;
        vars.IS156_TableConf2[206] = 0x34, vars.IS156_TableConf2[207] = 0x12;
        SetWord(12, 0x0BAD);
        const std::vector<uint8_t> cyclic(vars.IS160_ProgNormal, vars.IS160_ProgNormal + 64);
        const std::vector<uint8_t> init(vars.IS166_InitNormal, vars.IS166_InitNormal + 64);
        const std::vector<uint8_t> header(vars.IS156_TableConf2,
                                          vars.IS156_TableConf2 + kTableConf2Size);
        EXPECT_EQ(c.init ? RunInit() : Run(), kErrorUndefinedCode);
        EXPECT_TRUE(std::equal(cyclic.begin(), cyclic.end(), vars.IS160_ProgNormal));
        EXPECT_TRUE(std::equal(init.begin(), init.end(), vars.IS166_InitNormal));
        EXPECT_TRUE(std::equal(header.begin(), header.end(), vars.IS156_TableConf2));
        EXPECT_EQ(GetWord(0), 0);
    }
}

TEST_F(FbdHandlers, ToggleAlreadyCommandedAtPowerUpDoesNotToggle)
{
    Load({CInstr(1).Bit(10).Bit(11).Bit(kOut).Bit(12)});
    std::string wave;
    for (bool command : {true, true, false, true, true})
    {
        SetBit(10, command);
        ASSERT_EQ(Run(), 0);
        wave += GetBit(kOut) ? '1' : '0';
    }
    EXPECT_EQ(wave, "00011");
}

TEST_F(FbdHandlers, CamBlockRestartsAStoredStepOutOfRange)
{
    SetParams(0, {0, 3, 0x01, 0x02, 0x04}); // 3 steps, patterns 1, 2, 4
    CInstr cam(82);
    cam.Bit(10).Bit(11).Bit(12);
    for (uint16_t k = 0; k < 8; ++k)
        cam.Bit(static_cast<uint16_t>(kOut + k));
    cam.Word(0).Bit(13).Bit(14).Par(0);
    Load({cam});
    SetWord(0, 60);
    ASSERT_EQ(Run(), 0);
    EXPECT_EQ(GetWord(0), 0);
    EXPECT_EQ(vars.IS161_Bits[kOut / 8] & 0xFF, 0x01 << (kOut % 8));
    struct Step
    {
        bool next, back;
        int step;
    };
    const Step steps[] = {{1, 0, 1}, {0, 0, 1}, {1, 0, 2}, {0, 0, 2},
                          {1, 0, 0}, {0, 0, 0}, {0, 1, 2}};
    for (const Step& s : steps)
    {
        SetBit(10, s.next);
        SetBit(11, s.back);
        ASSERT_EQ(Run(), 0);
        EXPECT_EQ(GetWord(0), s.step);
        EXPECT_TRUE(GetBit(kOut + s.step)); // the pattern of step s is 1 << s
    }
}

TEST_F(FbdHandlers, OnOffDelayWordInputsLayout)
{
    // Code 91: command 10, reset 11, on-delay word at 0, off-delay at 4, output kOut, counts
    // at 8 and 12, previous command 12 (internal), references at 16 and 20, unit 6 (per pass).
    SetParams(0, {0, 6});
    SetWord(0, 2);
    SetWord(4, 1);
    Load({CInstr(91)
              .Bit(10)
              .Bit(11)
              .Word(0)
              .Word(4)
              .Bit(kOut)
              .Word(8)
              .Word(12)
              .Bit(12)
              .Word(16)
              .Word(20)
              .Par(0)});
    std::string wave;
    for (int p = 0; p < 7; ++p)
    {
        SetBit(10, p >= 1 && p < 4);
        ASSERT_EQ(Run(), 0);
        wave += GetBit(kOut) ? '1' : '0';
    }
    // Edge at 1, counts at 2 and 3: on at 3; falling edge at 4, one count at 5: off at 5.
    EXPECT_EQ(wave, "0001100");
}

TEST_F(FbdHandlers, TimeSwitchReadsItsEventList)
{
    // No date event; one weekly event: on at 08:00 on Mondays of the first week.
    SetParams(0, {0, 0, 1, 0x40, 0x01, 0x01, 8, 0});
    Load({CInstr(29).Bit(kOut).Par(0)});
    const uint8_t tuesday0700[7] = {0, 0, 7, 1, 2, 1, 1};
    std::memcpy(vars.IS133_Horloge, tuesday0700, sizeof tuesday0700);
    ASSERT_EQ(Run(), 0);
    EXPECT_TRUE(GetBit(kOut));
    // A count announcing more events than a parameter operand reaches reads nothing more.
    SetParams(0, {0, 255});
    ASSERT_EQ(Run(), 0);
    EXPECT_FALSE(GetBit(kOut));
}

TEST_F(FbdHandlers, SupervisionWordsWrapAroundTheBuffer)
{
    // Slot 128: the eight words take bytes 254, 255, then 0 to 13, big-endian.
    SetParams(0, {128});
    for (unsigned j = 0; j < 8; ++j)
        SetWord(2 * j, static_cast<int16_t>(0x0102 + 0x0202 * j));
    CInstr out(96);
    CInstr in(95);
    for (unsigned j = 0; j < 8; ++j)
    {
        out.Word(2 * j);
        in.Word(100 + 2 * j);
    }
    Load({out.Par(0), in.Par(0)});
    ASSERT_EQ(Run(), 0);
    const uint8_t* buffer = vars.IS223_Buffers_Supervision;
    EXPECT_EQ(buffer[254], 0x01);
    EXPECT_EQ(buffer[255], 0x02);
    EXPECT_EQ(buffer[0], 0x03);
    EXPECT_EQ(buffer[1], 0x04);
    EXPECT_EQ(buffer[13], 0x10);
    for (unsigned j = 0; j < 8; ++j)
        EXPECT_EQ(GetWord(100 + 2 * j), GetWord(2 * j)) << "word " << j;
}

TEST_F(FbdHandlers, UndefinedAndEmptyCodesStopThePass)
{
    for (uint8_t code : {71, 84, 100})
    {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        vars.IS175_Erreur = 0;
        Load({CInstr(code).U32(0)});
        EXPECT_EQ(Run(), 180);
    }
}

} // namespace
