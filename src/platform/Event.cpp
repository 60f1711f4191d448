#include "platform/Event.h"

#include <chrono>

Event::Event(Mode mode, bool initiallySet) : m_mode(mode), m_set(initiallySet) {}

void Event::Set()
{
    // Notified under the lock: a waiter that destroys the event as soon as its wait returns
    // cannot do so while this call still touches the condition variable.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = true;
    if (m_mode == Mode::ManualReset)
    {
        m_changed.notify_all();
    }
    else
    {
        m_changed.notify_one();
    }
}

void Event::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

bool Event::IsSet() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_set;
}

bool Event::Wait(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto isSet = [this] { return m_set; };
    if (timeoutMs < 0)
    {
        m_changed.wait(lock, isSet);
    }
    else if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), isSet))
    {
        return false;
    }
    if (m_mode == Mode::AutoReset)
    {
        m_set = false;
    }
    return true;
}
