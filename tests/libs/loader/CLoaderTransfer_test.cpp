// Guards the loader's transfer primitives against a virtual controller: pages rewritten that
// the range does not reach, the last short block of a whole-area write dropped while success is
// reported, chunks that cross the protocol's limits, a repeated transfer whose progress goes on
// from where the failed one stopped, and a held port closed (or an unheld one left open).
#include "LoaderFixture.h"

#include "libs/loader/CLoaderTransfer.h"
#include "libs/loader/ControllerDescriptor.h"

#include <numeric>
#include <tuple>

namespace
{

/// One request as the transcript should show it: read or write, address, count.
struct Expected
{
    char kind; ///< 'R' read, 'W' write
    uint32_t address;
    int count;
};

// The length check comes first and leaves only this helper when it fails, so no index runs past
// either list. The calling test still goes on to its own later checks.
void ExpectTranscript(const std::vector<SVirtualRequest>& transcript,
                      const std::vector<Expected>& expected)
{
    ASSERT_EQ(transcript.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "request " << i);
        // Address 1 is the controller on this line. The module answers as 2, which the module test
        // checks by itself.
        EXPECT_EQ(transcript[i].slave, 1);
        // These are the Modbus function codes for reading and for writing several registers. The
        // counts compared below are data bytes, not registers: a page of 128 moves the address by
        // 0x80.
        EXPECT_EQ(transcript[i].function, expected[i].kind == 'R' ? 0x03 : 0x10);
        EXPECT_EQ(transcript[i].address, expected[i].address);
        EXPECT_EQ(transcript[i].count, expected[i].count);
    }
}

// The value wraps from 255 to 0, so the pattern repeats every 256 bytes. Pattern(300, 3) reaches
// 255 at index 252 and goes on with 0. Data shifted by 64 or 128 bytes still shows up as a
// difference.
std::vector<uint8_t> Pattern(std::size_t size, uint8_t first)
{
    std::vector<uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

/// Every progress call, in order.
std::vector<std::tuple<int, int, int>> g_progress;

/// Called (position, total, attempt); kept as (total, position, attempt).
void RecordProgress(int position, int total, int attempt)
{
    g_progress.emplace_back(total, position, attempt);
}

class LoaderTransfer : public LoaderFixture
{
protected:
    void SetUp() override
    {
        LoaderFixture::SetUp();
        // The progress callback has no context argument, so its list is global and outlives a
        // test. Without this, calls recorded by an earlier test in the same process would spoil
        // the comparison.
        g_progress.clear();
        // The base is read high byte first from bytes 66 and 67. Byte 67 stays 0 here, which gives
        // 0x2A00.
        uint8_t identity[196] = {};
        identity[66] = 0x2A; // setpoint area at 0x2A00
        m_target = BuildControllerDescriptor(identity, *m_model);
        // What was in the controller before: every byte of the paged area is 0xEE.
        m_device.Controller().Poke(0x2A00, std::vector<uint8_t>(0x400, 0xEE));
    }

    // Each call builds a new object on the same link, so two transfers in one test share only what
    // m_link and the device hold.
    CLoaderTransfer Transfer()
    {
        return CLoaderTransfer(&m_link, TestProgramHandle(), RecordProgress);
    }

    SDescCible m_target{};
};

} // namespace

// The range runs from 0x2A40 up to, not including, 0x2B08: 64 bytes at the end of page 0x2A00, the
// full page 0x2A80, then 8 bytes of page 0x2B00. Only the two partial pages are read first, so
// that their other bytes can be sent back unchanged.
TEST_F(LoaderTransfer, AWriteAcrossPagesPatchesTheEndsAndWritesTheFullPagesInBetween)
{
    const std::vector<uint8_t> data = Pattern(200, 1);
    ASSERT_EQ(Transfer().ControllerWrite(0x2A40, 200, data.data(), 2, m_target), CHARGEUR_OK);
    ExpectTranscript(m_device.Transcript(), {{'W', 0x6C00, 2},
                                             {'R', 0x2A00, 128},
                                             {'W', 0x2A00, 128},
                                             {'W', 0x2A80, 128},
                                             {'R', 0x2B00, 128},
                                             {'W', 0x2B00, 128},
                                             {'W', 0x6C00, 2}});
    // The two writes at 0x6C00 enclose the page writes. Their order matters: the word starting
    // with 8 goes before the first page, the one starting with 9 after the last.
    const std::vector<std::vector<uint8_t>> words = m_device.Controller().CommandWords();
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0], (std::vector<uint8_t>{8, 0}));
    EXPECT_EQ(words[1], (std::vector<uint8_t>{9, 0}));
    EXPECT_EQ(m_device.Controller().Peek(0x2A00, 64), std::vector<uint8_t>(64, 0xEE));
    EXPECT_EQ(m_device.Controller().Peek(0x2A40, 200), data);
    // The tail holds 8 bytes of the last page, so the 0x78 (120) bytes up to 0x2B80 must keep
    // their old value.
    EXPECT_EQ(m_device.Controller().Peek(0x2B08, 0x78), std::vector<uint8_t>(0x78, 0xEE));
    EXPECT_EQ(m_link.port, nullptr) << "closed after the transfer";
}

// 0x2A40 + 192 is exactly 0x2B00, the first address outside the range. An end taken one byte too
// far would add a read and a write of page 0x2B00.
TEST_F(LoaderTransfer, AWriteEndingOnAPageBoundaryLeavesTheNextPageAlone)
{
    const std::vector<uint8_t> data = Pattern(192, 1);
    ASSERT_EQ(Transfer().ControllerWrite(0x2A40, 192, data.data(), 2, m_target), CHARGEUR_OK);
    ExpectTranscript(m_device.Transcript(), {{'W', 0x6C00, 2},
                                             {'R', 0x2A00, 128},
                                             {'W', 0x2A00, 128},
                                             {'W', 0x2A80, 128},
                                             {'W', 0x6C00, 2}});
    EXPECT_EQ(m_device.Controller().Peek(0x2A40, 192), data);
}

TEST_F(LoaderTransfer, AWriteInsideOnePageIsOneReadAndOneWrite)
{
    const std::vector<uint8_t> data = Pattern(16, 0x40);
    ASSERT_EQ(Transfer().ControllerWrite(0x2A10, 16, data.data(), 2, m_target), CHARGEUR_OK);
    ExpectTranscript(m_device.Transcript(), {{'R', 0x2A00, 128}, {'W', 0x2A00, 128}});
    // A write that stays inside one page sends no command word at all, unlike the two tests above.
    EXPECT_TRUE(m_device.Controller().CommandWords().empty());
    EXPECT_EQ(m_device.Controller().Peek(0x2A10, 16), data);
    EXPECT_EQ(m_device.Controller().Peek(0x2A00, 16), std::vector<uint8_t>(16, 0xEE));
}

TEST_F(LoaderTransfer, TheHeaderGoesInEightChunksWithoutPaging)
{
    const std::vector<uint8_t> header = Pattern(512, 0);
    ASSERT_EQ(Transfer().ControllerWrite(0x2800, 512, header.data(), 2, m_target), CHARGEUR_OK);
    std::vector<Expected> expected;
    // The index is unsigned because the address is built inside braces, where a signed result
    // would be a narrowing conversion and would not compile. The last chunk starts at 0x29C0 and
    // ends just below the setpoint area.
    for (uint32_t i = 0; i < 8; ++i)
        expected.push_back({'W', 0x2800 + 64 * i, 64});
    ExpectTranscript(m_device.Transcript(), expected);
    EXPECT_EQ(m_device.Controller().Peek(0x2800, 512), header);
}

TEST_F(LoaderTransfer, TheWholeSetpointAreaGoesInBlocksAndItsShortLastBlockIsNotDropped)
{
    // 300 bytes: two blocks of 128 straight through, then the last 44 bytes into their page.
    const std::vector<uint8_t> data = Pattern(300, 3);
    // The block path is meant for a write that covers the area exactly, from its base and for its
    // whole count. This assertion stops the test if the model's count no longer matches the 300
    // bytes written.
    ASSERT_EQ(m_target.zones[kZoneParameters].count, 300);
    ASSERT_EQ(Transfer().ControllerWrite(0x2A00, 300, data.data(), 2, m_target), CHARGEUR_OK);
    // Three pages are touched, yet no command word is sent, unlike a partial write across pages.
    // The last 44 bytes are merged into page 0x2B00, and the 84 bytes after them (44 + 84 = 128)
    // keep their old value.
    ExpectTranscript(
        m_device.Transcript(),
        {{'W', 0x2A00, 128}, {'W', 0x2A80, 128}, {'R', 0x2B00, 128}, {'W', 0x2B00, 128}});
    EXPECT_EQ(m_device.Controller().Peek(0x2A00, 300), data);
    EXPECT_EQ(m_device.Controller().Peek(0x2A00 + 300, 84), std::vector<uint8_t>(84, 0xEE));
}

TEST_F(LoaderTransfer, ReadsGoInChunksOfSixtyFourFromAMultipleOfSixtyFourOnly)
{
    m_device.Controller().Poke(0x2800, Pattern(256, 7));
    std::vector<uint8_t> data(130, 0);
    ASSERT_EQ(Transfer().ControllerRead(0x2800, 130, data.data(), 2), CHARGEUR_OK);
    ExpectTranscript(m_device.Transcript(),
                     {{'R', 0x2800, 64}, {'R', 0x2840, 64}, {'R', 0x2880, 2}});
    EXPECT_EQ(data, m_device.Controller().Peek(0x2800, 130));

    m_device.ClearTranscript();
    // From 0x2810 the two full chunks are still requested, and the call fails only when the 2
    // remaining bytes are due. Two attempts are allowed, but the transcript shows no second round.
    EXPECT_EQ(Transfer().ControllerRead(0x2810, 130, data.data(), 2), CHARGEUR_ERR_CONVERSION);
    ExpectTranscript(m_device.Transcript(), {{'R', 0x2810, 64}, {'R', 0x2850, 64}});
}

TEST_F(LoaderTransfer, LiveValuesAndFrontPanelAreOneRequestUnder256Bytes)
{
    struct Case
    {
        uint32_t address;
        int count;
        int result;
        std::size_t requests;
    };
    // In chunks of 64, 200 bytes would take four requests; here they take one. 255 is the largest
    // count accepted, and 256 is refused before anything is sent.
    const Case cases[] = {
        {0x7000, 200, CHARGEUR_OK, 1},
        {0x6F00, 78, CHARGEUR_OK, 1},
        {0x7000, 255, CHARGEUR_OK, 1},
        {0x7000, 256, CHARGEUR_ERR_CONVERSION, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.address << " " << std::dec << c.count);
        m_device.ClearTranscript();
        std::vector<uint8_t> data(static_cast<std::size_t>(c.count), 0);
        EXPECT_EQ(Transfer().ControllerRead(c.address, c.count, data.data(), 2), c.result);
        EXPECT_EQ(m_device.Transcript().size(), c.requests);
    }
}

TEST_F(LoaderTransfer, ARepeatedTransferShowsAttemptTwoWithItsCounterReset)
{
    // The second chunk meets silence: the whole write starts again from its first chunk.
    const std::vector<uint8_t> data = Pattern(256, 0);
    int done = 1000; // what earlier transfers of the same operation counted
    m_device.InjectFault({VirtualFault::Delay, 1, 0}); // first chunk answered normally
    // The second field is the number of requests a fault covers, and faults are used up in order.
    // The delay of 0 lets chunk one pass, the silence takes chunk two, and the repeat then meets
    // no fault.
    m_device.InjectFault({VirtualFault::Silence, 1, 0});
    ASSERT_EQ(Transfer().ControllerWrite(0x0000, 256, data.data(), 2, m_target, {5000, &done}),
              CHARGEUR_OK);
    // The counter starts at 1000 and adds 64 per chunk. The first attempt reaches 1064, the repeat
    // goes back to 1000 and counts 1064, 1128 and 1192; the fourth chunk makes no progress call.
    const std::vector<std::tuple<int, int, int>> expected = {
        {5000, 1064, 1}, {5000, 1064, 2}, {5000, 1128, 2}, {5000, 1192, 2}};
    EXPECT_EQ(g_progress, expected);
    EXPECT_EQ(done, 1192) << "the last chunk is not counted";
    // Two requests belong to the first attempt, the unanswered one included, and four to the
    // complete repeat.
    EXPECT_EQ(m_device.Transcript().size(), 2u + 4u);
    EXPECT_EQ(m_device.Controller().Peek(0, 256), data);
}

TEST_F(LoaderTransfer, AFailureGivesUpAfterTheLoaderAttempts)
{
    // A count of -1 keeps the fault active for every request, so no attempt can succeed.
    m_device.InjectFault({VirtualFault::Exception, -1, 0});
    const std::vector<uint8_t> data = Pattern(4, 0);
    // The fourth argument is the number of attempts. The device does reply, with an exception, but
    // once the attempts are used up the caller gets the no-response code.
    EXPECT_EQ(Transfer().ControllerWrite(0x0000, 4, data.data(), 3, m_target),
              CHARGEUR_ERR_PAS_DE_REPONSE);
    EXPECT_EQ(m_device.Transcript().size(), 3u) << "one request per attempt";
    EXPECT_EQ(m_link.port, nullptr);
}

TEST_F(LoaderTransfer, AHeldPortStaysOpenThroughAFailure)
{
    ASSERT_EQ(J9DC47_COMM(1, COMM_OUVRE, nullptr, &m_link, 3000, 2, 0, 0, nullptr), COMM_OK);
    // With this mark set, the transfer leaves the port open on success and on failure. The saved
    // pointer below shows that the link still has the same port after both.
    m_link.keepOpenMark = 3;
    void* const port = m_link.port;
    m_device.InjectFault({VirtualFault::Exception, -1, 0});
    std::vector<uint8_t> data(4, 0);
    EXPECT_EQ(Transfer().ModuleRead(0xF000, 4, data.data(), 2), CHARGEUR_ERR_PAS_DE_REPONSE);
    EXPECT_EQ(m_link.port, port);
    // The exception fault has no end of its own, so it must be removed before the second read can
    // succeed.
    m_device.ClearFaults();
    EXPECT_EQ(Transfer().ModuleRead(0xF000, 4, data.data(), 2), CHARGEUR_OK);
    EXPECT_EQ(data, m_device.Module().Peek(0xF000, 4));
    EXPECT_EQ(m_link.port, port);
}

TEST_F(LoaderTransfer, APortThatCannotBeOpenedAndAMissingLinkHaveTheirOwnCodes)
{
    // A separate link keeps the bad path away from m_link, which the second check needs with its
    // working port. There the null program handle alone causes the library error.
    SLienComm elsewhere{};
    ASSERT_TRUE(SetLienCommPort(elsewhere, "/dev/j9-no-such-port"));
    uint8_t byte = 0;
    EXPECT_EQ(CLoaderTransfer(&elsewhere, TestProgramHandle(), nullptr)
                  .ControllerRead(0x6D00, 1, &byte, 2),
              CHARGEUR_ERR_PORT);
    EXPECT_EQ(CLoaderTransfer(&m_link, nullptr, nullptr).ControllerRead(0x6D00, 1, &byte, 2),
              CHARGEUR_ERR_DLL);
    EXPECT_TRUE(m_device.Transcript().empty());
}

TEST_F(LoaderTransfer, TheModuleGetsChunksWithoutPaging)
{
    const std::vector<uint8_t> data = Pattern(150, 9);
    // The same start address on the controller needs page reads and command words. Here 150 bytes
    // go out as 64, 64 and 22, and the total of three requests leaves no room for anything else.
    ASSERT_EQ(Transfer().ModuleWrite(0x2A40, 150, data.data(), 2), CHARGEUR_OK);
    const std::vector<SVirtualRequest> transcript = m_device.Transcript();
    ASSERT_EQ(transcript.size(), 3u);
    for (const SVirtualRequest& request : transcript)
        EXPECT_EQ(request.slave, 2);
    EXPECT_EQ(transcript[2].count, 22);
    EXPECT_EQ(m_device.Module().Peek(0x2A40, 150), data);
}
