// Guards the FBD time switch's texts: the table header byte for byte, and a program whose event
// counts name parameters the block does not have gives the header alone instead of reading past
// them; and its two pages, the program page alone handed the block.
#include "../templates/FctTypeFixture.h"

#include "fct/blocks/CFctFbdTimeSw.h"

namespace
{

using FctTimeSwTest = FctTypeTest;

constexpr const char* kHeader = "Numéro\tPassage à\tHoraire\tJour(s)\tSemaine(s)\n";

TEST_F(FctTimeSwTest, TableOfAnEmptyOrOversizedProgramIsTheHeader)
{
    struct Case
    {
        const char* name;
        s32 dated;
        s32 weekly;
    };
    const Case cases[] = {
        {"no event", 0, 0},
        {"one weekly event the parameters lack", 0, 1},
        {"255 dated events", 255, 0},
        {"negative count", -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(29);
        ASSERT_NE(block->SetParam(1, c.dated), nullptr);
        ASSERT_NE(block->SetParam(2, c.weekly), nullptr);
        std::string text;
        static_cast<CFctFbdTimeSw&>(*block).GetExtraText(text, 0);
        EXPECT_EQ(Utf8(text), kHeader);
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), "Voir détails plus loin");
    }
}

TEST_F(FctTimeSwTest, PagesDayThenProgram)
{
    auto block = Make(29);
    block->OpenParameters(0);
    ASSERT_EQ(dialogs.parameters.size(), 1u);
    const std::vector<SFctPageEntry> expected = {{FctPage::FbdTimeSwJour},
                                                 {FctPage::FbdTimeSwitch, 0, true}};
    EXPECT_EQ(dialogs.parameters[0].pages, expected);
}

} // namespace
