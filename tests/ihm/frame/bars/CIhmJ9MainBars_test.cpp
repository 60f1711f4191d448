// The main window's tool bars: the display bar's button sets per program language, the slot
// gauge's width and its refusal of the same values, the activity animation added once, the
// colour swatches of the drawing bar, and a screenshot of the bars docked in a main window.

#include "BarsTest.h"

#include "ihm/dialogs/CIhmCtrlJauge.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/frame/bars/CIhmJ9BarDraw.h"
#include "ihm/frame/bars/CIhmJ9BarFct.h"
#include "ihm/frame/bars/CIhmJ9BarJauge.h"
#include "ihm/frame/bars/CIhmJ9BarMacro.h"
#include "ihm/frame/bars/CIhmJ9BarMain.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmJ9BarZoom.h"
#include "ihm/frame/bars/IhmBarFactory.h"

#include <QAction>
#include <QComboBox>
#include <QSlider>
#include <QTest>

#include <algorithm>

namespace
{

using MainBarsTest = BarsTest;

// Compared entry by entry, so order and length count. 32790 and 42003 are in the FBD list only,
// 33114 and 32772 in the ladder list only: a button left over from the other language makes the
// comparison fail.
const std::vector<u32> kFbdItems = {32773, 0, 32790, 32780, 42003, 0, 36137, 33113};
const std::vector<u32> kLadderItems = {32773, 0, 32780, 0, 36137, 33113, 33114, 0, 32772};

} // namespace

TEST_F(MainBarsTest, TheDisplayBarSwapsItsButtonsWithTheProgramLanguage)
{
    auto* bar = new CIhmJ9BarZoom(&m_frame);
    m_frame.addToolBar(bar);
    m_frame.show();
    bar->SetProgramLanguage(2);
    EXPECT_EQ(bar->GetItemCommands(), kFbdItems);
    EXPECT_TRUE(bar->Gauge().isHidden());
    bar->SetProgramLanguage(1);
    EXPECT_EQ(bar->GetItemCommands(), kLadderItems);
    EXPECT_FALSE(bar->Gauge().isHidden());
    // Back to the first language, because items that were not removed by the earlier swaps would
    // show up only on a second filling.
    bar->SetProgramLanguage(2);
    EXPECT_EQ(bar->GetItemCommands(), kFbdItems) << "exactly the FBD items, none twice";
    EXPECT_EQ(bar->GetProgramLanguage(), 2);
    // 7 has no button set: the bar ends up empty and does not keep the FBD items it had.
    bar->SetProgramLanguage(7);
    EXPECT_TRUE(bar->GetItemCommands().empty());
    EXPECT_EQ(CIhmJ9BarZoom::GetGaugeWidth(), 160);
}

TEST_F(MainBarsTest, TheSlotGaugeIsFivePixelsASlotUpToSixtyFour)
{
    auto* bar = new CIhmJ9BarJauge(&m_frame);
    m_frame.addToolBar(bar);
    m_frame.show();
    const struct
    {
        // The width is 5 times the total, with the total capped at 64: 20 gives 100, while 64 and
        // 100 both give 320. The maximum is not capped and stays 100. Language 1 hides the gauge,
        // with width 1, maximum 10 and nothing used, whatever was passed.
        int total, used, language, width, maximum;
    } cases[] = {
        {64, 3, 2, 320, 64}, {100, 3, 2, 320, 100}, {20, 3, 2, 100, 20}, {64, 3, 1, 1, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.total);
        // SetGauge returns false for values it already has, so each row must differ from the one
        // before it in at least one of the three.
        ASSERT_TRUE(bar->SetGauge(c.total, c.used, c.language));
        EXPECT_EQ(bar->SlotGauge().width(), c.width);
        EXPECT_EQ(bar->GetMaximum(), c.maximum);
        EXPECT_EQ(bar->GetUsed(), c.language == 1 ? 0 : c.used);
        EXPECT_EQ(bar->SlotGauge().isHidden(), c.language == 1);
    }
    // The same values twice: nothing the second time.
    ASSERT_TRUE(bar->SetGauge(64, 5, 2));
    EXPECT_FALSE(bar->SetGauge(64, 5, 2));
    EXPECT_TRUE(bar->SetGauge(64, 6, 2));
    // More slots used than there are: refused.
    bar->AddUsed(60);
    // 6 + 60 would be 66 of 64, so the count stays at 6 and is not cut down to 64. The 58 added
    // next makes exactly 64, which is still accepted.
    EXPECT_EQ(bar->GetUsed(), 6);
    bar->AddUsed(58);
    EXPECT_EQ(bar->GetUsed(), 64);
}

TEST_F(MainBarsTest, TheActivityAnimationShownTwiceIsAddedOnce)
{
    auto* bar = new CIhmJ9BarJauge(&m_frame);
    m_frame.addToolBar(bar);
    m_frame.show();
    // Taken before the first ShowAnimation call, as the full count the later steps are measured
    // against.
    const std::size_t all = bar->GetItemCommands().size();
    EXPECT_EQ(all, 15u);
    bar->ShowAnimation(43);
    // Hiding the animation removes two entries, 15 down to 13. The first ShowAnimation(1) brings
    // both back and the second adds nothing, so the count is 15 again with kAnimation once, at the
    // end.
    EXPECT_EQ(bar->GetItemCommands().size(), all - 2);
    EXPECT_FALSE(bar->IsAnimationShown());
    bar->ShowAnimation(1);
    bar->ShowAnimation(1);
    const std::vector<u32> shown = bar->GetItemCommands();
    EXPECT_EQ(shown.size(), all);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), CIhmJ9BarJauge::kAnimation), 1);
    EXPECT_EQ(shown.back(), CIhmJ9BarJauge::kAnimation);
}

TEST_F(MainBarsTest, TheDrawingBarShowsTheViewsColoursUnderItsDropDowns)
{
    auto* bar = new CIhmJ9BarDraw(&m_frame);
    m_frame.addToolBar(bar);
    m_frame.show();
    // A COLORREF has red in its lowest byte and blue in its third, the reverse of Qt's RGB order.
    // Checking one button for red and the other for blue catches a conversion that swaps them.
    bar->SetColourSource(
        [](u32& fill, u32& line)
        {
            fill = 0x0000FF; // COLORREF red
            line = 0xFF0000; // blue
            return true;
        });
    EXPECT_EQ(bar->GetItemCommands().size(), 23u);
    QWidget* fill = bar->widgetForAction(bar->FindItem(CIhmJ9BarDraw::kFillColour));
    ASSERT_NE(fill, nullptr);
    const QRect swatch = CIhmJ9BarDraw::SwatchRect(fill->rect());
    EXPECT_EQ(swatch.height(), 3);
    EXPECT_EQ(swatch.left(), 3);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. On a button 40
    // wide the swatch runs from 3 to 22, which is 20 pixels, and leaves 17 free on the right.
    EXPECT_EQ(swatch.right(), fill->width() - 17 - 1);
    EXPECT_NE(fill->grab().toImage().pixelColor(swatch.center()), QColor(Qt::red))
        << "no swatch before they are enabled";
    bar->EnableColourSwatches();
    EXPECT_EQ(fill->grab().toImage().pixelColor(swatch.center()), QColor(Qt::red));
    QWidget* line = bar->widgetForAction(bar->FindItem(CIhmJ9BarDraw::kLineColour));
    // The point was worked out from the fill button, so this relies on it lying inside the line
    // button's swatch too.
    EXPECT_EQ(line->grab().toImage().pixelColor(swatch.center()), QColor(Qt::blue));
    // A drop-down button sends its command like any other.
    bar->SetHost(&m_host);
    bar->FindItem(32793)->trigger();
    EXPECT_EQ(m_host.commands, std::vector<u32>{32793});
}

TEST_F(MainBarsTest, AToolBarPictureShowsTheBarsFaceWhereItsStripIsPureRed)
{
    auto* bar = new CIhmJ9BarMain(&m_frame);
    const QImage strip = IhmLoadBarPicture(CIhmJ9BarMain::kStrip);
    ASSERT_FALSE(strip.isNull());
    // The Save button shows the third picture of the strip.
    const QImage cell = strip.copy(2 * CIhmJ9ToolBar::kImageWidth, 0, CIhmJ9ToolBar::kImageWidth,
                                   CIhmJ9ToolBar::kImageHeight);
    // Asked for at the cell's own size so that the pixels can be compared one to one, and
    // converted to ARGB32 so that the alpha can be read from each.
    const QImage shown = bar->FindItem(57603)
                             ->icon()
                             .pixmap(cell.size())
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // Has to stop the test when it fails, since the loops read shown at the cell's coordinates.
    ASSERT_EQ(shown.size(), cell.size());
    int cut = 0;
    for (int y = 0; y < cell.height(); ++y)
    {
        for (int x = 0; x < cell.width(); ++x)
        {
            // Only the exact red counts as key colour. It must come out fully transparent and any
            // other colour fully opaque, with nothing in between.
            const bool key = cell.pixelColor(x, y) == QColor(Qt::red);
            cut += key ? 1 : 0;
            EXPECT_EQ(qAlpha(shown.pixel(x, y)), key ? 0 : 255) << x << "," << y;
        }
    }
    // Without this a cell with no red at all would pass the loops and prove nothing about the
    // cutting out.
    EXPECT_GT(cut, 0) << "the pictogram stands on the key colour";
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0) << "no square of a colour of its own around it";
}

TEST_F(MainBarsTest, TheBarsDockedInTheMainWindow)
{
    m_frame.setCentralWidget(new QWidget);
    auto* main = new CIhmJ9BarMain(&m_frame);
    auto* controller = new CIhmJ9BarJauge(&m_frame);
    auto* drawing = new CIhmJ9BarDraw(&m_frame);
    auto* display = new CIhmJ9BarZoom(&m_frame);
    auto* macro = new CIhmJ9BarMacro(QStringLiteral("Macro"), 59630, &m_frame);
    for (QToolBar* bar : std::initializer_list<QToolBar*>{main, controller, display})
    {
        m_frame.addToolBar(bar);
    }
    // The break starts a second row: the drawing and macro bars go below the three added before
    // it.
    m_frame.addToolBarBreak();
    m_frame.addToolBar(drawing);
    m_frame.addToolBar(macro);
    macro->Combo().addItem(QStringLiteral("MACRO 1"));
    display->ZoomBox().addItem(QStringLiteral("100%"));
    display->Gauge().Init(20);
    display->Gauge().SetLineUsed(3, true);
    // The two gauges show under opposite languages: the display bar's needs 1, the controller
    // bar's is hidden under 1 and so gets 2 in the next call. This way the picture has both.
    display->SetProgramLanguage(1);
    controller->SetGauge(64, 12, 2);
    controller->ShowAnimation(1);
    drawing->EnableColourSwatches();
    m_frame.resize(1300, 200);
    m_frame.show();
    EXPECT_EQ(main->GetItemCommands().size(), 10u);
    Screenshot(m_frame, "main_tool_bars");
}

TEST_F(MainBarsTest, TheFactoryMakesTheMainWindowsBarsWiredToTheHost)
{
    m_frame.setCentralWidget(new QWidget);
    const SIhmMainWindowBars bars = IhmCreateMainWindowBars(m_frame, m_host);
    m_frame.resize(1300, 500);
    m_frame.show();
    QApplication::processEvents();
    for (QWidget* bar :
         std::initializer_list<QWidget*>{bars.standard, bars.controller, bars.drawing, bars.display,
                                         bars.functions, bars.simulation})
    {
        // Stops at a null pointer, because the checks after the loop dereference these bars.
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->parentWidget() != nullptr, true);
    }
    EXPECT_EQ(m_frame.toolBarArea(bars.simulation), Qt::BottomToolBarArea);
    EXPECT_TRUE(bars.simulation->isHidden());
    EXPECT_TRUE(bars.functions->isFloating());
    EXPECT_EQ(bars.display->GetItemCommands(), kFbdItems);
    EXPECT_FALSE(bars.controller->IsAnimationShown());
    // 320 is the gauge's full width, 64 slots of 5 pixels.
    EXPECT_EQ(bars.controller->GetGaugeWidth(), 320);
    // Two ways to the host are checked on one button: its trigger arrives in the fake's commands,
    // and its tooltip is the text the fake makes from the command number.
    bars.standard->FindItem(57603)->trigger();
    EXPECT_EQ(m_host.commands, std::vector<u32>{57603});
    EXPECT_EQ(bars.standard->FindItem(57603)->toolTip(), QStringLiteral("tip 57603"));
    // Names for the saved layout.
    EXPECT_EQ(bars.functions->objectName(), QStringLiteral("bar59647"));
    EXPECT_EQ(bars.simulation->objectName(), QStringLiteral("bar59643"));
    Screenshot(m_frame, "main_window_bars");
}
