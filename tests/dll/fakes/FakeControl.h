#pragma once

// What every fake run-time library of the wrapper tests shares: each fake records the arguments
// of every call of its entry and answers with a behaviour that the test sets, reached through a
// second, test-only export that returns its control block.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

template <class Call> struct TFakeControl
{
    /// Runs the test's behaviour (0 when none is set) after recording the call; also counts how
    /// many calls are inside the entry at once, which must never exceed one for the libraries
    /// that the loader lock serialises.
    int Enter(Call call)
    {
        const int inside = ++m_inside;
        {
            std::lock_guard lock(m_mutex);
            if (inside > m_maxInside)
                m_maxInside = inside;
            m_calls.push_back(call);
        }
        // The behaviour itself is called, not a copy: a scripted one keeps its place.
        std::shared_ptr<std::function<int(Call&)>> respond;
        {
            std::lock_guard lock(m_mutex);
            respond = m_respond;
        }
        const int result = respond ? (*respond)(call) : 0;
        --m_inside;
        return result;
    }

    void Reset()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
        m_respond = nullptr;
        m_maxInside = 0;
    }
    void SetRespond(std::function<int(Call&)> respond)
    {
        std::lock_guard lock(m_mutex);
        m_respond =
            respond ? std::make_shared<std::function<int(Call&)>>(std::move(respond)) : nullptr;
    }
    std::vector<Call> Calls()
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    int MaxInside()
    {
        std::lock_guard lock(m_mutex);
        return m_maxInside;
    }

private:
    std::mutex m_mutex;
    std::vector<Call> m_calls;
    std::shared_ptr<std::function<int(Call&)>> m_respond;
    std::atomic<int> m_inside{0};
    int m_maxInside = 0;
};
