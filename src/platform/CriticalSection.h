#pragma once

#include <mutex>

/// A lock that the thread holding it may take again, as a Win32 critical section could: the
/// loader lock is held around calls that themselves take it. lock, unlock and try_lock are the
/// standard names, so std::lock_guard and std::unique_lock take it.
class CriticalSection
{
public:
    CriticalSection() = default;
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;

    void lock() { m_mutex.lock(); }
    void unlock() { m_mutex.unlock(); }
    bool try_lock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};
