#pragma once

#include <cstddef>
#include <cstdint>

/// Takes apart the input of a serial port read with parity marking on (termios PARMRK without
/// IGNPAR): a byte received with a parity or framing error arrives as 0xFF 0x00 <byte>, a break
/// as 0xFF 0x00 0x00, and a real 0xFF as 0xFF 0xFF. The decoder drops the bad bytes, keeps the
/// good ones and remembers that a line error was seen. A sequence cut between two reads is
/// finished with the next one.
class MarkedInputDecoder
{
public:
    /// Decodes `size` bytes in place; returns how many good bytes now start `data`.
    size_t Decode(uint8_t* data, size_t size);

    /// True when a line error was seen since the last call; clears it.
    bool TakeLineError();

    /// Forgets a sequence cut by the end of the last read (after the input queue was flushed).
    void Reset() { m_state = State::Plain; }

private:
    enum class State
    {
        Plain,       ///< outside a marked sequence
        AfterMark,   ///< after 0xFF
        AfterMarkNul ///< after 0xFF 0x00: the next byte is the bad one
    };
    State m_state = State::Plain;
    bool m_lineError = false;
};
