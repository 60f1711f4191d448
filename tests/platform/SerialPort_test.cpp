// Guards the serial port of the controller link, tested against a pseudo-terminal: bytes
// changed on the way (line ends, control characters, 0xFF), reads that block past their
// timeout, a hang-up taken for a quiet line, a port opened twice, a device or setting that is
// not refused.
#include "platform/SerialPort.h"

#include "TemporaryFolder.h"
#include "TestFiles.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{

/// The far end of a pseudo-terminal: tests write to and read from it what the device would.
class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && grantpt(m_master) == 0 && unlockpt(m_master) == 0)
        {
            m_slavePath = ptsname(m_master);
        }
    }
    ~PseudoTerminal() { CloseMaster(); }

    /// Hangs up the line, as a device that goes away does.
    void CloseMaster()
    {
        if (m_master >= 0)
        {
            close(m_master);
            m_master = -1;
        }
    }

    const std::string& SlavePath() const { return m_slavePath; }

    void Send(const std::string& bytes)
    {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    /// Reads what arrives until `size` bytes came or a second passed.
    std::string Receive(size_t size)
    {
        std::string received;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (received.size() < size && std::chrono::steady_clock::now() < deadline)
        {
            pollfd entry{m_master, POLLIN, 0};
            if (poll(&entry, 1, 50) > 0)
            {
                char buffer[256];
                const ssize_t count = read(m_master, buffer, sizeof buffer);
                if (count > 0)
                {
                    received.append(buffer, static_cast<size_t>(count));
                }
            }
        }
        return received;
    }

private:
    int m_master = -1;
    std::string m_slavePath;
};

/// Reads from the port until `size` bytes came or a second passed.
std::string ReadFromPort(SerialPort& port, size_t size)
{
    std::string received;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (received.size() < size && std::chrono::steady_clock::now() < deadline)
    {
        char buffer[256];
        const long count = port.Read(buffer, sizeof buffer, 50);
        if (count < 0)
        {
            break;
        }
        received.append(buffer, static_cast<size_t>(count));
    }
    return received;
}

const SerialSettings kLinkSettings{115200, 7, SerialSettings::Parity::Even, 1};

} // namespace

TEST(SerialPort, OpensInRawModeWithTheGivenLineSettings)
{
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.SlavePath().empty());
    SerialPort port;
    PlatformError error;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings, &error)) << error.text;
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.DevicePath(), terminal.SlavePath());

    // A pseudo-terminal keeps 8 bits without parity whatever it is asked; the rest holds.
    termios mode{};
    ASSERT_EQ(tcgetattr(port.Descriptor(), &mode), 0);
    EXPECT_EQ(mode.c_cflag & PARODD, 0u);
    EXPECT_EQ(mode.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(cfgetospeed(&mode), static_cast<speed_t>(B115200));
    EXPECT_EQ(mode.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(mode.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(mode.c_oflag & OPOST, 0u);

    ASSERT_TRUE(port.Configure({9600, 8, SerialSettings::Parity::Odd, 2}, &error)) << error.text;
    ASSERT_EQ(tcgetattr(port.Descriptor(), &mode), 0);
    EXPECT_NE(mode.c_cflag & PARODD, 0u);
    EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(cfgetospeed(&mode), static_cast<speed_t>(B9600));

    // DTR and RTS: a pseudo-terminal has no such lines, which is not an error.
    EXPECT_TRUE(port.SetDtr(true, &error)) << error.text;
    EXPECT_TRUE(port.SetRts(false, &error)) << error.text;

    ASSERT_TRUE(port.Open(port.DevicePath(), kLinkSettings, &error)) << error.text;
    EXPECT_EQ(port.DevicePath(), terminal.SlavePath());

    port.Close();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Read(nullptr, 1, 0), -1);
}

TEST(SerialPort, CarriesEveryByteUnchangedBothWays)
{
    PseudoTerminal terminal;
    SerialPort port;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings));

    // A frame, then the bytes a terminal would translate or act on.
    const std::string frame(":010300000010EC\r\n\x03\x11\x13\x7f\x00\xff", 23);
    ASSERT_TRUE(port.Write(frame.data(), frame.size(), 1000));
    EXPECT_EQ(terminal.Receive(frame.size()), frame);

    terminal.Send(frame);
    EXPECT_EQ(ReadFromPort(port, frame.size()), frame);
    EXPECT_FALSE(port.TakeLineError());
}

TEST(SerialPort, ReadsWaitForTheirTimeoutThenReturnNothing)
{
    PseudoTerminal terminal;
    SerialPort port;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings));
    char buffer[16];
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(port.Read(buffer, sizeof buffer, 100), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(port.Read(buffer, sizeof buffer, 0), 0);

    terminal.Send("abc");
    EXPECT_EQ(ReadFromPort(port, 1).substr(0, 1), "a");
}

TEST(SerialPort, AHangUpIsAnErrorNotATimeOut)
{
    PseudoTerminal terminal;
    SerialPort port;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings));
    terminal.CloseMaster();

    // A link loop that read 0 here would retry at once, for ever.
    for (const int timeoutMs : {0, 100, -1})
    {
        SCOPED_TRACE(timeoutMs);
        char buffer[16];
        PlatformError error;
        EXPECT_EQ(port.Read(buffer, sizeof buffer, timeoutMs, &error), -1);
        EXPECT_EQ(error.code, EIO) << error.text;
    }
    PlatformError error;
    EXPECT_FALSE(port.Write("x", 1, 100, &error));
    EXPECT_EQ(error.code, EIO) << error.text;
}

TEST(SerialPort, FlushThrowsAwayWaitingInput)
{
    PseudoTerminal terminal;
    SerialPort port;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings));
    terminal.Send("stale reply");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (port.BytesAvailable() < 11 && std::chrono::steady_clock::now() < deadline)
    {
    }
    EXPECT_EQ(port.BytesAvailable(), 11);
    ASSERT_TRUE(port.Flush(SerialPort::Queue::Input));
    EXPECT_EQ(port.BytesAvailable(), 0);
    char buffer[16];
    EXPECT_EQ(port.Read(buffer, sizeof buffer, 20), 0);
    EXPECT_TRUE(port.Flush(SerialPort::Queue::Both));
    EXPECT_TRUE(port.Drain());
}

TEST(SerialPort, APurgeTakesNothingBackThatHasLeftThePort)
{
    // A request written, then the next one's purge at once: the first still reaches the peer,
    // while a purge of both queues still throws away waiting input. Many rounds, since the
    // bytes are only at risk while the peer has not read them.
    PseudoTerminal terminal;
    SerialPort port;
    ASSERT_TRUE(port.Open(terminal.SlavePath(), kLinkSettings));
    for (int round = 0; round < 200; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(port.Write("%%%\r\n", 5, 100));
        ASSERT_TRUE(port.Flush(round % 2 == 0 ? SerialPort::Queue::Output : SerialPort::Queue::Both));
        ASSERT_EQ(terminal.Receive(5), "%%%\r\n");
    }
    terminal.Send("stale");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (port.BytesAvailable() < 5 && std::chrono::steady_clock::now() < deadline)
    {
    }
    ASSERT_TRUE(port.Flush(SerialPort::Queue::Both));
    EXPECT_EQ(port.BytesAvailable(), 0);
}

TEST(SerialPort, RefusesWhatCannotBeALink)
{
    PseudoTerminal terminal;
    TemporaryFolder folder;
    WriteTestFile(folder / "plain.txt", "not a device");
    PlatformError error;

    SerialPort first;
    ASSERT_TRUE(first.Open(terminal.SlavePath(), kLinkSettings));
    SerialPort second;
    EXPECT_FALSE(second.Open(terminal.SlavePath(), kLinkSettings, &error))
        << "the port is held by the first open";
    EXPECT_EQ(error.code, EBUSY);
    first.Close();
    EXPECT_TRUE(second.Open(terminal.SlavePath(), kLinkSettings, &error)) << error.text;
    second.Close();

    struct Case
    {
        const char* name;
        std::string path;
        SerialSettings settings;
        int code; ///< expected errno, 0 for a refusal without one
    };
    const Case cases[] = {
        {"missing device", "/dev/ttyJ9missing", kLinkSettings, ENOENT},
        {"plain file", folder / "plain.txt", kLinkSettings, ENOTTY},
        {"unknown speed", terminal.SlavePath(), {12345, 8, SerialSettings::Parity::None, 1}, 0},
        {"nine data bits", terminal.SlavePath(), {9600, 9, SerialSettings::Parity::None, 1}, 0},
        {"three stop bits", terminal.SlavePath(), {9600, 8, SerialSettings::Parity::None, 3}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SerialPort port;
        error = {};
        EXPECT_FALSE(port.Open(c.path, c.settings, &error));
        EXPECT_FALSE(port.IsOpen());
        EXPECT_EQ(error.code, c.code);
        EXPECT_NE(error.text.find(c.path), std::string::npos) << error.text;
    }
}
