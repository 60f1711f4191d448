#pragma once

#include <condition_variable>
#include <mutex>

/// A signal one thread sets and others wait for, with the two behaviours the program's
/// workers rely on: a manual-reset event stays set and releases every waiter until Reset; an
/// auto-reset event releases one waiter and is then clear again (when nobody waits it stays
/// set until one waiter takes it).
class Event
{
public:
    enum class Mode
    {
        ManualReset,
        AutoReset
    };

    /// A Wait timeout that never ends.
    static constexpr int kWaitForever = -1;

    explicit Event(Mode mode, bool initiallySet = false);
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Set();
    void Reset();
    /// True when set; does not take an auto-reset event's signal.
    bool IsSet() const;

    /// Waits until the event is set or `timeoutMs` milliseconds have passed (kWaitForever:
    /// no limit, 0: only looks). True when the event was set; an auto-reset event is then clear.
    bool Wait(int timeoutMs = kWaitForever);

private:
    const Mode m_mode;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set;
};
