/*
 * Drives the simulated clock's panel: commands and strip events change the strip mode, the display
 * state and the refresh timer, while timer ticks copy the controller's clock to the display. Run
 * takes the clock, target, step and cycle time of the active run into shared values that
 * AdjustPacing reads, so that the step can be lowered as the clock nears the end of the period.
 * Run must come before any pacing, and Stop ends it.
 */
#include "ihm/dialogs/logic/CIhmMagnetoModel.h"

#include "app/IhmSimulationSettings.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"
#include "ihm/dialogs/logic/IIhmMagnetoWindow.h"
#include "ihm/dialogs/logic/IhmMagnetoClock.h"
#include "ihm/dialogs/logic/IhmMagnetoNextEvent.h"

#include <array>
#include <vector>

namespace
{

constexpr int64_t kSecondsPerDay = 86400;

// One value holds the whole state, so pausing during a mains cut replaces the cut, and the next
// toggle gives running.
int TogglePausedState(int state)
{
    return state != CIhmMagnetoModel::kPaused ? CIhmMagnetoModel::kPaused
                                              : CIhmMagnetoModel::kRunning;
}

int ToggleMainsCutState(int state)
{
    return state != CIhmMagnetoModel::kMainsCut ? CIhmMagnetoModel::kMainsCut
                                                : CIhmMagnetoModel::kRunning;
}

} // namespace

CIhmMagnetoModel::CIhmMagnetoModel(IIhmMagnetoWindow& window, IIhmMagnetoContext& context,
                                   ISimulationRateTarget& loader)
    : m_window(window), m_context(context), m_loader(loader)
{
}

void CIhmMagnetoModel::Create()
{
    const SIhmDateTime now = m_context.Now();
    SetPeriod(now, IhmAddSeconds(now, kPeriodDays * kSecondsPerDay));
    ShowDate(now);
    SetAcceleration(1);
}

void CIhmMagnetoModel::DoCommand(int code)
{
    switch (code)
    {
    case kCmdEnterSimulation:
        m_timerId = m_window.StartClockTimer();
        break;
    case kCmdRun:
        Run();
        break;
    case kCmdStop:
        Stop();
        break;
    case kCmdPause:
        // Changes the panel only; a click on the strip goes through HandleChildEvent, which also
        // toggles the pause of the simulation itself.
        m_stripMode = TogglePausedState(m_stripMode);
        m_pauseChecked = m_stripMode == kPaused;
        m_displayState = TogglePausedState(m_displayState);
        FollowClockTimer();
        m_window.Refresh();
        break;
    case kCmdMainsCut:
        m_stripMode = ToggleMainsCutState(m_stripMode);
        m_pauseEnabled = m_stripMode == kRunning;
        m_displayState = ToggleMainsCutState(m_displayState);
        FollowClockTimer();
        m_window.Refresh();
        break;
    case kCmdLeaveSimulation:
        // The identifier stays stored: only entering simulation again stores a new one.
        m_window.KillClockTimer();
        m_displayState = kStopped;
        SetAcceleration(1);
        m_window.Refresh();
        break;
    default:
        break;
    }
}

void CIhmMagnetoModel::Run()
{
    if (m_running.load())
        return;
    SIhmMagnetoRun run;
    const bool active = m_context.GetActiveRun(run);
    m_clock.store(active ? run.clock : nullptr);
    m_target.store(active && run.ladder ? kTargetLadder : kTargetFbd);
    m_step.store(m_context.GetSimulationStep());
    // Without an active run, -1 makes AdjustPacing give up at its cycle time test.
    m_cycleTimeMs.store(active ? run.cycleTimeMs : -1);
    SetAcceleration(1);
    m_stripMode = kRunning;
    m_pauseEnabled = true;
    m_displayState = kRunning;
    // Running last: the polling thread paces only once the run's values are in place.
    m_running.store(true);
    m_window.Refresh();
}

void CIhmMagnetoModel::Stop()
{
    // Cleared first, so that a pacing call starting from here on returns at once while the rest is
    // reset.
    m_running.store(false);
    m_stripMode = kStopped;
    m_pauseEnabled = false;
    m_displayState = kStopped;
    SetAcceleration(1);
    m_window.Refresh();
}

// Moves the period along with the clock, because AdjustPacing does nothing for a date outside it.
void CIhmMagnetoModel::ResetToNow()
{
    const SIhmDateTime now = m_context.Now();
    ShowDate(now);
    IhmMagnetoWriteClock(m_clock.load(), now);
    SetPeriod(now, IhmAddSeconds(now, kPeriodDays * kSecondsPerDay));
}

int CIhmMagnetoModel::CheckPeriod()
{
    const int64_t start = m_periodStart.load();
    const int64_t end = m_periodEnd.load();
    // Both dates must be set and the end must be strictly later; equal dates are refused with the
    // message.
    if (start != kNoDate && end != kNoDate && start < end)
        return 1;
    m_window.ShowMessage(kTextInconsistentPeriod);
    return 0;
}

// The stored identifier tells which way to toggle: zero stands for no timer.
void CIhmMagnetoModel::ToggleClockTimer()
{
    if (m_timerId == 0)
    {
        m_timerId = m_window.StartClockTimer();
    }
    else
    {
        m_window.KillClockTimer();
        m_timerId = 0;
    }
}

void CIhmMagnetoModel::FollowClockTimer()
{
    // A toggle of the timer on every pause and mains cut would leave it running during a cut
    // made while paused, and stopped once the mains are back: toggle only when it disagrees.
    const bool frozen = m_displayState == kPaused || m_displayState == kMainsCut;
    // Equality is the disagreement: frozen with a timer stored, or not frozen with none.
    if (frozen == (m_timerId != 0))
        ToggleClockTimer();
}

// The strip's own state changes here; the event then toggles the display state and the simulation.
void CIhmMagnetoModel::OnPauseClicked()
{
    m_stripMode = TogglePausedState(m_stripMode);
    m_pauseChecked = m_stripMode == kPaused;
    HandleChildEvent(kSenderControlStrip, kEventPause);
}

void CIhmMagnetoModel::HandleChildEvent(int sender, int code)
{
    if (sender != kSenderControlStrip)
        return;
    if (code == kEventNextEvent)
    {
        JumpToNextEvent();
        return;
    }
    if (code != kEventPause)
        return;
    m_displayState = TogglePausedState(m_displayState);
    FollowClockTimer();
    m_context.ToggleSimulationPause();
    m_window.Refresh();
}

void CIhmMagnetoModel::JumpToNextEvent()
{
    std::vector<SFctTimeEvent> events;
    if (!m_context.CollectTimeEvents(events))
        return;
    const SIhmDateTime now = m_displayed;
    const std::optional<SIhmDateTime> next = IhmMagnetoNextEvent(now, events);
    if (!next)
        return;
    const SIhmDateTime target = IhmAddSeconds(*next, -kSecondsBeforeEvent);
    // An event nearer than kSecondsBeforeEvent puts the target at or before the present date;
    // skipping it keeps the clock from going backwards.
    if (IhmSecondsBetween(now, target) <= 0)
        return;
    ShowDate(target);
    IhmMagnetoWriteClock(m_clock.load(), target);
}

void CIhmMagnetoModel::OnClockTick()
{
    // An unreadable clock, an invalid date or no active run leaves the last date on display.
    SIhmDateTime now;
    if (IhmMagnetoReadClock(m_clock.load(), now) == 0 || !IhmIsValidDateTime(now))
        return;
    SIhmMagnetoRun run;
    if (!m_context.GetActiveRun(run))
        return;
    // Keeps the low 16 bits, and replaces a step that AdjustPacing has lowered with the context's
    // current one.
    m_step.store(m_context.GetSimulationStep() & 0xFFFF);
    ShowDate(now);
}

void CIhmMagnetoModel::SetDateFormat(int format)
{
    if (format < 0 || format > 2)
        return;
    m_dateFormat = format;
    m_window.Refresh();
}

void CIhmMagnetoModel::SetAcceleration(uint32_t acceleration)
{
    m_acceleration.store(acceleration);
    IhmSendSimulationStep(m_loader);
}

// Shortens the step when a full one would pass the end of the period. Returns 1 only when a
// lowered rate has been sent.
int CIhmMagnetoModel::AdjustPacing()
{
    if (!m_running.load())
        return 0;
    SIhmDateTime now;
    if (IhmMagnetoReadClock(m_clock.load(), now) == 0 || !IhmIsValidDateTime(now))
        return 0;
    const int64_t start = m_periodStart.load();
    const int64_t end = m_periodEnd.load();
    const int64_t nowSeconds = IhmToEpochSeconds(now);
    if (start == kNoDate || end == kNoDate || nowSeconds < start || nowSeconds > end)
        return 0;
    const int step = m_step.load();
    const int cycle = m_cycleTimeMs.load();
    const uint32_t acceleration = m_acceleration.load();
    // Without a cycle time or an acceleration one host tick advances nothing to trim.
    if (cycle <= 0 || acceleration == 0)
        return 0;
    // In milliseconds: with 30 s left, a cycle of 100 ms and an acceleration of 60, one cycle
    // advances 6000 ms. A step of 10 would need 60000 of the 30000 left, so 5 cycles fit and the
    // rate becomes 5, 0, 0, 0, 60.
    const double remaining = static_cast<double>(end - nowSeconds) * 1000.0;
    const double perCycle = static_cast<double>(cycle) * acceleration;
    if (remaining >= step * perCycle)
        return 0;
    const double cycles = remaining / perCycle;
    // Less than one whole cycle cannot be sent, and more than 255 would not fit the single byte of
    // the rate.
    if (cycles < 1.0 || cycles > 255.0 || cycles >= step)
        return 0;
    // Truncation keeps the step within the period: 5.9 cycles give 5.
    const int lowered = static_cast<int>(cycles);
    m_step.store(lowered);
    // The step, then the acceleration with its most significant byte first.
    const std::array<uint8_t, 5> rate{
        static_cast<uint8_t>(lowered), static_cast<uint8_t>(acceleration >> 24),
        static_cast<uint8_t>(acceleration >> 16), static_cast<uint8_t>(acceleration >> 8),
        static_cast<uint8_t>(acceleration)};
    m_loader.SetSimulationRate(m_target.load(), rate);
    return 1;
}

SIhmDateTime CIhmMagnetoModel::GetPeriodStart() const
{
    const int64_t start = m_periodStart.load();
    // An unset date comes back as a default-constructed one.
    return start == kNoDate ? SIhmDateTime{} : IhmFromEpochSeconds(start);
}

SIhmDateTime CIhmMagnetoModel::GetPeriodEnd() const
{
    const int64_t end = m_periodEnd.load();
    return end == kNoDate ? SIhmDateTime{} : IhmFromEpochSeconds(end);
}

void CIhmMagnetoModel::SetPeriod(const SIhmDateTime& start, const SIhmDateTime& end)
{
    // One invalid date unsets both, so CheckPeriod and AdjustPacing see either a full period or
    // none.
    const bool valid = IhmIsValidDateTime(start) && IhmIsValidDateTime(end);
    m_periodStart.store(valid ? IhmToEpochSeconds(start) : kNoDate);
    m_periodEnd.store(valid ? IhmToEpochSeconds(end) : kNoDate);
}

void CIhmMagnetoModel::ShowDate(const SIhmDateTime& date)
{
    // Also the date from which JumpToNextEvent searches.
    m_displayed = date;
    m_window.Refresh();
}
