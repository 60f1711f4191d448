// Guards the program walker that every reader of an image uses: it steps over each
// instruction by its description's counts, stops at the zero opcode slot, and refuses a
// program that runs past its last usable slot or holds an opcode no description knows.
#include "libs/compiler/ProgWalker.h"

#include "CompilTestFixture.h"
#include "shared/SProgImage.h"

#include <vector>

namespace
{
class ProgWalkerTest : public CompilTest
{
protected:
    ProgModelLookup Lookup()
    {
        return [this](uint16_t opcode) -> const SModeleLogique*
        {
            auto& model = m_models[opcode];
            if (model == nullptr)
            {
                model = std::make_unique<SModeleLogique>();
                if (m_logic(MODLOG_LIT_LOGIQUE, nullptr, &opcode, model.get()) != MODLOG_OK)
                    return nullptr;
            }
            return model.get();
        };
    }

    std::map<uint16_t, std::unique_ptr<SModeleLogique>> m_models;
};
} // namespace

TEST_F(ProgWalkerTest, StepsOverEachInstructionAndStopsAtTheZeroSlot)
{
    // IN_TOR (one output, one parameter): 4 slots; DELAY (2 inputs, 3 outputs, 2 setpoint
    // outputs, 3 internal variables, parameters): 13 slots; INIT_CONST_A (one output and its
    // constant): 4 slots. Then the zero slot; what follows it is never read.
    const std::vector<uint32_t> slots = {35, 1,  0, 0,                                     //
                                         6,  2,  0, 2,          1, 0, 2, 1, 3, 0, 0, 1, 5, //
                                         11, 3,  7, 0x12345678,                            //
                                         0,  99, 99};
    std::vector<SProgInstruction> met;
    const ProgWalkResult result = WalkProgram(slots, slots.size() - 1, Lookup(),
                                              [&](const SProgInstruction& i) { met.push_back(i); });
    EXPECT_EQ(result, ProgWalkResult::kEnd);
    ASSERT_EQ(met.size(), 3u);
    EXPECT_EQ(met[0].first, 0u);
    EXPECT_EQ(met[0].slotCount, 4u);
    EXPECT_EQ(met[1].first, 4u);
    EXPECT_EQ(met[1].slotCount, 13u);
    EXPECT_EQ(met[1].number, 2);
    EXPECT_EQ(met[2].first, 17u);
    EXPECT_EQ(met[2].opcode, 11);
    EXPECT_EQ(met[2].slotCount, 4u);
}

TEST_F(ProgWalkerTest, RefusesACyclicProgramRunningPastItsLastSlot)
{
    auto image = std::make_unique<SProgImage>();
    // NOT instructions (opcode, number, input, output) fill every slot, the last one cut by
    // the end of the table: no zero slot ends the program.
    for (int at = 0; at < kProgBlockSlots; at += 4)
    {
        image->cyclic[at] = 23;
        if (at + 1 < kProgBlockSlots)
            image->cyclic[at + 1] = 1;
    }
    int count = 0;
    EXPECT_EQ(WalkProgram(image->cyclic, kProgBlockUsedMax, Lookup(),
                          [&](const SProgInstruction&) { ++count; }),
              ProgWalkResult::kPastEnd);
    EXPECT_LE(count * 4, kProgBlockUsedMax);

    // An instruction whose operands would reach past the usable slots is refused as well.
    const std::vector<uint32_t> cut = {23, 1, 0};
    EXPECT_EQ(WalkProgram(cut, cut.size(), Lookup(), [](const SProgInstruction&) {}),
              ProgWalkResult::kPastEnd);
}

TEST_F(ProgWalkerTest, RefusesAnOpcodeTheLibraryDoesNotKnow)
{
    const std::vector<uint32_t> slots = {23, 1, 0, 0, 250, 2, 0, 0, 0};
    EXPECT_EQ(WalkProgram(slots, slots.size(), Lookup(), [](const SProgInstruction&) {}),
              ProgWalkResult::kUnknownOpcode);
}
