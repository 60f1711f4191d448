// Guards the bit logic, bit selector and copy blocks (2000, 2005, 2006, 2007, 2015, 2016, 2002)
// compiled in programs and run through their slots: an input left unconnected takes its
// description's value (1 for the AND blocks and the selector's enable, 0 elsewhere), the
// selector disabled gives 0 on both outputs, and the word copy keeps all 16 bits.
#include "CMetierRoutineRunTest.h"

#include <vector>

namespace
{
constexpr int kUnconnected = -1;

class CBitLogicRunTest : public CMetierRoutineRunTest
{
protected:
    /// The block's bit outputs after one cycle with its inputs: input pin i fed by discrete
    /// input i + 1 at the value given, or unconnected.
    std::vector<int> Run(u16 type, const std::vector<int>& inputs, int outputs)
    {
        CFctBase* block = program->Add(type, 1);
        EXPECT_NE(block, nullptr);
        if (block == nullptr)
            return {};
        for (int pin = 0; pin < static_cast<int>(inputs.size()); ++pin)
        {
            if (inputs[static_cast<std::size_t>(pin)] != kUnconnected)
                BitIn(*block, pin, pin + 1);
        }
        for (int pin = 0; pin < outputs; ++pin)
            BitOut(*block, pin, pin + 1);
        Start();
        for (int pin = 0; pin < static_cast<int>(inputs.size()); ++pin)
            SetBit(pin + 1, inputs[static_cast<std::size_t>(pin)] == 1);
        Tick();
        std::vector<int> out;
        for (int pin = 0; pin < outputs; ++pin)
            out.push_back(Bit(pin + 1));
        return out;
    }
};
} // namespace

TEST_F(CBitLogicRunTest, EachBlockOnItsInputs)
{
    constexpr int u = kUnconnected;
    struct Case
    {
        const char* name;
        u16 type;
        std::vector<int> inputs;
        std::vector<int> outputs;
    };
    const Case cases[] = {
        {"copy of 1", 2000, {1}, {1}},
        {"copy of 0", 2000, {0}, {0}},
        {"AND of 2", 2006, {1, 1}, {1}},
        {"AND of 2 with a 0", 2006, {1, 0}, {0}},
        {"AND of 2, one unconnected", 2006, {1, u}, {1}},
        {"OR of 2", 2007, {0, 1}, {1}},
        {"OR of 2 of zeros", 2007, {0, 0}, {0}},
        {"OR of 2, one unconnected", 2007, {0, u}, {0}},
        {"AND of 6 with two links acts as AND of 2", 2015, {1, 1, u, u, u, u}, {1}},
        {"AND of 6 with two links, a 0", 2015, {0, 1, u, u, u, u}, {0}},
        {"AND of 6 with a 0 among six", 2015, {1, 1, 1, 1, 1, 0}, {0}},
        {"OR of 6 with two links of zeros", 2016, {0, 0, u, u, u, u}, {0}},
        {"OR of 6 with a 1 last", 2016, {0, 0, 0, 0, 0, 1}, {1}},
        {"OR of 6 with a 1 among two links", 2016, {u, 1, u, u, u, u}, {1}},
        {"selector, enable unconnected, IN4 1 gives IN3 at 1", 2002, {u, 0, 1, 1}, {1, 0}},
        {"selector, enable unconnected, IN4 1 gives IN3 at 0", 2002, {u, 1, 0, 1}, {0, 1}},
        {"selector, IN4 0 gives IN2", 2002, {1, 1, 0, 0}, {1, 0}},
        {"selector, enable 0 gives 0 and 0", 2002, {0, 1, 0, 1}, {0, 0}},
        {"selector, enable 0 with IN2 0", 2002, {0, 0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        program = std::make_unique<CRunnerProgram>(false);
        EXPECT_EQ(Run(c.type, c.inputs, static_cast<int>(c.outputs.size())), c.outputs);
    }
}

TEST_F(CBitLogicRunTest, TheWordCopyPassesEverySixteenBits)
{
    CFctBase* block = program->Add(2005, 1);
    ASSERT_NE(block, nullptr);
    WordIn(*block, 0, 1);
    WordOut(*block, 0, 1);
    Start();
    for (int16_t value : {int16_t{-1}, int16_t{-32768}, int16_t{12345}, int16_t{0}})
    {
        SCOPED_TRACE(value);
        SetWord(1, value);
        Tick();
        EXPECT_EQ(Word(1), value);
    }
}
