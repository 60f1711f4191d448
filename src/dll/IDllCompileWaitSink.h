#pragma once

/// Where a slow compile asks the user whether to go on. The compiler calls back on the compile
/// thread once a pass has walked more block steps than its limit; PostSlowCompile must only hand
/// the question over to the user-interface thread (which then answers through
/// CDllDC42::AnswerSlowCompile or interrupts the compile), never show a dialog itself.
class IDllCompileWaitSink
{
public:
    virtual ~IDllCompileWaitSink() = default;

    /// Called at most once per compile, on the compile thread; the compile waits for the answer.
    virtual void PostSlowCompile() = 0;
};
