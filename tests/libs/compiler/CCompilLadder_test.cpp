// Guards ladder generation: each element's output and input bits lie in the group the
// dispatcher lays out for its letter and index (never one element past a type's last, nor in
// the next element's group), a program without dispatcher or with too many element types is
// refused, the message's value input reads the constant bit 0, and the ladder check prices
// inactive elements and non-empty rungs without refusing a program for its cycle time.
#include "CompilLadderBuilder.h"
#include "CompilResourceTest.h"

#include <algorithm>
#include <cstring>

namespace
{
class LadderTest : public CompilTest
{
protected:
    void SetUp() override
    {
        CompilTest::SetUp();
        m_indexChars = &TestIndexChars();
    }

    SBlocDiagramme& AddDispatcher(const std::vector<LdTestRung>& rungs,
                                  const std::vector<SLdTestType>& types)
    {
        SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
        SetDispatcherParams(*m_diagram, dispatcher, rungs, types);
        return dispatcher;
    }
};

class LadderResourceTest : public CompilResourceTest
{
protected:
    void SetUp() override
    {
        CompilResourceTest::SetUp();
        m_indexChars = &TestIndexChars();
    }
};

/// The types of the example: A holds 16 elements of one input, B 8 elements of two, both
/// numbered from the first index character.
const std::vector<SLdTestType> kTypesAB = {
    {'A', 'a', 16, '1', 2, {'X'}},
    {'B', 'b', 8, '1', 34, {'T', 'R'}},
};

bool IsAllZero(const SProgImage& image)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    return std::all_of(bytes, bytes + sizeof image, [](uint8_t b) { return b == 0; });
}
} // namespace

TEST_F(LadderResourceTest, ElementB3TakesBits43To45AndTheGroupsEndAt58)
{
    // A performance key 0: the cycle is not evaluated, which does not refuse a ladder program.
    m_controller->perfTableNumber = 0;
    SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
    SetDispatcherParams(*m_diagram, dispatcher, {{43, 1, 1, 1, 1, 44}}, kTypesAB);
    SBlocDiagramme& timer = Add(175, LdNumber('B', 3));
    ASSERT_EQ(Compile(COMPIL_LD), COMPIL_OK);
    // 2 + 16 x 2 + 3 x 3 = 43 for the output, then its two input bits.
    EXPECT_EQ(timer.outputs[0].links->address, 43);
    EXPECT_EQ(timer.inputs[0].source->moveKey, 44);
    EXPECT_EQ(timer.inputs[1].source->moveKey, 45);
    // The dispatcher has no pins: {159, number, first parameter}; then the timer.
    const std::vector<uint32_t> cyclic = {159, LdNumber(16, 0), 0, 175, LdNumber('B', 3), 44, 45,
                                          43};
    EXPECT_EQ(std::vector<uint32_t>(Cyclic(), Cyclic() + cyclic.size()), cyclic);
    EXPECT_EQ(Init()[0], 158u);
    EXPECT_EQ(m_report->outputBits, 2u + 16 * 2 + 8 * 3);
    EXPECT_EQ(m_report->cycleStatus, 0u);
    EXPECT_EQ(m_image->header.outputBits, 58);
}

TEST_F(LadderTest, ADiagramWithoutDispatcherGives85AndNoImage)
{
    Add(162, LdNumber('Z', 0));
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_ERR_PAS_DE_DISPATCHEUR);
    EXPECT_TRUE(IsAllZero(*m_image));
    m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_ERR_PAS_DE_DISPATCHEUR);
}

TEST_F(LadderTest, MoreThan50ElementTypesGive86)
{
    for (const uint32_t count : {50u, 51u})
    {
        SCOPED_TRACE(count);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        std::vector<SLdTestType> types;
        for (uint32_t k = 0; k < count; ++k)
            types.push_back({'A' + k % 26, 0, 1, '1', 2 + k, {}});
        AddDispatcher({}, types);
        EXPECT_EQ(Compile(COMPIL_LD), count == 50 ? COMPIL_OK : COMPIL_ERR_DISPATCHEUR);
    }
}

TEST_F(LadderTest, ADispatcherDescriptionPastItsParametersGives86)
{
    SBlocDiagramme& dispatcher = AddDispatcher({}, kTypesAB);
    dispatcher.paramCount = 2 + 6 + 1 + 6; // the second type's input symbols cut off
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_ERR_DISPATCHEUR);
}

TEST_F(LadderTest, AnElementOutsideItsTypesNumbersGives86)
{
    // Type A numbers four elements from the third index character (position 2): indices 2..5.
    struct Case
    {
        const char* name;
        uint16_t number;
        int result;
        uint16_t output;
    };
    const Case cases[] = {
        {"first", LdNumber('A', 2), COMPIL_OK, 2},
        {"last", LdNumber('A', 5), COMPIL_OK, 2 + 3},
        {"one past the last", LdNumber('A', 6), COMPIL_ERR_DISPATCHEUR, 0},
        {"before the first", LdNumber('A', 1), COMPIL_ERR_DISPATCHEUR, 0},
        {"a letter of no type", LdNumber('Q', 2), COMPIL_ERR_DISPATCHEUR, 0},
        {"type B's first", LdNumber('B', 0), COMPIL_OK, 2 + 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        AddDispatcher({}, {{'A', 0, 4, '3', 2, {}}, {'B', 0, 4, '1', 6, {}}});
        SBlocDiagramme& button = Add(162, c.number); // one bit output, no input
        EXPECT_EQ(Compile(COMPIL_LD), c.result);
        if (c.result == COMPIL_OK)
        {
            EXPECT_EQ(button.outputs[0].links->address, c.output);
        }
    }
}

TEST_F(LadderTest, AnElementWithMoreInputBitsThanItsGroupGives86)
{
    // The timer has two bit inputs; a type of one input bit gives each element two bits only.
    AddDispatcher({}, {{'T', 0, 4, '1', 2, {'T'}}});
    Add(175, LdNumber('T', 0));
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_ERR_DISPATCHEUR);
}

TEST_F(LadderTest, TheMessageValueInputReadsBit0)
{
    AddDispatcher({}, {{'M', 0, 4, '1', 2, {'M'}}});
    SBlocDiagramme& message = Add(174, LdNumber('M', 1));
    ASSERT_EQ(Compile(COMPIL_LD), COMPIL_OK);
    // Element M2 (index 1): output 2 + 2 = 4, its trigger input bit 5; the value input bit 0;
    // the word input is an ordinary default, the first output word.
    EXPECT_EQ(message.outputs[0].links->address, 4);
    EXPECT_EQ(message.inputs[0].source->moveKey, 5);
    EXPECT_EQ(message.inputs[1].source->moveKey, 0);
    EXPECT_EQ(message.inputs[2].source->moveKey, 0);
    const std::vector<uint32_t> setsBit0 = {11, LdNumber('M', 1), 0, 0};
    EXPECT_NE(std::search(Init(), Init() + 64, setsBit0.begin(), setsBit0.end()), Init() + 64);
}

TEST_F(LadderTest, LadderBlockNumbersNeverCarryTheMacroFlag)
{
    AddDispatcher({}, {{'A', 0, 4, '1', 2, {}}});
    Add(162, LdNumber('A', 1));
    ASSERT_EQ(Compile(COMPIL_LD), COMPIL_OK);
    EXPECT_EQ(Cyclic()[3], 162u);
    EXPECT_EQ(Cyclic()[4], LdNumber('A', 1));
}

TEST_F(LadderResourceTest, InactiveElementsCost20AndTheCycleTimeRefusesNothing)
{
    AddPerf({{159, 5}, {175, 100}});
    m_controller->unavailableCycle = 19990; // 10 left for a cost of 230
    SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
    // Rung 0 reads B3's output; rung 2 drives B5's second input (51); rung 1 is empty.
    SetDispatcherParams(*m_diagram, dispatcher,
                        {{43, 1, 1, 1, 1, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 51}}, kTypesAB);
    Add(175, LdNumber('B', 3));
    Add(175, LdNumber('B', 4)); // bits 46, 47, 48: in no cell
    Add(175, LdNumber('B', 5)); // bits 49, 50, 51
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_OK);
    // 5 x 2 rungs + 100 + 20 + 100.
    EXPECT_EQ(m_report->cycleCost, 230u);
    EXPECT_EQ(m_report->cycleAvailable, 10u);
    EXPECT_EQ(m_report->cycleStatus, 4u);
    EXPECT_EQ(m_report->outputBits, 58u);
}

TEST_F(LadderResourceTest, AnAreaOverItsLimitRefusesALadderProgramWithoutSizes)
{
    m_controller->bitOutputs.count = 40; // the groups take 58 bits
    SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
    SetDispatcherParams(*m_diagram, dispatcher, {}, kTypesAB);
    EXPECT_EQ(Compile(COMPIL_LD), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->bitStatus, 4u);
    EXPECT_EQ(m_image->header.outputBits, 0);
    EXPECT_EQ(m_image->cyclic[0], 159u);
}

TEST_F(LadderTest, TheOutputBitCounterCoversTheGroupsAlsoWhenGenerationFails)
{
    AddDispatcher({}, kTypesAB);
    Add(162, LdNumber('A', 16)); // one past type A's sixteen elements
    SCompilArgs args;
    args.command = COMPIL_LD;
    args.diagram = &m_diagram->Diagram();
    args.controller = m_controller.get();
    args.image = m_image.get();
    args.report = m_report.get();
    args.indexChars = m_indexChars;
    args.interruptFlag = &m_interrupt;
    args.modLogModule = m_modLog;
    CCompilateur compile(args);
    EXPECT_EQ(compile.Run(), COMPIL_ERR_DISPATCHEUR);
    EXPECT_EQ(compile.Counters().outputBits, 2 + 16 * 2 + 8 * 3);
    EXPECT_TRUE(IsAllZero(*m_image));
}
