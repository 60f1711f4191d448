// Guards FBD generation: unlinked inputs with the same type and default share one operand and
// one initialisation instruction, an input reading a setpoint holds its reference with bit 15,
// references are written back into the caller's pin records, and generation refuses a diagram
// without ranks (82), a macro type (88), an unknown type (10) and a time-program modifier
// without its time switch (52).
#include "CompilTestFixture.h"
#include "libs/compiler/CompilBlockFields.h"
#include "libs/compiler/ProgWalker.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
class GeneratorTest : public CompilTest
{
protected:
    std::unique_ptr<SModeleLogique> m_model;
};
} // namespace

TEST_F(GeneratorTest, UnlinkedBitInputsWithTheSameDefaultShareOneOutputBit)
{
    SBlocDiagramme& first = Add(23, 1);
    SBlocDiagramme& second = Add(23, 2);
    SBlocDiagramme& third = Add(23, 3);
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    // Each NOT's output takes bits 0, 1, 2 in the first pass; the first unlinked input then
    // takes bit 3 and the two others share it.
    const std::vector<uint32_t> cyclic = {23, 1, 3, 0, 23, 2, 3, 1, 23, 3, 3, 2, 0};
    EXPECT_EQ(std::vector<uint32_t>(Cyclic(), Cyclic() + cyclic.size()), cyclic);
    // One INIT_CONST_A for the shared bit, then one per output.
    const std::vector<uint32_t> init = {11, 1, 3, 0, 11, 1, 0, 0, 11, 2, 1, 0, 11, 3, 2, 0, 0};
    EXPECT_EQ(std::vector<uint32_t>(Init(), Init() + init.size()), init);
    for (const SBlocDiagramme* block : {&first, &second, &third})
        EXPECT_EQ(block->inputs[0].source->moveKey, 3);
    EXPECT_EQ(second.outputs[0].links->address, 1);
}

TEST_F(GeneratorTest, AnInputReadingASetpointHoldsItsReferenceWithBit15)
{
    SBlocDiagramme* constants[3];
    SBlocDiagramme* gains[3];
    for (uint16_t i = 0; i < 3; ++i)
        constants[i] = &Add(49, static_cast<uint16_t>(i + 1));
    for (uint16_t i = 0; i < 3; ++i)
    {
        gains[i] = &Add(9, static_cast<uint16_t>(i + 4));
        m_diagram->LinkSetpoint(*constants[i], 0, *gains[i], 1);
    }
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    // The three constants come first (rank 2), with setpoints at bytes 0, 2 and 4, each
    // instruction three slots; then the gains, six slots each.
    EXPECT_EQ(constants[2]->setpoints[0].setpoint->address, 4);
    EXPECT_EQ(Cyclic()[9 + 2 * 6 + 1], 6u);      // the third gain's number
    EXPECT_EQ(Cyclic()[9 + 2 * 6 + 3], 0x8004u); // its value input
    EXPECT_EQ(gains[2]->inputs[1].source->moveKey, 4);
}

TEST_F(GeneratorTest, GenerationRefusesWhatItCannotEmit)
{
    struct Case
    {
        const char* name;
        uint16_t type;
        int command;
        int expected;
    };
    const Case cases[] = {
        {"generation on a diagram never checked", 23, COMPIL_FBD_SANS_VERIF,
         COMPIL_ERR_RANG_GENERATION},
        {"macro pin left in a program", 0xFB41, COMPIL_FBD_SIMPLE, COMPIL_ERR_MACRO},
        {"type the library does not know", 250, COMPIL_FBD_SIMPLE, COMPIL_ERR_MODELE_LOGIQUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        m_diagram->AddPins(c.type, 1, {2}, {});
        EXPECT_EQ(Compile(c.command), c.expected);
    }
}

TEST_F(GeneratorTest, ATimeProgramModifierNeedsItsTimeSwitch)
{
    auto model = UserModel(350);
    model->inputCount = 1;
    model->inputs[0].dataType = 2;
    model->paramCount = 1;
    model->params[0].dataType = 5;
    Register(*model);
    SBlocDiagramme& timeSwitch = Add(29, 1);
    SBlocDiagramme& modifier = Add(350, 2);
    m_diagram->SetOwnParams(timeSwitch, {1, 7}, {0, 1});
    // Linked to the time switch's only output, not to its second one.
    Link(timeSwitch, 0, modifier, 0);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_TIME_PROG);
}

TEST_F(GeneratorTest, AnEmptyDiagramGivesZeroTablesAndTheCopiedHeader)
{
    std::strcpy(m_diagram->Diagram().author, "Auteur");
    for (const int command : {COMPIL_FBD_SIMPLE, COMPIL_FBD_SANS_VERIF})
    {
        SCOPED_TRACE(command);
        m_image = std::make_unique<SProgImage>();
        EXPECT_EQ(Compile(command), COMPIL_OK);
        EXPECT_STREQ(m_image->header.author, "Auteur");
        EXPECT_EQ(m_image->cyclic[0], 0u);
        EXPECT_EQ(m_image->init[0], 0u);
        EXPECT_EQ(m_image->params.count, 0);
    }
}

TEST_F(GeneratorTest, AStepResetByItsChartGetsNoInitialisation)
{
    // A resettable initial step and a step closing the chart: the chart preparation links the
    // step's "INV" input to the initial step's "INV" output, so the chart sets the step's
    // outputs and internal variables, not the initialisation program.
    SBlocDiagramme& initial = Add(42, 1);
    SBlocDiagramme& step = Add(44, 2);
    Link(initial, 1, step, 1);
    Link(step, 1, initial, 2);
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    EXPECT_EQ(step.inputs[3].source->output, initial.outputs[2].links);
    std::vector<uint16_t> numbers;
    const ProgWalkResult walked = WalkProgram(
        std::span<const uint32_t>(m_image->init), kProgInitUsedMax,
        [this](uint16_t opcode) -> const SModeleLogique*
        {
            m_model = std::make_unique<SModeleLogique>();
            return m_logic(MODLOG_LIT_LOGIQUE, nullptr, &opcode, m_model.get()) == MODLOG_OK
                       ? m_model.get()
                       : nullptr;
        },
        [&](const SProgInstruction& instruction) { numbers.push_back(instruction.number); });
    EXPECT_EQ(walked, ProgWalkResult::kEnd);
    EXPECT_FALSE(numbers.empty());
    EXPECT_EQ(std::count(numbers.begin(), numbers.end(), 2), 0);
}

TEST_F(GeneratorTest, AMacroDefinitionCompilesWithoutItsPinBlocks)
{
    SBlocDiagramme& inverter = Add(23, 1);
    SBlocDiagramme& pin = m_diagram->AddPins(kTypeMacroOutputPin, 2, {2}, {});
    Link(inverter, 0, pin, 0);
    ASSERT_EQ(Compile(COMPIL_FBD), COMPIL_OK);
    EXPECT_EQ(m_diagram->Diagram().blocks[1], nullptr);
    EXPECT_EQ(inverter.outputs[0].links->count, 0);
    // NOT {23, 1, input: its default bit 1, output bit 0}, and nothing of the pin.
    const std::vector<uint32_t> cyclic = {23, 1, 1, 0, 0};
    EXPECT_EQ(std::vector<uint32_t>(Cyclic(), Cyclic() + cyclic.size()), cyclic);
}
