// Guards the virtual front panel driven as a person would, offscreen, over a recording run: a
// key left pressed on the target (auto-repeat, focus loss), keyboard and mouse keys that do not
// combine, a right press that sends on the wrong zones, presses that reach a held simulation,
// a changed character that repaints more than its cell, lamps that stay dark after a cleared
// panel, a run-indicator phase shown outside simulation, and a frame the user can close or
// resize. The screenshots show the panel with a screen in both fonts and lit lamps at 1/1 and
// 3/2, and the remote front panel's frame.
#include "ViewFixture.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxIconeBar.h"
#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/panel/CIhmFaceAvantFrame.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"
#include "ihm/views/panel/CIhmLdFaceAvantView.h"
#include "ihm/views/panel/IIhmFrontPanelRun.h"
#include "ihm/views/panel/IIhmLdPanelFrame.h"
#include "ihm/views/panel/IhmFaceAvantLayout.h"
#include "ihm/views/panel/SIhmFaceAvantMemory.h"
#include "shared/SFaceAvant.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QtTest/QTest>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace
{

/// A run that records byte 0 of every key record sent, and the report flags during each send.
class CRecordingRun : public IIhmFrontPanelRun
{
public:
    int GetMode() const override { return mode; }
    int GetSimulationState() const override { return simulationState; }
    bool IsFrontPanelDocument() const override { return frontPanelDocument; }
    bool IsLadderPanelActive() const override { return ladderPanel; }
    bool HasRunStarted() const override { return started; }
    bool GetKeyFlag() const override { return keyFlag; }
    // Samples the report flags at the moment of the send, which is how a test sees that the view
    // lowered them for that time and raised them again afterwards. Both vectors grow together, one
    // entry per record.
    bool SendKey(u8* record) override
    {
        sent.push_back(record[0]);
        reportedDuringSend.push_back(loaderReports || monitorReports);
        return true;
    }
    void GetReportFlags(bool& loader, bool& monitor) const override
    {
        loader = loaderReports;
        monitor = monitorReports;
    }
    void SetReportFlags(bool loader, bool monitor) override
    {
        loaderReports = loader;
        monitorReports = monitor;
    }
    void SetHold(bool) override {}
    void RefreshLiveValues() override {}
    bool StartLadderPanelRun() override
    {
        ++ladderStarts;
        return true;
    }
    bool StopLadderPanelRun() override
    {
        ++ladderStops;
        return true;
    }

    // The defaults describe a run that takes keys: a started simulation, not held, with the key
    // flag up. Tests change only the fields they are about.
    int mode = kModeSimulation;
    int simulationState = 4;
    bool frontPanelDocument = false;
    bool ladderPanel = false;
    bool started = true;
    bool keyFlag = true;
    bool loaderReports = true;
    bool monitorReports = true;
    std::vector<u8> sent;
    std::vector<bool> reportedDuringSend;
    int ladderStarts = 0;
    int ladderStops = 0;
};

/// A window that keeps every rectangle the view invalidates.
class CRecordingWindow : public CFakeViewWindow
{
public:
    using CFakeViewWindow::CFakeViewWindow;
    void InvalidateClient(const RECT& rect) override { rects.push_back(rect); }
    std::vector<RECT> rects;
};

/// A screen of fixture text: letters, digits and LCD symbols (codes 0-15 in the symbol font).
SFaceAvant FixtureScreen()
{
    // Four lines of 18 characters follow each other without separators, so the character at line
    // r, column c is screen[r * 18 + c]. Each hex escape is followed by a space or another escape,
    // since a hex digit there would be read as part of the code.
    SFaceAvant record{};
    std::memcpy(record.screen,
                "RUN   LUN 12:34   "
                "I1 ON   Q2 OFF    "
                "COUNT  0042 \x0c\x0e    "
                "\x01\x02 MENU    OK \x0d   ",
                kFaceAvantChars);
    record.icons = 0x01FE0E07;
    record.runIndicator = 0x04;
    record.state = 3;
    return record;
}

QPoint Centre(const IhmFaceAvant::SZone& zone, int num = 1, int den = 1)
{
    // The centre is taken at 1/1 and then scaled, multiplying before dividing to keep the
    // precision. A zone at x = 40 that is 21 wide gives 40 + 10 = 50, and 50 * 3 / 2 = 75 at 3/2.
    return QPoint((zone.position.x + zone.size.x / 2) * num / den,
                  (zone.position.y + zone.size.y / 2) * num / den);
}

const IhmFaceAvant::SZone& ZoneOf(u8 key)
{
    for (const IhmFaceAvant::SZone& zone : IhmFaceAvant::Zones())
    {
        if (zone.key == key)
        {
            return zone;
        }
    }
    // A key that no zone has yields the first zone, not an error, so callers must pass a key that
    // is in the table.
    return IhmFaceAvant::Zones()[0];
}

class FaceAvantTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        view.SetRun(&run);
        view.SetDisplayMemory(memory);
    }
    /// The panel shown in its widget at that zoom.
    std::unique_ptr<CIhmFaceAvantWidget> Show(u8 num = 1, u8 den = 1)
    {
        // The widget refers to the fixture's view. The returned pointer is a local of the test
        // body, so the widget is destroyed before the view is.
        auto widget = std::make_unique<CIhmFaceAvantWidget>(view);
        view.SetZoomBytes(num, den);
        view.BuildPanel(96);
        widget->show();
        return widget;
    }
    static void Save(QWidget& widget, const char* name)
    {
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    }

    // The run and the memory are declared before the view that is given them, so they are
    // destroyed after it.
    CRecordingRun run;
    SIhmFaceAvantMemory memory;
    CIhmFaceAvantView view;
};

TEST_F(FaceAvantTest, TheViewIsTheFrontPanelsWithItsMarginAndZones)
{
    EXPECT_EQ(view.GetType(), 0x10000004u);
    CIhmLdFaceAvantView ladder;
    EXPECT_EQ(ladder.GetType(), 0x10000080u);
    auto widget = Show();
    EXPECT_EQ(widget->size(), QSize(350, 215));
    ASSERT_NE(view.GetLcd(), nullptr);
    EXPECT_EQ(view.TooltipAt(POINT{100, 60}), IhmLoadString(34308));
    EXPECT_EQ(view.TooltipAt(POINT{45, 187}), IhmLoadString(34305));
    EXPECT_EQ(view.TooltipAt(POINT{5, 5}), IhmLoadString(34307));
}

// Each record carries the full set of keys down, not the one that changed. Enter gives 0x01, the +
// zone adds 0x02 for 0x03, letting go of the mouse returns to 0x01, and letting go of Enter gives
// 0x00.
TEST_F(FaceAvantTest, HeldKeysCombineAndEveryChangeIsSent)
{
    auto widget = Show();
    QTest::keyPress(widget.get(), Qt::Key_Return);
    QTest::mousePress(widget->viewport(), Qt::LeftButton, {},
                      Centre(ZoneOf(IhmFaceAvant::kKeyPlus)));
    QTest::mouseRelease(widget->viewport(), Qt::LeftButton, {},
                        Centre(ZoneOf(IhmFaceAvant::kKeyPlus)));
    QTest::keyRelease(widget.get(), Qt::Key_Return);
    EXPECT_EQ(run.sent, (std::vector<u8>{0x01, 0x03, 0x01, 0x00}));
}

// On either of the two zones a right press sends both keys at once, 0x01 | 0x08 = 0x09. On the
// other zones the press sends nothing, but the release still reports the keys down, hence the lone
// 0x00.
TEST_F(FaceAvantTest, ARightPressSendsEscAndOkOnTheirZonesOnly)
{
    struct Case
    {
        const char* name;
        u8 zone;
        std::vector<u8> sent;
    } cases[] = {
        {"ESC", IhmFaceAvant::kKeyEsc, {0x09, 0x00}},
        {"OK", IhmFaceAvant::kKeyOk, {0x09, 0x00}},
        {"A", IhmFaceAvant::kKeyA, {0x00}},
        {"+", IhmFaceAvant::kKeyPlus, {0x00}},
    };
    auto widget = Show();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        run.sent.clear();
        QTest::mousePress(widget->viewport(), Qt::RightButton, {}, Centre(ZoneOf(c.zone)));
        QTest::mouseRelease(widget->viewport(), Qt::RightButton, {}, Centre(ZoneOf(c.zone)));
        EXPECT_EQ(run.sent, c.sent);
    }
}

TEST_F(FaceAvantTest, APressOutsideTheZonesSendsNothingAndCapturesNothing)
{
    // The fake window takes the widget's place, so the test can read the mouse capture directly
    // and call the view's handlers with its own points.
    CRecordingWindow window(view);
    view.BuildPanel(96);
    view.OnPanelLButtonDown(POINT{150, 60});
    EXPECT_TRUE(run.sent.empty());
    EXPECT_FALSE(window.captured);
    view.OnPanelLButtonDown(POINT{95, 187}); // the B zone's centre
    EXPECT_TRUE(window.captured);
    EXPECT_EQ(run.sent, std::vector<u8>{0x10});
}

// Qt reports a held key as pairs of release and press marked as auto-repeat. The three pairs must
// add nothing between the first press, 0x02, and the real release, 0x00.
TEST_F(FaceAvantTest, AnAutoRepeatedKeySendsOnePressAndOneRelease)
{
    auto widget = Show();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &press);
    for (int i = 0; i < 3; ++i)
    {
        // The last argument is the auto-repeat mark; the closing release further down leaves it
        // out.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(widget.get(), &release);
        QKeyEvent again(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(widget.get(), &again);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(widget.get(), &release);
    EXPECT_EQ(run.sent, (std::vector<u8>{0x02, 0x00}));
}

TEST_F(FaceAvantTest, AHeldSimulationDropsPressesButNotReleases)
{
    CRecordingWindow window(view);
    view.BuildPanel(96);
    const POINT ok{315, 184};
    view.OnPanelKeyDown(13, false); // Enter, before the hold
    // From here the B key (code 66), the key-up of Enter and the left press send nothing, so the
    // list stays at the 0x01 sent before the hold. The right press does go through as 0x09, its
    // release leaves 0x01 still down, and losing the focus sends 0x00.
    run.simulationState = IIhmFrontPanelRun::kSimulationHeld;
    view.OnPanelKeyDown(66, false);
    view.OnPanelKeyUp(13);
    view.OnPanelLButtonDown(ok);
    EXPECT_EQ(run.sent, std::vector<u8>{0x01});
    view.OnPanelRButtonDown(ok);
    view.OnPanelRButtonUp(0, ok);
    view.OnKillFocus();
    EXPECT_EQ(run.sent, (std::vector<u8>{0x01, 0x09, 0x01, 0x00}));
}

// A is 0x20 and Down adds 0x04, giving 0x24. The focus loss clears both in a single record instead
// of one per key, and the view must also forget them, or the next press would be combined with
// keys no longer held.
TEST_F(FaceAvantTest, LosingTheFocusReleasesEveryKey)
{
    auto widget = Show();
    QTest::keyPress(widget.get(), Qt::Key_A);
    QTest::keyPress(widget.get(), Qt::Key_Down);
    view.OnKillFocus();
    EXPECT_EQ(run.sent, (std::vector<u8>{0x20, 0x24, 0x00}));
    EXPECT_EQ(view.GetKeyboardKeys(), 0);
}

TEST_F(FaceAvantTest, KeysGoOnlyToARunThatTakesThem)
{
    struct Case
    {
        const char* name;
        int mode;
        // In simulation (2) a run that has not started or whose key flag is down refuses keys. In
        // edition (3) they pass when the run is a front panel document or has an active ladder
        // panel.
        bool started, keyFlag, frontPanelDocument, ladderPanel;
        bool sent;
    } cases[] = {
        {"simulation", 2, true, true, false, false, true},
        {"monitoring", 1, true, true, false, false, true},
        {"not started", 2, false, true, false, false, false},
        {"a key failed", 2, true, false, false, false, false},
        {"edition", 3, true, true, false, false, false},
        {"remote front panel", 3, true, true, true, false, true},
        {"ladder pane", 3, true, true, false, true, true},
    };
    view.BuildPanel(96);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        run.sent.clear();
        run.mode = c.mode;
        run.started = c.started;
        run.keyFlag = c.keyFlag;
        run.frontPanelDocument = c.frontPanelDocument;
        run.ladderPanel = c.ladderPanel;
        view.OnPanelKeyDown(13, false);
        view.OnPanelKeyUp(13);
        // A run that takes keys gets two records, the press and the release; one that refuses them
        // must get neither.
        EXPECT_EQ(run.sent.size(), c.sent ? 2u : 0u);
    }
}

// Losing the focus and being deactivated each send one release, hence two entries. Both flags
// start raised, so a false entry proves that the view lowered them before sending, and the last
// check that it put them back.
TEST_F(FaceAvantTest, InEditionTheReleaseOnFocusLossReportsNothing)
{
    run.mode = IIhmFrontPanelRun::kModeEdition;
    // Without this the run would take no keys in edition and there would be no send to look at.
    run.frontPanelDocument = true;
    view.BuildPanel(96);
    view.OnKillFocus();
    view.OnActivateView(false, false);
    EXPECT_EQ(run.reportedDuringSend, (std::vector<bool>{false, false}));
    EXPECT_TRUE(run.loaderReports && run.monitorReports);
}

TEST_F(FaceAvantTest, OneChangedCharacterRepaintsOnlyItsCell)
{
    CRecordingWindow window(view);
    view.BuildPanel(96);
    SFaceAvant record = FixtureScreen();
    view.UpdateDisplay(record);
    EXPECT_FALSE(view.NeedsFullRedraw());
    // Drops what the first, complete display invalidated, so that only the rectangles of the
    // one-character change are counted.
    window.rects.clear();
    // Index 43 is the third line, column 7: the first 0 of 0042.
    record.screen[18 * 2 + 7] = '9';
    view.UpdateDisplay(record);
    ASSERT_EQ(window.rects.size(), 1u);
    // The cell from the laid-out text, worked out the way the view must.
    const RECT device = view.GetLcd()->GetRect();
    // The width runs to the right end of the laid-out text, while the height is that of the LCD's
    // own rectangle.
    const RECT layout = view.GetLcd()->MeasureLayout(nullptr);
    const s32 w = layout.right - device.left;
    const s32 h = device.bottom - device.top;
    const s32 grow = w % 18 != 0 ? 1 : 0;
    // The column's start is rounded up, and the cell is widened by a pixel on both sides when 18
    // does not divide the width. For w = 200: 1400 / 18 is 77 with a remainder, so x is left + 78,
    // and the cell runs from left + 77 to left + 78 + 11 + 1 = left + 90.
    const s32 x = device.left + w * 7 / 18 + (w * 7 % 18 != 0 ? 1 : 0);
    EXPECT_EQ(window.rects[0].left, x - grow);
    EXPECT_EQ(window.rects[0].right, x + w / 18 + grow);
    // The top moves up a pixel when the height is not a multiple of 4: h = 70 gives 35 - 1 = 34.
    EXPECT_EQ(window.rects[0].top, device.top + h * 2 / 4 - (h % 4 != 0 ? 1 : 0));
}

TEST_F(FaceAvantTest, AfterClearingTheSameRecordLightsTheLampsAgain)
{
    CRecordingWindow window(view);
    view.BuildPanel(96);
    const SFaceAvant record = FixtureScreen();
    view.UpdateDisplay(record);
    EXPECT_TRUE(view.GetLampStrip()->IsItemShown(0));
    view.ClearDisplay();
    EXPECT_FALSE(view.GetLampStrip()->IsItemShown(0));
    EXPECT_TRUE(view.GetLcd()->GetText().empty());
    EXPECT_TRUE(view.NeedsFullRedraw());
    // The record equals the one shown before the clearing. A view that still compared against that
    // one would find no change and leave the lamps dark.
    view.UpdateDisplay(record);
    EXPECT_TRUE(view.GetLampStrip()->IsItemShown(0));
    // In the LCD's text a line takes 20 characters: its 18, then a space and a newline.
    EXPECT_EQ(view.GetLcd()->GetText().substr(0, 20), "RUN   LUN 12:34    \n");
}

TEST_F(FaceAvantTest, ThePhaseReachesTheLampsInSimulationOnly)
{
    struct Case
    {
        const char* name;
        int mode;
        bool lit;
    } cases[] = {{"simulation", 2, true}, {"monitoring", 1, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        run.mode = c.mode;
        // Both cases share the fixture's memory, so it is reset, and each case gets a new view, to
        // keep the first case's lamps out of the second.
        memory = SIhmFaceAvantMemory();
        CIhmFaceAvantView panel;
        panel.SetRun(&run);
        panel.SetDisplayMemory(memory);
        panel.BuildPanel(96);
        SFaceAvant record{};
        // A blank record goes first, so that the run indicator is the only thing the next update
        // changes.
        panel.UpdateDisplay(record);
        record.runIndicator = 0x02; // lamp 4 in simulation
        panel.UpdateDisplay(record);
        EXPECT_EQ(panel.GetLampStrip()->IsItemShown(4), c.lit);
    }
}

// The point size shrinks as the resolution grows, which keeps the height in pixels: 260 * 96 / 120
// = 208 tenths of a point. A resolution of 0 is treated as 96.
TEST_F(FaceAvantTest, TheLcdFontFollowsTheScreen)
{
    struct Case
    {
        int dpi;
        u32 tenths;
    } cases[] = {{96, 260}, {120, 208}, {0, 260}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.dpi);
        view.BuildPanel(c.dpi);
        SGfxFont font;
        ASSERT_TRUE(view.GetLcd()->GetFont(0, font));
        EXPECT_EQ(font.face, "J9normalFont");
        EXPECT_EQ(font.pointTenths, static_cast<int>(c.tenths));
    }
}

TEST_F(FaceAvantTest, TheLadderPaneRunsWhileItIsActive)
{
    struct CFrame : IIhmLdPanelFrame
    {
        void RefreshMainMenu() override { ++refreshes; }
        int refreshes = 0;
    } frame;
    CIhmLdFaceAvantView ladder;
    ladder.SetRun(&run);
    ladder.OnActivateView(true, false);
    EXPECT_EQ(run.ladderStarts, 0); // outside a ladder edit frame
    ladder.SetLadderFrame(&frame);
    // With the second argument true the activation starts nothing, even though the ladder frame is
    // now set. Only the plain activation that follows starts the run, and the deactivation stops
    // it.
    ladder.OnActivateView(true, true);
    EXPECT_EQ(run.ladderStarts, 0);
    ladder.OnActivateView(true, false);
    ladder.OnActivateView(false, false);
    EXPECT_EQ(frame.refreshes, 1);
    EXPECT_EQ(run.ladderStarts, 1);
    EXPECT_EQ(run.ladderStops, 1);
}

TEST_F(FaceAvantTest, TheFrameFollowsThePictureAndCannotBeClosed)
{
    QMdiArea area;
    area.resize(900, 700);
    auto* widget = new CIhmFaceAvantWidget(view);
    auto* frame = new CIhmFaceAvantFrame(widget);
    // The area takes ownership of the frame, hence the plain new. The area is a local, so it goes
    // before the fixture's view.
    area.addSubWindow(frame);
    view.SetZoomBytes(1, 1);
    view.BuildPanel(96);
    area.show();
    frame->show();
    frame->UpdateFrameTitle(true, false);
    EXPECT_EQ(frame->windowTitle(), IhmToQString(IhmLoadString(38005)));
    const QSize small = frame->size();
    view.SetZoom(3, 2);
    // Lets the layout and resize events that the zoom change posted be handled before the sizes
    // are read.
    QApplication::processEvents();
    // 350 x 215 at 3/2, the half pixel as the graphics round it.
    EXPECT_EQ(widget->width(), 525);
    EXPECT_TRUE(widget->height() == 322 || widget->height() == 323) << widget->height();
    EXPECT_GT(frame->width(), small.width());
    EXPECT_GE(frame->width(), 525);
    // The frame must have grown with the picture; had it kept its size, the wider picture would
    // need scrolling.
    EXPECT_EQ(widget->horizontalScrollBar()->isVisible(), false);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(frame->systemMenu(), nullptr);
    for (QAction* action : frame->systemMenu()->actions())
    {
        EXPECT_FALSE(action->text().contains("Close") || action->text().contains("Maximize") ||
                     action->text().contains("Size"))
            << action->text().toStdString();
    }
    // QWidget::close returns false when the widget refuses the close event.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    frame->UpdateFrameTitle(false, true);
    EXPECT_EQ(frame->windowTitle(), IhmToQString(IhmLoadString(38093)));
    Save(area, "front_panel_remote_frame");
}

TEST_F(FaceAvantTest, ScreenshotsWithALiveScreenAt1To1And3To2)
{
    for (const auto& [num, den, name] :
         {std::tuple<u8, u8, const char*>{1, 1, "front_panel_live_1_1"},
          std::tuple<u8, u8, const char*>{3, 2, "front_panel_live_3_2"}})
    {
        memory = SIhmFaceAvantMemory();
        CIhmFaceAvantView panel;
        panel.SetRun(&run);
        panel.SetDisplayMemory(memory);
        CIhmFaceAvantWidget widget(panel);
        panel.SetZoomBytes(num, den);
        panel.BuildPanel(96);
        widget.show();
        // The record is given after the zoom is set and the panel built, so the picture shows live
        // text and lamps at that zoom.
        panel.UpdateDisplay(FixtureScreen());
        Save(widget, name);
    }
    // This last picture uses the fixture's own view, which has received no record in this test.
    auto widget = Show();
    Save(*widget, "front_panel_edition");
}

} // namespace
