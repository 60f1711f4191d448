#pragma once

#include "libs/comm/ICommLine.h"
#include "platform/SerialPort.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

/// The link's line on a real serial port (a USB adapter, a built-in port or a pseudo-terminal),
/// opened by its device path in the protocol's settings: 115200 baud 7E1, DTR on, RTS off.
class CSerialCommLine : public ICommLine
{
public:
    enum class OpenResult
    {
        Opened,
        DeviceRefused, ///< the device cannot be opened (missing, taken, not a terminal)
        SetupFailed,   ///< opened, but a line setting or the purge failed; nothing stays open
    };

    /// The line's speed, and the bits of one character: start, 7 data, parity, stop.
    static constexpr unsigned kBaudRate = 115200;
    static constexpr int kBitsPerCharacter = 10;

    /// The time `characters` take on the line, rounded up to the microsecond.
    static std::chrono::microseconds TransmissionTime(std::size_t characters);

    /// Opens and sets up the port; null with the reason when it fails.
    static std::unique_ptr<CSerialCommLine> Open(const std::string& devicePath, OpenResult& result);

    bool Write(const uint8_t* data, std::size_t size, int timeoutMs) override;
    long Read(uint8_t* buffer, std::size_t capacity, int timeoutMs) override;
    bool Flush(Queue queue) override;
    bool TakeLineError() override;

private:
    SerialPort m_port;
};
