#pragma once

#include <cstddef>
#include <cstdint>

/// The open serial line as the link uses it: the port in its protocol settings (115200 baud,
/// 7 data bits, even parity, 1 stop bit). An interface so that a test can stand in for a line
/// that shows what a pseudo-terminal cannot (a parity error).
class ICommLine
{
public:
    enum class Queue
    {
        Input,
        Output,
        Both
    };

    virtual ~ICommLine() = default;

    /// Writes every byte within `timeoutMs`; false on an error or when the time ran out.
    virtual bool Write(const uint8_t* data, std::size_t size, int timeoutMs) = 0;
    /// Waits up to `timeoutMs` for input and reads what is there: the count read, 0 when the
    /// time ran out, -1 on an error.
    virtual long Read(uint8_t* buffer, std::size_t capacity, int timeoutMs) = 0;
    virtual bool Flush(Queue queue) = 0;
    /// True when a parity, framing, overrun or break error came since the last call; clears it.
    virtual bool TakeLineError() = 0;
};
