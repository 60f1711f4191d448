// Guards the LCD screen editor: typing, Backspace and Delete around variable fields, the cursor
// jumping over a field, drags inside, out of and into the screen, the four-field limit, and the
// character budget's limit that darkens cells and keeps the cursor out.

#include "ihm/dialogs/logic/CIhmLcdEditModel.h"

#include <gtest/gtest.h>

namespace {

SDisplayZone Field(int column, int line, const std::string& text, int allowed = 1)
{
    SDisplayZone z;
    z.column = column;
    z.line = line;
    z.text = text;
    z.kind = 20;
    z.option = 1;
    z.modificationAllowed = allowed;
    return z;
}

std::string Row(const CIhmLcdEditModel& m, int row)
{
    std::string s;
    for (int x = 0; x < m.Columns(); ++x)
        s += static_cast<char>(m.Cell(x, row, false).code);
    return s;
}

/// A screen of 18 x 4 with fields placed through the editor's own insertion.
CIhmLcdEditModel Editor(std::initializer_list<SDisplayZone> fields, int columns = 18, int rows = 4)
{
    CIhmLcdEditModel m(columns, rows);
    for (const SDisplayZone& f : fields) {
        SDisplayZoneGroup g;
        g.Init(f.Rect(), "");
        g.AddZone(f);
        m.SetSelection(f.column, f.line, f.column, f.line);
        m.InsertGroup(g);
    }
    m.SetSelection(0, 0, 0, 0);
    m.TakeEvents();
    return m;
}

} // namespace

TEST(CIhmLcdEditModel, TypingWritesAndAdvances)
{
    CIhmLcdEditModel m = Editor({});
    for (const char32_t c : {U'O', U'K'})
        EXPECT_FALSE(m.TypeChar(c));
    EXPECT_EQ(Row(m, 0).substr(0, 3), "OK ");
    EXPECT_EQ(m.Cursor(), (SDisplayCell{2, 0}));
    const auto events = m.TakeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (CIhmLcdEditModel::SEvent{CIhmLcdEditModel::kNotifyChar, 'K'}));

    // From the last column to column 0 of the next row.
    m.SetSelection(17, 0, 17, 0);
    m.TypeChar(U'x');
    EXPECT_EQ(m.Cursor(), (SDisplayCell{0, 1}));
    // At the last cell of the last row the cursor stays.
    m.SetSelection(17, 3, 17, 3);
    m.TypeChar(U'z');
    EXPECT_EQ(Row(m, 3)[17], 'z');
    EXPECT_EQ(m.Cursor(), (SDisplayCell{17, 3}));
    // A refused character beeps and changes nothing.
    EXPECT_TRUE(m.TypeChar(U'^'));
    EXPECT_EQ(m.TakeEvents().back(), (CIhmLcdEditModel::SEvent{CIhmLcdEditModel::kNotifyChar, 0}));
    // é is 0xA5 in the extended set.
    m.SetSelection(5, 2, 5, 2);
    m.TypeChar(U'\u00E9');
    EXPECT_EQ(static_cast<unsigned char>(Row(m, 2)[5]), 0xA5);
}

TEST(CIhmLcdEditModel, TypingOverAFieldRemovesItAndWritesInTheFirstCell)
{
    CIhmLcdEditModel m = Editor({Field(3, 1, "1234")});
    ASSERT_EQ(m.Display().count, 1);
    m.SetSelection(2, 1, 4, 1);
    m.TypeChar(U'A');
    EXPECT_EQ(m.Display().count, 0);
    EXPECT_EQ(Row(m, 1), "  A               ");
}

TEST(CIhmLcdEditModel, BackspaceJustAfterAFieldDeletesTheWholeField)
{
    CIhmLcdEditModel m = Editor({Field(3, 1, "1234")});
    EXPECT_EQ(Row(m, 1), "   1234           ");
    m.SetSelection(7, 1, 7, 1);
    m.KeyDown(CIhmLcdEditModel::kKeyBackspace);
    EXPECT_EQ(m.Display().count, 0);
    EXPECT_EQ(Row(m, 1), std::string(18, ' '));
    EXPECT_EQ(m.Cursor(), (SDisplayCell{3, 1}));
    EXPECT_EQ(m.TakeEvents().back(), (CIhmLcdEditModel::SEvent{CIhmLcdEditModel::kNotifyChar, 8}));
}

TEST(CIhmLcdEditModel, TheCursorJumpsOverAFieldButNotPastTheLastColumn)
{
    CIhmLcdEditModel m = Editor({Field(3, 0, "12"), Field(14, 1, "abcd")});
    // Inside the first field, one cell to the right: onto the cell after it.
    m.SetSelection(3, 0, 3, 0);
    m.GridSelectionChanged({4, 0}, {4, 0});
    EXPECT_EQ(m.Cursor(), (SDisplayCell{5, 0}));
    EXPECT_EQ(m.SelectionEnd(), (SDisplayCell{5, 0}));
    // One cell to the left from inside: onto the cell before it.
    m.SetSelection(4, 0, 4, 0);
    m.GridSelectionChanged({3, 0}, {3, 0});
    EXPECT_EQ(m.Cursor(), (SDisplayCell{2, 0}));
    // A field that ends at the last column: no jump, the whole field selected from its start.
    m.SetSelection(15, 1, 15, 1);
    m.GridSelectionChanged({16, 1}, {16, 1});
    EXPECT_EQ(m.Cursor(), (SDisplayCell{14, 1}));
    EXPECT_EQ(m.SelectionEnd(), (SDisplayCell{17, 1}));
    EXPECT_EQ(m.TakeEvents().back().code, CIhmLcdEditModel::kNotifySelection);
}

TEST(CIhmLcdEditModel, DraggingAFieldOverAnotherRemovesTheCoveredOne)
{
    CIhmLcdEditModel m = Editor({Field(0, 0, "AB"), Field(6, 2, "CD", 0)});
    m.SetSelection(0, 0, 1, 0);
    m.MouseDown({0, 0}, true);
    ASSERT_TRUE(m.IsDragging());
    const SDisplayCell over{6, 2};
    m.MouseMove(&over, true);
    m.MouseUp(&over);
    EXPECT_FALSE(m.IsDragging());
    ASSERT_EQ(m.Display().count, 1);
    EXPECT_EQ(m.Display().zones[0].column, 6);
    EXPECT_EQ(m.Display().zones[0].line, 2);
    EXPECT_EQ(Row(m, 0), std::string(18, ' '));
    EXPECT_EQ(Row(m, 2).substr(6, 2), "AB");
    // The dropped field keeps its colour: modification allowed.
    EXPECT_EQ(m.Cell(6, 2, false).text, CIhmLcdEditModel::kZoneAllowed);
    // The backup is the screen as it was when the drag began.
    EXPECT_EQ(m.Backup().count, 2);
}

TEST(CIhmLcdEditModel, DraggingASelectionOutOfTheGridDeletesIt)
{
    CIhmLcdEditModel m = Editor({});
    for (const char32_t c : {U'H', U'I'})
        m.TypeChar(c);
    m.SetSelection(0, 0, 1, 0);
    m.MouseDown({1, 0}, true);
    m.MouseMove(nullptr, true);
    EXPECT_EQ(m.MouseCursor(), CIhmLcdEditModel::ECursor::NoEntry);
    m.MouseUp(nullptr);
    EXPECT_EQ(Row(m, 0), std::string(18, ' '));
    EXPECT_EQ(m.MouseCursor(), CIhmLcdEditModel::ECursor::Arrow);
}

TEST(CIhmLcdEditModel, AFifthFieldDroppedFromOutsideIsRefused)
{
    CIhmLcdEditModel m = Editor({Field(0, 0, "a"), Field(0, 1, "b"), Field(0, 2, "c"), Field(0, 3, "d")});
    ASSERT_EQ(m.Display().count, 4);
    SDisplayZoneGroup extra;
    extra.Init({0, 0, 2, 1}, "");
    extra.AddZone(Field(0, 0, "ee"));
    m.BeginDrag(extra, 0, 0);
    const SDisplayCell to{10, 1};
    m.MouseMove(&to, true);
    EXPECT_EQ(m.MouseCursor(), CIhmLcdEditModel::ECursor::NoEntry);
    m.MouseUp(&to);
    EXPECT_EQ(m.Display().count, 4);
    EXPECT_EQ(Row(m, 1), "b                 ");
}

TEST(CIhmLcdEditModel, TheLimitDarkensCellsAndKeepsTheCursorOut)
{
    CIhmLcdEditModel m(30, 4);
    m.SetLimit({10, 2});
    m.ClearAll();
    for (int x = 0; x < 30; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(m.Cell(x, 2, false).back, x >= 10 ? CIhmLcdEditModel::kLimitBack : CIhmLcdEditModel::kCellBack);
        EXPECT_EQ(m.Cell(x, 3, false).back, CIhmLcdEditModel::kLimitBack);
        EXPECT_EQ(m.Cell(x, 1, false).back, CIhmLcdEditModel::kCellBack);
    }
    m.SetSelection(9, 2, 9, 2);
    m.GridSelectionChanged({10, 2}, {10, 2});
    EXPECT_EQ(m.Cursor(), (SDisplayCell{9, 2}));
    m.MouseDown({12, 2}, true);
    EXPECT_EQ(m.Cursor(), (SDisplayCell{9, 2}));
    // Typing on the last cell before the limit keeps the cursor there.
    m.TypeChar(U'Q');
    EXPECT_EQ(m.Cursor(), (SDisplayCell{9, 2}));
}

TEST(CIhmLcdEditModel, ModifiableStateOfTheSelection)
{
    CIhmLcdEditModel m = Editor({Field(0, 0, "12"), Field(5, 0, "34", 0)});
    m.SetSelection(0, 0, 1, 0);
    EXPECT_EQ(m.GetSelectionModifiable(), 1);
    m.SetSelection(0, 0, 6, 0);
    EXPECT_EQ(m.GetSelectionModifiable(), 2); // the two differ
    m.SetSelectionModifiable(1);
    EXPECT_EQ(m.GetSelectionModifiable(), 1);
    EXPECT_EQ(m.Cell(5, 0, false).text, CIhmLcdEditModel::kZoneAllowed);
    m.SetSelectionModifiable(0);
    EXPECT_EQ(m.Cell(0, 0, false).text, CIhmLcdEditModel::kZoneRefused);
    m.SetSelection(10, 2, 10, 2);
    EXPECT_EQ(m.GetSelectionModifiable(), 2); // no field
    // A field whose value cannot be modified at all never becomes allowed.
    SDisplayZone fixed = Field(10, 3, "zz", 0);
    fixed.option = 0;
    CIhmLcdEditModel n = Editor({fixed});
    n.SetSelection(10, 3, 11, 3);
    n.SetSelectionModifiable(1);
    EXPECT_EQ(n.Display().zones[0].modificationAllowed, 0);
    EXPECT_EQ(n.GetSelectionModifiable(), 2);
}

TEST(CIhmLcdEditModel, TheSelectionBlinksWithTheFocus)
{
    CIhmLcdEditModel m = Editor({});
    m.SetSelection(0, 0, 0, 0);
    EXPECT_EQ(m.Cell(0, 0, true).back, CIhmLcdEditModel::kSelectionBack);
    EXPECT_EQ(m.Cell(0, 0, false).back, CIhmLcdEditModel::kCellBack);
    m.Tick(true);
    EXPECT_EQ(m.Cell(0, 0, true).back, CIhmLcdEditModel::kCellBack);
    m.Tick(true);
    EXPECT_EQ(m.Cell(0, 0, true).back, CIhmLcdEditModel::kSelectionBack);
    m.Tick(false);
    EXPECT_EQ(m.Cell(0, 0, true).back, CIhmLcdEditModel::kSelectionBack);
}
