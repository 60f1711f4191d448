#pragma once

/// Where the progress of a long loader transfer goes. The transfers run on worker threads, so
/// PostProgress is called on a worker thread: it must only hand the values over to the
/// user-interface thread (queue them for the progress dialog), never touch a window itself.
class IDllProgressSink
{
public:
    virtual ~IDllProgressSink() = default;

    /// (total bytes, bytes done in this attempt, attempt from 1); a total of 0 means nothing to
    /// show. A transfer worker ends with (1, 1, 0), which fills the bar.
    virtual void PostProgress(int total, int done, int attempt) = 0;
};
