// Guards the serial link over a real pseudo-terminal with the virtual controller behind it:
// a reply that does not answer the request taken as data, a late, doubled or left-over reply
// taken for the next request's, a silent or trickling device waited for beyond its limit or
// asked again, the one-attempt mode ignored, a port left half open; and, on a line that can
// show a parity error, the request sent again only while attempts remain.
#include "CVirtualController.h"
#include "libs/comm/CCommLink.h"
#include "libs/comm/CommTimeScale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

namespace
{

/// Waits of the tests run at a tenth of the protocol's times.
constexpr int kTestScalePercent = 10;

// Runs a real CCommLink against a virtual device on a pseudo-terminal. Tests inject a fault, send
// requests through Open, Read and Write, then compare the result code, the data and the transcript
// of what reached the device.
class CommLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // At 10 percent the usual 3000 ms time-out becomes 300 ms. The scale is not part of the
        // fixture and outlives the test, so TearDown puts it back to 100.
        SetCommTimeScale(kTestScalePercent);
        ASSERT_TRUE(m_device.IsReady());
        // Only stores the device path in the link; the port stays closed until a test calls Open.
        ASSERT_TRUE(SetLienCommPort(m_link, m_device.DevicePath()));
    }
    void TearDown() override
    {
        // Runs after every test, also where the port was closed already or not opened at all, so
        // the result is ignored.
        m_comm.Execute(1, COMM_FERME, nullptr, &m_link, 0, 0, 0, 0, nullptr);
        SetCommTimeScale(100);
    }

    int Open() { return m_comm.Execute(1, COMM_OUVRE, nullptr, &m_link, 3000, 0, 0, 0, nullptr); }
    // The size of the vector is the number of bytes asked, so the caller sizes it first. Tests
    // fill it with zeros to see whether a failed read copied anything.
    int Read(int slave, uint32_t address, std::vector<uint8_t>& data, int attempts = 3)
    {
        return m_comm.Execute(slave, COMM_LIT, nullptr, &m_link, 3000, attempts,
                              static_cast<int>(data.size()), address, data.data());
    }
    // Takes its data by value because Execute uses the same non-const pointer for bytes to send
    // and bytes received.
    int Write(int slave, uint32_t address, std::vector<uint8_t> data, int attempts = 3)
    {
        return m_comm.Execute(slave, COMM_ECRIT, nullptr, &m_link, 3000, attempts,
                              static_cast<int>(data.size()), address, data.data());
    }

    // Declared first and so destroyed last: the device outlives the link that talks to it.
    CVirtualController m_device;
    SLienComm m_link{};
    CCommLink m_comm;
};

using Clock = std::chrono::steady_clock;

long ElapsedMs(Clock::time_point start)
{
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

} // namespace

TEST_F(CommLinkTest, OpensWritesReadsBackAndCloses)
{
    ASSERT_EQ(Open(), COMM_OK);
    EXPECT_NE(m_link.port, nullptr);

    EXPECT_EQ(Write(1, 0x2A00, {0xDE, 0xAD, 0xBE, 0xEF}), COMM_OK);
    std::vector<uint8_t> back(4, 0);
    EXPECT_EQ(Read(1, 0x2A00, back), COMM_OK);
    EXPECT_EQ(back, (std::vector<uint8_t>{0xDE, 0xAD, 0xBE, 0xEF}));
    // Looks into the controller's memory directly. A wrong address used alike by the write and the
    // read would still read back correctly and pass the check above.
    EXPECT_EQ(m_device.Controller().Peek(0x2A00, 4), back);

    const std::vector<SVirtualRequest> transcript = m_device.Transcript();
    // Two entries for one write and one read: opening the port sends no request of its own.
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].function, 0x10);
    EXPECT_EQ(transcript[0].address, 0x2A00u);
    EXPECT_EQ(transcript[1].function, 0x03);
    EXPECT_EQ(transcript[1].count, 4);

    EXPECT_EQ(m_comm.Execute(1, COMM_FERME, nullptr, &m_link, 0, 0, 0, 0, nullptr), COMM_OK);
    EXPECT_EQ(m_link.port, nullptr);
    EXPECT_EQ(Read(1, 0x2A00, back), COMM_ECHEC) << "no request on a closed link";
    // The device can be opened again at once: nothing of the first open stayed behind.
    EXPECT_EQ(Open(), COMM_OK);
}

TEST_F(CommLinkTest, OpensTheLineAt115200BaudEvenParityOneStopBit)
{
    ASSERT_EQ(Open(), COMM_OK);
    termios settings{};
    ASSERT_TRUE(m_device.LineSettings(settings));
    // termios holds the output and input speeds separately, so both are checked.
    EXPECT_EQ(cfgetospeed(&settings), B115200);
    EXPECT_EQ(cfgetispeed(&settings), B115200);
    // A pseudo-terminal keeps 8 bits without parity whatever it is asked; the speed, the
    // parity sense and the stop bits show what the link asked.
    EXPECT_EQ(settings.c_cflag & PARODD, 0u) << "even, not odd, parity";
    EXPECT_EQ(settings.c_cflag & CSTOPB, 0u) << "one stop bit";
    EXPECT_EQ(settings.c_iflag & (IXON | IXOFF), 0u) << "no XON/XOFF";
}

TEST_F(CommLinkTest, TheModuleAnswersAsSlaveTwo)
{
    ASSERT_EQ(Open(), COMM_OK);
    std::vector<uint8_t> identity(59, 0);
    ASSERT_EQ(Read(2, 0xF000, identity), COMM_OK);
    // Slave 2 is answered by the module's memory and slave 1 by the controller's, so equal bytes
    // show that the slave number chose the right one.
    EXPECT_EQ(identity, m_device.Module().Peek(0xF000, 59));
    EXPECT_EQ(m_device.Transcript().at(0).slave, 2);
}

TEST_F(CommLinkTest, RepliesThatDoNotAnswerTheRequestAreRefusedAndNotAskedAgain)
{
    struct Case
    {
        const char* name;
        VirtualFault fault;
        bool write;
        int result;
    };
    // Three groups: disturbances the link must get over, replies it must refuse with COMM_ECHEC,
    // and silence, which has a code of its own so that callers can tell it from a bad reply.
    const Case cases[] = {
        {"noise before the reply", VirtualFault::Noise, false, COMM_OK},
        {"reply in pieces", VirtualFault::SplitReply, false, COMM_OK},
        {"reply late but within the wait", VirtualFault::Delay, false, COMM_OK},
        {"bad LRC", VirtualFault::BadLrc, false, COMM_ECHEC},
        {"lower-case digits", VirtualFault::LowerCase, false, COMM_ECHEC},
        {"one byte short", VirtualFault::WrongCount, false, COMM_ECHEC},
        {"reply for another slave", VirtualFault::WrongSlave, false, COMM_ECHEC},
        {"reply of another function", VirtualFault::WrongFunction, false, COMM_ECHEC},
        {"read refused", VirtualFault::Exception, false, COMM_ECHEC},
        {"write refused", VirtualFault::Exception, true, COMM_ECHEC},
        {"write reply for another slave", VirtualFault::WrongSlave, true, COMM_ECHEC},
        {"write reply of another function", VirtualFault::WrongFunction, true, COMM_ECHEC},
        {"silence", VirtualFault::Silence, false, COMM_SANS_REPONSE},
    };
    ASSERT_EQ(Open(), COMM_OK);
    m_device.Controller().Poke(0x2800, std::vector<uint8_t>{1, 2, 3, 4});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the count at the end covers this row's request alone.
        m_device.ClearTranscript();
        // The fault hits one request. The 50 is in milliseconds for the delayed reply, well within
        // the scaled wait of 300 ms.
        m_device.InjectFault({c.fault, 1, 50});
        std::vector<uint8_t> data(4, 0);
        // The write goes to 0x2A00 and leaves the bytes at 0x2800 alone, which the read rows
        // expect unchanged.
        const int result = c.write ? Write(1, 0x2A00, {9, 9}) : Read(1, 0x2800, data);
        EXPECT_EQ(result, c.result);
        if (!c.write)
        {
            const std::vector<uint8_t> expected =
                result == COMM_OK ? std::vector<uint8_t>{1, 2, 3, 4} : std::vector<uint8_t>(4, 0);
            EXPECT_EQ(data, expected) << "nothing copied from a refused reply";
        }
        // Read and Write ask for 3 attempts by default, so a single entry proves that a refused
        // reply or silence does not use the others.
        EXPECT_EQ(m_device.Transcript().size(), 1u) << "sent once";
    }
}

TEST_F(CommLinkTest, ASilentDeviceGivesUpAfterOneWaitOfItsTimeOut)
{
    ASSERT_EQ(Open(), COMM_OK);
    m_device.InjectFault({VirtualFault::Silence, -1, 0});
    const int waitMs = CommScaledMs(3000);
    const Clock::time_point start = Clock::now();
    std::vector<uint8_t> data(4, 0);
    EXPECT_EQ(Read(1, 0x2800, data, 3), COMM_SANS_REPONSE);
    const long elapsed = ElapsedMs(start);
    // With a wait of 300 ms the read must take from 290 to under 600 ms. The 10 ms allow for timer
    // rounding; three attempts of a full wait each would take about 900 ms.
    EXPECT_GE(elapsed, waitMs - 10);
    EXPECT_LT(elapsed, 2 * waitMs) << "silence is not asked again";
    EXPECT_EQ(m_device.Transcript().size(), 1u);
}

TEST_F(CommLinkTest, ARequestEndsAtItsTimeOutHoweverSlowlyItsReplyTrickles)
{
    struct Case
    {
        const char* name;
        int characterGapMs; ///< between the 19 characters of the reply
        int result;
    };
    // A read reply of 4 bytes has 19 characters: the colon, 8 bytes as 16 digits, CR and LF. At 5
    // ms apart they take about 95 ms of the 300 ms wait. A reply cut off by the deadline is
    // COMM_ECHEC, not COMM_SANS_REPONSE, because something did come.
    const Case cases[] = {
        {"reply complete within the wait", 5, COMM_OK},
        // 19 characters 40 ms apart take 760 ms: each one would have restarted the wait.
        {"reply still trickling at the deadline", 40, COMM_ECHEC},
    };
    ASSERT_EQ(Open(), COMM_OK);
    m_device.Controller().Poke(0x2800, std::vector<uint8_t>{1, 2, 3, 4});
    const int waitMs = CommScaledMs(3000);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_device.InjectFault({VirtualFault::Trickle, 1, c.characterGapMs});
        std::vector<uint8_t> data(4, 0);
        const Clock::time_point start = Clock::now();
        EXPECT_EQ(Read(1, 0x2800, data), c.result);
        // The limit of 400 ms lies well below the 760 ms of the slow reply, so a link that waited
        // for its end would fail here.
        EXPECT_LT(ElapsedMs(start), waitMs + 100);
    }
}

TEST_F(CommLinkTest, AReplyLateOrTwiceIsNeverTakenForTheNextRequestsReply)
{
    struct Case
    {
        const char* name;
        VirtualFault fault;
        int delayMs;
        int result; ///< of the request the fault hits
    };
    const Case cases[] = {
        {"late reply right ahead of the next one", VirtualFault::LateReply, 0, COMM_SANS_REPONSE},
        {"late reply 20 ms ahead of the next one", VirtualFault::LateReply, 20, COMM_SANS_REPONSE},
        {"reply twice", VirtualFault::Duplicate, 0, COMM_ECHEC},
        // No late reply comes: the next request's reply is its own, taken at its deadline.
        {"request lost", VirtualFault::Silence, 0, COMM_SANS_REPONSE},
    };
    ASSERT_EQ(Open(), COMM_OK);
    // Both reads ask slave 1 for 4 bytes, and a read reply carries no address. The two replies
    // therefore pass the same frame checks, and only these different values show whose reply was
    // taken.
    const std::vector<uint8_t> first{1, 2, 3, 4};
    const std::vector<uint8_t> second{5, 6, 7, 8};
    m_device.Controller().Poke(0x2800, first);
    m_device.Controller().Poke(0x2880, second);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One request is hit, so the two reads that follow meet a normal device.
        m_device.InjectFault({c.fault, 1, c.delayMs});
        std::vector<uint8_t> data(4, 0);
        // A doubled reply fails its own request too: the link cannot tell which of the two belongs
        // to it, and copies neither.
        EXPECT_EQ(Read(1, 0x2800, data), c.result);
        EXPECT_EQ(data, std::vector<uint8_t>(4, 0));
        // The critical read: with a late reply, 1 2 3 4 reaches the line ahead of 5 6 7 8, and the
        // first must not be taken.
        EXPECT_EQ(Read(1, 0x2880, data), COMM_OK);
        EXPECT_EQ(data, second);
        EXPECT_EQ(Read(1, 0x2800, data), COMM_OK) << "the line back in step";
        EXPECT_EQ(data, first);
    }
}

TEST_F(CommLinkTest, AFrameLeftOnTheLineFailsTheNextRequestBeforeItIsSent)
{
    ASSERT_EQ(Open(), COMM_OK);
    m_device.Controller().Poke(0x2800, std::vector<uint8_t>{1, 2, 3, 4});
    std::vector<uint8_t> data(4, 0);
    ASSERT_EQ(Read(1, 0x2800, data), COMM_OK);
    // A read reply of 4 bytes that no request asked for: 01 03 04 09 09 09 09, LRC 0xD4. The
    // reply taken before it may have been another's, so the next request does not go out.
    m_device.SendUnasked(":01030409090909D4\r\n");
    // Drops the good read from the transcript, so an empty one below means that the next request
    // was not sent.
    m_device.ClearTranscript();
    // Without this reset the bytes of the first read would still be there and hide a wrong copy.
    data.assign(4, 0);
    EXPECT_EQ(Read(1, 0x2800, data), COMM_ECHEC);
    EXPECT_EQ(data, std::vector<uint8_t>(4, 0));
    EXPECT_TRUE(m_device.Transcript().empty());
    // The failed request has also cleared the line, so the caller can simply ask again.
    EXPECT_EQ(Read(1, 0x2800, data), COMM_OK);
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST_F(CommLinkTest, OneAttemptModeSendsOnceAndWaitsItsShortTime)
{
    ASSERT_EQ(Open(), COMM_OK);
    // Set after the port is open: the link must look at the flag for each request, and it
    // overrides the 3 attempts and the 3000 ms passed in.
    m_link.oneAttempt = 1;
    m_device.InjectFault({VirtualFault::Silence, -1, 0});
    const Clock::time_point start = Clock::now();
    std::vector<uint8_t> data(1, 0);
    EXPECT_EQ(Read(1, 0x6D00, data, 3), COMM_SANS_REPONSE);
    // The short wait scales to 100 ms, so staying under 300 ms tells the two waits apart.
    EXPECT_LT(ElapsedMs(start), CommScaledMs(3000)) << "the 1000 ms wait, not the 3000 asked";
    EXPECT_EQ(m_device.Transcript().size(), 1u);
}

TEST_F(CommLinkTest, APortThatCannotBeOpenedIsItsOwnCodeAndLeavesNothingOpen)
{
    struct Case
    {
        const char* name;
        const char* path;
    };
    // The second path can be opened but is no terminal, so the failure comes after the open and
    // the port must still end up null. The empty name is accepted by SetLienCommPort and refused
    // only here, on opening.
    const Case cases[] = {
        {"no such device", "/dev/j9-no-such-port"},
        {"not a terminal", "/dev/null"},
        {"empty name", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SLienComm link{};
        ASSERT_TRUE(SetLienCommPort(link, c.path));
        EXPECT_EQ(m_comm.Execute(1, COMM_OUVRE, nullptr, &link, 3000, 0, 0, 0, nullptr),
                  COMM_ERR_PORT);
        EXPECT_EQ(link.port, nullptr);
    }
}

TEST_F(CommLinkTest, TheEscapeSequenceIsSentWithoutAwaitingAReply)
{
    ASSERT_EQ(Open(), COMM_OK);
    EXPECT_EQ(m_comm.Execute(2, COMM_ECHAPPEMENT, nullptr, &m_link, 3000, 0, 0, 0, nullptr),
              COMM_OK);
    // The escape reaches the device as characters outside any frame.
    std::vector<uint8_t> status(1, 0);
    // A normal read straight after the escape shows that no reply to it was awaited and that the
    // next frame is still understood.
    ASSERT_EQ(Read(2, 0xFE00, status), COMM_OK);
    const std::vector<SVirtualRequest> transcript = m_device.Transcript();
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].function, 0) << "the escape";
}

TEST(CommLink, UnknownCommandsAndVersion)
{
    CCommLink comm;
    SVersionDll version{};
    EXPECT_EQ(comm.Execute(0, COMM_VERSION, &version, nullptr, 0, 0, 0, 0, nullptr), COMM_OK);
    EXPECT_EQ(version.module, 47);
    EXPECT_EQ(version.major, 1);
    EXPECT_EQ(version.minor, 5);
    // The link is null, so an unknown command has to be turned down without using it.
    for (int command : {5, 7, -1, 1000})
    {
        SCOPED_TRACE(command);
        EXPECT_EQ(comm.Execute(0, command, &version, nullptr, 0, 0, 0, 0, nullptr), COMM_ECHEC);
    }
}

namespace
{

/// A line whose receptions are scripted: each request sent lets one reception come, a piece of
/// characters or a line error.
class ScriptedLine : public ICommLine
{
public:
    struct Reception
    {
        bool lineError;
        std::string characters;
    };

    // The script is the line's own copy, used up as it plays. The counter belongs to the test,
    // because the link owns the line and the count is read from outside; it must outlive the line.
    ScriptedLine(std::deque<Reception> script, int& sends)
        : m_script(std::move(script)), m_sends(sends)
    {
    }

    // A request may come in several pieces and counts once, when the text gathered so far ends in
    // CR LF.
    bool Write(const uint8_t* data, std::size_t size, int) override
    {
        m_written.append(reinterpret_cast<const char*>(data), size);
        if (m_written.ends_with("\r\n"))
        {
            ++m_sends;
            ++m_released;
            m_written.clear();
        }
        return true;
    }
    long Read(uint8_t* buffer, std::size_t capacity, int) override
    {
        // Zero means nothing received. A read made before a request is sent gets this too, so it
        // does not use up a reception meant for a reply.
        if (m_script.empty() || m_released == 0)
            return 0;
        --m_released;
        Reception next = m_script.front();
        m_script.pop_front();
        // Set from each reception, so a clean one also clears an error that was not collected.
        m_lineError = next.lineError;
        // Characters beyond the capacity are lost, as the reception has already left the script;
        // keep scripted pieces short.
        const std::size_t size = std::min(capacity, next.characters.size());
        std::copy_n(next.characters.data(), size, buffer);
        return static_cast<long>(size);
    }
    // Leaves the script alone, so a flush between two attempts does not remove the reply still to
    // come.
    bool Flush(Queue) override { return true; }
    // Reading the error clears it, so one spoiled reception is reported once and does not count
    // against the next attempt.
    bool TakeLineError() override { return std::exchange(m_lineError, false); }

private:
    std::deque<Reception> m_script;
    int& m_sends;
    std::string m_written;
    int m_released = 0; ///< receptions that requests sent have let come
    bool m_lineError = false;
};

} // namespace

TEST(CommLink, ALineErrorSendsTheRequestAgainWhileAttemptsRemain)
{
    struct Case
    {
        const char* name;
        int attempts;
        uint32_t oneAttempt;
        int lineErrors; ///< spoiled replies before the right one
        int result;
        int sends;
    };
    // The right reply comes after the spoiled ones. With two errors, sends 1 and 2 fail and send 3
    // gets it; with three errors the attempts run out before it is released.
    const Case cases[] = {
        {"parity error then the reply", 3, 0, 1, COMM_OK, 2},
        {"two errors, three attempts", 3, 0, 2, COMM_OK, 3},
        {"three errors, three attempts", 3, 0, 3, COMM_ECHEC, 3},
        {"one-attempt flag overrides the attempts", 3, 1, 1, COMM_ECHEC, 1},
    };
    SetCommTimeScale(kTestScalePercent);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::deque<ScriptedLine::Reception> script;
        // The spoiled piece is the start of a valid reply, so the line error is what makes the
        // link send again, not a wrong character.
        for (int i = 0; i < c.lineErrors; ++i)
            script.push_back({true, ":0103"});
        // The right reply to a read of one byte: 01 03 01 55, sum 0x5A, LRC 0xA6.
        script.push_back({false, ":01030155A6\r\n"});
        int sends = 0;
        // This constructor takes the function that opens a line, so no port is needed. The script
        // is copied into the line, and the counter is declared before the link so that it outlives
        // it.
        CCommLink comm(
            [&](const std::string&, int& result)
            {
                result = COMM_OK;
                return std::make_unique<ScriptedLine>(script, sends);
            });
        SLienComm link{};
        link.oneAttempt = c.oneAttempt;
        ASSERT_EQ(comm.Execute(1, COMM_OUVRE, nullptr, &link, 3000, 0, 0, 0, nullptr), COMM_OK);
        uint8_t byte = 0;
        // The scripted line ignores the address; only the slave, the function and the count of 1
        // have to match the reply.
        EXPECT_EQ(comm.Execute(1, COMM_LIT, nullptr, &link, 3000, c.attempts, 1, 0x6D00, &byte),
                  c.result);
        EXPECT_EQ(sends, c.sends);
        if (c.result == COMM_OK)
        {
            EXPECT_EQ(byte, 0x55);
        }
        // Closed in each round, while the local link that holds the port still exists.
        comm.Execute(1, COMM_FERME, nullptr, &link, 0, 0, 0, 0, nullptr);
    }
    // This test does not use the fixture, so it has to restore the scale itself.
    SetCommTimeScale(100);
}
