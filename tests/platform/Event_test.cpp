// Guards the events the workers signal their end with: a waiter that misses a Set, an
// auto-reset event that lets two waiters through, a timed wait that returns early or never.
#include "platform/Event.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(Event, ManualResetStaysSetForEveryWaiter)
{
    Event event(Event::Mode::ManualReset);
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.Wait(0));

    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
    {
        waiters.emplace_back(
            [&]
            {
                if (event.Wait(Event::kWaitForever))
                {
                    ++released;
                }
            });
    }
    event.Set();
    for (std::thread& waiter : waiters)
    {
        waiter.join();
    }
    EXPECT_EQ(released.load(), 3);
    EXPECT_TRUE(event.IsSet());
    EXPECT_TRUE(event.Wait(0));
    event.Reset();
    EXPECT_FALSE(event.Wait(0));
}

TEST(Event, AutoResetReleasesOneWaiterPerSet)
{
    Event event(Event::Mode::AutoReset, true);
    EXPECT_TRUE(event.Wait(0)) << "set initially";
    EXPECT_FALSE(event.Wait(0)) << "taken by the first wait";

    std::atomic<int> released{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i)
    {
        waiters.emplace_back(
            [&]
            {
                if (event.Wait(5000))
                {
                    ++released;
                }
            });
    }
    event.Set();
    // One waiter goes; the other is still waiting until the second Set.
    while (released.load() == 0)
    {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(released.load(), 1);
    event.Set();
    for (std::thread& waiter : waiters)
    {
        waiter.join();
    }
    EXPECT_EQ(released.load(), 2);
    EXPECT_FALSE(event.IsSet());
}

TEST(Event, ATimedWaitLastsAtLeastItsTimeout)
{
    Event event(Event::Mode::ManualReset);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(event.Wait(100));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

    std::thread setter(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            event.Set();
        });
    EXPECT_TRUE(event.Wait(10000));
    setter.join();
}
