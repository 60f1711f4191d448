// Guards the LCD screen editor as a person uses it with keys and the mouse: a word typed, a field
// dragged onto another (the covered field goes), a selection dragged out of the grid (deleted),
// and the screens the text and message pages show.

#include "ihm/dialogs/CIhmCtrlEditDisplay.h"

#include "DialogWidgetTest.h"

#include <QTest>

namespace {

// Only position, text and the modification right vary between fields; kind and option are the same
// for all of them. The right matters later, because the colour of a dropped field is checked
// against kZoneAllowed.
SDisplayZone Field(int column, int line, const std::string& text, int allowed)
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

// Puts a field in through the model rather than through keys. InsertGroup is given no position, so
// the selection is first set to the field's own first cell. Refresh must follow, since the model
// was changed without the widget taking part.
void Insert(CIhmCtrlEditDisplay& editor, const SDisplayZone& field)
{
    SDisplayZoneGroup group;
    group.Init(field.Rect(), "");
    group.AddZone(field);
    editor.Model().SetSelection(field.column, field.line, field.column, field.line);
    editor.Model().InsertGroup(group);
    editor.Refresh();
}

// RenderText gives the whole grid as one string without line breaks, so a row is a slice of
// Columns() characters: with 18 columns, row 2 starts at character 36. The row must lie inside the
// grid.
std::string Row(CIhmCtrlEditDisplay& editor, int row)
{
    return editor.Model().Display().RenderText(editor.Model().Display().bounds).substr(
        static_cast<std::size_t>(row * editor.Model().Columns()), static_cast<std::size_t>(editor.Model().Columns()));
}

// Takes column then row, while item() wants row then column. The point is in viewport coordinates,
// which is why the mouse events go to viewport() and not to the editor.
QPoint CellCentre(CIhmCtrlEditDisplay& editor, int column, int row)
{
    return editor.visualItemRect(editor.item(row, column)).center();
}

} // namespace

class EditDisplayTest : public DialogWidgetTest
{
};

TEST_F(EditDisplayTest, TypeAWordDragAFieldOverAnotherAndASelectionOut)
{
    CIhmCtrlEditDisplay editor(18, 4);
    editor.resize(18 * 24 + 4, 4 * 30 + 4);
    editor.show();
    QApplication::setActiveWindow(&editor);
    editor.setFocus();
    std::vector<int> notified;
    editor.onNotify = [&](int code, int) { notified.push_back(code); };

    QTest::keyClicks(&editor, "TEMP");
    EXPECT_EQ(Row(editor, 0).substr(0, 5), "TEMP ");
    // The model's text was checked above; this checks that the table cell shows it too.
    EXPECT_EQ(editor.item(0, 3)->text(), "P");
    EXPECT_NE(std::find(notified.begin(), notified.end(), CIhmLcdEditModel::kNotifyChar), notified.end());

    // This field covers columns 6 to 9 of row 0, clear of TEMP in columns 0 to 3. The next one
    // covers columns 2 and 3 of row 2.
    Insert(editor, Field(6, 0, "12.5", 1));
    Insert(editor, Field(2, 2, "ON", 0));
    ASSERT_EQ(editor.Model().Display().count, 2);

    // Drag the first field (select it, press inside, move, release) onto the second.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, CellCentre(editor, 7, 0));
    // One click inside a field selects all of it: the click was on column 7, yet the selection
    // runs from 6 to 6 + 4 - 1 = 9.
    EXPECT_EQ(editor.Model().Cursor(), (SDisplayCell{6, 0}));
    EXPECT_EQ(editor.Model().SelectionEnd(), (SDisplayCell{9, 0}));
    // The press falls inside the selection made by the click, and that is what starts a drag. The
    // field is held by its first cell, so it will land with that cell under the mouse.
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, CellCentre(editor, 6, 0));
    ASSERT_TRUE(editor.Model().IsDragging());
    // A drag move has no button of its own but reports the left one as held, hence NoButton
    // followed by LeftButton.
    QMouseEvent move(QEvent::MouseMove, CellCentre(editor, 2, 2), editor.viewport()->mapToGlobal(CellCentre(editor, 2, 2)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &move);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, CellCentre(editor, 2, 2));
    // Dropped at column 2 of row 2, the four characters cover columns 2 to 5 and so all of "ON",
    // which is removed: two fields become one.
    ASSERT_EQ(editor.Model().Display().count, 1);
    EXPECT_EQ(editor.Model().Display().zones[0].text, "12.5");
    EXPECT_EQ(Row(editor, 2).substr(2, 4), "12.5");
    EXPECT_EQ(Row(editor, 0).substr(6, 4), "    ");
    editor.clearFocus();
    editor.Refresh();
    EXPECT_EQ(editor.item(2, 3)->foreground().color(), GfxColour(CIhmLcdEditModel::kZoneAllowed));

    // Select "TE" and drag it out of the grid: the characters go.
    editor.setFocus();
    editor.Model().SetSelection(0, 0, 1, 0);
    QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, CellCentre(editor, 0, 0));
    ASSERT_TRUE(editor.Model().IsDragging());
    // Only the column leaves the grid: the point is 20 pixels past the right edge, but still at
    // the height of the first row.
    const QPoint outside(editor.viewport()->width() + 20, 10);
    QMouseEvent away(QEvent::MouseMove, outside, editor.viewport()->mapToGlobal(outside), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor.viewport(), &away);
    QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, outside);
    // The deleted cells become blanks and the rest of the row does not move left: "TEMP" gives two
    // spaces and then "MP".
    EXPECT_EQ(Row(editor, 0).substr(0, 4), "  MP");
}

TEST_F(EditDisplayTest, ScreensOfTheTextAndMessagePages)
{
    CIhmCtrlEditDisplay text(18, 4);
    text.resize(18 * 24 + 4, 4 * 30 + 4);
    text.show();
    QApplication::setActiveWindow(&text);
    text.setFocus();
    QTest::keyClicks(&text, "NIVEAU CUVE");
    Insert(text, Field(0, 1, "1234", 1));
    Insert(text, Field(8, 2, "HH:MM", 0));
    // Parks the selection on the last cell of the 18 by 4 grid, away from the text and the fields
    // in the picture.
    text.Model().SetSelection(17, 3, 17, 3);
    text.clearFocus();
    text.Refresh();
    Screenshot(text, "lcd_editor_4x18");

    CIhmCtrlEditDisplay message(30, 4);
    message.resize(30 * 18 + 4, 4 * 28 + 4);
    message.Model().SetExtended(false);
    message.Model().SetLimit({10, 2});
    message.Model().ClearAll();
    message.show();
    QApplication::setActiveWindow(&message);
    message.setFocus();
    QTest::keyClicks(&message, "ALARME POMPE");
    message.clearFocus();
    message.Refresh();
    // With the limit at 10, 2, the first cell of row 3 is past it and must carry the limit's
    // background.
    EXPECT_EQ(message.item(3, 0)->background().color(), GfxColour(CIhmLcdEditModel::kLimitBack));
    Screenshot(message, "lcd_editor_4x30_limit");
}
