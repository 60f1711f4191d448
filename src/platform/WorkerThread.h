#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

/// A thread that runs one job at a time, for the long operations the user-interface thread
/// waits for (compiles, transfers). The object joins its thread when it goes, so a job never
/// outlives the data its owner gave it. An exception that escapes a job (the streams throw by
/// design) ends the job, not the program: it is kept for TakeException.
class WorkerThread
{
public:
    WorkerThread() = default;
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Starts `job` on a new thread. False when a job is still running or the thread could not
    /// be created; a job that has finished is joined first.
    bool Start(std::function<void()> job);
    /// Waits for the job to finish; returns at once when there is none. Never throws, so that
    /// it can be called on every way out of the owner.
    void Join();
    /// Waits as Join does, then hands over the exception that ended the last job (null when it
    /// returned) and forgets it. Start forgets one that was not taken.
    std::exception_ptr TakeException();
    /// True from Start until the job has returned.
    bool IsRunning() const;

private:
    std::thread m_thread;
    /// Set by Start, cleared by the job's thread on its way out.
    std::atomic<bool> m_running{false};
    /// Written by the job's thread before it clears m_running; read after a join.
    std::exception_ptr m_exception;
};
