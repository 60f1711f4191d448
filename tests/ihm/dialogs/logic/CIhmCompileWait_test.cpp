// Guards the progress box's handshake with the compile: each slow-compile answer and what it
// does to the compile and the document's option, Cancel, the end of the compile, a second
// question answered on its own, and the question posted from a real compile thread.

#include "ihm/dialogs/logic/CIhmCompileWait.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace
{

using EWait = CIhmCompileWait::ETick;
constexpr int kYes = IIhmCompileQuestions::kYes;
constexpr int kNo = IIhmCompileQuestions::kNo;
constexpr int kCancel = IIhmCompileQuestions::kCancel;

/// A compile that records what it is told and ends when the test says so; the worker side
/// waits on a condition variable for the answer as the compiler does.
class FakeCompile : public IIhmCompileControl
{
public:
    void RequestInterrupt() override
    {
        std::lock_guard lock(m_mutex);
        ++interrupts;
        released = true;
        m_answered.notify_all();
    }
    void AnswerSlowCompile(bool goOn) override
    {
        std::lock_guard lock(m_mutex);
        answers.push_back(goOn);
        released = true;
        m_answered.notify_all();
    }
    bool HasEnded() override { return ended.load(); }

    /// Worker side: waits for the answer or the interrupt.
    void WaitForAnswer()
    {
        std::unique_lock lock(m_mutex);
        m_answered.wait(lock, [this] { return released; });
        released = false;
    }

    std::atomic<bool> ended{false};
    int interrupts = 0;
    std::vector<bool> answers;
    bool released = false;

private:
    std::mutex m_mutex;
    std::condition_variable m_answered;
};

class FakeDocument : public IIhmCompileOptionTarget
{
public:
    void ChooseNormalCompile() override { option = 1; }
    void ChooseAcceleratedCompile() override
    {
        option = 2;
        rerun = true;
    }
    int option = 0;
    bool rerun = false;
};

class FakeQuestions : public IIhmCompileQuestions
{
public:
    int AskSlowCompile() override
    {
        ++asked;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool ConfirmAcceleratedCompile() override
    {
        ++confirmations;
        return confirm;
    }
    std::deque<int> answers;
    bool confirm = true;
    int asked = 0;
    int confirmations = 0;
};

TEST(CompileWaitTest, Answers)
{
    struct Case
    {
        const char* name;
        int answer;
        bool confirm;
        int option;
        bool rerun;
        int interrupts;
        std::vector<bool> answers; ///< given to the compile
        EWait end;
    } cases[] = {
        {"no: normal option, the compile goes on", kNo, true, 1, false, 0, {true}, EWait::kEnded},
        {"yes then OK: accelerated, interrupted, run again",
         kYes,
         true,
         2,
         true,
         1,
         {},
         EWait::kCancelled},
        {"yes then Cancel: as no", kYes, false, 1, false, 0, {true}, EWait::kEnded},
        {"cancel: interrupted, option untouched",
         kCancel,
         true,
         0,
         false,
         1,
         {},
         EWait::kCancelled},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FakeCompile compile;
        FakeDocument document;
        FakeQuestions questions;
        questions.answers = {c.answer};
        questions.confirm = c.confirm;
        CIhmCompileWait wait(compile, document);
        EXPECT_EQ(wait.OnTick(questions), EWait::kRunning);
        EXPECT_EQ(questions.asked, 0) << "no question posted yet";
        wait.PostSlowCompile();
        EXPECT_TRUE(wait.IsQuestionPending());
        EXPECT_EQ(wait.OnTick(questions), EWait::kRunning);
        EXPECT_FALSE(wait.IsQuestionPending());
        EXPECT_EQ(questions.asked, 1);
        EXPECT_EQ(questions.confirmations, c.answer == kYes ? 1 : 0);
        EXPECT_EQ(document.option, c.option);
        EXPECT_EQ(document.rerun, c.rerun);
        EXPECT_EQ(compile.interrupts, c.interrupts);
        EXPECT_EQ(compile.answers, c.answers);
        compile.ended = true;
        EXPECT_EQ(wait.OnTick(questions), c.end);
    }
}

TEST(CompileWaitTest, CancelInterruptsAndTheBoxWaitsForTheEnd)
{
    FakeCompile compile;
    FakeDocument document;
    FakeQuestions questions;
    CIhmCompileWait wait(compile, document);
    wait.OnCancel();
    EXPECT_EQ(compile.interrupts, 1);
    EXPECT_EQ(wait.OnTick(questions), EWait::kRunning) << "the compile has not ended yet";
    compile.ended = true;
    EXPECT_EQ(wait.OnTick(questions), EWait::kCancelled);
    wait.BeginBox();
    EXPECT_EQ(wait.OnTick(questions), EWait::kEnded) << "a new box starts uncancelled";
}

TEST(CompileWaitTest, ASecondQuestionGetsItsOwnAnswer)
{
    FakeCompile compile;
    FakeDocument document;
    FakeQuestions questions;
    questions.answers = {kNo, kNo};
    CIhmCompileWait wait(compile, document);
    wait.PostSlowCompile();
    wait.OnTick(questions);
    wait.PostSlowCompile();
    EXPECT_TRUE(wait.IsQuestionPending()) << "the first answer does not answer the second";
    wait.OnTick(questions);
    EXPECT_EQ(questions.asked, 2);
    EXPECT_EQ(compile.answers, (std::vector<bool>{true, true}));
}

TEST(CompileWaitTest, AQuestionFromTheCompileThreadWaitsForTheTick)
{
    // The compile thread posts and waits for its answer; the interface thread ticks until the
    // compile has ended. Repeated so that the interleavings vary.
    for (int run = 0; run < 1000; ++run)
    {
        FakeCompile compile;
        FakeDocument document;
        FakeQuestions questions;
        questions.answers = {kNo};
        CIhmCompileWait wait(compile, document);
        std::thread worker(
            [&]
            {
                wait.PostSlowCompile();
                compile.WaitForAnswer();
                compile.ended = true;
            });
        EWait tick = EWait::kRunning;
        while ((tick = wait.OnTick(questions)) == EWait::kRunning)
            std::this_thread::yield();
        worker.join();
        ASSERT_EQ(tick, EWait::kEnded) << run;
        ASSERT_EQ(questions.asked, 1) << run;
        ASSERT_EQ(document.option, 1) << run;
    }
}

} // namespace
