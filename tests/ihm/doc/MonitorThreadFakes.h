#pragma once

// The doubles of the polling thread's tests: a link that records every call with the tick it
// came in and fails the calls a test names, a timer that lets one tick begin each time the test
// says, and a clock window's pacing with a settable fast-forward.

#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/IIhmMonitorLink.h"
#include "ihm/doc/IIhmSimulationPacing.h"
#include "ihm/doc/IIhmTickTimer.h"
#include "shared/SValeursCible.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

/// The loader and monitoring commands by number (front panel: "F6").
struct SRecordedCall
{
    std::string command;
    int target = 0;
    unsigned tick = 0;
};

class CRecordingMonitorLink : public IIhmMonitorLink
{
public:
    /// The thread whose tick count the calls record.
    void Watch(const CIhmMonitorThread* thread) { m_thread = thread; }

    /// The next `count` calls of the command fail with that code.
    void Fail(const std::string& command, int code, int count = 1)
    {
        std::lock_guard lock(m_mutex);
        m_failures[command] = {code, count};
    }
    /// The word that the value reads put at word offset 0 (the target's outputs).
    void SetWordValue(u32 value) { m_word.store(value); }
    /// The run state the state reads give.
    void SetRunState(int state) { m_state.store(state); }

    std::vector<SRecordedCall> Calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    /// The commands of one tick, separated by blanks.
    std::string CommandsOfTick(unsigned tick) const
    {
        std::string text;
        for (const SRecordedCall& call : Calls())
        {
            if (call.tick == tick)
            {
                text += (text.empty() ? "" : " ") + call.command;
            }
        }
        return text;
    }
    int Count(const std::string& command) const
    {
        int count = 0;
        for (const SRecordedCall& call : Calls())
        {
            count += call.command == command ? 1 : 0;
        }
        return count;
    }
    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }
    /// The last clock written.
    SHorlogeCible LastClockWritten() const
    {
        std::lock_guard lock(m_mutex);
        return m_lastClock;
    }

    bool ReadRunState(int target, int* state, const SModeleControleur*) override
    {
        *state = m_state.load();
        return Record("1", target, state);
    }
    bool WriteInputs(int target, int* result, const SModeleControleur*) override
    {
        return Record("17", target, result);
    }
    bool ReadValues(int target, bool whole, int* result, const SModeleControleur*,
                    SValeursCible* values) override
    {
        std::memset(values, 0, sizeof *values);
        values->wordValues[0] = m_word.load();
        values->paramValues[0] = whole ? m_word.load() : 0;
        return Record(whole ? "18" : "19", target, result);
    }
    bool ReadFrontPanel(int target, SFaceAvant* panel, int* result,
                        const SModeleControleur*) override
    {
        panel->screen[0] = static_cast<char>('A' + m_thread->GetTickCount() % 26);
        return Record("F6", target, result);
    }
    bool ReadClock(int target, SHorlogeCible* clock, int* result, const SModeleControleur*) override
    {
        {
            std::lock_guard lock(m_mutex);
            *clock = m_lastClock;
        }
        return Record("28", target, result);
    }
    bool WriteClock(int target, SHorlogeCible* clock, int* result,
                    const SModeleControleur*) override
    {
        {
            std::lock_guard lock(m_mutex);
            m_lastClock = *clock;
        }
        return Record("29", target, result);
    }
    bool SendForcing(int target, u8*, int* result, const SModeleControleur*) override
    {
        return Record("20", target, result);
    }
    bool SendKey(int target, u8*, int* result) override { return Record("21", target, result); }
    bool StopTarget(int target, int* result) override { return Record("27", target, result); }

private:
    bool Record(const std::string& command, int target, int* result)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back({command, target, m_thread != nullptr ? m_thread->GetTickCount() : 0});
        const auto failure = m_failures.find(command);
        if (failure != m_failures.end() && failure->second.count > 0)
        {
            --failure->second.count;
            *result = failure->second.code;
            return false;
        }
        if (command != "1")
        {
            *result = 0;
        }
        return true;
    }

    struct SFailure
    {
        int code = 0;
        int count = 0;
    };

    mutable std::mutex m_mutex;
    std::vector<SRecordedCall> m_calls;
    std::map<std::string, SFailure> m_failures;
    SHorlogeCible m_lastClock{};
    const CIhmMonitorThread* m_thread = nullptr;
    std::atomic<u32> m_word{0};
    std::atomic<int> m_state{CIhmMonitorThread::kRunning};
};

/// Each tick begins when the test lets it.
class CSteppedTickTimer : public IIhmTickTimer
{
public:
    void BeginRun() override {}
    void WaitForTick(unsigned periodMs, const std::function<bool()>& stopped) override
    {
        std::unique_lock lock(m_mutex);
        ++m_waits;
        m_lastPeriodMs = periodMs;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_grants > 0 || stopped(); });
        if (m_grants > 0)
        {
            --m_grants;
        }
    }
    void Wake() override
    {
        std::lock_guard lock(m_mutex);
        m_changed.notify_all();
    }

    /// Forgets the ticks of the runs before; the thread is stopped.
    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_waits = 0;
        m_grants = 0;
        m_granted = 0;
    }
    /// Waits until the worker waits for a tick, having done the ones let so far, or has ended.
    void WaitUntilIdle(const CIhmMonitorThread& thread)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_waits > m_granted || !thread.IsWorkerAlive(); });
    }
    /// Lets `count` more ticks run whenever the worker comes to them, without waiting.
    void Allow(int count)
    {
        std::lock_guard lock(m_mutex);
        m_grants += count;
        m_granted += count;
        m_changed.notify_all();
    }
    /// Lets `count` ticks run, one after the other, and waits until they are done.
    void RunTicks(const CIhmMonitorThread& thread, int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            {
                std::lock_guard lock(m_mutex);
                ++m_grants;
                ++m_granted;
                m_changed.notify_all();
            }
            WaitUntilIdle(thread);
        }
    }
    unsigned LastPeriodMs()
    {
        std::lock_guard lock(m_mutex);
        return m_lastPeriodMs;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_waits = 0;
    int m_grants = 0;
    int m_granted = 0;
    unsigned m_lastPeriodMs = 0;
};

class CTestPacing : public IIhmSimulationPacing
{
public:
    int AdjustPacing() override
    {
        ++calls;
        return 1;
    }
    bool IsFastForward() const override { return fastForward.load(); }
    unsigned GetHostTicksPerTick() const override { return ticksPerTick.load(); }

    std::atomic<int> calls{0};
    std::atomic<bool> fastForward{false};
    std::atomic<unsigned> ticksPerTick{1};
};
