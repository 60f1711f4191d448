// Guards the compiler against what would corrupt or lose a program: an operand without an
// initial value emits no initialisation instruction (an opcode 0 would end the program for
// every reader), a controller whose setpoint page size is 0 is refused instead of dividing by
// zero, record capacities and 16-bit allocation counters are checked (84) instead of wrapping,
// and a generating command that fails leaves no partial image.
#include "CompilTestFixture.h"
#include "libs/compiler/ProgWalker.h"

#include <algorithm>
#include <cstring>

namespace
{
using FaultTest = CompilTest;

bool IsAllZero(const SProgImage& image)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&image);
    return std::all_of(bytes, bytes + sizeof image, [](uint8_t b) { return b == 0; });
}
} // namespace

TEST_F(FaultTest, AnOutputWithoutInitialValueGetsNoInitialisationInstruction)
{
    auto model = UserModel(191);
    model->outputCount = 2;
    model->outputs[0].dataType = 2;
    model->outputs[0].initialValue = -1;
    model->outputs[1].dataType = 2;
    model->outputs[1].initialValue = 1;
    Register(*model);
    Add(191, 1);
    Add(191, 2);
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    // Only the second output of each block: {INIT_CONST_A, number, bit, 1}.
    const std::vector<uint32_t> init = {11, 1, 1, 1, 11, 2, 3, 1, 0};
    EXPECT_EQ(std::vector<uint32_t>(Init(), Init() + init.size()), init);
}

TEST_F(FaultTest, AControllerWithoutSetpointPageIsRefused)
{
    Add(23, 1);
    m_controller->flashSize = 0;
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_MODELE_CONTROLEUR);
    EXPECT_EQ(Compile(COMPIL_FBD_SANS_VERIF), COMPIL_ERR_MODELE_CONTROLEUR);
    EXPECT_TRUE(IsAllZero(*m_image));
}

TEST_F(FaultTest, ABlockWithMoreParametersThanItsRecordHoldsIsRefused)
{
    SBlocDiagramme& display = Add(7, 1);
    display.paramCount = kBlocMaxParams + 1;
    EXPECT_EQ(Compile(COMPIL_VERIFIE), COMPIL_ERR_CAPACITE);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_CAPACITE);
}

TEST_F(FaultTest, FullOperandAreasAndProgramTablesGive84)
{
    struct Case
    {
        const char* name;
        uint32_t outputType; ///< 20 outputs of this type
        uint8_t variables;   ///< and this many bit variables
    };
    // 1024 blocks of 20 four-byte outputs need 81920 bytes of output words; 1024 blocks of 20
    // bit outputs and 10 bit variables need 30720 initialisation instructions of 4 slots.
    const Case cases[] = {{"output words past 16 bits", 9, 0},
                          {"initialisation program full", 2, 10}};
    uint16_t type = 192;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = UserModel(type);
        model->outputCount = kModelMaxOutputs;
        for (SModeleSortie& output : model->outputs)
            output.dataType = c.outputType;
        model->variableCount = c.variables;
        for (int v = 0; v < c.variables; ++v)
            model->variables[v].dataType = 2;
        Register(*model);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        for (int n = 0; n < kDiagrammeMaxBlocks; ++n)
            Add(type, static_cast<uint16_t>(n));
        m_image = std::make_unique<SProgImage>();
        EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_CAPACITE);
        EXPECT_TRUE(IsAllZero(*m_image));
        ++type;
    }
}

TEST_F(FaultTest, AFailedGenerationLeavesNoPartialImage)
{
    // The output takes its initial value from input 1, which is a word: no instruction can
    // serve it, and the table writer fails once the header and the parameter table are written.
    auto model = UserModel(196);
    model->inputCount = 1;
    model->inputs[0].dataType = 5;
    model->outputCount = 1;
    model->outputs[0].dataType = 2;
    model->outputs[0].marker = 1;
    model->paramCount = 1;
    model->params[0].dataType = 7;
    Register(*model);
    Add(196, 1).params[0].value->programmed = 9;
    std::strcpy(m_diagram->Diagram().author, "Auteur");
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_INSTRUCTION);
    EXPECT_TRUE(IsAllZero(*m_image));
}
