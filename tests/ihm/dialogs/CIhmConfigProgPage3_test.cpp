// Guards the history page as a person uses it, offscreen: an empty history shows line 1 and
// typing in it makes entry 1 and a line 2, insertion and deletion renumber the lines after
// them, the new-entry line cannot be deleted, and a long comment makes its line taller.

#include "ihm/dialogs/CIhmConfigProgPage3.h"

#include "base/CBaseHisto.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include "DialogWidgetTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace
{

using Model = CIhmHistoryModel;

// Builds the history page straight from a settings block, without the sheet, and checks the grid
// as a list of "index:comment" strings. WithHistory fills the block and Lines reads the grid back.
// Edits land in the page's own model, and Store then hands the result to the settings.
class HistoryPageTest : public DialogWidgetTest
{
};

// Numbers the entries from 1 in the order given; the other three texts are the same for all, so
// only the comment tells them apart.
SIhmProgramSettings WithHistory(const std::vector<std::string>& comments)
{
    SIhmProgramSettings settings;
    u16 index = 1;
    for (const std::string& comment : comments)
        settings.history.AppendLoaded(
            new CBaseHisto(index++, {"17/12/2026", "JM", "1.0", comment}));
    return settings;
}

/// Each line's index and comment.
std::vector<std::string> Lines(const CIhmCtrlGrid& grid)
{
    // The new-entry line is included, so three entries A, B and C give four strings, the last
    // being "4:".
    std::vector<std::string> lines;
    for (int row = 0; row < grid.rowCount(); ++row)
        lines.push_back((grid.item(row, Model::kColumnIndex)->text() + ":" +
                         grid.item(row, Model::kColumnComment)->text())
                            .toStdString());
    return lines;
}

/// Opens the cell's editor as a double click does, types the text and ends with Return.
void TypeInCell(CIhmCtrlGrid& grid, int row, int column, const char* text)
{
    grid.setCurrentCell(row, column);
    grid.editItem(grid.item(row, column));
    // An item view makes its cell editor a child of the viewport; none is found if the cell did
    // not open for editing.
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the editor's text through a queued call.
    QApplication::processEvents();
}

TEST_F(HistoryPageTest, TypingInAnEmptyHistoryCreatesEntryOne)
{
    SIhmProgramSettings settings;
    CIhmConfigProgPage3 page(settings);
    page.resize(460, 380);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    CIhmCtrlGrid& grid = *page.Grid();
    EXPECT_EQ(Lines(grid), std::vector<std::string>{"1:"});
    // A date alone is enough to create the entry: its comment stays empty, hence "1:" followed by
    // the fresh line "2:".
    TypeInCell(grid, 0, Model::kColumnDate, "01/12/2026");
    EXPECT_EQ(grid.item(0, Model::kColumnDate)->text().toStdString(), "01/12/2026");
    EXPECT_EQ(Lines(grid), (std::vector<std::string>{"1:", "2:"}));
    ASSERT_NE(page.Model().GetHistory().FindByIndex(1), nullptr);
    EXPECT_EQ(page.Model().GetHistory().FindByIndex(1)->GetText(0), "01/12/2026");
    // The model already holds the entry; Store passes it on together with the modified flag.
    page.Store(settings);
    EXPECT_TRUE(settings.historyModified);
    EXPECT_EQ(settings.history.GetLastIndex(), 1);
}

TEST_F(HistoryPageTest, InsertAndDeleteRenumber)
{
    struct Case
    {
        const char* name;
        // Zero-based grid row, while the case names count from 1: "2 of 3" is row 1.
        int row;
        bool insert;
        std::vector<std::string> lines;
        bool modified;
    };
    // Inserting at row 1 moves B from 2 to 3, C from 3 to 4 and the new-entry line to 5. Row 3 is
    // the new-entry line itself, where both buttons must leave the history unmodified.
    const Case cases[] = {
        {"insert before 2 of 3", 1, true, {"1:A", "2:", "3:B", "4:C", "5:"}, true},
        {"delete 2 of 3", 1, false, {"1:A", "2:C", "3:"}, true},
        {"delete the new-entry line", 3, false, {"1:A", "2:B", "3:C", "4:"}, false},
        {"insert on the new-entry line", 3, true, {"1:A", "2:B", "3:C", "4:"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings = WithHistory({"A", "B", "C"});
        CIhmConfigProgPage3 page(settings);
        page.resize(460, 380);
        page.show();
        // The buttons act on the current row, so it is set before the click.
        page.Grid()->setCurrentCell(c.row, Model::kColumnComment);
        QTest::mouseClick(c.insert ? page.InsertButton() : page.DeleteButton(), Qt::LeftButton);
        EXPECT_EQ(Lines(*page.Grid()), c.lines);
        EXPECT_EQ(page.Model().IsModified(), c.modified);
        // The selection stays on the same row number: after deleting B, row 1 holds C.
        EXPECT_EQ(page.Grid()->currentRow(), c.row);
    }
}

TEST_F(HistoryPageTest, ALongCommentMakesItsLineTaller)
{
    SIhmProgramSettings settings =
        WithHistory({"Court", "Remplacement de la temporisation du relevage par un comptage des "
                              "cycles de la pompe, avec une alarme au bout de dix demarrages"});
    CIhmConfigProgPage3 page(settings);
    page.resize(460, 380);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_GT(page.Grid()->rowHeight(1), page.Grid()->rowHeight(0));
    // The column must stay narrower than the view, which shows that the long text was wrapped and
    // not given a wider column.
    EXPECT_LT(page.Grid()->columnWidth(Model::kColumnComment), page.Grid()->viewport()->width());
    Screenshot(page, "config_prog_page3_history");
}

} // namespace
