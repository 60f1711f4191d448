/*
 * Runs one exchange with the target per tick on a worker thread and publishes the results for the
 * user-interface thread. Start resets the shared state before it launches the worker; ThreadProc
 * makes a first full exchange, then loops over Tick while m_running is positive and the result
 * flags are all up. Link calls run outside the snapshot locks, which are held just for the copies.
 * m_produced counts snapshots the consumer has not taken, and ordinary reads wait until it is back
 * to 0. m_stateMutex and m_stateChanged serve the callers waiting for steps, first data or the
 * end.
 */
#include "ihm/doc/CIhmMonitorThread.h"

#include "ihm/doc/IIhmMonitorLink.h"
#include "ihm/doc/IIhmSimulationPacing.h"
#include "shared/ChargeurEntry.h"
#include "shared/SValeursCible.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <system_error>

namespace
{

/// The four value areas that a values-only read fills: bits, bit flags, words, word flags.
constexpr std::size_t kValueAreasEnd = offsetof(SValeursCible, paramValues);

// Copies the bytes before paramValues and leaves the rest of `to` as it was, so it relies on the
// four areas standing at the front of the structure.
void CopyValueAreas(SValeursCible& to, const SValeursCible& from)
{
    std::memcpy(&to, &from, kValueAreasEnd);
}

} // namespace

CIhmMonitorThread::CIhmMonitorThread(IIhmMonitorLink& link, IIhmSimulationPacing* pacing,
                                     IIhmTickTimer* timer)
    : m_link(link), m_pacing(pacing), m_timer(timer != nullptr ? *timer : m_steadyTimer),
      m_values(std::make_unique<SValeursCible>()), m_readBuffer(std::make_unique<SValeursCible>())
{
}

CIhmMonitorThread::~CIhmMonitorThread()
{
    // The worker uses the members, and destroying a std::thread that is still joinable terminates
    // the program.
    Stop();
}

// To be called with no worker running: m_device is a plain pointer, made visible to the worker by
// the thread's creation.
void CIhmMonitorThread::ResetForRun(int target, u32 period, const SModeleControleur* device,
                                    bool stepMode, int initialSteps)
{
    m_stepRequest.store(0);
    m_produced.store(0);
    m_stepsRemaining.store(initialSteps);
    m_hold.store(false);
    m_valuesFrozen.store(false);
    m_started.store(false);
    m_tick.store(0);
    {
        std::lock_guard lock(m_lockC);
        m_clockPending = false;
        m_clock = SHorlogeCible{};
        m_pendingClock = SHorlogeCible{};
    }
    m_running.store(1);
    for (std::atomic<bool>* flag : {&m_runStateFlag, &m_frontPanelFlag, &m_valuesFlag, &m_clockFlag,
                                    &m_forcingFlag, &m_keyFlag})
    {
        flag->store(true);
    }
    m_runState.store(kStopped);
    m_period.store(period);
    m_target.store(target);
    m_device = device;
    m_stepMode.store(stepMode);
}

bool CIhmMonitorThread::Start(int target, u32 period, const SModeleControleur* device,
                              bool stepMode, int initialSteps)
{
    Stop();
    ResetForRun(target, period, device, stepMode, initialSteps);
    {
        // Lowered before the thread exists; otherwise a wait entered right after Start would take
        // the run for ended.
        std::lock_guard lock(m_stateMutex);
        m_ended = false;
    }
    try
    {
        m_thread = std::thread(&CIhmMonitorThread::ThreadProc, this);
    }
    catch (const std::system_error&)
    {
        // Puts the state back to that of an ended run, so that later waits return instead of
        // blocking on a worker that does not exist.
        m_running.store(0);
        std::lock_guard lock(m_stateMutex);
        m_ended = true;
        return false;
    }
    return true;
}

void CIhmMonitorThread::Stop()
{
    // The test keeps the counter from going below 0 when Stop is called again, as Start and the
    // destructor both do.
    if (m_running.load() > 0)
    {
        m_running.fetch_sub(1);
    }
    m_timer.Wake();
    // A worker that ended by itself is still joinable, and must be joined before Start assigns a
    // new thread to m_thread.
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

bool CIhmMonitorThread::RunSteps(int steps)
{
    std::unique_lock lock(m_stateMutex);
    m_stepsRemaining.store(steps);
    if (steps == 0)
    {
        return true;
    }
    // m_ended is part of the condition because a failed flag may end the worker with steps left;
    // the result is then false.
    m_stateChanged.wait(lock, [this] { return m_stepsRemaining.load() == 0 || m_ended; });
    return m_stepsRemaining.load() == 0;
}

bool CIhmMonitorThread::WaitForSteps()
{
    std::unique_lock lock(m_stateMutex);
    m_stateChanged.wait(lock, [this] { return m_stepsRemaining.load() == 0 || m_ended; });
    return m_stepsRemaining.load() == 0;
}

bool CIhmMonitorThread::WaitForFirstData(int timeoutMs)
{
    std::unique_lock lock(m_stateMutex);
    m_stateChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                            [this] { return m_started.load() || m_ended; });
    return m_started.load();
}

bool CIhmMonitorThread::IsWorkerAlive() const
{
    std::lock_guard lock(m_stateMutex);
    return !m_ended;
}

bool CIhmMonitorThread::AllFlags() const
{
    return m_runStateFlag.load() && m_frontPanelFlag.load() && m_valuesFlag.load() &&
           m_clockFlag.load() && m_forcingFlag.load() && m_keyFlag.load();
}

bool CIhmMonitorThread::IsSimulator() const
{
    const int target = m_target.load();
    return target == CHARGEUR_CIBLE_SIMU_FBD || target == CHARGEUR_CIBLE_SIMU_LD;
}

void CIhmMonitorThread::RequestStep()
{
    // The exchange succeeds from 0 alone, so a request already pending, or a value the consumer
    // has set, is not overwritten.
    int idle = 0;
    m_stepRequest.compare_exchange_strong(idle, kStepRequested);
}

void CIhmMonitorThread::SetHold(bool hold)
{
    // The store must come before the lock: in the other order a tick could start between the two
    // and miss the hold. Never call this from within a tick, which already owns m_tickMutex.
    m_hold.store(hold);
    if (hold)
    {
        // A tick that began before the hold ends before this returns; the next ones see it.
        std::lock_guard wait(m_tickMutex);
    }
}

// ---- Worker ----

void CIhmMonitorThread::ThreadProc()
{
    {
        std::lock_guard tick(m_tickMutex);
        // A failed first exchange does not end the run.
        ExchangeData(true);
        // Raised again whatever the exchange gave, since the loop below would otherwise end at
        // once.
        m_valuesFlag.store(true);
    }
    {
        // Changed under the mutex so that a waiter cannot test the condition, miss the
        // notification and then sleep on.
        std::lock_guard lock(m_stateMutex);
        m_started.store(true);
    }
    m_stateChanged.notify_all();
    m_timer.BeginRun();
    // A failed result ends the run before the next tick; a stop ends the wait for it.
    while (m_running.load() > 0 && AllFlags())
    {
        // With a period of 3 the wait is 300 ms; the period is read anew each time, so a change
        // applies from the next wait.
        m_timer.WaitForTick(m_period.load() * kTickMs, [this] { return m_running.load() <= 0; });
        // A key or a forcing sent meanwhile may have failed.
        if (m_running.load() <= 0 || !AllFlags())
        {
            break;
        }
        std::lock_guard tick(m_tickMutex);
        Tick();
    }
    {
        std::lock_guard lock(m_stateMutex);
        m_ended = true;
    }
    m_stateChanged.notify_all();
    m_timer.Wake();
}

void CIhmMonitorThread::Tick()
{
    // A held tick does not advance the count either, so the periodic reads resume where they
    // stood.
    if (m_hold.load())
    {
        return;
    }
    WritePendingClock();
    const u32 tick = m_tick.load();
    if (tick % kFrontPanelPeriod == 0 && AllFlags())
    {
        ReadFrontPanel();
    }
    // Due at ticks 0, 10, 20 and so on; the flags are tested again because the front panel read
    // just above may have failed.
    if (tick % kRunStatePeriod == 0 && AllFlags())
    {
        PollRunState();
    }
    ExchangeStep();
    ReadClock();
    // The count stands still while a request is pending, including the consumer's own value.
    if (m_stepRequest.load() == 0)
    {
        m_tick.fetch_add(1);
    }
}

void CIhmMonitorThread::WritePendingClock()
{
    if (!IsSimulator() || !m_clockFlag.load())
    {
        return;
    }
    SHorlogeCible clock;
    {
        // Taken and cleared at once, so that a request made meanwhile waits for the next tick.
        std::lock_guard lock(m_lockC);
        if (!m_clockPending)
        {
            return;
        }
        clock = m_pendingClock;
        m_clockPending = false;
    }
    int code = 0;
    // Called without lock C, so a user-interface thread copying the clock does not wait for the
    // target.
    const bool written = m_link.WriteClock(m_target.load(), &clock, &code, m_device);
    m_clockFlag.store(written);
    m_clockCode.store(code);
    if (written)
    {
        ReadClock();
    }
}

void CIhmMonitorThread::ReadClock()
{
    if (!IsSimulator() || !m_clockFlag.load())
    {
        return;
    }
    SHorlogeCible clock{};
    int code = 0;
    const bool read = m_link.ReadClock(m_target.load(), &clock, &code, m_device);
    m_clockFlag.store(read);
    m_clockCode.store(code);
    // After a failed read the snapshot keeps the last clock obtained.
    if (read)
    {
        std::lock_guard lock(m_lockC);
        m_clock = clock;
    }
}

void CIhmMonitorThread::ReadFrontPanel()
{
    int code = 0;
    // m_workingPanel keeps its content from one read to the next and belongs to the worker, so
    // lock B is needed only for the copy.
    const bool read = m_link.ReadFrontPanel(m_target.load(), &m_workingPanel, &code, m_device);
    m_frontPanelFlag.store(read);
    m_frontPanelCode.store(code);
    if (read)
    {
        std::lock_guard lock(m_lockB);
        m_frontPanel = m_workingPanel;
    }
}

void CIhmMonitorThread::PollRunState()
{
    int state = 0;
    const bool read = m_link.ReadRunState(m_target.load(), &state, m_device);
    m_runStateFlag.store(read);
    m_runState.store(state);
}

// Chooses one exchange at most per tick: counted steps first, then a single-step request, then the
// ordinary periodic read. In step mode, nothing is done unless steps remain and every flag is up.
void CIhmMonitorThread::ExchangeStep()
{
    if (m_stepMode.load() && !(m_stepsRemaining.load() > 0 && AllFlags()))
    {
        return;
    }
    if (m_stepsRemaining.load() != 0)
    {
        ExchangeData(true);
        bool last = false;
        {
            std::lock_guard lock(m_stateMutex);
            // fetch_sub returns the value before the decrement: with 2 steps, the first tick gets
            // 2 and the second gets 1, the last. A step counts even when its exchange failed, so
            // the waiter is released.
            last = m_stepsRemaining.fetch_sub(1) == 1;
        }
        if (last)
        {
            // The consumer refreshes once after the last step.
            long none = 0;
            // Raises 0 to 1 for the case where the exchange counted no snapshot, as with frozen
            // values; a count already above 0 stays.
            m_produced.compare_exchange_strong(none, 1);
        }
        m_stateChanged.notify_all();
    }
    else if (m_stepRequest.load() == kStepRequested)
    {
        // The freeze is lifted for this one exchange, because ExchangeData returns before reading
        // while it is set, and is restored afterwards.
        const bool frozen = m_valuesFrozen.exchange(false);
        if (ExchangeData(true))
        {
            int ignored = 0;
            m_link.StopTarget(m_target.load(), &ignored);
        }
        m_valuesFrozen.store(frozen);
        // One step per request: the consumer takes the values the step produced.
        int requested = kStepRequested;
        // Clears the request only if it is still the one served; a value set by the consumer
        // meanwhile survives.
        m_stepRequest.compare_exchange_strong(requested, 0);
    }
    else if (m_produced.load() == 0 && m_stepRequest.load() == 0 &&
             m_tick.load() % kDataPeriod == 0)
    {
        if (m_pacing != nullptr)
        {
            m_pacing->AdjustPacing();
        }
        // Full at ticks 0, 40, 80; if the consumer has not taken the last snapshot by tick 40,
        // that full read is skipped and the next falls at 80.
        ExchangeData(m_tick.load() % kFullReadPeriod == 0);
    }
}

// The result tells whether the exchange was performed, not whether the read succeeded: a failed
// read also returns true and shows in m_valuesFlag.
bool CIhmMonitorThread::ExchangeData(bool full)
{
    if (!m_valuesFlag.load())
    {
        return false;
    }
    const int target = m_target.load();
    if (IsSimulator())
    {
        const bool fastForward = m_pacing != nullptr && m_pacing->IsFastForward();
        // In fast-forward with 4 host ticks per tick the inputs are written 4 times; a count of 0
        // is raised to 1.
        const unsigned passes = fastForward ? std::max(1U, m_pacing->GetHostTicksPerTick()) : 1;
        for (unsigned pass = 0; pass < passes; ++pass)
        {
            int ignored = 0;
            m_link.WriteInputs(target, &ignored, m_device);
        }
    }
    if (m_valuesFrozen.load())
    {
        return true;
    }
    // Only the controller gets values-only reads; for other targets `full` makes no difference.
    const bool whole = full || target != CHARGEUR_CIBLE_CONTROLEUR;
    int code = 0;
    const bool read = m_link.ReadValues(target, whole, &code, m_device, m_readBuffer.get());
    m_valuesFlag.store(read);
    m_valuesCode.store(code);
    {
        std::lock_guard lock(m_lockA);
        if (whole)
        {
            *m_values = *m_readBuffer;
        }
        else
        {
            // The fields from paramValues on keep what the last full read gave.
            CopyValueAreas(*m_values, *m_readBuffer);
        }
    }
    // A hold set during the read leaves the snapshot uncounted, so the consumer is not told of it.
    if (read && !m_hold.load())
    {
        m_produced.fetch_add(1);
    }
    return true;
}

// ---- User-interface thread ----

void CIhmMonitorThread::GetValues(SValeursCible& values, bool whole) const
{
    std::lock_guard lock(m_lockA);
    if (whole)
    {
        values = *m_values;
    }
    else
    {
        CopyValueAreas(values, *m_values);
    }
}

void CIhmMonitorThread::GetFrontPanel(SFaceAvant& panel) const
{
    std::lock_guard lock(m_lockB);
    panel = m_frontPanel;
}

void CIhmMonitorThread::GetClockSnapshot(SHorlogeCible& clock) const
{
    std::lock_guard lock(m_lockC);
    clock = m_clock;
}

bool CIhmMonitorThread::RequestClockWrite(const SHorlogeCible& clock)
{
    if (!m_clockFlag.load())
    {
        return false;
    }
    std::lock_guard lock(m_lockC);
    // A second request before the next tick replaces the first.
    m_pendingClock = clock;
    m_clockPending = true;
    return true;
}

bool CIhmMonitorThread::SendForcing(u8* forcing)
{
    if (!m_forcingFlag.load())
    {
        return false;
    }
    int code = 0;
    const bool sent = m_link.SendForcing(m_target.load(), forcing, &code, m_device);
    m_forcingCode.store(code);
    // Code 62 returns false yet keeps the flag up; another failure lowers it, and the worker loop
    // then ends the run.
    m_forcingFlag.store(sent || code == kForcingNotFound);
    return sent;
}

bool CIhmMonitorThread::SendKey(u8* key)
{
    if (!m_keyFlag.load())
    {
        return false;
    }
    int code = 0;
    const bool sent = m_link.SendKey(m_target.load(), key, &code);
    m_keyCode.store(code);
    // Any failed key lowers the flag, which ends the run at the worker's next check.
    m_keyFlag.store(sent);
    return sent;
}
