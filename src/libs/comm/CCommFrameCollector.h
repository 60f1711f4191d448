#pragma once

#include "libs/comm/CommFrame.h"

#include <cstddef>
#include <string>
#include <string_view>

/// Assembles one frame from the characters of a line as they arrive, in as many pieces as they
/// come: what comes before ':' is skipped, and the frame ends at an LF that follows a CR (a CR
/// followed by anything else keeps it waiting for CR LF). Every character taken counts against
/// the limit of one reception, noise before ':' included, so that a line that never stops
/// talking ends the reception.
class CCommFrameCollector
{
public:
    enum class State
    {
        Waiting,  ///< no complete frame yet
        Complete, ///< Frame() holds ':' .. CR LF; later characters are left untaken
        Overflow, ///< more than the limit came without a complete frame
    };

    explicit CCommFrameCollector(std::size_t limit = kCommMaxFrameCharacters) : m_limit(limit) {}

    /// Takes characters; returns how many were taken (fewer than given once complete).
    std::size_t Feed(std::string_view characters);
    State GetState() const { return m_state; }
    const std::string& Frame() const { return m_frame; }
    void Reset();

private:
    std::size_t m_limit;
    std::size_t m_taken = 0;
    std::string m_frame;
    State m_state = State::Waiting;
};
