// Guards the small controls, grids and lists as a person uses them: the masked edit typed into,
// the progress bar and gauge drawn, the palette tabs' commands, the truth grid's toggle, the grid
// scrolls, the address-book list edited in place, the LCD-font edit's filter.

#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/dialogs/CIhmCtrlAnnuaire.h"
#include "ihm/dialogs/CIhmCtrlBitmap.h"
#include "ihm/dialogs/CIhmCtrlColorEdit.h"
#include "ihm/dialogs/CIhmCtrlEditGrid.h"
#include "ihm/dialogs/CIhmCtrlEditJ8.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/dialogs/CIhmCtrlJauge.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/dialogs/CIhmCtrlProgress.h"

#include "DialogWidgetTest.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QTest>

// Drives small controls one at a time, each built on its own without a dialog, through simulated
// keys and clicks or direct calls. The tests then read the control's state and, for the drawn
// ones, the colour of chosen pixels. The address-book tests add a book behind the list: the list
// is given the book, then builds its columns, then its lines, and an accepted edit goes back into
// the book.
class ControlsTest : public DialogWidgetTest
{
};

TEST_F(ControlsTest, MaskedEditTypedIntoByKeys)
{
    CIhmCtrlMaskEdit edit;
    edit.SetMask("00.00", "99.99", "__.__", "0123456789");
    edit.SetValue("00.00");
    edit.show();
    // Typing replaces the initial "00.00" from its start, and the caret steps over the fixed point
    // by itself, so two keys put it at 3.
    QTest::keyClicks(&edit, "12");
    EXPECT_EQ(edit.text(), "12.");
    EXPECT_EQ(edit.cursorPosition(), 3);
    // The "x" is refused without using up a place, so 5 and 7 fill the last two.
    QTest::keyClicks(&edit, "5x7");
    EXPECT_EQ(edit.text(), "12.57");
    EXPECT_EQ(edit.Value(), "12.57");
    // Backspace leaves the completed value alone, whereas Delete below empties the whole field to
    // its blank pattern.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "12.57");
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "__.__");
    Screenshot(edit, "mask_edit");
}

TEST_F(ControlsTest, ProgressAndGaugeDrawn)
{
    CIhmCtrlProgress progress;
    progress.resize(200, 22);
    EXPECT_TRUE(progress.SetRange(200));
    EXPECT_TRUE(progress.SetRange(50)); // the second total is ignored
    EXPECT_EQ(progress.Total(), 200);
    // A position beyond the total is clamped: 500 becomes 200.
    progress.SetPos(500);
    EXPECT_EQ(progress.Position(), 200);
    progress.SetPos(90);
    progress.show();
    Screenshot(progress, "progress");
    // The bar's colour left of its end, the background right of the text.
    const QImage shot = progress.grab().toImage();
    // At 90 of 200 on a width of 200 pixels the bar ends near x = 90, so x = 10 falls inside it
    // and x = 190 outside.
    EXPECT_EQ(shot.pixelColor(10, 11), GfxColour(CIhmCtrlProgress::kBarColour));
    EXPECT_EQ(shot.pixelColor(190, 11), GfxColour(CIhmCtrlProgress::kBackgroundColour));

    CIhmCtrlJauge gauge;
    gauge.resize(202, 40);
    EXPECT_TRUE(gauge.Init(40));
    EXPECT_FALSE(gauge.Init(10));
    for (int line : {0, 1, 2, 3, 39, 40, -1})
        gauge.SetLineUsed(line, true);
    gauge.SetLineUsed(2, false);
    gauge.SetLineUsed(2, false);
    EXPECT_EQ(gauge.UsedCount(), 4);
    gauge.m_cursorLine = 20;
    gauge.show();
    Screenshot(gauge, "lines_gauge");
    const QImage lines = gauge.grab().toImage();
    EXPECT_EQ(lines.pixelColor(3, 3), GfxColour(CIhmCtrlJauge::kUsedColour));
    EXPECT_EQ(lines.pixelColor(12, 3), GfxColour(CIhmCtrlJauge::kBackgroundColour));
    EXPECT_EQ(lines.pixelColor(101, 3), GfxColour(CIhmCtrlJauge::kCursorColour));
}

TEST_F(ControlsTest, PaletteTabsHandTheirCommand)
{
    CIhmCtrlJ9Tab tabs;
    std::vector<int> commands;
    tabs.SetCommandHandler([&](int command) { commands.push_back(command); });
    ASSERT_EQ(tabs.count(), 6);
    EXPECT_EQ(tabs.tabText(5), "OUT");
    EXPECT_FALSE(tabs.tabToolTip(0).isEmpty());
    tabs.show();
    tabs.setCurrentIndex(5);
    tabs.setCurrentIndex(2);
    // The ids do not follow the tab order: tab 5 sends 32962 and tab 2 sends 32966. The tab
    // current at the start sent nothing.
    EXPECT_EQ(commands, (std::vector<int>{32962, 32966}));
    Screenshot(tabs, "palette_tabs");
}

TEST_F(ControlsTest, TruthGridTogglesOnlyItsOutputCellsOnceEditing)
{
    CIhmCtrlEditGrid grid(4, 3);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem("0");
            // Column 2 plays the output with the window colour; columns 0 and 1 are inputs with
            // the button-face colour.
            cell->setBackground(GfxColour(c == 2 ? GfxSystemColours().window : GfxSystemColours().buttonFace));
            grid.setItem(r, c, cell);
        }
    }
    grid.resize(320, 200);
    grid.show();
    // The position is worked out at each call from the cell's visible rectangle, so the grid must
    // be shown first.
    auto click = [&](int row, int column) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(row, column)).center());
    };
    // Editing is still off, so even an output cell keeps its "0".
    click(1, 2);
    EXPECT_EQ(grid.item(1, 2)->text(), "0");
    grid.m_editable = true;
    click(1, 0);
    EXPECT_EQ(grid.item(1, 0)->text(), "0");
    click(1, 2);
    EXPECT_EQ(grid.item(1, 2)->text(), "1");
    click(1, 2);
    EXPECT_EQ(grid.item(1, 2)->text(), "0");
    Screenshot(grid, "truth_grid");
}

TEST_F(ControlsTest, GridScrollsAndColumnSizes)
{
    CIhmCtrlGrid grid(40, 3);
    grid.resize(300, 200);
    grid.show();
    // A width set by hand, which AutoSizeColumns(true) must leave alone while the columns together
    // fill the viewport exactly.
    grid.setColumnWidth(0, 33);
    // Row 2 is already in view, so nothing moves.
    grid.ScrollToCell(2, 1, false);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    grid.ScrollToCell(39, 1, true);
    EXPECT_EQ(grid.verticalScrollBar()->value(), grid.verticalScrollBar()->maximum());
    // Without this, a bar with nothing to scroll would pass the check above, as its maximum would
    // be 0.
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    grid.setItem(0, 1, new QTableWidgetItem("un texte assez long"));
    grid.AutoSizeColumns(true);
    EXPECT_EQ(grid.columnWidth(0), 33);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
    // Returns the index of the new row: 40 rows numbered 0 to 39 make it 40.
    EXPECT_EQ(grid.AppendRow(), 40);

    CIhmCtrlGrid small(3, 2);
    small.resize(200, 300);
    // The fit only shrinks: 3 rows need less than 300 pixels, while 30 rows in 100 pixels keep
    // their height and scroll.
    IhmFlexGridFitHeight(small);
    EXPECT_LT(small.height(), 300);
    CIhmCtrlGrid tall(30, 2);
    tall.resize(200, 100);
    IhmFlexGridFitHeight(tall);
    EXPECT_EQ(tall.height(), 100);
}

namespace {

void AddRecipient(CBaseAnnuaireDestinataire& book, const std::string& name, u32 controlRight)
{
    auto entry = std::make_unique<CBaseDestinataire>();
    entry->name = name;
    entry->address = "06000000";
    entry->controlRight = controlRight;
    entry->recipientType = CBaseDestinataire::kTypeMobilePhone;
    // The book takes over ownership of the entry.
    book.Add(std::move(entry));
}

} // namespace

TEST_F(ControlsTest, AddressBookListEditsTheControlRightInPlace)
{
    CBaseAnnuaireDestinataire book;
    book.m_columnMask = 0x8633 | 0x800;
    AddRecipient(book, "Paul", 4);
    AddRecipient(book, "Anne", 4);
    CIhmCtrlAnnuaire list;
    list.SetBook(&book);
    list.BuildColumns(2);
    list.FillList();
    list.resize(760, 200);
    list.show();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const int rightColumn = list.columnCount() - 1;
    EXPECT_EQ(list.topLevelItem(0)->text(rightColumn), "Pas MARCHE/ARRET");
    // Each line carries its entry's position in the book, which links an edited cell to the entry
    // to change.
    EXPECT_EQ(list.topLevelItem(1)->data(0, Qt::UserRole).toInt(), 1);
    Screenshot(list, "address_book_list");

    // An empty value list opens nothing.
    const QPoint cell = list.visualItemRect(list.topLevelItem(1)).topLeft() +
                        QPoint(list.header()->sectionPosition(rightColumn) + 5, 5);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_FALSE(list.IsEditing());

    // Pairs of shown text and stored value; 4 is the right both recipients were given.
    list.m_allowedValues = {{"Toutes", 5}, {"Pas MARCHE/ARRET", 4}};
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
    // Starts at -1 so that the checks below prove that IsEditing filled in both.
    int row = -1;
    int column = -1;
    ASSERT_TRUE(list.IsEditing(&row, &column));
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, rightColumn);
    EXPECT_TRUE(list.DropDown()->isVisible());
    // Choosing "Toutes" then Escape keeps the cell as it was.
    list.DropDown()->setCurrentIndex(0);
    QTest::keyClick(list.DropDown(), Qt::Key_Escape);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.topLevelItem(1)->text(rightColumn), "Pas MARCHE/ARRET");
    EXPECT_EQ(book.GetAt(1).controlRight, 4u);
    // "Toutes" and Enter: the cell and the entry of that name take all commands.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell);
    list.DropDown()->setCurrentIndex(0);
    QTest::keyClick(list.DropDown(), Qt::Key_Return);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.topLevelItem(1)->text(rightColumn), "Toutes");
    EXPECT_EQ(book.GetAt(1).controlRight, 5u);
    // The other recipient must not change.
    EXPECT_EQ(book.GetAt(0).controlRight, 4u);
}

TEST_F(ControlsTest, StationListShowsTheStationColumns)
{
    CBaseAnnuaireStation book;
    // The test sets no mask here: the columns come from the one a station book starts with.
    EXPECT_EQ(book.m_columnMask, 0x61C1u);
    auto station = std::make_unique<CBaseStation>();
    station->name = "Pompe 1";
    station->address = "0102030405";
    book.Add(std::move(station));
    CIhmCtrlAnnuaire list;
    list.SetBook(&book);
    list.BuildColumns(1);
    list.FillList();
    list.resize(600, 120);
    list.show();
    EXPECT_EQ(list.headerItem()->text(1), "Modem");
    // Only the name and address were set, so "Auto" is the text for a station whose modem was left
    // at its default.
    EXPECT_EQ(list.topLevelItem(0)->text(1), "Auto");
    Screenshot(list, "station_list");
}

TEST_F(ControlsTest, LcdFontEditStoresLcdCodes)
{
    CIhmCtrlEditJ8 edit;
    edit.SetLcdFont();
    edit.show();
    // Characters beyond ASCII come as key events carrying their text, as a keyboard sends them.
    for (const QChar c : QString::fromUtf8("a\u00E9^$")) {
        // The key code is 0, so the edit has only the event's text to go by.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
    }
    // Four characters go in and three codes come out, so one is refused. Each code is a single
    // byte, unlike the two bytes of "é" in UTF-8.
    EXPECT_EQ(edit.LcdText(), std::string("a\xA5\xA2"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.LcdText(), "a\xA5");
    Screenshot(edit, "lcd_font_edit");
}

namespace {

// Counts the notifications, so a test can tell one end of editing from several.
class CRecordingOwner : public IIhmTextEditOwner
{
public:
    void EndTextEdit() override { ++ends; }
    int ends = 0;
};

} // namespace

TEST_F(ControlsTest, InPlaceEditorEscapeRestoresAndEnds)
{
    QWidget view;
    CRecordingOwner owner;
    auto* edit = new CIhmCtrlColorEdit(owner, &view);
    std::string target = "Pompe";
    // The editor is given the string's address, and Commit writes the edited text there.
    edit->SetTarget(&target);
    edit->setText("Pompe");
    edit->SetBackColor(0x00FFFF);
    view.show();
    edit->setFocus();
    QTest::keyClicks(edit, " 2");
    EXPECT_EQ(edit->text(), "Pompe 2");
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->text(), "Pompe");
    // Escape must tell the owner exactly once, even though it also changes the text back.
    EXPECT_EQ(owner.ends, 1);
    edit->setText("Vanne");
    edit->Commit();
    EXPECT_EQ(target, "Vanne");
}

TEST_F(ControlsTest, BitmapKeepsItsPictureForIdZero)
{
    CIhmCtrlBitmap bitmap;
    QImage picture(36, 36, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int i = 0; i < 36; ++i)
        picture.setPixelColor(i, i, Qt::red);
    bitmap.SetImageHandle(picture);
    // Id 0 must not clear or replace the picture set just before.
    bitmap.SetImageId(0);
    EXPECT_EQ(bitmap.Picture(), picture);
    bitmap.resize(72, 72);
    bitmap.show();
    Screenshot(bitmap, "bitmap");
    // Stretched from 36 to 72 pixels, the point (70, 70) comes from (35, 35), the end of the red
    // diagonal; unscaled, it would lie outside the picture.
    EXPECT_EQ(bitmap.grab().toImage().pixelColor(70, 70), QColor(Qt::red));
}
