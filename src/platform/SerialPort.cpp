#include "platform/SerialPort.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace
{

struct SpeedCode
{
    unsigned rate;
    speed_t code;
};

constexpr SpeedCode kSpeeds[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool FindSpeed(unsigned rate, speed_t& code)
{
    for (const SpeedCode& speed : kSpeeds)
    {
        if (speed.rate == rate)
        {
            code = speed.code;
            return true;
        }
    }
    return false;
}

tcflag_t SizeFlag(int dataBits)
{
    switch (dataBits)
    {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

/// Raw mode with the given line settings, built on what the device had for the rest.
bool BuildTermios(termios& mode, const SerialSettings& settings, const std::string& path,
                  PlatformError* error)
{
    speed_t speed = 0;
    if (!FindSpeed(settings.baudRate, speed))
    {
        SetPlatformErrorText(error,
                             path + ": unsupported speed " + std::to_string(settings.baudRate));
        return false;
    }
    if (settings.dataBits < 5 || settings.dataBits > 8 ||
        (settings.stopBits != 1 && settings.stopBits != 2))
    {
        SetPlatformErrorText(error, path + ": unsupported data or stop bits");
        return false;
    }
    cfmakeraw(&mode);
    mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    mode.c_cflag |= CLOCAL | CREAD | SizeFlag(settings.dataBits);
    mode.c_iflag &= ~(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP | IXON | IXOFF | IXANY);
    if (settings.parity != SerialSettings::Parity::None)
    {
        mode.c_cflag |= PARENB;
        if (settings.parity == SerialSettings::Parity::Odd)
        {
            mode.c_cflag |= PARODD;
        }
        // Bad bytes arrive marked, so that a reader can tell a line error from data.
        mode.c_iflag |= INPCK | PARMRK;
    }
    if (settings.stopBits == 2)
    {
        mode.c_cflag |= CSTOPB;
    }
    mode.c_cc[VMIN] = 0;
    mode.c_cc[VTIME] = 0;
    cfsetispeed(&mode, speed);
    cfsetospeed(&mode, speed);
    return true;
}

/// Milliseconds left until `deadline`, rounded up so that a wait never ends early; never
/// negative.
int MillisecondsLeft(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

/// Waits for `events` on the descriptor; 1 ready, 0 timed out, -1 error (errno set). A hang-up
/// (the device gone, the far end of a pseudo-terminal closed) is an error unless there is still
/// input to read, so that a caller's loop does not take it for a quiet line.
int WaitFor(int descriptor, short events, int timeoutMs)
{
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;)
    {
        pollfd entry{descriptor, events, 0};
        const int result = poll(&entry, 1, timeoutMs < 0 ? -1 : MillisecondsLeft(deadline));
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result == 0 && std::chrono::steady_clock::now() < deadline)
        {
            continue;
        }
        if (result > 0 && ((entry.revents & (POLLERR | POLLNVAL)) != 0 ||
                           ((entry.revents & POLLHUP) != 0 && (entry.revents & events) == 0)))
        {
            errno = EIO;
            return -1;
        }
        return result;
    }
}

/// The slaves of the Unix 98 pseudo-terminals use the character majors 136 to 143.
bool IsPseudoTerminal(int descriptor)
{
    struct stat status
    {
    };
    if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode))
    {
        return false;
    }
    const unsigned deviceMajor = major(status.st_rdev);
    return deviceMajor >= 136 && deviceMajor <= 143;
}

bool IsUnsupportedControl(int code)
{
    return code == ENOTTY || code == EINVAL;
}

} // namespace

SerialPort::~SerialPort()
{
    Close();
}

SerialPort::SerialPort(SerialPort&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_devicePath(std::move(other.m_devicePath)), m_parityMarking(other.m_parityMarking),
      m_decoder(other.m_decoder), m_countersKnown(other.m_countersKnown),
      m_errorCount(other.m_errorCount), m_lineError(other.m_lineError)
{
}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept
{
    if (this != &other)
    {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_devicePath = std::move(other.m_devicePath);
        m_parityMarking = other.m_parityMarking;
        m_decoder = other.m_decoder;
        m_countersKnown = other.m_countersKnown;
        m_errorCount = other.m_errorCount;
        m_lineError = other.m_lineError;
    }
    return *this;
}

bool SerialPort::Open(const std::string& path, const SerialSettings& settings, PlatformError* error)
{
    // A copy, since the caller may pass DevicePath(), which Close empties.
    const std::string devicePath = path;
    Close();
    const int descriptor = open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
    {
        SetPlatformError(error, errno, devicePath);
        return false;
    }
    if (!isatty(descriptor))
    {
        SetPlatformError(error, ENOTTY, devicePath);
        close(descriptor);
        return false;
    }
    // The advisory lock keeps out other opens that ask for it; TIOCEXCL keeps out the rest.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0)
    {
        SetPlatformError(error, errno == EWOULDBLOCK ? EBUSY : errno, devicePath);
        close(descriptor);
        return false;
    }
    ioctl(descriptor, TIOCEXCL);
    m_descriptor = descriptor;
    m_devicePath = devicePath;
    if (!Configure(settings, error))
    {
        Close();
        return false;
    }
    Flush(Queue::Both);
    uint64_t total = 0;
    m_countersKnown = ReadErrorCounters(total);
    m_errorCount = total;
    m_lineError = false;
    m_decoder = MarkedInputDecoder();
    return true;
}

void SerialPort::Close()
{
    if (m_descriptor >= 0)
    {
        ioctl(m_descriptor, TIOCNXCL);
        close(m_descriptor);
        m_descriptor = -1;
        m_devicePath.clear();
    }
}

bool SerialPort::Configure(const SerialSettings& settings, PlatformError* error)
{
    if (m_descriptor < 0)
    {
        SetPlatformError(error, EBADF, "serial port");
        return false;
    }
    termios mode{};
    if (tcgetattr(m_descriptor, &mode) != 0)
    {
        SetPlatformError(error, errno, m_devicePath);
        return false;
    }
    if (!BuildTermios(mode, settings, m_devicePath, error))
    {
        return false;
    }
    if (IsPseudoTerminal(m_descriptor))
    {
        // A pseudo-terminal carries 8 bits without parity whatever it is asked, and the C
        // library reports the difference as an error. It stands for a real port in tests, where
        // only the bytes that reach the far end matter, so ask it for what it does.
        mode.c_cflag = (mode.c_cflag & ~(CSIZE | PARENB)) | CS8;
    }
    if (tcsetattr(m_descriptor, TCSANOW, &mode) != 0)
    {
        SetPlatformError(error, errno, m_devicePath);
        return false;
    }
    // tcsetattr succeeds when any part was applied: check that the line settings took.
    termios applied{};
    if (tcgetattr(m_descriptor, &applied) != 0)
    {
        SetPlatformError(error, errno, m_devicePath);
        return false;
    }
    constexpr tcflag_t kLineFlags = CSIZE | PARENB | PARODD | CSTOPB;
    if ((applied.c_cflag & kLineFlags) != (mode.c_cflag & kLineFlags) ||
        cfgetospeed(&applied) != cfgetospeed(&mode))
    {
        SetPlatformErrorText(error, m_devicePath + ": the device refused the line settings");
        return false;
    }
    m_parityMarking = (mode.c_iflag & PARMRK) != 0;
    return true;
}

long SerialPort::Read(void* buffer, size_t capacity, int timeoutMs, PlatformError* error)
{
    if (m_descriptor < 0)
    {
        SetPlatformError(error, EBADF, "serial port");
        return -1;
    }
    if (capacity == 0)
    {
        return 0;
    }
    const int ready = WaitFor(m_descriptor, POLLIN, timeoutMs);
    if (ready < 0)
    {
        SetPlatformError(error, errno, m_devicePath);
        return -1;
    }
    CheckErrorCounters();
    if (ready == 0)
    {
        return 0;
    }
    ssize_t count = 0;
    do
    {
        count = read(m_descriptor, buffer, capacity);
    } while (count < 0 && errno == EINTR);
    if (count < 0)
    {
        if (errno == EAGAIN)
        {
            return 0;
        }
        SetPlatformError(error, errno, m_devicePath);
        return -1;
    }
    if (count == 0)
    {
        // Input was reported and there is none: a terminal reads nothing then only after a
        // hang-up.
        SetPlatformError(error, EIO, m_devicePath);
        return -1;
    }
    if (!m_parityMarking)
    {
        return static_cast<long>(count);
    }
    return static_cast<long>(
        m_decoder.Decode(static_cast<uint8_t*>(buffer), static_cast<size_t>(count)));
}

bool SerialPort::Write(const void* data, size_t size, int timeoutMs, PlatformError* error)
{
    if (m_descriptor < 0)
    {
        SetPlatformError(error, EBADF, "serial port");
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    while (size > 0)
    {
        const ssize_t written = write(m_descriptor, bytes, size);
        if (written > 0)
        {
            bytes += written;
            size -= static_cast<size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written < 0 && errno != EAGAIN)
        {
            SetPlatformError(error, errno, m_devicePath);
            return false;
        }
        const int ready =
            WaitFor(m_descriptor, POLLOUT, timeoutMs < 0 ? -1 : MillisecondsLeft(deadline));
        if (ready <= 0)
        {
            SetPlatformError(error, ready == 0 ? ETIMEDOUT : errno, m_devicePath);
            return false;
        }
    }
    return true;
}

long SerialPort::BytesAvailable() const
{
    int count = 0;
    if (m_descriptor < 0 || ioctl(m_descriptor, FIONREAD, &count) != 0)
    {
        return -1;
    }
    return count;
}

bool SerialPort::Flush(Queue queue, PlatformError* error)
{
    // The output queue is purged only when it holds bytes the device has not sent: what has
    // left the port is the peer's. A pseudo-terminal, whose output queue always reads empty,
    // would otherwise throw away what its peer has not read yet (an escape sequence written
    // just before the next request's purge, say).
    if (queue != Queue::Input && m_descriptor >= 0)
    {
        int unsent = 0;
        if (ioctl(m_descriptor, TIOCOUTQ, &unsent) == 0 && unsent == 0)
        {
            if (queue == Queue::Output)
                return true;
            queue = Queue::Input;
        }
    }
    const int selector = queue == Queue::Input    ? TCIFLUSH
                         : queue == Queue::Output ? TCOFLUSH
                                                  : TCIOFLUSH;
    if (m_descriptor < 0 || tcflush(m_descriptor, selector) != 0)
    {
        SetPlatformError(error, m_descriptor < 0 ? EBADF : errno, m_devicePath);
        return false;
    }
    if (queue != Queue::Output)
    {
        m_decoder.Reset();
    }
    return true;
}

bool SerialPort::Drain(PlatformError* error)
{
    if (m_descriptor < 0 || tcdrain(m_descriptor) != 0)
    {
        SetPlatformError(error, m_descriptor < 0 ? EBADF : errno, m_devicePath);
        return false;
    }
    return true;
}

bool SerialPort::TakeLineError()
{
    CheckErrorCounters();
    const bool marked = m_decoder.TakeLineError();
    const bool counted = std::exchange(m_lineError, false);
    return marked || counted;
}

bool SerialPort::ReadErrorCounters(uint64_t& total) const
{
    serial_icounter_struct counters{};
    if (m_descriptor < 0 || ioctl(m_descriptor, TIOCGICOUNT, &counters) != 0)
    {
        return false;
    }
    total = static_cast<uint64_t>(counters.frame) + static_cast<uint64_t>(counters.parity) +
            static_cast<uint64_t>(counters.overrun) + static_cast<uint64_t>(counters.brk) +
            static_cast<uint64_t>(counters.buf_overrun);
    return true;
}

void SerialPort::CheckErrorCounters()
{
    // The driver's error counters also see overruns, which parity marking does not report.
    uint64_t total = 0;
    if (!m_countersKnown || !ReadErrorCounters(total))
    {
        return;
    }
    if (total != m_errorCount)
    {
        m_lineError = true;
        m_errorCount = total;
    }
}

bool SerialPort::SetDtr(bool on, PlatformError* error)
{
    return SetModemLine(TIOCM_DTR, on, "DTR", error);
}

bool SerialPort::SetRts(bool on, PlatformError* error)
{
    return SetModemLine(TIOCM_RTS, on, "RTS", error);
}

bool SerialPort::SetModemLine(int line, bool on, const char* name, PlatformError* error)
{
    if (m_descriptor < 0)
    {
        SetPlatformError(error, EBADF, "serial port");
        return false;
    }
    if (ioctl(m_descriptor, on ? TIOCMBIS : TIOCMBIC, &line) != 0 && !IsUnsupportedControl(errno))
    {
        SetPlatformError(error, errno, m_devicePath + " " + name);
        return false;
    }
    return true;
}
