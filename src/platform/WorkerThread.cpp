#include "platform/WorkerThread.h"

#include <system_error>

WorkerThread::~WorkerThread()
{
    Join();
}

bool WorkerThread::Start(std::function<void()> job)
{
    if (IsRunning())
    {
        return false;
    }
    Join();
    m_running.store(true);
    try
    {
        m_thread = std::thread(
            [this, job = std::move(job)]
            {
                // Cleared however the job ends, so that the owner may start the next one.
                struct ClearOnExit
                {
                    std::atomic<bool>& flag;
                    ~ClearOnExit() { flag.store(false); }
                } clear{m_running};
                job();
            });
    }
    catch (const std::system_error&)
    {
        m_running.store(false);
        return false;
    }
    return true;
}

void WorkerThread::Join()
{
    if (m_thread.joinable())
    {
        m_thread.join();
    }
}

bool WorkerThread::IsRunning() const
{
    return m_running.load();
}
