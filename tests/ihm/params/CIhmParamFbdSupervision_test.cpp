// Guards the supervision blocks' page in the real block's dialog: a double click on each opens
// it; with two input blocks holding "1-8" and "9-16" the first one's list offers "?", "1-8" and
// "17-24" with "1-8" selected; choosing "?" stores 0 and gives the block picture 0, and one Undo
// brings both back; an output block holding an input range shows "?" and OK stores 0.

#include "ParamDialogFixture.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/params/CIhmParamFbdSupervision.h"

#include <QComboBox>
#include <QLabel>

namespace
{

// The tests pass these type numbers to Place, and BlocksOfType compares them with GetType to find
// the blocks again.
constexpr u16 kSupervisionInput = 95;
constexpr u16 kSupervisionOutput = 96;

class SupervisionPageTest : public ParamDialogTest
{
protected:
    /// Picks the range in the block's page and presses OK.
    void ChooseRange(CFctBase& block, const QString& range)
    {
        // A failed ASSERT_GE leaves only this lambda, before the selection changes and OK is
        // pressed. It does not by itself end the test that called ChooseRange.
        Edit<CIhmParamFbdSupervision>(block,
                                      [range](CIhmDlgParam& dialog, CIhmParamFbdSupervision& page)
                                      {
                                          const int index = page.RangeList()->findText(range);
                                          ASSERT_GE(index, 0) << range.toStdString();
                                          page.RangeList()->setCurrentIndex(index);
                                          Ok(dialog);
                                      });
    }
    /// The blocks of that type in the program, in its order.
    std::vector<CFctBase*> BlocksOfType(u16 type)
    {
        // The vector holds plain pointers to blocks the graph keeps, as they stand at the time of
        // the call, so it has to be asked for again after a step that may change the graph.
        std::vector<CFctBase*> found;
        for (CFctBase* block : doc().GetGraphe()->GetBlocks())
        {
            if (block->GetType() == type)
            {
                found.push_back(block);
            }
        }
        return found;
    }
};

TEST_F(SupervisionPageTest, ADoubleClickOnEachBlockOpensItsPage)
{
    // Both types expect the same page class. What differs between input and output is the title
    // and the ranges, which the tests below check.
    const SPageCase cases[] = {
        {kSupervisionInput, typeid(CIhmParamFbdSupervision)},
        {kSupervisionOutput, typeid(CIhmParamFbdSupervision)},
    };
    ExpectDoubleClickOpens(cases);
}

TEST_F(SupervisionPageTest, RangesHeldByOthersAreLeftOutAndTheRangeChoosesThePicture)
{
    CFctBase& first = Place(kSupervisionInput);
    CFctBase& second = Place(kSupervisionInput);
    // Each choice stores the first address of its range, and the picture is the rank of the range:
    // "1-8" gives 1 and picture 1, "9-16" gives 9 and picture 2.
    ChooseRange(first, "1-8");
    ChooseRange(second, "9-16");
    EXPECT_EQ(ParamNamed(first, "P1_ADRESSE"), 1);
    EXPECT_EQ(first.GetIconMode(), 1);
    EXPECT_EQ(ParamNamed(second, "P1_ADRESSE"), 9);
    EXPECT_EQ(second.GetIconMode(), 2);

    // The first block is opened again once the second one holds "9-16". That range must be missing
    // from the list, while the block's own "1-8" must stay so that it can be shown as selected.
    Edit<CIhmParamFbdSupervision>(first,
                                  [](CIhmDlgParam& dialog, CIhmParamFbdSupervision& page)
                                  {
                                      QStringList items;
                                      for (int i = 0; i < page.RangeList()->count(); ++i)
                                      {
                                          items << page.RangeList()->itemText(i);
                                      }
                                      EXPECT_EQ(items, (QStringList{"?", "1-8", "17-24"}));
                                      EXPECT_EQ(page.RangeList()->currentText(), "1-8");
                                      EXPECT_EQ(page.Title()->text(),
                                                "Plage d'adresse des entrées");
                                      Screenshot(dialog, "param_page_supervision");
                                      // Index 0 is "?", as the list comparison above has just
                                      // established.
                                      page.RangeList()->setCurrentIndex(0);
                                      Ok(dialog);
                                  });
    EXPECT_EQ(ParamNamed(first, "P1_ADRESSE"), 0);
    EXPECT_EQ(first.GetIconMode(), 0);

    ASSERT_TRUE(doc().Undo());
    // The blocks are looked up afresh instead of through first and second, so the checks hold
    // whether or not Undo keeps the same objects.
    const std::vector<CFctBase*> blocks = BlocksOfType(kSupervisionInput);
    ASSERT_EQ(blocks.size(), 2u);
    // The restored block is found by excluding the one holding 9, not by looking for 1. Had Undo
    // left 0 in place, the checks below would still read the right block and fail.
    const bool firstIsFirst = ParamNamed(*blocks[0], "P1_ADRESSE") != 9;
    CFctBase& restored = *blocks[firstIsFirst ? 0 : 1];
    EXPECT_EQ(ParamNamed(restored, "P1_ADRESSE"), 1) << "one Undo gives the range back";
    EXPECT_EQ(restored.GetIconMode(), 1) << "and its picture";
}

TEST_F(SupervisionPageTest, AnOutputHoldingAnInputRangeShowsNoneAndStoresZero)
{
    CFctBase& output = Place(kSupervisionOutput);
    // Writing the parameter directly gives the output a value its own list does not offer: 9
    // starts the input range "9-16".
    SetParamNamed(output, "P1_ADRESSE", 9);
    // Without this check the final 0 would prove nothing, since the block might never have held 9.
    ASSERT_EQ(ParamNamed(output, "P1_ADRESSE"), 9);
    Edit<CIhmParamFbdSupervision>(output,
                                  [](CIhmDlgParam& dialog, CIhmParamFbdSupervision& page)
                                  {
                                      EXPECT_EQ(page.RangeList()->currentText(), "?");
                                      // "?" and three ranges: no other output is placed here, so
                                      // none is left out.
                                      EXPECT_EQ(page.RangeList()->count(), 4);
                                      EXPECT_EQ(page.Title()->text(),
                                                "Plage d'adresse des sorties");
                                      Screenshot(dialog, "param_page_supervision_output");
                                      // OK is pressed without touching the list, so the 9 is
                                      // replaced by what the page shows, "?", stored as 0.
                                      Ok(dialog);
                                  });
    EXPECT_EQ(ParamNamed(output, "P1_ADRESSE"), 0);
    EXPECT_EQ(output.GetIconMode(), 0);
}

} // namespace
