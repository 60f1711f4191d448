#pragma once

#include "platform/MarkedInputDecoder.h"
#include "platform/PlatformError.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// Line settings of a serial port.
struct SerialSettings
{
    enum class Parity
    {
        None,
        Even,
        Odd
    };

    unsigned baudRate = 115200; ///< one of the standard rates, 50 to 4000000
    int dataBits = 8;           ///< 5 to 8
    Parity parity = Parity::None;
    int stopBits = 1; ///< 1 or 2
};

/// A serial port named by its device path (/dev/ttyUSB0, /dev/ttyACM0, /dev/ttyS0, or the slave
/// of a pseudo-terminal), opened for this program alone in raw mode: no echo, no line editing,
/// no character translation, no flow control, the modem lines ignored. Reads and writes wait
/// with a timeout in milliseconds. With parity on, bytes received with a parity or framing
/// error and breaks are dropped and reported by TakeLineError.
class SerialPort
{
public:
    enum class Queue
    {
        Input,
        Output,
        Both
    };

    SerialPort() = default;
    ~SerialPort();
    SerialPort(SerialPort&& other) noexcept;
    SerialPort& operator=(SerialPort&& other) noexcept;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    /// Opens the device (closing the port held before) and applies the settings. Fails for a
    /// path that is not a terminal device, a port another open holds, or settings the device
    /// refuses.
    bool Open(const std::string& devicePath, const SerialSettings& settings,
              PlatformError* error = nullptr);
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }
    const std::string& DevicePath() const { return m_devicePath; }
    /// The file descriptor, -1 when closed.
    int Descriptor() const { return m_descriptor; }

    /// Applies other line settings to the open port.
    bool Configure(const SerialSettings& settings, PlatformError* error = nullptr);

    /// Waits up to `timeoutMs` (0: only looks) for input, then reads what is there, at most
    /// `capacity` bytes. Returns the number of good bytes read, 0 when the time ran out (or
    /// only bad bytes came), -1 on an error; a hang-up is an error (EIO), never a time-out.
    long Read(void* buffer, size_t capacity, int timeoutMs, PlatformError* error = nullptr);
    /// Writes every byte, waiting up to `timeoutMs` in all for the port to take them; false on
    /// an error or when the time ran out (ETIMEDOUT).
    bool Write(const void* data, size_t size, int timeoutMs, PlatformError* error = nullptr);
    /// The number of bytes received and not yet read; -1 on an error.
    long BytesAvailable() const;
    /// Throws away what is waiting in a queue: input received and not read, output written
    /// and not yet sent by the device.
    bool Flush(Queue queue, PlatformError* error = nullptr);
    /// Waits until every written byte has left.
    bool Drain(PlatformError* error = nullptr);

    /// True when a line error (parity, framing, overrun, break) was seen since the last call;
    /// clears it.
    bool TakeLineError();

    /// Raises or drops DTR or RTS. A device without these lines (a pseudo-terminal) refuses
    /// them; that counts as done, since nothing is wired to them.
    bool SetDtr(bool on, PlatformError* error = nullptr);
    bool SetRts(bool on, PlatformError* error = nullptr);

private:
    bool SetModemLine(int line, bool on, const char* name, PlatformError* error);
    bool ReadErrorCounters(uint64_t& total) const;
    void CheckErrorCounters();

    int m_descriptor = -1;
    std::string m_devicePath;
    bool m_parityMarking = false;
    MarkedInputDecoder m_decoder;
    bool m_countersKnown = false;
    uint64_t m_errorCount = 0;
    bool m_lineError = false;
};
