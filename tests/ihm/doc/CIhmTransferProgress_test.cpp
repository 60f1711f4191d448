// Guards the transfer progress box's rules: a total of 0 changes nothing, the first total is
// kept, the bar never goes back within an attempt, a retry restarts it and shows the retry
// line, the worker's last call empties that line, a quick operation shows no box, the box
// closes 10 ticks after the end, and a worker's callback racing the box's end never reaches
// a box being destroyed.

#include "ihm/doc/CIhmProgressRelay.h"
#include "ihm/doc/CIhmTransferProgress.h"

#include "../dialogs/logic/DialogTexts.h"

#include <atomic>
#include <thread>
#include <vector>

namespace
{

struct SCall
{
    int total;
    int position;
    int attempt;
};

const char* const kRetry2 = "Avertissement ! Probl\xE8me de transfert : tentative n\xB0: 2 ...";
const char* const kRetry3 = "Avertissement ! Probl\xE8me de transfert : tentative n\xB0: 3 ...";

class TransferProgressTest : public DialogTextsTest
{
};

TEST_F(TransferProgressTest, CallbackSequences)
{
    struct Case
    {
        const char* name;
        std::vector<SCall> calls;
        int total;
        int position;
        const char* warning;
        bool repaint;
    };
    // The bar takes the position before the total, so the first call of a transfer leaves it
    // at 0 (no total yet); the next one moves it.
    const Case cases[] = {
        {"total 0 ignored", {{0, 500, 1}, {0, 600, 3}}, 0, 0, "", false},
        {"first call sets the total", {{1000, 64, 1}}, 1000, 0, "", false},
        {"first total kept", {{1000, 64, 1}, {2000, 1500, 1}}, 1000, 1000, "", false},
        {"positions never go back",
         {{1000, 64, 1}, {1000, 640, 1}, {1000, 320, 1}},
         1000,
         640,
         "",
         false},
        {"attempt 2 moves to its position",
         {{1000, 64, 1}, {1000, 640, 1}, {1000, 128, 2}},
         1000,
         128,
         kRetry2,
         true},
        {"attempt 3 after 2",
         {{1000, 64, 1}, {1000, 128, 2}, {1000, 64, 3}},
         1000,
         64,
         kRetry3,
         true},
        {"only the low byte of the attempt",
         {{1000, 64, 1}, {1000, 128, 0x102}},
         1000,
         128,
         kRetry2,
         true},
        {"the last call empties the line",
         {{1000, 64, 1}, {1000, 640, 2}, {1000, 700, 2}, {1, 1, 0}},
         1000,
         700,
         "",
         true},
        {"a total 0 between keeps the attempt",
         {{1000, 64, 1}, {0, 10, 2}, {1000, 128, 1}},
         1000,
         128,
         "",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmTransferProgress progress("", [] { return false; });
        for (const SCall& call : c.calls)
            progress.Post(call.total, call.position, call.attempt);
        EXPECT_FALSE(progress.Tick());
        EXPECT_EQ(progress.GetTotal(), c.total);
        EXPECT_EQ(progress.GetPosition(), c.position);
        EXPECT_EQ(progress.GetWarningText(), c.warning);
        EXPECT_EQ(progress.TakeRepaintRequest(), c.repaint);
        EXPECT_FALSE(progress.TakeRepaintRequest());
    }
}

TEST_F(TransferProgressTest, ValuesWaitForTheTick)
{
    CIhmTransferProgress progress("", [] { return false; });
    progress.Post(1000, 64, 1);
    progress.Post(1000, 128, 1);
    EXPECT_EQ(progress.GetTotal(), 0);
    progress.Tick();
    EXPECT_EQ(progress.GetTotal(), 1000);
    EXPECT_EQ(progress.GetPosition(), 128);
}

TEST_F(TransferProgressTest, TheMainTextIsTheCallersOrTheWorkText)
{
    EXPECT_EQ(CIhmTransferProgress("", [] { return false; }).GetMainText(),
              "Travail en cours...\nVeuillez patienter !");
    EXPECT_EQ(CIhmTransferProgress("Lecture", [] { return false; }).GetMainText(), "Lecture");
}

TEST_F(TransferProgressTest, QuickOperationShowsNoBox)
{
    std::vector<int> waits;
    int boxes = 0;
    EXPECT_FALSE(CIhmTransferProgress::WaitForOperation(
        [&](int ms)
        {
            waits.push_back(ms);
            return true;
        },
        [&] { ++boxes; }));
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(waits, std::vector<int>{100});

    EXPECT_TRUE(
        CIhmTransferProgress::WaitForOperation([](int) { return false; }, [&] { ++boxes; }));
    EXPECT_EQ(boxes, 1);
}

TEST_F(TransferProgressTest, ClosesTenTicksAfterTheEndOnAFullBar)
{
    bool ended = false;
    CIhmTransferProgress progress("", [&] { return ended; });
    progress.Post(1000, 64, 1);
    progress.Post(1000, 512, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(progress.Tick());
    EXPECT_EQ(progress.GetPosition(), 512);
    ended = true;
    EXPECT_FALSE(progress.Tick()); // the tick that sees the end
    EXPECT_TRUE(progress.IsDone());
    EXPECT_EQ(progress.GetPosition(), 1000);
    // The worker's last call comes after the end: the bar stays full, the line empties.
    progress.Post(1, 1, 0);
    for (int tick = 1; tick < CIhmTransferProgress::kClosingTicks; ++tick)
    {
        SCOPED_TRACE(tick);
        EXPECT_FALSE(progress.Tick());
        EXPECT_EQ(progress.GetPosition(), 1000);
    }
    EXPECT_TRUE(progress.Tick());
}

TEST_F(TransferProgressTest, OnlyTheRegisteredBoxGetsTheValues)
{
    CIhmProgressRelay& relay = CIhmProgressRelay::Instance();
    CIhmTransferProgress first("", [] { return false; });
    CIhmTransferProgress second("", [] { return false; });
    relay.PostProgress(1000, 64, 1); // no box yet: dropped
    relay.Register(first);
    relay.PostProgress(1000, 64, 1);
    relay.PostProgress(1000, 128, 1);
    relay.Register(second);
    relay.PostProgress(2000, 64, 1);
    relay.PostProgress(2000, 100, 1);
    relay.Unregister(first); // not the registered one: changes nothing
    relay.PostProgress(2000, 200, 1);
    relay.Unregister(second);
    relay.PostProgress(3000, 300, 1);
    first.Tick();
    second.Tick();
    EXPECT_EQ(first.GetTotal(), 1000);
    EXPECT_EQ(first.GetPosition(), 128);
    EXPECT_EQ(second.GetTotal(), 2000);
    EXPECT_EQ(second.GetPosition(), 200);
}

// Run under ThreadSanitizer too: a worker calling back all the time while boxes come and go.
TEST_F(TransferProgressTest, RaceOfTheLastCallbackWithTheEndOfTheBox)
{
    CIhmProgressRelay& relay = CIhmProgressRelay::Instance();
    std::atomic<bool> stop{false};
    std::thread worker(
        [&]
        {
            int position = 0;
            while (!stop.load())
            {
                relay.PostProgress(100000, position, 1);
                position = (position + 64) % 100000;
            }
            relay.PostProgress(1, 1, 0);
        });
    for (int round = 0; round < 300; ++round)
    {
        auto progress = std::make_unique<CIhmTransferProgress>("", [] { return false; });
        relay.Register(*progress);
        progress->Tick();
        relay.Unregister(*progress);
        progress->Tick();
        progress.reset();
    }
    stop.store(true);
    worker.join();
}

} // namespace
