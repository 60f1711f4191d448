// Guards what each block class asks of its parameter dialog: its pages in order, their variants,
// which are handed the block, and the caption of the catalogue line the graphic passes.
#include "../templates/FctTypeFixture.h"

namespace
{

using FctPageRequestTest = FctTypeTest;

TEST_F(FctPageRequestTest, PagesOfEveryClass)
{
    struct Case
    {
        // The types of one case share the same page list, and each is checked with a block of its
        // own.
        std::vector<u16> types;
        std::vector<SFctPageEntry> pages;
    };
    // An entry holds the page, its variant and whether the page is handed the block. Types 95 and
    // 96 share one page and differ only in the variant, as do 91 and 92. The empty list of the
    // first case still expects a dialog request, just one without pages.
    const std::vector<Case> cases = {
        {{2,  25, 21, 22, 31, 23, 35, 60, 61, 38, 37, 89, 88, 99, 39, 40, 50,
          51, 52, 54, 55, 56, 57, 59, 62, 53, 42, 43, 44, 45, 46, 47, 48},
         {}},
        {{3}, {{FctPage::Booleen, 0, true}}},
        {{28}, {{FctPage::FbdSetReset}}},
        {{1}, {{FctPage::Remanence}}},
        {{36}, {{FctPage::FbdInTorF}}},
        {{33}, {{FctPage::FbdInAna, 0, true}}},
        {{34}, {{FctPage::FbdInAnaF}}},
        {{49}, {{FctPage::FbdInConst}}},
        {{95}, {{FctPage::FbdSupervision, 0, true}}},
        {{96}, {{FctPage::FbdSupervision, 1, true}}},
        {{6}, {{FctPage::FbdTimerAc}}},
        {{91}, {{FctPage::FbdTimer2, 1}}},
        {{24}, {{FctPage::FbdTimerBh}}},
        {{93}, {{FctPage::FbdTimerBh, 1}}},
        {{26}, {{FctPage::FbdTimerBw}}},
        {{8}, {{FctPage::FbdTimerLi}}},
        {{92}, {{FctPage::FbdTimer2, 0}}},
    };
    for (const Case& c : cases)
    {
        for (u16 type : c.types)
        {
            SCOPED_TRACE(type);
            const std::unique_ptr<CFctBase> block = Make(type);
            // The requests pile up in the fixture, so without this the count of 1 below would fail
            // from the second type on.
            dialogs.parameters.clear();
            block->OpenParameters(0);
            ASSERT_EQ(dialogs.parameters.size(), 1u);
            // The request names the block even when none of its pages is handed it.
            EXPECT_EQ(dialogs.parameters[0].block, block.get());
            EXPECT_EQ(dialogs.parameters[0].pages, c.pages);
        }
    }
}

TEST_F(FctPageRequestTest, TheCaptionIsTheTextOfTheGraphicsLine)
{
    const std::unique_ptr<CFctBase> block = Make(35);
    block->SetCatalogueTexts("ENTREE TOR;Entrée TOR\nBP;Bouton poussoir", "", "");
    block->OpenParameters(1);
    block->OpenParameters(255);
    ASSERT_EQ(dialogs.parameters.size(), 2u);
    EXPECT_EQ(dialogs.parameters[0].caption, "Bouton poussoir");
    EXPECT_EQ(dialogs.parameters[1].caption, "Entrée TOR");
    block->SetCatalogueTexts("", "", "");

    // Without a dialog handler nothing is asked.
    FctSetParamDialogs(nullptr);
    // The two earlier requests are still recorded, so a count that stays at 2 shows that this call
    // added none.
    block->OpenParameters(0);
    EXPECT_EQ(dialogs.parameters.size(), 2u);
}

} // namespace
