// Guards the word conversion blocks (402, 403, 2004, 2009, 1001) compiled in programs and run
// through their slots, with values worked out by hand: the digits and bytes of a word on
// supported models only, the decoder's sum without a 16-bit wrap, both ways of the conversion
// at 60 small units to a large one, and the square root x 100 as its three Newton steps give.
#include "CMetierRoutineRunTest.h"

#include <vector>

namespace
{
// Fixture for blocks that mix bit and word pins. Build adds and wires one block but leaves Start
// to the caller, so that a parameter can still be set in between; Words and Bits read the outputs
// back as lists after a Tick.
class CWordConversionRunTest : public CMetierRoutineRunTest
{
protected:
    /// The block with its word input pins on integer inputs 1 .., bit input pins on I1 ..,
    /// word output pins on integer outputs 1 .. and bit output pins on Q1 ...
    CFctBase* Build(u16 type, const std::vector<bool>& inputsAreWords,
                    const std::vector<bool>& outputsAreWords)
    {
        CFctBase* block = program->Add(type, 1);
        // ASSERT_NE needs a function returning void, so the failure is recorded here and the early
        // return keeps the wiring below off a null block.
        EXPECT_NE(block, nullptr);
        if (block == nullptr)
            return nullptr;
        // Bits and words are numbered apart, each from 1: with {false, true}, pin 0 goes to I1 and
        // pin 1 to integer input 1.
        int bits = 0;
        int words = 0;
        for (int pin = 0; pin < static_cast<int>(inputsAreWords.size()); ++pin)
        {
            if (inputsAreWords[static_cast<std::size_t>(pin)])
                WordIn(*block, pin, ++words);
            else
                BitIn(*block, pin, ++bits);
        }
        bits = 0;
        words = 0;
        for (int pin = 0; pin < static_cast<int>(outputsAreWords.size()); ++pin)
        {
            if (outputsAreWords[static_cast<std::size_t>(pin)])
                WordOut(*block, pin, ++words);
            else
                BitOut(*block, pin, ++bits);
        }
        return block;
    }
    std::vector<int> Words(int n)
    {
        std::vector<int> words;
        for (int k = 1; k <= n; ++k)
            words.push_back(Word(k));
        return words;
    }
    std::vector<int> Bits(int n)
    {
        std::vector<int> bits;
        for (int k = 1; k <= n; ++k)
            bits.push_back(Bit(k));
        return bits;
    }
};
} // namespace

TEST_F(CWordConversionRunTest, DigitsAndBytesOfAWordOnSupportedModelsOnly)
{
    Build(402, {true}, std::vector<bool>(4, true));
    Start();
    SetModel("FJ926D24");
    SetWord(1, -1);
    Tick();
    EXPECT_EQ(Words(4), (std::vector<int>{15, 15, 15, 15}));
    SetWord(1, 0x1234);
    Tick();
    // The lowest digit comes first. On the unsupported model below, 0x5678 would give 8, 7, 6, 5
    // if it were computed; the old digits must stay instead.
    EXPECT_EQ(Words(4), (std::vector<int>{4, 3, 2, 1}));
    SetModel("FJ9XXXXX");
    SetWord(1, 0x5678);
    Tick();
    EXPECT_EQ(Words(4), (std::vector<int>{4, 3, 2, 1}));

    program = std::make_unique<CRunnerProgram>(false);
    Build(403, {true}, {true, true});
    Start();
    SetModel("FJ910D12");
    SetWord(1, -2);
    Tick();
    // -2 is 0xFFFE: low byte 254 first, then high byte 255.
    EXPECT_EQ(Words(2), (std::vector<int>{254, 255}));
    SetModel("FJ9XXXXX");
    SetWord(1, 0x0102);
    Tick();
    EXPECT_EQ(Words(2), (std::vector<int>{254, 255}));
}

TEST_F(CWordConversionRunTest, TheDecoderLightsTheOutputOfTheValue)
{
    struct Case
    {
        const char* name;
        s32 least;
        int16_t value;
        std::vector<int> outputs;
    };
    // Output n lights when the value equals least + n - 1, so 17 from 10 gives n = 8. In the last
    // row, a 16-bit sum 32767 + 1 would become -32768 and wrongly light output 2.
    const Case cases[] = {
        {"17 from 10 lights output 8", 10, 17, {0, 0, 0, 0, 0, 0, 0, 1}},
        {"18 from 10 lights none", 10, 18, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"10 from 10 lights output 1", 10, 10, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"9 from 10 lights none", 10, 9, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"32767 from 32767: output 1 only can light", 32767, 32767, {1, 0, 0, 0, 0, 0, 0, 0}},
        {"no wrap to -32768", 32767, -32768, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The least value is set before Start, so each row needs a program of its own.
        program = std::make_unique<CRunnerProgram>(false);
        Build(2004, {false, true}, std::vector<bool>(8, false))->SetParam(0, c.least);
        Start();
        SetBit(1, true);
        SetWord(1, c.value);
        Tick();
        EXPECT_EQ(Bits(8), c.outputs);
    }
}

TEST_F(CWordConversionRunTest, TheDisabledDecoderKeepsItsOutputs)
{
    Build(2004, {false, true}, std::vector<bool>(8, false))->SetParam(0, 0);
    Start();
    SetBit(1, true);
    SetWord(1, 2);
    Tick();
    SetBit(1, false);
    SetWord(1, 5);
    Tick();
    // Value 2 from 0 lit output 3; the 5 written while disabled would have moved the light to
    // output 6.
    EXPECT_EQ(Bits(8), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));
}

TEST_F(CWordConversionRunTest, TheConversionBothWaysAtSixtyToOne)
{
    Build(2009, {true, true}, {true, true});
    Start();
    struct Case
    {
        int16_t written;
        int toSmall;
        int16_t small;
        int toWritten;
    };
    // The written form is large units x 100 + small units: 130 is 60 + 30 = 90, and 175 gives 60 +
    // 75 = 135 although 75 exceeds 59. 19679 is 327 x 60 + 59, hence 32759; 19680 would need
    // 32800, beyond 16 bits, and gives 0. Negative inputs give 0 both ways.
    const Case cases[] = {
        {59, 59, 90, 130}, {60, 60, 59, 59},  {130, 90, 19679, 32759}, {175, 135, -5, 0},
        {32760, 0, 0, 0},  {-1, 0, 19680, 0}, {32759, 19679, 60, 100}, {100, 60, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.written);
        SetWord(1, c.written);
        SetWord(2, c.small);
        Tick();
        EXPECT_EQ(Word(1), c.toSmall);
        EXPECT_EQ(Word(2), c.toWritten) << "from " << c.small;
    }
}

TEST_F(CWordConversionRunTest, TheSquareRootTimesAHundred)
{
    Build(1001, {false, true}, {true});
    Start();
    SetBit(1, true);
    struct Case
    {
        int16_t value;
        int root;
    };
    // 2: 150, 141, 141; 32761: 21380, 18351, 18101 (the exact root gives 18100).
    const Case cases[] = {{2, 141},       {10000, 10000}, {0, 0},         {-4, 0},
                          {32761, 18101}, {32766, 18102}, {32767, 18102}, {32762, 18101},
                          {1, 100},       {100, 1000},    {9, 300}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        SetWord(1, c.value);
        Tick();
        EXPECT_EQ(Word(1), c.root);
    }
    // The last row, 9, left 300 on the output, so the check below depends on the order of the
    // table. An enabled cycle with 4 would give 200.
    SetBit(1, false);
    SetWord(1, 4);
    Tick();
    EXPECT_EQ(Word(1), 300); // held while disabled
}
