// Guards the loader lock: a thread that takes it again while holding it must not block itself,
// and no other thread may get it until the last release.
#include "platform/CriticalSection.h"

#include <gtest/gtest.h>
#include <mutex>
#include <thread>

TEST(CriticalSection, TheHolderMayTakeItAgainOthersWait)
{
    CriticalSection lock;
    std::unique_lock<CriticalSection> outer(lock);
    {
        std::lock_guard<CriticalSection> inner(lock);
        bool otherGotIt = true;
        std::thread other([&] { otherGotIt = lock.try_lock(); });
        other.join();
        EXPECT_FALSE(otherGotIt);
    }
    bool otherGotIt = true;
    std::thread stillHeld([&] { otherGotIt = lock.try_lock(); });
    stillHeld.join();
    EXPECT_FALSE(otherGotIt) << "held once more by the outer lock";

    outer.unlock();
    std::thread free(
        [&]
        {
            otherGotIt = lock.try_lock();
            if (otherGotIt)
            {
                lock.unlock();
            }
        });
    free.join();
    EXPECT_TRUE(otherGotIt);
}
