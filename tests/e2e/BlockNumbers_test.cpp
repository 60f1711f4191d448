// Guards the numbers of the blocks a person drops on the FBD sheet: each block takes the next free
// number of the sheet, and a library block the controller has no slot left for is refused with
// its reason instead of staying on the sheet without a number of its own.
#include "E2eFbdRoad.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"

#include <QDialog>

#include <set>

namespace
{

using BlockNumbers = E2eFbdRoad;

TEST_F(BlockNumbers, DroppedLibraryBlocksTakeTheirOwnNumbersOrAreRefusedWithTheReason)
{
    ASSERT_NO_FATAL_FAILURE(NewFbdProject());
    CGfxPlotES* i1 = Terminal("I1", true);
    ASSERT_NE(i1, nullptr);
    const RECT near = i1->GetRect();
    // Every entry of this tab is a block-library function; there are more of them than the
    // controller has slots for.
    ASSERT_TRUE(ChoosePaletteTab("FBD_C"));
    const QStringList entries = PaletteTooltips();
    ASSERT_GE(entries.size(), 2);
    QStringList refusals;
    AllowModal(
        [&refusals](QDialog& dialog)
        {
            refusals << MessageText(dialog);
            if (!ClickButton(dialog, "OK"))
                dialog.accept();
            return true;
        });

    std::vector<u16> numbers;
    for (int k = 0; k < entries.size(); ++k)
    {
        SCOPED_TRACE(entries[k].toStdString());
        std::set<CGfxFonction*> before;
        for (CGfxFonction* block : Blocks())
            before.insert(block);
        const int refusedBefore = refusals.size();
        const POINT at{near.right + 80 + 105 * (k % 10), near.top + 70 + 185 * (k / 10)};
        EXPECT_TRUE(DragPaletteEntry(entries[k], Canvas(), OnCanvas(at)));
        int added = 0;
        for (CGfxFonction* block : Blocks())
            if (before.count(block) == 0)
            {
                numbers.push_back(block->GetBlock()->GetNumber());
                ++added;
            }
        // A drop either places its block or says why it did not.
        EXPECT_EQ(added + refusals.size() - refusedBefore, 1);
    }
    // On a new sheet the numbers are handed out from B00 on, one after the other.
    ASSERT_GE(numbers.size(), 2U);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], i) << "block " << i << " dropped";
    EXPECT_FALSE(refusals.isEmpty()) << "the tab holds more library functions than slots";
    for (const QString& refusal : refusals)
        EXPECT_TRUE(refusal.contains("The maximum number of controller slots has been reached."))
            << refusal.toStdString();
}

} // namespace
