// Guards whole ladder programs: small grids with their elements, built as the document hands
// them to the compiler (the dispatcher block with its grid and element records, then the
// elements numbered by letter and index), compile with command 8 to the images worked out by
// hand in tests/data/compiler, and compiling again gives the same bytes.
#include "CompilGoldenImage.h"
#include "CompilLadderBuilder.h"
#include "CompilTestFixture.h"

#include <cstring>

namespace
{
class LadderGoldenTest : public CompilTest
{
public:
    void SetUp() override
    {
        CompilTest::SetUp();
        m_indexChars = &TestIndexChars();
    }

    void FillHeader()
    {
        SDiagramme& diagram = m_diagram->Diagram();
        std::strcpy(diagram.text, "Ladder");
        diagram.programLanguage = 1;
        diagram.cycleFactor = 1;
        diagram.programSettings252[4] = kProgHeaderValidMark;
    }

    SBlocDiagramme& Element(uint16_t type, char letter, int index)
    {
        return Add(type, LdNumber(letter, index));
    }

    void SetParam(SBlocDiagramme& block, int param, int32_t value)
    {
        block.params[param].value->programmed = value;
    }

    void BuildContacts()
    {
        SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
        SetDispatcherParams(
            *m_diagram, dispatcher, {{0x4002, 3, 1, 1, 1, 7}, {0x8004, 0, 0, 0, 0, 0}},
            {{'I', 'i', 4, '1', 2, {}}, {'Q', 'q', 2, '1', 6, {'[', '^', 'S', 'R'}}});
        for (int i = 0; i < 3; ++i)
            SetParam(Element(161, 'I', i), 0, i + 1);
        SetParam(Element(166, 'Q', 0), 1, 1);
    }

    void BuildTimerCounter()
    {
        SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
        SetDispatcherParams(*m_diagram, dispatcher, {{0x10, 1, 1, 1, 1, 3}},
                            {{'T', 't', 2, '1', 2, {'T', 'R'}},
                             {'C', 'c', 2, '1', 8, {'C', 'D', 'R'}},
                             {'V', 'v', 2, '1', 16, {}}});
        SBlocDiagramme& timer = Element(175, 'T', 0);
        timer.setpoints[0].setpoint->programmed = 50;
        SetParam(timer, 1, 1);
        SBlocDiagramme& counter = Element(152, 'C', 0);
        counter.setpoints[0].setpoint->programmed = 10;
        SBlocDiagramme& compare = Element(157, 'V', 0);
        Link(counter, 1, compare, 0);
    }

    void BuildAnalogCompare()
    {
        SBlocDiagramme& dispatcher = Add(159, LdNumber(16, 0));
        SetDispatcherParams(
            *m_diagram, dispatcher, {{2, 1, 1, 1, 1, 5}},
            {{'A', 'a', 2, '1', 2, {}}, {'Q', 'q', 1, '1', 4, {'[', '^', 'S', 'R'}}});
        SBlocDiagramme& compare = Element(151, 'A', 0);
        compare.setpoints[0].setpoint->programmed = 5;
        compare.setpoints[1].setpoint->programmed = 128;
        SetParam(compare, 0, 1);
        SetParam(compare, 1, 2);
        SetParam(Element(166, 'Q', 0), 1, 1);
    }

protected:
    /// Compiles into a fresh image; false when the command failed.
    bool CompileFresh(SProgImage& image)
    {
        std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
        const int result = Compile(COMPIL_LD);
        EXPECT_EQ(result, COMPIL_OK);
        std::memcpy(static_cast<void*>(&image), m_image.get(), sizeof image);
        return result == COMPIL_OK;
    }
};

struct Case
{
    const char* file;
    void (LadderGoldenTest::*build)();
};

const Case kCases[] = {
    {"ld_contacts.hex", &LadderGoldenTest::BuildContacts},
    {"ld_timer_counter.hex", &LadderGoldenTest::BuildTimerCounter},
    {"ld_analog_compare.hex", &LadderGoldenTest::BuildAnalogCompare},
};
} // namespace

TEST_F(LadderGoldenTest, SmallLadderProgramsCompileToTheirImagesTwiceAlike)
{
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.file);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        FillHeader();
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
