// Guards the read-back of a program: an image decompiled then compiled again gives the same
// bytes, and the rebuilt diagram has the blocks, links, setpoint values and parameters of the
// diagram that was compiled (signed words keep their sign). The golden images of the compiler,
// FBD and ladder, are read back as a controller would return them.
#include "CompilGoldenImage.h"
#include "CompilGoldenPrograms.h"
#include "DecompilTestFixture.h"

#include <cstring>
#include <functional>

namespace
{
using RoundTripTest = DecompilTest;

/// The header fields that the program keeps in its own document and writes into the diagram
/// before each compile (the password and bytes 252 to 256), which no read-back restores.
void RestoreProgramFields(const SProgImage& from, SDiagramme& diagram)
{
    const auto* header = reinterpret_cast<const uint8_t*>(&from.header);
    auto* to = reinterpret_cast<uint8_t*>(&diagram);
    std::memcpy(to + 206, header + 206, 2);
    std::memcpy(to + 252, header + 252, 5);
}

std::string GoldenPath(const char* file)
{
    return std::string(J9_TEST_DATA_DIR) + "/compiler/" + file;
}

void FillHeader(SDiagramme& diagram)
{
    std::strcpy(diagram.text, "Relu");
    std::strcpy(diagram.author, "Auteur");
    std::strcpy(diagram.title, "Lecture");
    diagram.versionMajor = 3;
    std::memcpy(diagram.controllerReference, "SR3B101B", 8);
    diagram.programLanguage = 2;
    diagram.cycleFactor = 4;
    diagram.password = 0x2211;
    diagram.programSetting206 = 0x4433;
    diagram.programSettings252[4] = kProgHeaderValidMark;
    diagram.extensions[1].key = 7;
    diagram.extensions[1].commSettings[3] = 0x3C;
}
} // namespace

TEST_F(RoundTripTest, GoldenImagesReadBackAsTheDiagramsThatWereCompiled)
{
    for (const SCompilGoldenProgram& c : CompilGoldenPrograms())
    {
        SCOPED_TRACE(c.file);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        c.build(*m_diagram);
        std::string error;
        ASSERT_TRUE(ReadGoldenImage(GoldenPath(c.file), *m_source, error)) << error;
        const std::string file = c.file;
        if (file == "display.hex" || file == "time_switch.hex")
        {
            // Their parameter lists are no element lists: the display's values 1..12 read as
            // elements of 3 entries end past the table (entry 12 of the list is entry 13, the
            // count); the time switch's one event puts its date count at entry 8 of 6.
            EXPECT_EQ(Decompile(*m_source), DECOMPIL_ERR_GRAPHE);
            EXPECT_EQ(DecompilTracker::Live(), 0u);
            continue;
        }
        ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
        EXPECT_EQ(m_detail, 0);
        EXPECT_EQ(DescribeDiagram(*m_out), DescribeDiagram(m_diagram->Diagram()));
        RestoreProgramFields(*m_source, *m_out);
        auto again = std::make_unique<SProgImage>();
        ASSERT_EQ(CompileDiagram(*m_out, *again), COMPIL_OK);
        EXPECT_EQ(FirstDifference(*m_source, *again), "");
    }
}

TEST_F(RoundTripTest, ProgramsReadBackHaveTheirBlocksLinksAndParameters)
{
    struct Case
    {
        const char* name;
        std::function<void(CompilTestDiagram&)> build;
    };
    const Case cases[] = {
        {"a delay between an input and an output, setpoints 50 and 7",
         [](CompilTestDiagram& d)
         {
             SBlocDiagramme& input = d.Add(35, 1);
             SBlocDiagramme& delay = d.Add(6, 2);
             SBlocDiagramme& output = d.Add(38, 3);
             input.params[0].value->programmed = 1;
             output.params[0].value->programmed = 4;
             delay.setpoints[0].setpoint->programmed = 50;
             delay.setpoints[1].setpoint->programmed = 7;
             d.Link(input, 0, delay, 0);
             d.Link(delay, 0, output, 0);
         }},
        {"a constant into a gain whose limits are signed",
         [](CompilTestDiagram& d)
         {
             SBlocDiagramme& constant = d.Add(49, 1);
             SBlocDiagramme& gain = d.Add(9, 2);
             constant.setpoints[0].setpoint->programmed = -5;
             gain.params[2].value->programmed = -300;
             d.LinkSetpoint(constant, 0, gain, 1);
         }},
        {"a time switch of 2 events and 1 date",
         [](CompilTestDiagram& d)
         {
             SBlocDiagramme& timeSwitch = d.Add(29, 1);
             SBlocDiagramme& output = d.Add(38, 2);
             std::vector<uint32_t> types(20, 7);
             types[0] = 1;
             std::vector<int32_t> values = {0, 2};
             for (int32_t v = 2; v < 20; ++v)
                 values.push_back(v == 14 ? 1 : v);
             d.SetOwnParamList(timeSwitch, types, values);
             output.params[0].value->programmed = 2;
             d.Link(timeSwitch, 0, output, 0);
         }},
        {"a display of one text element of 10 characters",
         [](CompilTestDiagram& d)
         {
             SBlocDiagramme& input = d.Add(35, 1);
             SBlocDiagramme& display = d.Add(7, 2);
             input.params[0].value->programmed = 1;
             std::vector<int32_t> values = {0x40, 5, 10};
             for (int32_t c = 'A'; c < 'A' + 10; ++c)
                 values.push_back(c - 'A' + 1);
             values.push_back(0);
             d.SetOwnParamList(display, std::vector<uint32_t>(14, 7), values);
             d.Link(input, 0, display, 0);
         }},
        {"a chain of inverters inside a macro",
         [](CompilTestDiagram& d)
         {
             SBlocDiagramme& input = d.Add(35, 1);
             SBlocDiagramme& first = d.Add(23, 0x0201);
             SBlocDiagramme& second = d.Add(23, 0x0202);
             SBlocDiagramme& output = d.Add(38, 2);
             d.Link(input, 0, first, 0);
             d.Link(first, 0, second, 0);
             d.Link(second, 0, output, 0);
             d.Link(first, 0, output, 0);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        FillHeader(m_diagram->Diagram());
        c.build(*m_diagram);
        ASSERT_EQ(CompileDiagram(m_diagram->Diagram(), *m_source), COMPIL_OK);

        ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
        EXPECT_EQ(DescribeDiagram(*m_out), DescribeDiagram(m_diagram->Diagram()));
        EXPECT_EQ(std::memcmp(m_out.get(), &m_diagram->Diagram(), 206), 0);
        EXPECT_EQ(m_out->password, 0x2211);
        EXPECT_EQ(m_out->programSetting206, 0);
        EXPECT_EQ(m_out->programSettings252[4], 0);
        EXPECT_EQ(m_out->extensions[1].commSettings[3], 0x3C);

        RestoreProgramFields(*m_source, *m_out);
        auto again = std::make_unique<SProgImage>();
        ASSERT_EQ(CompileDiagram(*m_out, *again), COMPIL_OK);
        EXPECT_EQ(FirstDifference(*m_source, *again), "");
    }
}
