#pragma once

// The run side of the workbench's transfer host: the 100 ms refresh timer on the user-interface
// thread that takes the polling thread's results into the open project, the polling thread's
// steady time base, the simulation clock window's pacing and commands, the front-panel display,
// and the stop of a simulated controller (the end of a single step). Controller-link operations
// stay the transfer host's. It also sets the simulators' rate, the simulation step of the bar.

#include "app/IhmSimulationSettings.h"
#include "ihm/dialogs/CIhmTransferHost.h"
#include "ihm/dialogs/logic/SIhmDateTime.h"
#include "ihm/doc/CIhmSteadyTickTimer.h"
#include "ihm/doc/IIhmSimulationPacing.h"
#include "ihm/frame/logic/CIhmSimulationCommands.h"
#include "ihm/frame/logic/IIhmRunTarget.h"

#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>

class CIhmElementSearchBar;
class CIhmCoherenceBar;
class CIhmLdEditFrame;
class CIhmProgramSimulationWindows;
class CIhmWndMagneto;
class IIhmFrontPanelDisplay;

class CIhmFrameRunHost : public CIhmTransferHost, public IIhmRunTarget, public ISimulationRateTarget
{
public:
    /// The refresh timer's period.
    static constexpr int kRefreshMs = 100;

    explicit CIhmFrameRunHost(QWidget* parent);
    ~CIhmFrameRunHost() override;

    /// The program frame's simulation clock window (null: none). It paces the polling thread
    /// and takes the clock commands while it is set; it must outlive its setting.
    void SetClockWindow(CIhmWndMagneto* window);
    /// The open program frame's simulation windows, which the frame's bar toggles reach (null:
    /// none); they must outlive their setting.
    void SetSimulationWindows(CIhmProgramSimulationWindows* windows) { m_windows = windows; }
    CIhmProgramSimulationWindows* GetSimulationWindows() const { return m_windows; }
    /// The open ladder frame's element search bar (null: none); it must outlive its setting.
    void SetElementSearchBar(CIhmElementSearchBar* bar) { m_searchBar = bar; }
    CIhmElementSearchBar* GetElementSearchBar() const { return m_searchBar; }
    /// The ladder frame's coherence bar (null: none).
    void SetCoherenceBar(CIhmCoherenceBar* bar) { m_coherenceBar = bar; }
    CIhmCoherenceBar* GetCoherenceBar() const { return m_coherenceBar; }
    /// The open ladder frame, whose panes of simulation buttons the bar toggles reach (null:
    /// none).
    void SetLadderFrame(CIhmLdEditFrame* frame);
    /// The program frame's bar of that id is shown.
    bool IsProgramFrameBarShown(u32 barId) const;
    /// The front-panel view (null: none); it must outlive its setting.
    void SetFrontPanelDisplay(IIhmFrontPanelDisplay* display) { m_panel = display; }
    IIhmFrontPanelDisplay* GetFrontPanelDisplay() const { return m_panel; }
    /// The polling threads' time base for the projects opened from now on (null: the steady
    /// clock); a test gives one whose ticks begin when it says. It must outlive those projects.
    void SetTickTimer(IIhmTickTimer* timer) { m_tickTimer = timer != nullptr ? timer : &m_tick; }
    /// The PC's local date and time in whole seconds, which a simulation's clock starts at: the
    /// system's clock unless a test gives its own (an empty function: the system's again).
    void SetPcClock(std::function<SIhmDateTime()> clock) { m_pcClock = std::move(clock); }
    SIhmDateTime PcNow() const;

    bool IsRefreshTimerActive() const { return m_refresh.isActive(); }
    /// One refresh, as the timer does it.
    void Refresh();
    /// The main frame's commands on the open project's simulation.
    CIhmSimulationCommands& Commands() { return m_commands; }

    // IIhmRunTarget, on the simulator of the open project's program language.
    bool StartRun(u32 command) override;
    bool StopRun() override;
    void ClockCommand(int code) override { SimulationClockCommand(code); }
    bool CheckClockPeriod() override;

    void StopTarget() override;
    IIhmSimulationPacing* GetSimulationPacing() override { return &m_pacing; }
    IIhmTickTimer* GetTickTimer() override { return m_tickTimer; }
    void SimulationClockCommand(int command) override;
    /// The simulated controller started running: the clock window runs too.
    void NotifySimulationRunning() override;

    bool StartRefreshTimer(ERunView view) override;
    void StopRefreshTimer() override;
    void ShowFrontPanelFrame(bool show) override;
    void DrawFrontPanel(const SFaceAvant& panel) override;
    void ClearFrontPanel() override;
    bool FrontPanelNeedsFullRedraw() const override;
    /// The open project's FBD sheet frames the blocks its compilation found faulty.
    void MarkFunctionsInError() override;
    /// The clock bar, the analogue-input bar and the element search bar of the program frame;
    /// another bar as the transfer host has it.
    void ToggleProgramFrameBar(u32 barId) override;

    // ISimulationRateTarget: cycles per tick in byte 0, the acceleration in bytes 1 to 4, most
    // significant first.
    bool SetSimulationRate(int target, const std::array<uint8_t, 5>& rate) override;

private:
    /// The pacing the polling thread is given once per document: the clock window's while
    /// one is set, else one host tick per tick and never fast-forward. The window is set on
    /// the user-interface thread and read on the polling thread.
    class CPacing : public IIhmSimulationPacing
    {
    public:
        std::atomic<IIhmSimulationPacing*> window{nullptr};
        int AdjustPacing() override;
        bool IsFastForward() const override;
        unsigned GetHostTicksPerTick() const override;
    };

    QTimer m_refresh;
    CIhmSteadyTickTimer m_tick;
    IIhmTickTimer* m_tickTimer = &m_tick;
    std::function<SIhmDateTime()> m_pcClock;
    CPacing m_pacing;
    CIhmWndMagneto* m_clock = nullptr;
    IIhmFrontPanelDisplay* m_panel = nullptr;
    CIhmProgramSimulationWindows* m_windows = nullptr;
    CIhmElementSearchBar* m_searchBar = nullptr;
    CIhmCoherenceBar* m_coherenceBar = nullptr;
    QPointer<CIhmLdEditFrame> m_ladderFrame;
    CIhmSimulationCommands m_commands{*this};
};
