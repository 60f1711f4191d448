/*
 * Adapts a platform serial port to the line interface the link code uses. Open configures the port
 * and hands over a line only when every step succeeded; the remaining calls forward to the port.
 */
#include "libs/comm/CSerialCommLine.h"

#include "libs/comm/CommTimeScale.h"

namespace
{
const SerialSettings kLinkSettings{CSerialCommLine::kBaudRate, 7, SerialSettings::Parity::Even, 1};
constexpr int kSettleMs = 20; ///< pause after the purges of an open
} // namespace

std::unique_ptr<CSerialCommLine> CSerialCommLine::Open(const std::string& devicePath,
                                                       OpenResult& result)
{
    auto line = std::make_unique<CSerialCommLine>();
    if (!line->m_port.Open(devicePath, kLinkSettings))
    {
        result = OpenResult::DeviceRefused;
        return nullptr;
    }
    // The steps short-circuit, so the first failure skips the rest. Both queues are purged so that
    // the first exchange does not start with characters left from before.
    if (!line->m_port.SetDtr(true) || !line->m_port.SetRts(false) ||
        !line->m_port.Flush(SerialPort::Queue::Output) ||
        !line->m_port.Flush(SerialPort::Queue::Input))
    {
        // The port closes with the line: a failed set-up leaves nothing open behind it.
        result = OpenResult::SetupFailed;
        return nullptr;
    }
    CommPause(kSettleMs);
    result = OpenResult::Opened;
    return line;
}

bool CSerialCommLine::Write(const uint8_t* data, std::size_t size, int timeoutMs)
{
    return m_port.Write(data, size, timeoutMs);
}

long CSerialCommLine::Read(uint8_t* buffer, std::size_t capacity, int timeoutMs)
{
    return m_port.Read(buffer, capacity, timeoutMs);
}

bool CSerialCommLine::Flush(Queue queue)
{
    switch (queue)
    {
    case Queue::Input:
        return m_port.Flush(SerialPort::Queue::Input);
    case Queue::Output:
        return m_port.Flush(SerialPort::Queue::Output);
    case Queue::Both:
        break;
    }
    // Both leaves the switch by break, so this return serves it and any value outside the
    // enumeration.
    return m_port.Flush(SerialPort::Queue::Both);
}

bool CSerialCommLine::TakeLineError()
{
    return m_port.TakeLineError();
}

std::chrono::microseconds CSerialCommLine::TransmissionTime(std::size_t characters)
{
    // Adding kBaudRate - 1 before the division rounds up. One character is 10 bits, about 86.8
    // microseconds, and gives 87.
    const auto bits = static_cast<long long>(characters) * kBitsPerCharacter;
    return std::chrono::microseconds((bits * 1'000'000 + kBaudRate - 1) / kBaudRate);
}
