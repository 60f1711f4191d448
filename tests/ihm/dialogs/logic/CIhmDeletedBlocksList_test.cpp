// Guards the list of removed blocks: the numbers column comes and goes with its flag, and each
// entry splits at its line feed into the number and the description.

#include "ihm/dialogs/logic/CIhmDeletedBlocksList.h"

#include <gtest/gtest.h>

namespace
{

TEST(DeletedBlocksList, ColumnsAndRowsFollowTheNumbersFlag)
{
    const std::vector<std::string> entries = {"B012\nBiblioth\xE8que absente", "B7\nType inconnu",
                                              "no separator"};
    struct Case
    {
        const char* name;
        bool showNumbers;
        std::vector<unsigned> columnTexts;
        std::vector<int> widths;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {"with numbers", true, {38098, 37228}, {100, 450}, {"B012", "B7", "no separator"}},
        {"without numbers", false, {37228}, {450}, {"", "", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CIhmDeletedBlocksList list(entries, c.showNumbers);
        ASSERT_EQ(list.GetColumns().size(), c.columnTexts.size());
        for (size_t i = 0; i < c.columnTexts.size(); ++i)
        {
            EXPECT_EQ(list.GetColumns()[i].textId, c.columnTexts[i]);
            EXPECT_EQ(list.GetColumns()[i].width, c.widths[i]);
        }
        ASSERT_EQ(list.GetRows().size(), 3u);
        EXPECT_EQ(list.GetRows()[0].description, "Biblioth\xE8que absente");
        EXPECT_EQ(list.GetRows()[1].description, "Type inconnu");
        EXPECT_EQ(list.GetRows()[2].description, "");
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(list.GetRows()[i].number, c.numbers[i]);
    }
}

} // namespace
