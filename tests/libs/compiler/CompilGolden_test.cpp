// Guards whole programs: small FBD diagrams built from the logic model library's descriptions,
// checked (command 4) then generated from the ranks left in the diagram (command 7) as the
// program does, give the images worked out by hand in tests/data/compiler, and compiling again
// gives the same bytes.
#include "CompilGoldenImage.h"
#include "CompilTestFixture.h"

#include <cstring>
#include <functional>

namespace
{
void FillHeader(SDiagramme& diagram)
{
    std::strcpy(diagram.text, "Programme");
    std::strcpy(diagram.author, "Auteur");
    std::strcpy(diagram.title, "Titre");
    diagram.versionMajor = 1;
    diagram.versionMinor = 2;
    std::memcpy(diagram.controllerReference, "SR3B101B", 8);
    diagram.programLanguage = 2;
    diagram.cycleFactor = 1;
    diagram.programSettings252[4] = kProgHeaderValidMark;
    diagram.extensions[0].key = 3;
    std::memcpy(diagram.extensions[0].reference, "EXT12345", 8);
    diagram.extensions[0].commSettings[0] = 0xA5;
    diagram.extensions[0].extraSettings = 0x5A;
    // Not carried into the image.
    diagram.reserved205 = 9;
    diagram.programSizes[0] = 0x1234;
    diagram.reserved232[0] = 0x77;
    diagram.reserved357[0] = 0x66;
}

class GoldenTest : public CompilTest
{
public:
    void SetParam(SBlocDiagramme& block, int param, int32_t value)
    {
        block.params[param].value->programmed = value;
    }

    void BuildOnDelay()
    {
        SBlocDiagramme& input = Add(35, 1);
        SBlocDiagramme& delay = Add(6, 2);
        SBlocDiagramme& output = Add(38, 3);
        SetParam(input, 0, 1);
        SetParam(output, 0, 1);
        delay.setpoints[0].setpoint->programmed = 50;
        Link(input, 0, delay, 0);
        Link(delay, 0, output, 0);
    }
    void BuildDisplay()
    {
        SBlocDiagramme& input = Add(35, 1);
        SBlocDiagramme& display = Add(7, 2);
        SetParam(input, 0, 1);
        m_diagram->SetOwnParams(display, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        Link(input, 0, display, 0);
    }
    void BuildTimeSwitch()
    {
        SBlocDiagramme& timeSwitch = Add(29, 1);
        SBlocDiagramme& output = Add(38, 2);
        m_diagram->SetOwnParams(timeSwitch, {1, 7, 7, 7, 7}, {0, 1, 8, 30, 127});
        SetParam(output, 0, 2);
        Link(timeSwitch, 0, output, 0);
    }
    void BuildSetpointLink()
    {
        SBlocDiagramme& constant = Add(49, 1);
        SBlocDiagramme& gain = Add(9, 2);
        constant.setpoints[0].setpoint->programmed = 100;
        m_diagram->LinkSetpoint(constant, 0, gain, 1);
    }
    void BuildMacro()
    {
        SBlocDiagramme& input = Add(35, 1);
        SBlocDiagramme& inverter = Add(23, 0x0101);
        SBlocDiagramme& output = Add(38, 2);
        SetParam(input, 0, 1);
        SetParam(output, 0, 1);
        Link(input, 0, inverter, 0);
        Link(inverter, 0, output, 0);
    }

protected:
    /// Checks then generates into a fresh image; false when a command failed.
    bool CompileFresh(SProgImage& image)
    {
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        const int checked = Compile(COMPIL_VERIFIE);
        const int generated = Compile(COMPIL_FBD_SANS_VERIF);
        EXPECT_EQ(checked, COMPIL_OK);
        EXPECT_EQ(generated, COMPIL_OK);
        std::memcpy(static_cast<void*>(&image), m_image.get(), sizeof image);
        return checked == COMPIL_OK && generated == COMPIL_OK;
    }
};

struct Case
{
    const char* file;
    void (GoldenTest::*build)();
};

const Case kCases[] = {
    {"on_delay.hex", &GoldenTest::BuildOnDelay},
    {"display.hex", &GoldenTest::BuildDisplay},
    {"time_switch.hex", &GoldenTest::BuildTimeSwitch},
    {"setpoint_link.hex", &GoldenTest::BuildSetpointLink},
    {"macro.hex", &GoldenTest::BuildMacro},
};
} // namespace

TEST_F(GoldenTest, SmallProgramsCompileToTheirImagesTwiceAlike)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.file);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        FillHeader(m_diagram->Diagram());
        (this->*c.build)();

        auto expected = std::make_unique<SProgImage>();
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + c.file,
                                    *expected, error))
            << error;
        auto first = std::make_unique<SProgImage>();
        auto second = std::make_unique<SProgImage>();
        ASSERT_TRUE(CompileFresh(*first));
        ASSERT_TRUE(CompileFresh(*second));
        EXPECT_EQ(FirstDifference(*expected, *first), "");
        EXPECT_EQ(std::memcmp(first.get(), second.get(), sizeof(SProgImage)), 0);
    }
}

TEST_F(GoldenTest, TheOneCallCommandsGiveTheSameImageAsCheckThenGenerate)
{
    FillHeader(m_diagram->Diagram());
    BuildOnDelay();
    auto checked = std::make_unique<SProgImage>();
    ASSERT_TRUE(CompileFresh(*checked));
    for (const int command : {COMPIL_FBD_SIMPLE, COMPIL_FBD, COMPIL_FBD_ETENDU})
    {
        SCOPED_TRACE(command);
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        ASSERT_EQ(Compile(command), COMPIL_OK);
        EXPECT_EQ(FirstDifference(*checked, *m_image), "");
    }
}
