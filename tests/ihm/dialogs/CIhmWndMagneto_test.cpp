// Guards the simulation clock window offscreen: its size, the pause button's state through a
// run, a pause press released outside the button, the jump to the next event and the clock
// timer; and draws it.

#include "ihm/dialogs/CIhmWndMagneto.h"

#include "DialogWidgetTest.h"
#include "app/IhmSimulationSettings.h"
#include "fct/mixins/CFctTimeProgBase.h"
#include "ihm/dialogs/CIhmMagnetoControlWnd.h"
#include "ihm/dialogs/CIhmMagnetoDisplayWnd.h"
#include "ihm/dialogs/logic/IIhmMagnetoClockLink.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"
#include "ihm/dialogs/logic/IhmMagnetoClock.h"
#include "ihm/dialogs/logic/IhmMagnetoDisplayLayout.h"
#include "platform/ProgramFolders.h"

#include <QTest>
#include "ihm/dialogs/CIhmN7Button.h"

#include <vector>

namespace
{

// Runs the simulation clock window against fakes for the clock, the loader and the application
// context, with no simulation behind it. The fixture connects the clock, enters the simulation and
// starts a run, so its tests begin in the running state. Button clicks are followed from the
// window to the counters in the context or to the clocks written, and the model's state and timer
// are checked alongside. A separate fixture draws the display alone and compares its pixels with
// the glyph strip.
class FakeClock : public IIhmMagnetoClockLink
{
public:
    void GetClockSnapshot(SHorlogeCible& clock) const override { clock = snapshot; }
    bool RequestClockWrite(const SHorlogeCible& clock) override
    {
        written.push_back(clock);
        return true;
    }
    SHorlogeCible snapshot{};
    std::vector<SHorlogeCible> written;
};

// Accepts any simulation rate and records nothing; the window needs a target, but these tests do
// not look at the rate.
class FakeLoader : public ISimulationRateTarget
{
public:
    bool SetSimulationRate(int, const std::array<uint8_t, 5>&) override { return true; }
};

// Answers with a fixed date and one running simulation, and counts the requests the window passes
// on, so a test can tell a click that got through from one that did not.
class FakeContext : public IIhmMagnetoContext
{
public:
    void ToggleSimulationPause() override { ++pauseToggles; }
    void OpenClockSettings() override { ++clockDialogs; }
    SIhmDateTime Now() const override { return {2024, 12, 25, 13, 5, 9}; }
    bool GetActiveRun(SIhmMagnetoRun& run) const override
    {
        // Hands out the pointer set by the fixture, so the clock has to be connected before the
        // window is started.
        run = SIhmMagnetoRun{clock, false, 10};
        return true;
    }
    bool CollectTimeEvents(std::vector<SFctTimeEvent>& out) const override
    {
        out = events;
        return true;
    }
    uint16_t GetSimulationStep() const override { return 10; }

    FakeClock* clock = nullptr;
    std::vector<SFctTimeEvent> events;
    int pauseToggles = 0;
    int clockDialogs = 0;
};

class WndMagnetoTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        context.clock = &clock;
        window.Model().SetClockLink(&clock);
        window.Model().SetDateFormat(2);
        // Entering the simulation comes before running it; together they leave the timer active
        // and the pause button enabled.
        window.DoCommand(CIhmMagnetoModel::kCmdEnterSimulation);
        window.DoCommand(CIhmMagnetoModel::kCmdRun);
        window.show();
    }

    /// The strip's button pictures come from the program folder, set before the window is made.
    struct SProgramFolder
    {
        // This member is declared first, so the folder is set before the window loads its pictures
        // and is reset only after the window is destroyed.
        SProgramFolder() { ProgramFolders::SetProgramFolder(J9_PROGRAM_DIR "/"); }
        ~SProgramFolder() { ProgramFolders::SetProgramFolder(""); }
    } programFolder;
    FakeClock clock;
    FakeLoader loader;
    FakeContext context;
    // Declared last because it is built from the context and the loader, which must exist before
    // it and outlive it.
    CIhmWndMagneto window{context, loader};
};

} // namespace

TEST_F(WndMagnetoTest, RunsTheClockTimerWhileRunningAndNotWhilePaused)
{
    EXPECT_EQ(window.size(), QSize(356, 155));
    EXPECT_TRUE(window.IsClockTimerActive());
    EXPECT_TRUE(window.PauseButton()->isEnabled());
    window.DoCommand(CIhmMagnetoModel::kCmdPause);
    EXPECT_FALSE(window.IsClockTimerActive());
    EXPECT_TRUE(window.PauseButton()->isChecked());
    // Pause works as a toggle: this second command resumes the run, so Stop is given to a running
    // simulation.
    window.DoCommand(CIhmMagnetoModel::kCmdPause);
    window.DoCommand(CIhmMagnetoModel::kCmdStop);
    EXPECT_FALSE(window.PauseButton()->isEnabled());
    window.DoCommand(CIhmMagnetoModel::kCmdLeaveSimulation);
    EXPECT_FALSE(window.IsClockTimerActive());
}

TEST_F(WndMagnetoTest, TheStripHoldsItsThreePictureButtonsWithTheirTooltips)
{
    // The buttons are 38 wide and 57 apart, at 19, 76 and 133, which leaves gaps of 19. The
    // tooltips are expected as single-byte text, where \xE9 is an e with an acute accent.
    struct Case
    {
        CIhmN7Button* button;
        u32 id;
        QRect place;
        const char* tooltip;
    } const cases[] = {
        {window.ClockButton(), 107, QRect(19, 15, 38, 24), "R\xE9glage de l'horloge"},
        {window.PauseButton(), 101, QRect(76, 15, 38, 24), "Pause"},
        {window.NextEventButton(), 106, QRect(133, 15, 38, 24), "Prochain \xE9v\xE9nement"},
    };
    // A button's geometry is relative to its parent, so the comparison with the strip's own
    // rectangle holds only if the strip is that parent.
    auto* strip = dynamic_cast<CIhmMagnetoControlWnd*>(window.PauseButton()->parentWidget());
    ASSERT_NE(strip, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(c.button->GetCommandId(), c.id);
        EXPECT_EQ(c.button->geometry(), c.place);
        EXPECT_TRUE(strip->rect().contains(c.button->geometry())) << "inside the strip";
        EXPECT_EQ(strip->GetButtonTooltip(c.id), c.tooltip);
        EXPECT_FALSE(c.button->GetPicture(CIhmN7Button::kDisabled).isNull());
    }
    // Stopped: pause off, the two others on.
    window.DoCommand(CIhmMagnetoModel::kCmdStop);
    EXPECT_FALSE(window.PauseButton()->isEnabled());
    EXPECT_TRUE(window.ClockButton()->isEnabled());
    EXPECT_TRUE(window.NextEventButton()->isEnabled());
    Screenshot(window, "CIhmWndMagneto_stopped");
}

TEST_F(WndMagnetoTest, PausePressReleasedOutsideDoesNothing)
{
    QAbstractButton* pause = window.PauseButton();
    QTest::mousePress(pause, Qt::LeftButton, {}, pause->rect().center());
    // The release point is 20 pixels beyond the right edge and 20 above the top, so Qt does not
    // take the press as a click.
    QTest::mouseRelease(pause, Qt::LeftButton, {}, QPoint(pause->width() + 20, -20));
    EXPECT_EQ(context.pauseToggles, 0);
    EXPECT_EQ(window.Model().GetDisplayState(), CIhmMagnetoModel::kRunning);
    EXPECT_TRUE(window.IsClockTimerActive());

    // A full click must do both: pass one toggle to the context and bring the window's own state
    // to paused.
    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_EQ(context.pauseToggles, 1);
    EXPECT_EQ(window.Model().GetDisplayState(), CIhmMagnetoModel::kPaused);
    EXPECT_TRUE(pause->isChecked());
    EXPECT_FALSE(window.IsClockTimerActive());
    Screenshot(window, "CIhmWndMagneto_paused");

    QTest::mouseClick(pause, Qt::LeftButton);
    EXPECT_EQ(context.pauseToggles, 2);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_TRUE(window.IsClockTimerActive());
}

TEST_F(WndMagnetoTest, NextEventAndClockButtonsReachTheirTargets)
{
    SFctTimeEvent at14;
    at14.weekly = 1;
    at14.repetition = kFctWeekly;
    // Five week bits and seven day bits are set, so the weekly event is due at 14:00 on each day.
    at14.weeks = 0x1F;
    at14.days = 0x7F;
    at14.hour = 14;
    context.events = {at14};
    QTest::mouseClick(window.NextEventButton(), Qt::LeftButton);
    ASSERT_EQ(clock.written.size(), 1U);
    // The jump stops three seconds short of the event, 14:00:00 - 3 s = 13:59:57, so that the
    // simulation still runs through it. The clock written and the date displayed must agree.
    EXPECT_EQ(IhmMagnetoDecodeClock(clock.written[0]), (SIhmDateTime{2024, 12, 25, 13, 59, 57}));
    EXPECT_EQ(window.Model().GetDisplayedDate(), (SIhmDateTime{2024, 12, 25, 13, 59, 57}));

    QTest::mouseClick(window.ClockButton(), Qt::LeftButton);
    EXPECT_EQ(context.clockDialogs, 1);
}

TEST_F(WndMagnetoTest, ClockTickShowsTheSimulatedDate)
{
    // The snapshot is what the link returns, so the tick has to read and decode it to show this
    // date.
    IhmMagnetoEncodeClock({2024, 12, 25, 13, 5, 9}, clock.snapshot);
    window.Model().OnClockTick();
    EXPECT_EQ(window.Model().GetDisplayedDate(), (SIhmDateTime{2024, 12, 25, 13, 5, 9}));
    Screenshot(window, "CIhmWndMagneto_running");
}

namespace
{

class MagnetoDisplayTest : public DialogWidgetTest
{
};

TEST_F(MagnetoDisplayTest, DrawsEachGlyphInItsColumn)
{
    CIhmMagnetoDisplayWnd display;
    display.resize(348, 60);
    display.SetDate({2024, 12, 25, 13, 5, 9});
    display.SetDateFormat(2);
    display.SetDateFormat(7); // ignored
    display.SetStateIcon(1);
    // Grabbing paints the widget, so the drawn text is read only afterwards.
    const QImage shown = display.grab().toImage();
    ASSERT_EQ(display.GetDrawnText(), "2024/12/25 13:05:09");
    const QImage glyphs = display.GlyphStrip().toImage();
    const std::string text = display.GetDrawnText();
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
    {
        SCOPED_TRACE(i);
        // Character i is drawn at x = 16 * (i + 1): the first of the 19 at 16, the last at 304,
        // which ends at 320 within the width of 348. Its source is the cell of 16 by 20 at glyph *
        // 16 in the strip.
        const int glyph = IhmMagnetoGlyphIndex(text[static_cast<std::size_t>(i)]);
        // Both pieces are converted to one format, so the comparison is about colours and not
        // about how each image is stored.
        EXPECT_EQ(shown.copy(16 * (i + 1), 28, 16, 20).convertToFormat(QImage::Format_RGB32),
                  glyphs.copy(glyph * 16, 0, 16, 20).convertToFormat(QImage::Format_RGB32));
    }
    // If the strip were blank throughout, the loop above would still pass; this check rules that
    // out.
    EXPECT_NE(glyphs.copy(2 * 16, 0, 16, 20), glyphs.copy(38 * 16, 0, 16, 20))
        << "a digit's glyph is not the blank";
    Screenshot(display, "CIhmMagnetoDisplayWnd_format2");
}

} // namespace
