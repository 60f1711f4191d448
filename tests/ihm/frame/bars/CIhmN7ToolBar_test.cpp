// The tool bars with embedded shaped buttons in a main window: the stretch item, the category
// bar's items, the buttons' tooltips and prompts from the host, the title block's captions and
// coherence colours, and screenshots of the ladder frame's bars and of the title block.

#include "BarsTest.h"

#include "fct/diagram/CFctGroupe.h"
#include "fct/registry/CFctModeFonc.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/frame/bars/CIhmN7BarEdit.h"
#include "ihm/frame/bars/CIhmN7BarFct.h"
#include "ihm/frame/bars/CIhmN7BarHeaderGrille.h"

#include <QPainter>
#include <QTest>

namespace
{

using N7ToolBarTest = BarsTest;

} // namespace

// The expected widths are computed from the real button and panel sizes, since both depend on the
// platform's style. Each button item is its button's width + 4, and the stretch item gets what is
// left of the panel.
TEST_F(N7ToolBarTest, TheStretchItemTakesTheExtraWidthButNeverLessThanItsMinimum)
{
    auto* bar = new CIhmN7ToolBar(QString(), 59700, &m_frame);
    // In each row the fifth value is the command, the sixth the width and the last says whether
    // the item keeps its room. The stretch flag is combined with the minimum in the one width
    // field, here 120.
    bar->SetItems({{830, 831, 833, 832, 36137, 0, 0, 1},
                   {0, 0, 0, 0, 0, kIhmStretchItem | 120, 0, 1},
                   {917, 0, 0, 0, 32919, 0, 0, 1}});
    ASSERT_TRUE(bar->CreateBar());
    m_frame.setCentralWidget(new QWidget);
    // addToolBar makes the bar a child of the frame, which then deletes it, so the test must not.
    m_frame.addToolBar(bar);
    m_frame.resize(700, 200);
    m_frame.show();
    // Showing and resizing only queue layout work; the events have to run before the panel and
    // item widths can be read.
    QApplication::processEvents();
    const int first = bar->GetItemButton(0)->width() + 4;
    const int last = bar->GetItemButton(2)->width() + 4;
    ASSERT_EQ(bar->GetItemWidths().size(), 3u);
    EXPECT_EQ(bar->GetItemWidths()[0], first);
    EXPECT_EQ(bar->GetItemWidths()[1], bar->Panel().width() - first - last);
    const int wide = bar->GetItemWidths()[1];
    m_frame.resize(900, 200);
    QApplication::processEvents();
    // The term in brackets is the room the panel gained, so the whole extra width must go to the
    // stretch item and none to the buttons.
    EXPECT_EQ(bar->GetItemWidths()[1], wide + (bar->Panel().width() - (first + wide + last)));
    EXPECT_GT(bar->GetItemWidths()[1], wide);
    // At 150 the two buttons leave less than 120, so the minimum wins and the items together are
    // wider than the panel.
    m_frame.resize(150, 200);
    QApplication::processEvents();
    EXPECT_EQ(bar->GetItemWidths()[1], 120);
    // The item height is the tallest button's + 7, and each button is centred in its item.
    const int tallest = std::max(bar->GetItemButton(0)->height(), bar->GetItemButton(2)->height());
    EXPECT_EQ(bar->GetItemHeight(), tallest + 7);
    CIhmN7Button* view = bar->GetItemButton(0);
    // The item is 4 wider than its button, so x is 4 / 2 = 2. For the tallest button y is 7 / 2 =
    // 3, rounded down. The limits of 1 and 2 only matter when a button fills its item.
    EXPECT_EQ(view->x(), std::max(1, (first - view->width()) / 2));
    EXPECT_EQ(view->y(), std::max(2, (bar->GetItemHeight() - view->height()) / 2));
}

TEST_F(N7ToolBarTest, FourCategoriesGiveEightItems)
{
    CFctModeFonc groups;
    // The remainders by 26 are 0, 5, 6 and 10, so the groups get the distinct letters A, F, G and
    // K.
    for (u16 type : {156, 161, 162, 166})
    {
        groups.AddGroup(type, 'A' + type % 26);
    }
    // The bar is never created here: filling the items needs only the groups, not the buttons.
    CIhmN7BarFct bar;
    bar.FillFromCategories(groups);
    ASSERT_EQ(bar.GetItems().size(), 8u);
    // Items come in pairs: an empty one at 2 * j, then the button of group j at 2 * j + 1. The
    // commands follow the order of the groups, not their types, so they run from 32960 to 32963.
    for (u32 j = 0; j < 4; ++j)
    {
        const SIhmN7Item& empty = bar.GetItems()[2 * j];
        EXPECT_EQ(empty.command, 0u);
        EXPECT_EQ(empty.keepsRoom, 1u);
        EXPECT_EQ(empty.width, 0u);
        const SIhmN7Item& button = bar.GetItems()[2 * j + 1];
        EXPECT_EQ(button.command, 32960 + j);
        EXPECT_EQ(button.normal, groups.FindGroup(static_cast<u16>(j))->GetPicture(0));
        EXPECT_EQ(button.keepsRoom, 1u);
    }
    EXPECT_TRUE(bar.IsBuiltFromCategories());
}

TEST_F(N7ToolBarTest, ButtonsTakeTheirTooltipsAndPromptsFromTheHost)
{
    CIhmN7BarEdit bar(59641);
    // The host is set before the bar is created; it supplies the tooltip text and receives both
    // the prompts and the commands.
    bar.SetHost(&m_host);
    ASSERT_TRUE(bar.CreateBar());
    CIhmN7Button* parameters = bar.FindItemButton(33113);
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->GetCommandId(), 33113u);
    EXPECT_EQ(bar.GetButtonTooltip(33113), "tip 33113");
    bar.ShowButtonPrompt(33113);
    // Comparing the whole list also proves that the prompt was sent once and that nothing else
    // was.
    EXPECT_EQ(m_host.prompts, std::vector<u32>{33113});
    parameters->click();
    EXPECT_EQ(m_host.commands, std::vector<u32>{33113});
}

TEST_F(N7ToolBarTest, ANewTitleBlockShowsAnEmptyTitleASpaceAndVersionZero)
{
    auto* block = new CIhmJ9BarCartouche(&m_frame);
    block->SetHost(&m_host);
    ASSERT_TRUE(block->Create());
    // An empty title, the separator, a one-space author, the separator and the version make up
    // this text, hence the three spaces between the dashes.
    EXPECT_EQ(block->GetCaption(CIhmJ9BarCartouche::kProgram), QStringLiteral(" -   - V: 0.0"));
    EXPECT_EQ(block->GetCaption(CIhmJ9BarCartouche::kConfiguration), QStringLiteral("PROGRAMME"));

    block->SetTitle("POMPE");
    block->SetAuthor("J. Martin");
    block->SetVersion(2, 3);
    EXPECT_EQ(block->GetCaption(CIhmJ9BarCartouche::kProgram),
              QStringLiteral("POMPE - J. Martin - V: 2.3"));
    block->SetControllerRef("J9-26DRA");
    block->SetExtensionRef(0, "XE10");
    // The captions are kept after the valid references are set, so the later comparison shows what
    // the two out-of-range indexes change: nothing.
    std::vector<QString> before;
    for (u32 command = 32976; command <= 32979; ++command)
    {
        before.push_back(block->GetCaption(command));
    }
    block->SetExtensionRef(3, "XE99");
    block->SetExtensionRef(-1, "XE99");
    for (u32 command = 32976; command <= 32979; ++command)
    {
        EXPECT_EQ(block->GetCaption(command), before[command - 32976]) << command;
    }

    m_frame.setCentralWidget(new QWidget);
    m_frame.addToolBar(block);
    m_frame.resize(700, 120);
    m_frame.show();
    QApplication::processEvents();
    Screenshot(m_frame, "title_block_coherent");
    CIhmN7Button* coherence = block->FindItemButton(CIhmJ9BarCartouche::kCoherence);
    ASSERT_NE(coherence, nullptr);
    // One call has to change both the background colour and the coherence button's marker; the two
    // are checked together in each direction.
    block->SetCoherent(false);
    EXPECT_EQ(block->GetBackgroundColour(), QColor(Qt::red));
    EXPECT_TRUE(coherence->IsMarkerOn());
    Screenshot(m_frame, "title_block_not_coherent");
    const QImage shown = block->Panel().grab().toImage();
    // The stored colour alone would not prove that the panel paints it, so a pixel near the corner
    // of the grabbed image is read too.
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    block->SetCoherent(true);
    EXPECT_EQ(block->GetBackgroundColour(), QColor(Qt::white));
    EXPECT_FALSE(coherence->IsMarkerOn());
    block->ShowCoherenceButton(false);
    // isHidden tells whether the button itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(coherence->isHidden());
}

TEST_F(N7ToolBarTest, TheLadderFramesBars)
{
    m_frame.setCentralWidget(new QWidget);
    auto* views = new CIhmN7BarEdit(59641, &m_frame);
    auto* header = new CIhmN7BarHeaderGrille(59642, &m_frame);
    // The bar calls this painter with the area to fill. It captures nothing, so it can outlive the
    // test body's local variables.
    header->SetHeaderPainter(
        [](QPainter& painter, const QRect& area)
        {
            // Six cells of 60 start 40 from the left of the area: the first at 40, the last at
            // 340, ending before 400.
            for (int column = 0; column < 6; ++column)
            {
                const QRect cell(area.left() + 40 + column * 60, area.top(), 60, area.height());
                // drawRect draws its right and bottom lines one pixel beyond the rectangle's size,
                // so it is shrunk by one to stay inside the cell.
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
                painter.drawText(cell, Qt::AlignCenter, QString::number(column + 1));
            }
        });
    ASSERT_TRUE(views->CreateBar());
    ASSERT_TRUE(header->CreateBar());
    // This bar's item height is a fixed constant, not one derived from its tallest button.
    EXPECT_EQ(header->GetItemHeight(), CIhmN7BarHeaderGrille::kItemHeight);
    m_frame.addToolBar(views);
    // The break puts the header on a row of its own below the views.
    m_frame.addToolBarBreak();
    m_frame.addToolBar(header);
    m_frame.resize(600, 150);
    m_frame.show();
    QApplication::processEvents();
    Screenshot(m_frame, "ladder_frame_bars");
}
