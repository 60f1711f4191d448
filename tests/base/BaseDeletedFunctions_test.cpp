// Guards the report of the functions a load removed: one function is one error box naming it,
// several are one list, each function once, and the list is empty after the report.
#include "base/BaseDeletedFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The text is in Latin-1, one byte per accented letter (\xEA, \xE9), and the boxes are compared
// with it byte for byte.
const std::string kDestroyed =
    "Cette fonction ainsi que toutes ses liaisons va \xEAtre d\xE9truite.";

struct SShown
{
    std::vector<std::string> boxes;
    std::vector<std::vector<std::string>> lists;
    std::vector<bool> listNumbers;
};

class BaseDeletedFunctions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list of removed functions is shared by the whole process, so entries left by another
        // test would be counted in this one.
        BaseClearDeletedFunctions();
        SBaseDeletedFunctionsDisplay display;
        display.showError = [this](const std::string& text) { m_shown.boxes.push_back(text); };
        display.showList = [this](const std::vector<std::string>& entries, bool numbers)
        {
            m_shown.lists.push_back(entries);
            m_shown.listNumbers.push_back(numbers);
        };
        BaseSetDeletedFunctionsDisplay(display);
    }
    void TearDown() override
    {
        // The two callbacks capture this fixture, so they must be taken out before it is
        // destroyed.
        BaseSetDeletedFunctionsDisplay({});
        BaseClearDeletedFunctions();
    }

    SShown m_shown;
};

} // namespace

TEST_F(BaseDeletedFunctions, OneFunctionIsOneBoxWithOrWithoutItsBlockNumber)
{
    struct Case
    {
        const char* entry;
        bool numbers;
        std::string expected;
    };
    // An entry is a block label, a line break and a message. The third row shows blanks and tabs
    // cut from both parts; the last has no line break, so it is a label alone and its box opens
    // with an empty message line.
    const Case cases[] = {
        {"B07\nFonction TON (5) : absente", true,
         "Fonction TON (5) : absente\nNum\xE9ro de bloc B07\n" + kDestroyed},
        {"B07\nFonction TON (5) : absente", false, "Fonction TON (5) : absente\n" + kDestroyed},
        {"  M03B12 \n\t absente  ", true, "absente\nNum\xE9ro de bloc M03B12\n" + kDestroyed},
        {"B01", true, "\nNum\xE9ro de bloc B01\n" + kDestroyed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        m_shown = {};
        BaseAddDeletedFunction(c.entry);
        // The same entry added twice must still count as one function, otherwise the report would
        // go to the list and not to the box.
        BaseAddDeletedFunction(c.entry);
        BaseReportDeletedFunctions(c.numbers);
        EXPECT_EQ(m_shown.boxes, std::vector<std::string>{c.expected});
        EXPECT_TRUE(m_shown.lists.empty());
        EXPECT_TRUE(BaseGetDeletedFunctions().empty());
    }
}

TEST_F(BaseDeletedFunctions, SeveralFunctionsAreOneListEachOnce)
{
    BaseAddDeletedFunction("B01\nun");
    BaseAddDeletedFunction("B02\ndeux");
    BaseAddDeletedFunction("B01\nun");
    BaseAddDeletedFunction("B03\ntrois");
    BaseReportDeletedFunctions(true);
    EXPECT_TRUE(m_shown.boxes.empty());
    ASSERT_EQ(m_shown.lists.size(), 1u);
    EXPECT_EQ(m_shown.lists[0], (std::vector<std::string>{"B01\nun", "B02\ndeux", "B03\ntrois"}));
    EXPECT_EQ(m_shown.listNumbers, std::vector<bool>{true});
    EXPECT_TRUE(BaseGetDeletedFunctions().empty());

    // The first report emptied the list, so this one shows nothing and the count of lists stays at
    // 1.
    BaseReportDeletedFunctions(true);
    EXPECT_EQ(m_shown.lists.size(), 1u);
    EXPECT_TRUE(m_shown.boxes.empty());
}
