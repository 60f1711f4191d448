// Guards the worker threads of long operations: a second job started over a running one, a
// running flag that lies, a job left running when its owner goes.
#include "platform/WorkerThread.h"

#include "platform/Event.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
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
