// Guards the worker threads of long operations: a second job started over a running one, a
// running flag that lies, a job left running when its owner goes, an exception from a job that
// ends the program or is lost.
#include "platform/WorkerThread.h"

#include "platform/Event.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

TEST(WorkerThread, RunsOneJobAtATime)
{
    WorkerThread worker;
    EXPECT_FALSE(worker.IsRunning());
    worker.Join(); // nothing to wait for

    Event release(Event::Mode::ManualReset);
    Event done(Event::Mode::ManualReset);
    int result = 0;
    ASSERT_TRUE(worker.Start(
        [&]
        {
            release.Wait();
            result = 46;
            done.Set();
        }));
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_FALSE(worker.Start([] {})) << "a job is still running";

    release.Set();
    ASSERT_TRUE(done.Wait(10000));
    worker.Join();
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(result, 46);

    // A finished job makes room for the next one without an explicit Join.
    std::atomic<bool> second{false};
    ASSERT_TRUE(worker.Start([&] { second = true; }));
    worker.Join();
    EXPECT_TRUE(second.load());
}

TEST(WorkerThread, TheOwnerWaitsForTheJobWhenItGoes)
{
    std::atomic<bool> finished{false};
    {
        WorkerThread worker;
        ASSERT_TRUE(worker.Start(
            [&]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                finished = true;
            }));
    }
    EXPECT_TRUE(finished.load());
}

TEST(WorkerThread, AnExceptionEndsTheJobAndIsHandedToTheOwner)
{
    struct Case
    {
        const char* name;
        std::function<void()> job;
        std::function<bool(std::exception_ptr)> isTheOneThrown;
    };
    const Case cases[] = {
        {"a standard exception", [] { throw std::runtime_error("stream cut short"); },
         [](std::exception_ptr thrown)
         {
             try
             {
                 std::rethrow_exception(thrown);
             }
             catch (const std::runtime_error& e)
             {
                 return std::string(e.what()) == "stream cut short";
             }
             catch (...)
             {
                 return false;
             }
         }},
        {"an exception of no standard type", [] { throw 46; },
         [](std::exception_ptr thrown)
         {
             try
             {
                 std::rethrow_exception(thrown);
             }
             catch (int value)
             {
                 return value == 46;
             }
             catch (...)
             {
                 return false;
             }
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WorkerThread worker;
        ASSERT_TRUE(worker.Start(c.job));
        worker.Join();
        EXPECT_FALSE(worker.IsRunning());
        const std::exception_ptr thrown = worker.TakeException();
        ASSERT_NE(thrown, nullptr);
        EXPECT_TRUE(c.isTheOneThrown(thrown));
        EXPECT_EQ(worker.TakeException(), nullptr) << "taken once";

        // A new job starts as usual and forgets a failure that was not taken.
        ASSERT_TRUE(worker.Start(c.job));
        worker.Join();
        ASSERT_TRUE(worker.Start([] {}));
        EXPECT_EQ(worker.TakeException(), nullptr);
    }
}
