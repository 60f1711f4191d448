#pragma once

// The worker that keeps a running target and the user interface in step during simulation,
// monitoring and the remote front panel. On every tick it sends the simulated inputs and reads
// the live values, the front panel, the run state and a simulator's clock, and keeps the latest
// of each in a snapshot under its own lock (A values, B front panel, C clock). The
// user-interface thread never waits for the target: it copies the snapshots and reads the
// result flags. The project document owns one for its whole life.

#include "base/BaseTypes.h"
#include "ihm/doc/CIhmSteadyTickTimer.h"
#include "shared/SFaceAvant.h"
#include "shared/SHorlogeCible.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class IIhmMonitorLink;
class IIhmSimulationPacing;
class IIhmTickTimer;
struct SModeleControleur;
struct SValeursCible;

class CIhmMonitorThread
{
public:
    /// Periods in ticks.
    static constexpr u32 kFrontPanelPeriod = 1;
    static constexpr u32 kRunStatePeriod = 10;
    static constexpr u32 kDataPeriod = 1;
    static constexpr u32 kFullReadPeriod = 40;
    /// Length of a tick of period 1, and the shortest wait between two ticks.
    static constexpr unsigned kTickMs = 100;
    /// Run states.
    static constexpr int kRunning = 21;
    static constexpr int kStopped = 22;
    /// A forcing that the target did not find: the forcing flag stays up.
    static constexpr int kForcingNotFound = 62;
    /// Step requests: a single step asked for; the consumer's own value.
    static constexpr int kStepRequested = 1;
    static constexpr int kStepStopRun = 2;

    /// Calls go to `link`; the pacing (null: one host tick per tick, never fast-forward) and
    /// the timer (null: the steady clock) are the program's own unless a test gives others.
    /// All three must outlive the thread object.
    explicit CIhmMonitorThread(IIhmMonitorLink& link, IIhmSimulationPacing* pacing = nullptr,
                               IIhmTickTimer* timer = nullptr);
    /// Stops and joins the worker.
    virtual ~CIhmMonitorThread();
    CIhmMonitorThread(const CIhmMonitorThread&) = delete;
    CIhmMonitorThread& operator=(const CIhmMonitorThread&) = delete;

    /// Begins a run on the target (0 controller, 2 FBD simulator, 3 ladder simulator) with a
    /// tick of `period` × 100 ms; a run still going is stopped first. Every flag, counter,
    /// snapshot and the tick count start again. `initialSteps` forced full exchanges are asked
    /// for before the worker starts (see WaitForSteps), so that its first ticks do them. False
    /// when the worker could not be started.
    bool Start(int target, u32 period, const SModeleControleur* device, bool stepMode,
               int initialSteps = 0);
    /// Ends the run and waits for the worker, whatever it is doing (every loader call has its
    /// own time-out); returns at once when no worker is there, or when it ended by itself.
    void Stop();
    void ClearStepMode() { m_stepMode.store(false); }
    /// Asks for `steps` forced full exchanges and waits until the worker has done them, or
    /// until it has ended; true when they were done.
    bool RunSteps(int steps);
    /// Waits until the worker has done the steps asked for, or has ended; true when done.
    bool WaitForSteps();
    /// Reads the run state (also called by the user-interface thread).
    void PollRunState();
    /// Waits until the first exchange of the run is done or the worker ended; true when the
    /// first data came within `timeoutMs`.
    bool WaitForFirstData(int timeoutMs);

    // ---- Snapshots ----

    /// The whole value snapshot, or only its four value areas (bits, bit flags, words, word
    /// flags) at their offsets.
    void GetValues(SValeursCible& values, bool whole) const;
    void GetFrontPanel(SFaceAvant& panel) const;
    void GetClockSnapshot(SHorlogeCible& clock) const;
    /// The clock is written to the simulator at the next tick; false, dropped, while the clock
    /// flag is down.
    bool RequestClockWrite(const SHorlogeCible& clock);
    /// Loader 20 on the calling thread while the forcing flag is up; the flag takes the
    /// result, except that a forcing not found (62) keeps it up. False when not sent or failed.
    bool SendForcing(u8* forcing);
    /// Loader 21 on the calling thread while the key flag is up; the flag takes the result.
    bool SendKey(u8* key);

    // ---- Results and state read by the document ----

    bool GetRunStateFlag() const { return m_runStateFlag.load(); }
    int GetRunState() const { return m_runState.load(); }
    bool GetFrontPanelFlag() const { return m_frontPanelFlag.load(); }
    int GetFrontPanelCode() const { return m_frontPanelCode.load(); }
    bool GetValuesFlag() const { return m_valuesFlag.load(); }
    int GetValuesCode() const { return m_valuesCode.load(); }
    bool GetClockFlag() const { return m_clockFlag.load(); }
    int GetClockCode() const { return m_clockCode.load(); }
    bool GetForcingFlag() const { return m_forcingFlag.load(); }
    int GetForcingCode() const { return m_forcingCode.load(); }
    /// A reported forcing failure (61) does not end the run.
    void ResetForcingFlag() { m_forcingFlag.store(true); }
    bool GetKeyFlag() const { return m_keyFlag.load(); }
    int GetKeyCode() const { return m_keyCode.load(); }
    /// True when every result flag is up.
    bool AllFlags() const;
    int GetTarget() const { return m_target.load(); }
    /// True once the first exchange of the run is done.
    bool HasStarted() const { return m_started.load(); }
    /// True from Start until the worker procedure has ended.
    bool IsWorkerAlive() const;
    /// Ticks of this run so far.
    u32 GetTickCount() const { return m_tick.load(); }

    /// Value snapshots not yet taken; the consumer takes one at a time.
    long GetProduced() const { return m_produced.load(); }
    void TakeProduced() { m_produced.fetch_sub(1); }

    /// The single step of the main frame's step command: 0 -> 1 only.
    void RequestStep();
    int GetStepRequest() const { return m_stepRequest.load(); }
    void SetStepRequest(int request) { m_stepRequest.store(request); }

    /// Inputs still go to a simulator, no values are read.
    void SetValuesFrozen(bool frozen) { m_valuesFrozen.store(frozen); }
    bool GetValuesFrozen() const { return m_valuesFrozen.load(); }
    /// While held every tick is empty. Setting it returns once a tick in progress has ended,
    /// so the caller may then change the target.
    void SetHold(bool hold);
    bool GetHold() const { return m_hold.load(); }
    /// The tick length in units of 100 ms, written by the refresh-period command.
    void SetPeriod(u32 period) { m_period.store(period); }
    u32 GetPeriod() const { return m_period.load(); }

private:
    void ThreadProc();
    void Tick();
    /// The clock write asked for, then a read; a simulator only.
    void WritePendingClock();
    void ReadClock();
    void ReadFrontPanel();
    void ExchangeStep();
    /// Inputs, then the values; false when not performed (the values flag is down).
    bool ExchangeData(bool full);
    bool IsSimulator() const;
    void ResetForRun(int target, u32 period, const SModeleControleur* device, bool stepMode,
                     int initialSteps);

    IIhmMonitorLink& m_link;
    IIhmSimulationPacing* m_pacing;
    CIhmSteadyTickTimer m_steadyTimer;
    IIhmTickTimer& m_timer;

    std::atomic<int> m_stepRequest{0};
    std::atomic<int> m_target{0};
    std::atomic<long> m_produced{0};
    std::atomic<bool> m_keyFlag{true};
    std::atomic<long> m_running{0};
    std::atomic<bool> m_stepMode{false};
    std::atomic<int> m_stepsRemaining{0}; ///< changed under m_stateMutex
    std::atomic<bool> m_frontPanelFlag{true};
    std::atomic<int> m_frontPanelCode{0};
    std::atomic<bool> m_runStateFlag{true};
    std::atomic<int> m_runState{kStopped};
    std::atomic<bool> m_valuesFlag{true};
    std::atomic<int> m_valuesCode{0};
    /// Written by Start before the worker begins, read by both threads afterwards.
    const SModeleControleur* m_device = nullptr;
    std::atomic<u32> m_period{1};

    mutable std::mutex m_lockA;
    std::unique_ptr<SValeursCible> m_values; ///< lock A
    mutable std::mutex m_lockB;
    SFaceAvant m_frontPanel{}; ///< lock B
    mutable std::mutex m_lockC;
    SHorlogeCible m_clock{};        ///< lock C
    SHorlogeCible m_pendingClock{}; ///< lock C
    bool m_clockPending = false;    ///< lock C

    std::atomic<int> m_clockCode{0};
    std::atomic<int> m_forcingCode{0};
    std::atomic<int> m_keyCode{0};
    std::atomic<bool> m_clockFlag{true};
    std::atomic<bool> m_forcingFlag{true};
    std::atomic<bool> m_valuesFrozen{false};
    std::atomic<bool> m_hold{false};
    std::atomic<bool> m_started{false};
    std::atomic<u32> m_tick{0};

    // The worker's own.
    SFaceAvant m_workingPanel{};                 ///< compared with and updated by every read
    std::unique_ptr<SValeursCible> m_readBuffer; ///< what a value read returned

    /// Held by the worker for the length of each tick, so that a hold is acknowledged.
    std::mutex m_tickMutex;
    /// Guards the steps, the first-data and the ended state for the waits.
    mutable std::mutex m_stateMutex;
    std::condition_variable m_stateChanged;
    bool m_ended = true; ///< m_stateMutex
    std::thread m_thread;
};
