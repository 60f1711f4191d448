// Guards the faces of the FBD palette's blocks on the sheet: a person drops every entry of a tab
// of a new project's palette (IN, FBD, FBD_C, SFC, LOGIC, OUT) on the sheet, away from the
// terminals, and each block's frame shows its picture inside its outline rather than an empty
// box. The sheet is kept as a screenshot per
// tab; when the controller has no library slot left the sheet is checked, kept and cleared, and
// the entries go on on the cleared sheet.
#include "E2eFbdRoad.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "ihm/views/CIhmCanvasWidget.h"

#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QTest>

#include <algorithm>
#include <set>

namespace
{

class BlockFaces : public E2eFbdRoad
{
protected:
    /// Drops the entries in rows of `columns`, `spacing` sheet units apart.
    void DropEveryEntryOf(const QString& tab, int columns = 10, int spacing = 105);
};

/// True when some pixel strictly inside the rectangle, 3 pixels in from its outline (the pins and
/// the outline left out), is darker than light grey.
bool DrawsInside(const QImage& image, QRect frame)
{
    const QRect inside = frame.adjusted(3, 3, -3, -3).intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) < 192)
                return true;
    return false;
}

void BlockFaces::DropEveryEntryOf(const QString& tab, int columns, int spacing)
{
    ASSERT_NO_FATAL_FAILURE(NewFbdProject());
    ActiveSubWindow()->showMaximized();
    CGfxPlotES* i1 = Terminal("I1", true);
    ASSERT_NE(i1, nullptr);
    const RECT near = i1->GetRect();
    ASSERT_TRUE(ChoosePaletteTab(tab));
    const QStringList entries = PaletteTooltips();
    ASSERT_FALSE(entries.isEmpty());
    // An entry that asks first (the timer wizard) is answered with its choice as it stands; a
    // library function the controller has no slot left for is refused with its reason.
    int refusals = 0;
    AllowModal(
        [&refusals](QDialog& dialog)
        {
            if (MessageText(dialog).contains(
                    "The maximum number of controller slots has been reached."))
                ++refusals;
            if (!ClickButton(dialog, "OK"))
                dialog.accept();
            return true;
        });

    std::vector<std::pair<QString, CGfxFonction*>> placed;
    int sheets = 0;
    // The faces of the sheet's blocks are checked and the sheet kept as a screenshot.
    const auto checkSheet = [&]()
    {
        // Nothing selected, so that no handle lies over a face.
        Click(Canvas(), OnCanvas(POINT{near.right + 60, near.top + 700}));
        Screenshot("block_faces_" + tab.toLower().toStdString() +
                   (sheets == 0 ? std::string() : "_" + std::to_string(sheets + 1)));
        ++sheets;
        const QImage shown = Canvas().viewport()->grab().toImage();
        for (const auto& [entry, block] : placed)
        {
            const RECT r = block->GetRect();
            const QPoint topLeft = OnCanvas(POINT{r.left, r.top});
            const QRect frame(topLeft, QSize(r.right - r.left, r.bottom - r.top));
            // The smallest face, a chart branch's, is 22 pixels high with the frame round it.
            EXPECT_GE(std::min(frame.width(), frame.height()), 22)
                << entry.toStdString() << " (type " << block->GetBlock()->GetType()
                << ") has a frame too small for a face";
            EXPECT_TRUE(DrawsInside(shown, frame))
                << entry.toStdString() << " (type " << block->GetBlock()->GetType()
                << ") draws an empty frame";
        }
    };
    int checked = 0;
    // Entries refused on a sheet cleared of other blocks: they need more slots than the
    // controller has.
    int neverFit = 0;
    for (int k = 0; k < entries.size(); ++k)
    {
        SCOPED_TRACE(entries[k].toStdString());
        const POINT at{near.right + 80 + spacing * (k % columns),
                       near.top + 70 + 185 * (k / columns)};
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            std::set<CGfxFonction*> before;
            for (CGfxFonction* block : Blocks())
                before.insert(block);
            const int refusedBefore = refusals;
            EXPECT_TRUE(DragPaletteEntry(entries[k], Canvas(), OnCanvas(at)));
            for (CGfxFonction* block : Blocks())
                if (before.count(block) == 0)
                    placed.emplace_back(entries[k], block);
            if (refusals == refusedBefore)
                break;
            if (attempt == 1 || placed.empty())
            {
                ++neverFit;
                break;
            }
            // The slots are taken: the faces so far are checked, the sheet cleared through its
            // menu and the entry dropped again.
            checkSheet();
            checked += static_cast<int>(placed.size());
            placed.clear();
            RightClick(Canvas(), OnCanvas(POINT{near.right + 60, near.top + 700}));
            ASSERT_TRUE(ChooseContextEntry("Select all"));
            QTest::keyClick(Canvas().viewport(), Qt::Key_Delete);
        }
    }
    checkSheet();
    EXPECT_EQ(checked + neverFit + placed.size(), static_cast<std::size_t>(entries.size()));
}

TEST_F(BlockFaces, EveryInputBlockDrawsItsFaceOnTheSheet)
{
    DropEveryEntryOf("IN");
}

TEST_F(BlockFaces, EveryOutputBlockDrawsItsFaceOnTheSheet)
{
    DropEveryEntryOf("OUT");
}

TEST_F(BlockFaces, EveryFbdBlockDrawsItsFaceOnTheSheet)
{
    DropEveryEntryOf("FBD");
}

TEST_F(BlockFaces, EveryCompactFbdBlockDrawsItsFaceOnTheSheet)
{
    DropEveryEntryOf("FBD_C");
}

TEST_F(BlockFaces, EverySfcBlockDrawsItsFaceOnTheSheet)
{
    // The branches are twice as wide as a step.
    DropEveryEntryOf("SFC", 5, 200);
}

TEST_F(BlockFaces, EveryLogicBlockDrawsItsFaceOnTheSheet)
{
    DropEveryEntryOf("LOGIC");
}

} // namespace
