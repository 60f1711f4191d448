#pragma once

#include "libs/comm/ICommLine.h"

#include <chrono>
#include <string>

/// Takes the one reply of each request out of what a line delivers. A read reply carries no
/// address, so a reply is told from another only by when it comes: the line is drained before
/// each request, a reception that holds a second frame is refused, and a request whose wait ran
/// out in silence is remembered as owing its reply. A slave answers in order, so a late reply
/// comes ahead of the reply to any later request: while replies are owed, the frames that come
/// first are taken for them, and the request's own reply is the one that follows (or, when
/// nothing follows before the deadline, the last that came: the owed replies were lost).
class CCommReceiver
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Reception
    {
        Frame,
        Silence,   ///< the deadline passed and nothing of a frame came for the request
        LineError, ///< a parity, framing, overrun or break error spoiled the reply
        Failed,    ///< the line failed, too many characters came, a second frame came, or a
                   ///< frame was still coming at the deadline
    };

    /// The line of `devicePath` was opened: replies owed by another device are forgotten, those
    /// of the same device may still come (opening purges only what has come so far).
    void Opened(const std::string& devicePath);

    /// Reads and throws away what the line delivers until it has been quiet for a few
    /// character times; frames among it settle owed replies first. Returns the count of frames
    /// that no request awaited, -1 when the line failed or did not stop talking.
    int Drain(ICommLine& line);

    /// Collects the reply to the request just sent, until `deadline`.
    Reception Receive(ICommLine& line, Clock::time_point deadline, std::string& frame);

    /// Replies still owed by requests whose wait ran out in silence.
    int OwedReplies() const { return m_owed; }

private:
    std::string m_device;
    int m_owed = 0;
};
