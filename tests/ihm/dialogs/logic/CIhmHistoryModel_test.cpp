// Guards the history page's copy: the new-entry line becomes entry n + 1 when typed in, an
// insertion or a deletion renumbers the entries after it, the header and the new-entry line
// cannot be deleted, and the fitted line height grows with a text wider than its column.

#include "ihm/dialogs/logic/CIhmHistoryModel.h"
#include "ihm/dialogs/logic/IhmHistoryLayout.h"

#include "base/CBaseHisto.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Model = CIhmHistoryModel;

// Builds a history whose entries are numbered from 1 without gaps. Only the fourth text, the
// comment, is filled, so a test can recognise an entry by its comment after it has been
// renumbered.
CBaseGestHisto HistoryOf(const std::vector<std::string>& comments)
{
    CBaseGestHisto history;
    u16 index = 1;
    for (const std::string& comment : comments)
        history.AppendLoaded(new CBaseHisto(index++, {"", "", "", comment}));
    return history;
}

/// The comment of each line, the new-entry line shown as "new", and each line's index.
std::vector<std::string> Lines(const Model& model)
{
    std::vector<std::string> lines;
    // The row count includes the new-entry line, so a history of one entry "A" gives "1:A" and
    // "2:new". The number is read from the index column rather than from the row, which makes a
    // missed renumbering visible.
    for (int row = 0; row < model.GetRowCount(); ++row)
    {
        const std::string text =
            model.IsNewEntryRow(row) ? "new" : model.GetCellText(row, Model::kColumnComment);
        lines.push_back(model.GetCellText(row, Model::kColumnIndex) + ":" + text);
    }
    return lines;
}

TEST(HistoryModel, TypingInTheNewEntryLineCreatesTheEntry)
{
    // The braces matter: with CBaseGestHisto() this line would declare a function instead of a
    // model.
    Model model(CBaseGestHisto{});
    EXPECT_EQ(Lines(model), std::vector<std::string>{"1:new"});
    EXPECT_FALSE(model.IsModified());
    // Row 0 is the new-entry line of an empty history. Typing a date there is enough to create
    // entry 1; its comment stays empty, hence "1:", and a fresh new-entry line follows as number
    // 2.
    EXPECT_EQ(model.EditCell(0, Model::kColumnDate, "17/12/2026"), Model::EEdit::kCreated);
    EXPECT_EQ(Lines(model), (std::vector<std::string>{"1:", "2:new"}));
    EXPECT_EQ(model.GetCellText(0, Model::kColumnDate), "17/12/2026");
    // The edit must reach the model's own history and not only the grid text; the date is text 0
    // of the entry.
    EXPECT_EQ(model.GetHistory().FindByIndex(1)->GetText(0), "17/12/2026");
    EXPECT_TRUE(model.IsModified());
}

TEST(HistoryModel, EditsInsertionsAndDeletions)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*act)(Model&);
        // Expected result of act, and also of IsModified: a refused action must leave the model
        // unmodified.
        bool done;
        std::vector<std::string> lines;
    };
    // Rows count from 0 and entries from 1, so InsertBefore(1) puts an empty entry before entry 2,
    // and B and C move to 3 and 4. With three entries, row 3 is the new-entry line, and row -1
    // stands for the header.
    const Case cases[] = {
        {"insert before 2 of 3",
         [](Model& m) { return m.InsertBefore(1); },
         true,
         {"1:A", "2:", "3:B", "4:C", "5:new"}},
        {"insert before the first",
         [](Model& m) { return m.InsertBefore(0); },
         true,
         {"1:", "2:A", "3:B", "4:C", "5:new"}},
        {"insert on the new-entry line",
         [](Model& m) { return m.InsertBefore(3); },
         false,
         {"1:A", "2:B", "3:C", "4:new"}},
        {"delete 2 of 3", [](Model& m) { return m.Delete(1); }, true, {"1:A", "2:C", "3:new"}},
        {"delete the header",
         [](Model& m) { return m.Delete(-1); },
         false,
         {"1:A", "2:B", "3:C", "4:new"}},
        {"delete the new-entry line",
         [](Model& m) { return m.Delete(3); },
         false,
         {"1:A", "2:B", "3:C", "4:new"}},
        {"edit a comment",
         [](Model& m)
         { return m.EditCell(2, Model::kColumnComment, "D") == Model::EEdit::kChanged; },
         true,
         {"1:A", "2:B", "3:D", "4:new"}},
        {"edit the index column",
         [](Model& m) { return m.EditCell(1, Model::kColumnIndex, "9") != Model::EEdit::kNothing; },
         false,
         {"1:A", "2:B", "3:C", "4:new"}},
        {"edit beyond the grid",
         [](Model& m) { return m.EditCell(7, Model::kColumnDate, "x") != Model::EEdit::kNothing; },
         false,
         {"1:A", "2:B", "3:C", "4:new"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new model for each case, since the modified flag must start out false for the last
        // check to mean anything.
        Model model(HistoryOf({"A", "B", "C"}));
        EXPECT_EQ(c.act(model), c.done);
        EXPECT_EQ(Lines(model), c.lines);
        EXPECT_EQ(model.IsModified(), c.done);
    }
}

// The first column is hidden by a width of 0. The three fixed ones take 98 + 158 + 78 = 334, which
// leaves 800 - 334 - 6 = 460 for the last.
TEST(HistoryLayout, ColumnWidths)
{
    // 800 / 8 - 2, 800 / 5 - 2, 800 / 10 - 2, and the rest less 6.
    EXPECT_EQ(IhmHistoryColumnWidths(800), (std::array<int, 5>{0, 98, 158, 78, 460}));
}

TEST(HistoryLayout, FittedLineHeight)
{
    struct Case
    {
        const char* name;
        SIhmTextExtent author;
        SIhmTextExtent comment;
        int authorWidth;
        int commentWidth;
        int height;
    };
    // The author's width is raised by a fifth and the comment's by a tenth before being divided by
    // the column width. Each whole time the column fits adds the text height less two margins, 16
    // - 4 = 12, to the line height. A quotient of 0 keeps the 16 of the line, even for a lower
    // text, and a column of width 0 must not lead to a division.
    const Case cases[] = {
        // 100 + 20 fits in 158; 1000 + 100 = 1100 holds 460 twice: 16 + 2 * (16 - 2 * 2).
        {"long comment", {100, 16}, {1000, 16}, 158, 460, 40},
        // 300 + 60 = 360 holds 158 twice.
        {"long author", {300, 16}, {10, 16}, 158, 460, 40},
        {"both short", {10, 16}, {10, 16}, 158, 460, 16},
        {"the line's own height", {10, 12}, {10, 12}, 158, 460, 16},
        {"a column of no width", {300, 16}, {1000, 16}, 0, 0, 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmHistoryLineMetrics metrics;
        metrics.author = c.author;
        metrics.comment = c.comment;
        metrics.lineHeight = 16;
        metrics.authorColumnWidth = c.authorWidth;
        metrics.commentColumnWidth = c.commentWidth;
        metrics.authorMargin = 2;
        metrics.commentMargin = 2;
        EXPECT_EQ(IhmHistoryLineHeight(metrics), c.height);
    }
}

} // namespace
