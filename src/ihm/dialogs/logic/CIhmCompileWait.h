#pragma once

// What the compile's progress box does while the compiler runs, without its widgets: the
// slow-compile question posted by the compile thread and answered on the user-interface
// thread at the box's tick, the Cancel button, and the end of the compile. The compiler, the
// questions shown to the user and the document's compile option are reached through small
// interfaces, so that tests drive every answer.

#include "dll/IDllCompileWaitSink.h"

#include <atomic>

/// The compiler as the progress box drives it.
class IIhmCompileControl
{
public:
    virtual ~IIhmCompileControl() = default;
    virtual void RequestInterrupt() = 0;
    /// Releases the compile waiting for the slow-compile answer: go on, or stop.
    virtual void AnswerSlowCompile(bool goOn) = 0;
    /// True once the compile has ended.
    virtual bool HasEnded() = 0;
};

/// The questions the box asks.
class IIhmCompileQuestions
{
public:
    static constexpr int kYes = 8755;
    static constexpr int kNo = 8756;
    static constexpr int kCancel = 8351;

    virtual ~IIhmCompileQuestions() = default;
    /// The slow-compile question: kYes, kNo or kCancel.
    virtual int AskSlowCompile() = 0;
    /// The warning before the accelerated compile (37701): true on OK.
    virtual bool ConfirmAcceleratedCompile() = 0;
};

/// The document's compile option as the answers change it.
class IIhmCompileOptionTarget
{
public:
    virtual ~IIhmCompileOptionTarget() = default;
    /// Option 1: the image must be built again and the project saved again.
    virtual void ChooseNormalCompile() = 0;
    /// Option 2: the compile is interrupted and the pending command run again afterwards.
    virtual void ChooseAcceleratedCompile() = 0;
};

class CIhmCompileWait : public IDllCompileWaitSink
{
public:
    enum class ETick
    {
        kRunning,
        kEnded,     ///< the compile ended normally: the box closes with OK
        kCancelled, ///< the compile ended after a cancel: the box closes with Cancel
    };

    CIhmCompileWait(IIhmCompileControl& control, IIhmCompileOptionTarget& document)
        : m_control(control), m_document(document)
    {
    }

    /// A new progress box: nothing cancelled yet (a question already posted stays pending).
    void BeginBox() { m_cancelled = false; }
    /// Compile thread: hands the question over; the compiler waits for the answer.
    void PostSlowCompile() override;
    bool IsQuestionPending() const { return m_pending.load() > 0; }

    /// The box's tick: the pending questions asked and answered one by one, then the end of
    /// the compile looked at.
    ETick OnTick(IIhmCompileQuestions& questions);
    /// The Cancel button: the compile is asked to stop; the box stays until it has ended.
    void OnCancel();
    bool IsCancelled() const { return m_cancelled; }

private:
    void Answer(IIhmCompileQuestions& questions);

    IIhmCompileControl& m_control;
    IIhmCompileOptionTarget& m_document;
    std::atomic<int> m_pending{0};
    bool m_cancelled = false;
};
