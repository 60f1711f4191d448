// Guards the element search bar: rows rebuilt (losing the user's selection) when the same
// objects are given again, kept when another order or a forced refresh asks for a rebuild, a
// forced refresh that rebuilds more than once, an empty bar without its message, a last column
// that does not reach the right edge, and a double click that neither brings the supervision
// frame forward nor marks the panel. The screenshots show the bar full and empty.
#include "ViewFixture.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/search/CIhmFindBarRows.h"
#include "ihm/views/search/CIhmRechercheElem.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <memory>

namespace
{

// Rows are built here from panels of a supervision sheet, so the fixture needs a whole project:
// three blocks, one panel subscribed to each, and a fake host that records what the bar asks of
// it. Members are destroyed in reverse order, so the bar and the window go before the harness that
// holds the document they point to.
class FindBarTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // project and the panels without checking them again.
        ASSERT_TRUE(harness.NewProject());
        // A ladder project's sheets: its program view and a supervision sheet.
        supervision = static_cast<CIhmBaseView*>(
            &harness.views->AddView(IhmCreateView(GfxViewType::kSupervision)));
        supervision->SetProjectDocument(harness.document.get());
        supervision->OnInitialUpdate();
        // Built only now because the window takes a reference to the view, which exists once the
        // project has its supervision sheet.
        window = std::make_unique<CFakeViewWindow>(*supervision);
        for (const u16 type : {6, 2, 35})
        {
            // The order of the types fixes the indexes used below: panels[0] stands for the block
            // of type 6, panels[1] for type 2 and panels[2] for type 35.
            CFctBase* block = AddBlock(*harness.document, type);
            ASSERT_NE(block, nullptr);
            auto* panel = new CGfxFctSupervision;
            supervision->GetGraphics().Add(panel);
            BaseSubscribe(block, panel);
            // The size is read before the push, so the panels stand at x = 100, 220 and 340 and
            // each has its own rectangle for the marker check.
            panel->MoveTo(POINT{100 + 120 * static_cast<s32>(panels.size()), 80});
            panels.push_back(panel);
        }
        bar.SetDocument(harness.document.get());
        bar.SetMarkerHost(&host);
    }
    // The numbers are indexes into panels, and their order is the order the bar receives, which
    // matters because a new order must cause a rebuild.
    std::vector<CBaseObjet*> Objects(std::initializer_list<int> order) const
    {
        std::vector<CBaseObjet*> objects;
        for (int i : order)
        {
            objects.push_back(panels[i]);
        }
        return objects;
    }
    // Qt returns null for an index past the last row, so callers check the row count or stay below
    // it.
    QTreeWidgetItem* Row(int i) const { return bar.List()->topLevelItem(i); }
    static void Save(QWidget& widget, const char* name)
    {
        // Saving an image does not create missing folders, so the folder is made first.
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    }

    SViewHarness harness{true};
    CIhmBaseView* supervision = nullptr;
    std::unique_ptr<CFakeViewWindow> window;
    std::vector<CGfxFctSupervision*> panels;
    CFakeMarkerHost host;
    CIhmRechercheElem bar;
};

TEST_F(FindBarTest, PanelRowsShowFunctionLabelAndWindowSorted)
{
    bar.SetElements(Objects({0, 1, 2}));
    ASSERT_EQ(bar.List()->topLevelItemCount(), 3);
    // The bar is never shown in this test, so isVisible would be false; isVisibleTo tells whether
    // the list would appear if the bar did.
    EXPECT_TRUE(bar.List()->isVisibleTo(&bar));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Row(i)->text(2), "Supervision");
    }
    // Less-or-equal, not less: two panels with the same function name would still be in order.
    EXPECT_LE(Row(0)->text(0), Row(1)->text(0));
    EXPECT_LE(Row(1)->text(0), Row(2)->text(0));
    std::string model;
    panels[0]->GetBlock()->GetModelName(model);
    const auto texts = CIhmFindBarRows::BuildRowTexts(panels[0]);
    EXPECT_EQ(texts[0], model);
    EXPECT_EQ(texts[1], panels[0]->GetBlock()->GetLabel(true));
    // The block itself, given in place of its panel, has an empty function column.
    EXPECT_EQ(CIhmFindBarRows::BuildRowTexts(panels[0]->GetBlock())[0], "");
    EXPECT_EQ(bar.List()->headerItem()->text(2), "Fenêtre");
}

TEST_F(FindBarTest, TheSameObjectsKeepTheRowsAndAnotherOrderRebuilds)
{
    bar.SetElements(Objects({0, 1, 2}));
    // The item's address serves as its identity: rows that are kept are the same items, while
    // rebuilt rows are new ones without the selection.
    QTreeWidgetItem* first = Row(0);
    first->setSelected(true);
    // This is a new vector holding the same pointers, so the bar has to compare the contents and
    // not the container.
    bar.SetElements(Objects({0, 1, 2}));
    EXPECT_EQ(Row(0), first);
    EXPECT_TRUE(Row(0)->isSelected());
    bar.SetElements(Objects({2, 1, 0}));
    EXPECT_NE(Row(0), first);
    EXPECT_TRUE(bar.List()->selectedItems().isEmpty());
}

TEST_F(FindBarTest, AForcedRefreshRebuildsOnce)
{
    bar.SetElements(Objects({0, 1}));
    QTreeWidgetItem* before = Row(0);
    // The call names no bar: the request waits until the next SetElements, which uses it up, so
    // the third call with the same objects keeps its rows.
    IhmForceFindBarRefresh();
    bar.SetElements(Objects({0, 1}));
    QTreeWidgetItem* rebuilt = Row(0);
    EXPECT_NE(rebuilt, before);
    bar.SetElements(Objects({0, 1}));
    EXPECT_EQ(Row(0), rebuilt);
}

TEST_F(FindBarTest, NoRowsShowsTheMessageInPlaceOfTheList)
{
    bar.resize(300, 120);
    // The bar must be shown here, since isVisible is true only when the parents are visible too.
    bar.show();
    bar.SetElements({});
    EXPECT_FALSE(bar.List()->isVisible());
    // The expected text is in single-byte Latin-1, where E9 is an e with an acute accent; each
    // escape ends by itself because l and m are not hexadecimal digits.
    EXPECT_EQ(IhmLoadString(36356), "Aucun \xE9l\xE9ment utilis\xE9");
    Save(bar, "find_bar_empty");
    bar.SetElements(Objects({0}));
    EXPECT_TRUE(bar.List()->isVisible());
}

TEST_F(FindBarTest, TheLastColumnReachesTheRightEdge)
{
    bar.SetElements(Objects({0, 1, 2}));
    bar.resize(600, 150);
    bar.show();
    // Lets the pending resize and layout events run before the column widths are read.
    QApplication::processEvents();
    // One pixel is added for each of the two column boundaries, so the three widths alone may fall
    // two pixels short of the viewport.
    const int right = bar.List()->columnWidth(0) + 1 + bar.List()->columnWidth(1) + 1 +
                      bar.List()->columnWidth(2);
    EXPECT_GE(right, bar.List()->viewport()->width());
    const int narrow = bar.GetColumnFillWidth(2);
    // The bar gains 100 pixels: the last column has to take up the growth while the first stays at
    // 150.
    bar.resize(700, 150);
    QApplication::processEvents();
    EXPECT_GT(bar.GetColumnFillWidth(2), narrow);
    EXPECT_EQ(bar.List()->columnWidth(0), 150);
    Save(bar, "find_bar_full");
}

TEST_F(FindBarTest, DoubleClickingAPanelRowBringsTheSheetForwardWithTheMarker)
{
    bar.SetElements(Objects({0, 1, 2}));
    bar.resize(400, 150);
    bar.show();
    int row = 0;
    // Sorting decides where a panel's row lands, so the row is found by the object address stored
    // in its first column. The bound on row comes first, as Row(3) would be null.
    while (row < 3 && Row(row)->data(0, Qt::UserRole).value<quintptr>() !=
                          reinterpret_cast<quintptr>(panels[1]))
    {
        ++row;
    }
    ASSERT_LT(row, 3);
    Row(row)->setSelected(true);
    const QRect cell = bar.List()->visualItemRect(Row(row));
    // The clicks go to the viewport because visualItemRect gives viewport coordinates.
    QTest::mouseClick(bar.List()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(bar.List()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(host.activations, 1);
    EXPECT_EQ(host.active, supervision);
    ASSERT_NE(host.marker, nullptr);
    EXPECT_EQ(host.viewType, GfxViewType::kSupervision);
    // The marker is the panel's rectangle drawn in by 2 on each side; a panel from 220 to 300
    // across would be marked from 222 to 298.
    const RECT marked = host.marker->GetRect();
    const RECT panel = panels[1]->GetRect();
    EXPECT_EQ(marked.left, panel.left + 2);
    EXPECT_EQ(marked.top, panel.top + 2);
    EXPECT_EQ(marked.right, panel.right - 2);
    EXPECT_EQ(marked.bottom, panel.bottom - 2);
    EXPECT_EQ(supervision->GetFoundObject(), panels[1]);
}

TEST_F(FindBarTest, WithoutALadderProgramViewADoubleClickDoesNothing)
{
    SViewHarness fbd;
    ASSERT_TRUE(fbd.NewProject());
    bar.SetDocument(fbd.document.get()); // an FBD project: no ladder program view
    // The panel still belongs to the ladder project's sheet; only the document given to the bar
    // has changed, so that document alone decides that nothing happens.
    bar.SetElements(Objects({0}));
    Row(0)->setSelected(true);
    bar.ShowSelectedObjects();
    EXPECT_EQ(host.marker, nullptr);
    EXPECT_EQ(host.activations, 0);
}

} // namespace
