#pragma once

// The logic of the simulation clock window: the simulation period, the commands of the frames
// and of the main frame, the control strip's and the display's run states, the clock tick and
// the pacing that trims the simulation step so that the simulated clock lands on the end of
// the period. Everything runs on the user-interface thread except AdjustPacing, which the
// document's polling thread calls before each data exchange; the values both threads touch are
// atomics.

#include "ihm/dialogs/logic/SIhmDateTime.h"
#include "ihm/doc/IIhmSimulationPacing.h"

#include <atomic>
#include <cstdint>

class IIhmMagnetoClockLink;
class IIhmMagnetoContext;
class IIhmMagnetoWindow;
class ISimulationRateTarget;

class CIhmMagnetoModel : public IIhmSimulationPacing
{
public:
    /// Run states of the display and modes of the control strip.
    static constexpr int kStopped = 0;
    static constexpr int kRunning = 1;
    static constexpr int kPaused = 2;
    static constexpr int kMainsCut = 5;
    /// Commands of DoCommand.
    static constexpr int kCmdEnterSimulation = 1;
    static constexpr int kCmdRun = 2;
    static constexpr int kCmdStop = 3;
    static constexpr int kCmdPause = 4;
    static constexpr int kCmdMainsCut = 5;
    static constexpr int kCmdLeaveSimulation = 6;
    /// Child events.
    static constexpr int kSenderControlStrip = 1;
    static constexpr int kEventPause = 3;
    static constexpr int kEventNextEvent = 8;
    /// The jump lands this many seconds before the next switching time.
    static constexpr int kSecondsBeforeEvent = 3;
    /// Simulators of the loader.
    static constexpr int kTargetFbd = 2;
    static constexpr int kTargetLadder = 3;
    static constexpr int kPeriodDays = 7;
    static constexpr int kTextInconsistentPeriod = 41219;

    CIhmMagnetoModel(IIhmMagnetoWindow& window, IIhmMagnetoContext& context,
                     ISimulationRateTarget& loader);

    /// Period [now, now + 7 days], the display shows its start, acceleration 1.
    void Create();
    /// The commands 1..6 from outside; another code does nothing.
    void DoCommand(int code);
    /// Entering simulation: the period starts now and ends 7 days later, and the simulated
    /// controller's clock is set to now.
    void ResetToNow();
    /// 1 when the period start is before its end; else message 41219 and 0.
    int CheckPeriod();
    /// Starts the clock timer when none is stored, else kills it.
    void ToggleClockTimer();
    /// The control strip's pause button was clicked: the strip toggles its own state first.
    void OnPauseClicked();
    /// Events of the control strip: its pause (after it toggled its own state) and the jump to
    /// just before the next time-switch event.
    void HandleChildEvent(int sender, int code);
    /// The 100 ms clock timer.
    void OnClockTick();
    /// 0 day/month/year, 1 month/day/year, 2 year/month/day; other values are ignored.
    void SetDateFormat(int format);
    /// The acceleration sent with the simulation rate; sends the simulation step to both
    /// simulators.
    void SetAcceleration(uint32_t acceleration);
    /// The document whose polling thread holds the simulated clock (null: none).
    void SetClockLink(IIhmMagnetoClockLink* link) { m_clock.store(link); }

    // IIhmSimulationPacing, on the polling thread.
    int AdjustPacing() override;
    bool IsFastForward() const override { return false; }
    unsigned GetHostTicksPerTick() const override { return 1; }

    const SIhmDateTime& GetDisplayedDate() const { return m_displayed; }
    int GetDisplayState() const { return m_displayState; }
    int GetStripMode() const { return m_stripMode; }
    bool IsPauseEnabled() const { return m_pauseEnabled; }
    bool IsPauseChecked() const { return m_pauseChecked; }
    int GetDateFormat() const { return m_dateFormat; }
    int GetTimerId() const { return m_timerId; }
    SIhmDateTime GetPeriodStart() const;
    SIhmDateTime GetPeriodEnd() const;
    bool IsRunning() const { return m_running.load(); }
    int GetTarget() const { return m_target.load(); }
    int GetStep() const { return m_step.load(); }
    int GetCycleTimeMs() const { return m_cycleTimeMs.load(); }
    uint32_t GetAcceleration() const { return m_acceleration.load(); }

private:
    static constexpr int64_t kNoDate = INT64_MIN;

    /// The clock timer runs exactly while the date is not frozen by a pause or a mains cut.
    void FollowClockTimer();
    void JumpToNextEvent();
    void SetPeriod(const SIhmDateTime& start, const SIhmDateTime& end);
    void ShowDate(const SIhmDateTime& date);
    void Run();
    void Stop();

    IIhmMagnetoWindow& m_window;
    IIhmMagnetoContext& m_context;
    ISimulationRateTarget& m_loader;

    // User-interface thread only.
    SIhmDateTime m_displayed{};
    int m_displayState = kStopped;
    int m_stripMode = kStopped;
    bool m_pauseEnabled = false;
    bool m_pauseChecked = false;
    int m_dateFormat = 0;
    int m_timerId = 0;

    // Shared with the polling thread.
    std::atomic<bool> m_running{false};
    std::atomic<IIhmMagnetoClockLink*> m_clock{nullptr};
    std::atomic<int> m_target{kTargetFbd};
    std::atomic<int> m_step{0};
    std::atomic<int> m_cycleTimeMs{-1};
    std::atomic<uint32_t> m_acceleration{1};
    std::atomic<int64_t> m_periodStart{kNoDate}; ///< epoch seconds
    std::atomic<int64_t> m_periodEnd{kNoDate};
};
