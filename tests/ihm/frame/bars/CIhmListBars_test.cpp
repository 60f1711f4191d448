// The coherence bar, the simulation button bar and the list of the program's functions: what
// their rows and buttons show, a refill that changes nothing, the cells a double click selects,
// the grid of buttons and its floating size, the sorts, the positions, the FBD columns, the
// name references checked, and screenshots of each.

#include "BarsTest.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/registry/CFctCatalogueTextes.h"
#include "fct/registry/CFctGestModele.h"
#include "ihm/frame/bars/CIhmBarreCoherence.h"
#include "ihm/frame/bars/CIhmBarreFonction.h"
#include "ihm/frame/bars/CIhmBlocBarreFonct.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/frame/bars/IIhmLadderCellSelection.h"
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"
#include "shared/SBlocDiagramme.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace
{

// Stands in for the ladder view behind the coherence bar: it counts the calls and keeps the
// requested cells, so a test can tell one selection of three cells from three selections of one.
class FakeCells : public IIhmLadderCellSelection
{
public:
    void ClearSelection() override { ++cleared; }
    bool SelectCell(u8 column, u8 line) override
    {
        cells.push_back(column * 256 + line);
        return true;
    }
    void ShowSelection() override { ++shown; }

    int cleared = 0;
    int shown = 0;
    std::vector<int> cells;
};

// The arguments come as line then column, the reverse of their packing: Warning(0, 2, ...) gives 2
// << 8 | 0 = 512. The shift binds tighter than the or, so the line stays in the low byte.
CWarning Warning(u8 line, u8 column, const char* text)
{
    CWarning warning;
    warning.locator = static_cast<s16>(column << 8 | line);
    warning.text = text;
    return warning;
}

// Registers the block types once for the whole suite, since the registry is global, and owns the
// blocks the tests create; the bars and lists are handed plain pointers to them.
class ListBarsTest : public BarsTest
{
protected:
    static void SetUpTestSuite()
    {
        BarsTest::SetUpTestSuite();
        // The block names (the name references compare them), from the installed catalogue.
        g_GestModele.RegisterFbdTypes();
        g_GestModele.RegisterLadderTypes();
        CFctCatalogueTextes names(g_GestModele, 0, 7, 0);
        names.Load((std::string(J9_PROGRAM_DIR) + "/J9Ctlg/J9TxtVqn_0.tj9").c_str());
    }
    static void TearDownTestSuite()
    {
        // The registry outlives the suite, so it is emptied here; otherwise its types would still
        // be there for the next suite of the same process.
        g_GestModele.Clear();
        BarsTest::TearDownTestSuite();
    }
    void TearDown() override
    {
        // The bars and lists declared in a test body are already destroyed when this runs, so none
        // of them still points to a block freed here.
        m_blocks.clear();
        BarsTest::TearDown();
    }
    // Makes a block ready to be listed: model loaded, diagram present, comment set. The returned
    // pointer is valid until TearDown and must not be deleted by the caller; it is null, with a
    // failure recorded, when the type gives no block.
    CFctBase* Block(u16 type, const std::string& comment)
    {
        std::unique_ptr<CFctBase> block(FctNewBlock(type));
        // An ASSERT returns without a value and cannot be used in a function that returns a
        // pointer, hence the EXPECT followed by a test of its own.
        EXPECT_NE(block, nullptr) << type;
        if (block == nullptr)
        {
            return nullptr;
        }
        block->LoadModele();
        // The diagram is allocated only when loading the model left the block without one.
        if (block->GetBlocDiagramme() == nullptr)
        {
            block->AllocBlocDiagramme();
        }
        block->SetComment(comment);
        // The move empties the local pointer, so the address is read back from the vector. When
        // the vector grows it moves the owners and not the blocks, so pointers returned earlier
        // stay valid.
        m_blocks.push_back(std::move(block));
        return m_blocks.back().get();
    }

    std::vector<std::unique_ptr<CFctBase>> m_blocks;
};

} // namespace

TEST_F(ListBarsTest, TheCoherenceBarShowsLinesAndColumnsFromOne)
{
    CIhmBarreCoherence bar;
    bar.resize(420, 160);
    bar.SetWarnings({Warning(0, 2, "Bobine sans contact"), Warning(4, 0, "Contact isol\xe9")});
    QTreeWidget& list = bar.List();
    ASSERT_EQ(list.topLevelItemCount(), 2);
    // Column 0 numbers the row itself; the line and the column of the warning follow in columns 1
    // and 2.
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("001"));
    EXPECT_EQ(list.topLevelItem(0)->text(1), QStringLiteral("001"));
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("003"));
    // The item's data keeps the cell from zero, 2 * 256 + 0 = 512, while the texts beside it count
    // from one.
    EXPECT_EQ(list.topLevelItem(0)->data(0, Qt::UserRole).toInt(), 2 * 256 + 0);
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("005"));
    EXPECT_FALSE(list.isHidden());
    bar.show();
    Screenshot(bar, "coherence_bar");
}

TEST_F(ListBarsTest, AnIdenticalListKeepsTheRowsAndTheirSelection)
{
    CIhmBarreCoherence bar;
    const std::vector<CWarning> warnings = {Warning(1, 1, "A"), Warning(2, 3, "B")};
    bar.SetWarnings(warnings);
    QTreeWidgetItem* second = bar.List().topLevelItem(1);
    second->setSelected(true);
    // A fresh copy has equal warnings in other storage, so an unchanged list has to be recognised
    // by its content and not by its address.
    bar.SetWarnings(std::vector<CWarning>(warnings));
    // The same item address shows that the row was kept, not made again with the same text.
    EXPECT_EQ(bar.List().topLevelItem(1), second);
    EXPECT_TRUE(second->isSelected());
    // Another text: the rows are made again.
    bar.SetWarnings({Warning(1, 1, "A"), Warning(2, 3, "C")});
    // The item is asked of the list again because the pointer taken before the refill may refer to
    // a deleted row.
    EXPECT_EQ(bar.List().topLevelItem(1)->text(3), QStringLiteral("C"));
    EXPECT_FALSE(bar.List().topLevelItem(1)->isSelected());
}

TEST_F(ListBarsTest, ADoubleClickSelectsTheCellsOfTheSelectedRows)
{
    CIhmBarreCoherence bar;
    bar.resize(420, 200);
    FakeCells cells;
    bar.SetCellSelection(&cells);
    bar.SetWarnings(
        {Warning(0, 2, "A"), Warning(3, 1, "B"), Warning(7, 4, "C"), Warning(9, 9, "D")});
    bar.show();
    // The row's rectangle and the clicks need a window that is laid out and on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    // A double click on a row selects its cell.
    QWidget* viewport = bar.List().viewport();
    const QRect second = bar.List().visualItemRect(bar.List().topLevelItem(1));
    ASSERT_FALSE(second.isEmpty());
    // The single click selects the row first, as a person's would, and the double click then acts
    // on that selection.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, second.center());
    EXPECT_EQ(cells.cells, std::vector<int>{1 * 256 + 3});
    EXPECT_EQ(cells.shown, 1);
    // Three rows selected: three cells, shown once.
    cells.cells.clear();
    // Row 1 is still selected from the double click; the loop adds rows 0 and 2, and row 3 stays
    // out, so its cell 9 * 256 + 9 must not appear.
    for (int row = 0; row < 3; ++row)
    {
        bar.List().topLevelItem(row)->setSelected(true);
    }
    bar.SelectWarnedCells();
    ASSERT_EQ(cells.cells.size(), 3u);
    // Sorting leaves the order in which the bar visits the rows out of the check. The cells are
    // then 259, 512 and 1031.
    std::sort(cells.cells.begin(), cells.cells.end());
    EXPECT_EQ(cells.cells, (std::vector<int>{1 * 256 + 3, 2 * 256 + 0, 4 * 256 + 7}));
    // The counters run on from the double click: one clearing for it and one for the direct call,
    // however many rows are selected.
    EXPECT_EQ(cells.cleared, 2);
    EXPECT_EQ(cells.shown, 2);
}

TEST_F(ListBarsTest, AnEmptyListReadsNothingToReport)
{
    CIhmBarreCoherence bar;
    bar.resize(300, 80);
    bar.SetWarnings({Warning(0, 0, "A")});
    // The earlier fill with one row makes this a real change to empty, which must remove the row
    // and hide the list.
    bar.SetWarnings({});
    EXPECT_TRUE(bar.List().isHidden());
    EXPECT_EQ(bar.List().topLevelItemCount(), 0);
    bar.show();
    Screenshot(bar, "coherence_bar_empty");
}

TEST_F(ListBarsTest, SevenInputsAtSixARowFloatAt246By85)
{
    CIhmDialogBar host(QStringLiteral("Entrées TOR"), 59635);
    auto* bar = new CIhmBarreFonction;
    host.SetHostedWindow(bar);
    bar->SetBar(&host);
    std::vector<CFctBase*> inputs;
    for (int k = 0; k < 7; ++k)
    {
        // The fourth block gets no comment, for the tooltip check below. The literal is cut after
        // \xe9 because a hexadecimal escape takes every hexadecimal digit that follows, and the
        // next letter is an e.
        inputs.push_back(Block(156, k == 3 ? ""
                                           : "Entr\xe9"
                                             "e " +
                                                 std::to_string(k + 1)));
    }
    // Builds a plain button under the parent the bar passes and shows the number it was given; the
    // block and the two identifiers are not used.
    const auto factory = [](CFctBase&, int number, u32, u32, QWidget* parent) -> QWidget*
    {
        auto* button = new QToolButton(parent);
        button->setText(QString::number(number));
        return button;
    };
    bar->SetFunctions(false, inputs, factory, 491, 492);
    EXPECT_TRUE(bar->GetButtons().empty()) << "nothing without an active document";
    bar->SetFunctions(true, inputs, factory, 491, 492);
    bar->ArrangeButtons();
    ASSERT_EQ(bar->GetButtons().size(), 7u);
    // Buttons are 30 pixels square and 38 apart, from a left edge of 13: the sixth starts at 13 +
    // 190 = 203.
    EXPECT_EQ(bar->GetButtons()[5]->geometry(), QRect(13 + 38 * 5, 10, 30, 30));
    // The seventh wraps to a second row, 35 pixels lower at 45, and back to the left edge.
    EXPECT_EQ(bar->GetButtons()[6]->geometry(), QRect(13, 10 + 35, 30, 30));
    // The size follows from the grid with equal margins on opposite sides: 203 + 30 + 13 = 246
    // wide and 45 + 30 + 10 = 85 high.
    EXPECT_EQ(host.GetFloatingSize(), QSize(246, 85));
    EXPECT_EQ(bar->TooltipOf(0), "Entr\xe9"
                                 "e 1");
    EXPECT_EQ(bar->TooltipOf(3), "") << "no comment, no tooltip";
    bar->show();
    Screenshot(*bar, "simulation_buttons");
}

TEST_F(ListBarsTest, AKindWithoutFunctionsReadsSoAt300By50)
{
    CIhmDialogBar host(QStringLiteral("Boutons"), 59631);
    auto* bar = new CIhmBarreFonction;
    host.SetHostedWindow(bar);
    bar->SetBar(&host);
    // The document is active here, unlike the first fill of the previous test; the list is empty,
    // so there is no function to build a button for.
    bar->SetFunctions(
        true, {}, [](CFctBase&, int, u32, u32, QWidget*) { return nullptr; }, 497, 498);
    bar->ArrangeButtons();
    EXPECT_EQ(host.GetFloatingSize(), QSize(300, 50));
    bar->show();
    Screenshot(*bar, "simulation_buttons_none");
}

TEST_F(ListBarsTest, AColumnSortsDescendingThenAscendingAndAnotherStartsDescending)
{
    CIhmFonctUtilListCtrl list;
    list.SetLayout(0);
    // The comments are added out of order, so neither sort direction matches the order of
    // insertion: b is 001, a is 002 and c is 003.
    for (const char* comment : {"b", "a", "c"})
    {
        list.AddFunction(*Block(2, comment));
    }
    // 8 is a kind of column and not an index; the layout decides where the kind falls, and a kind
    // it does not have gives -1.
    const int comments = list.ColumnOfKind(8);
    ASSERT_GE(comments, 0);
    // Reads one column from top to bottom as it is shown, so a sort is judged by the order of the
    // rows on screen.
    auto column = [&](int c)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
        {
            texts << list.CellText(row, c);
        }
        return texts;
    };
    list.SortOnColumn(comments);
    EXPECT_EQ(column(comments), (QStringList{"c", "b", "a"}));
    list.SortOnColumn(comments);
    EXPECT_EQ(column(comments), (QStringList{"a", "b", "c"}));
    // The comments were ascending, yet a new column starts descending again. Whole rows move: 003,
    // 002, 001 carry the comments c, a, b.
    list.SortOnColumn(0);
    EXPECT_EQ(column(0), (QStringList{"003", "002", "001"}));
    EXPECT_EQ(column(comments), (QStringList{"c", "a", "b"}));
    // The header's click does the same.
    list.show();
    // Column 0 was last sorted descending, so this click has to turn it ascending. The point lies
    // five pixels inside its section, wherever the header is scrolled.
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {},
                      QPoint(list.header()->sectionViewportPosition(0) + 5, 5));
    EXPECT_EQ(column(0), (QStringList{"001", "002", "003"}));
}

TEST(IhmSortRows, IsStableInBothDirections)
{
    const std::vector<std::string> keys = {"b", "a", "b", "\xE9", "a"};
    // The result holds indices into the keys: the two a's at 1 and 4, the b's at 0 and 2, then the
    // accented key at 3.
    EXPECT_EQ(IhmSortRows(keys, false), (std::vector<std::size_t>{1, 4, 0, 2, 3}));
    // Descending is not the ascending result reversed, which would give 3, 2, 0, 4, 1: equal keys
    // keep their first order in both directions.
    EXPECT_EQ(IhmSortRows(keys, true), (std::vector<std::size_t>{3, 0, 2, 1, 4}))
        << "bytes above 127 sort after ASCII";
}

TEST_F(ListBarsTest, ALadderListShowsThePositionsLineThenColumnFromOne)
{
    CIhmBlocBarreFonct bar;
    CFctBase* coil = Block(166, "pompe");
    CFctBase* input = Block(156, "");
    // A position has the line in the high 16 bits and the column in the low ones, both from zero:
    // 2 << 16 | 1 reads (3/2). The warnings' cells are packed the other way round, column first.
    bar.List().SetPositionSource(
        [&](CFctBase& function) {
            return &function == coil ? std::vector<u32>{2u << 16 | 1, 4u << 16 | 0}
                                     : std::vector<u32>{};
        });
    bar.FillList({coil, input}, 1);
    const int positions = bar.List().ColumnOfKind(IhmFunctionList::kPosition);
    ASSERT_GE(positions, 0);
    // Each position is followed by two blanks, the last one too; a function without a position
    // shows the heading alone.
    EXPECT_EQ(bar.List().CellText(0, positions), QStringLiteral("Position (L/C):(3/2)  (5/1)  "));
    EXPECT_EQ(bar.List().CellText(1, positions), QStringLiteral("Position (L/C):"));
    // The label of a function whose first output is on is red (green when selected).
    coil->SetPinValue(0, kPinOutput, 1, false);
    // Makes sure the output really is on, so a wrong colour below can only come from the painting.
    ASSERT_EQ(coil->GetPinValue(0, kPinOutput), 1);
    bar.resize(900, 150);
    bar.show();
    QApplication::processEvents();
    CIhmFonctUtilListCtrl& list = bar.List();
    list.selectionModel()->clearCurrentIndex(); // no focus frame over a row
    const int label = list.ColumnOfKind(2);
    const QRect on = list.visualRect(list.model()->index(0, label));
    const QRect off = list.visualRect(list.model()->index(1, label));
    // The pixels are looked up with widget coordinates, which match the image only while one
    // widget pixel is one image pixel.
    const QImage shown = list.viewport()->grab().toImage();
    // An exact colour can be compared only on plain ground, so the sample is taken near the right
    // edge of the cell.
    EXPECT_EQ(shown.pixelColor(on.right() - 3, on.center().y()), QColor(255, 80, 80));
    EXPECT_NE(shown.pixelColor(off.right() - 3, off.center().y()), QColor(255, 80, 80));
    Screenshot(bar, "function_list_ladder");
}

TEST(IhmOneLineText, PartsTheGroupsOfValuesByFiveBlanks)
{
    // A break between values becomes five blanks, breaks at the end vanish, a carriage return with
    // its line feed counts as one break, and blanks already in a line are kept.
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"", ""},
        {"A = 1\n", "A = 1"},
        {"A = 1\nB = 2\n", "A = 1     B = 2"},
        {"A = 1     B = 2\nC = 3     D = 4\n", "A = 1     B = 2     C = 3     D = 4"},
        {"A = 1\r\nB = 2\r\n\n", "A = 1     B = 2"},
        {"no break", "no break"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IhmOneLineText(c.text), c.line) << c.text;
    }
}

TEST_F(ListBarsTest, TheCurrentColumnShowsEachValueOnTheOneLineOfItsRow)
{
    // The counter's two word outputs end a group each: on one line they stay apart.
    CIhmBlocBarreFonct bar;
    CFctBase* counter = Block(5, "");
    ASSERT_NE(counter, nullptr);
    bar.FillList({counter}, 2);
    const int current = bar.List().ColumnOfKind(IhmFunctionList::kCurrentValue);
    ASSERT_GE(current, 0);
    // The two values are parted by five blanks, as IhmOneLineText parts them; a new counter has
    // both at zero.
    EXPECT_EQ(bar.List().CellText(0, current),
              QStringLiteral("Valeur courante = 0     Temps courant = 0"));
}

TEST_F(ListBarsTest, AnFbdListHasNoPositionColumn)
{
    CIhmBlocBarreFonct bar;
    bar.FillList({Block(2, "porte"), Block(3, "")}, 2);
    CIhmFonctUtilListCtrl& list = bar.List();
    EXPECT_EQ(list.ColumnOfKind(IhmFunctionList::kPosition), -1);
    EXPECT_EQ(list.columnCount(), 8);
    EXPECT_EQ(list.headerItem()->text(0), QStringLiteral("Symbole"));
    EXPECT_EQ(list.headerItem()->text(2), QStringLiteral("Num Bloc"));
    EXPECT_EQ(list.topLevelItemCount(), 2);
    // A function that is not found gives the number of rows, here 2, and not a negative value, so
    // a caller has to compare with the count before using the row.
    EXPECT_EQ(list.FindRow(nullptr), 2);
    // The number column shows the function's picture on its blue ground.
    bar.resize(900, 150);
    bar.show();
    QApplication::processEvents();
    list.selectionModel()->clearCurrentIndex();
    const QRect number = list.visualRect(list.model()->index(0, 0));
    EXPECT_EQ(list.viewport()->grab().toImage().pixelColor(number.center()), QColor(159, 191, 224));
    Screenshot(bar, "function_list_fbd");
}

TEST_F(ListBarsTest, ANameReferenceOutsideTheListMatchesNothing)
{
    CIhmBlocBarreFonct bar;
    CFctBase* compare = Block(151, "");
    CFctBase* named = Block(161, "");
    ASSERT_NE(compare, nullptr);
    ASSERT_NE(named, nullptr);
    bar.FillList({compare, named}, 1);
    // Only the compare block is kept as a row. The other can reach the list only through a name
    // that the compare block refers to.
    ASSERT_EQ(bar.GetKeptFunctions(), std::vector<CFctBase*>{compare});
    // An outside reference reads as an empty text, so a block without a name could not tell a
    // match from no match.
    ASSERT_FALSE(named->GetName().empty());
    std::array<u8, 2> references = {200, 1};
    // The lambda captures the array by reference: assigning new references later changes what the
    // bar reads without setting the source again.
    bar.SetReferenceSource([&](CFctBase&) { return references; });
    bar.RefreshFunction(*named);
    EXPECT_EQ(bar.GetLastRefreshed(), std::vector<CFctBase*>{named}) << "no names at all";
    bar.SetNames({"X", named->GetName()});
    bar.RefreshFunction(*named);
    EXPECT_EQ(bar.GetLastRefreshed(), std::vector<CFctBase*>{named}) << "200 and 1 are outside";
    // References count from 2, so 3 is the second name, that of the refreshed block; the compare
    // block that refers to it is now refreshed as well.
    references = {0, 3};
    bar.RefreshFunction(*named);
    EXPECT_EQ(bar.GetLastRefreshed(), (std::vector<CFctBase*>{compare, named}));
    // 255 would be index 253 in a list of one name and gives an empty text; 2 is index 0.
    EXPECT_EQ(IhmReferencedName({"A"}, 255), "");
    EXPECT_EQ(IhmReferencedName({"A"}, 2), "A");
}
