/*
 * Runs a job on its own thread and keeps the exception that ends it. m_running tells whether a job
 * is active; joining the thread makes m_exception readable by the owner.
 */
#include "platform/WorkerThread.h"

#include <system_error>
#include <utility>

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
    // A finished thread stays joinable until joined, and assigning over a joinable std::thread
    // terminates the program.
    Join();
    m_exception = nullptr;
    // Set before the thread exists; set later, it could overwrite a short job's false.
    m_running.store(true);
    try
    {
        m_thread = std::thread(
            [this, job = std::move(job)]
            {
                try
                {
                    job();
                }
                catch (...)
                {
                    m_exception = std::current_exception();
                }
                // Cleared however the job ended, so that the owner may start the next one.
                m_running.store(false);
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

std::exception_ptr WorkerThread::TakeException()
{
    Join();
    return std::exchange(m_exception, nullptr);
}

bool WorkerThread::IsRunning() const
{
    return m_running.load();
}
