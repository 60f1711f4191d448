// Guards the frame codec of the serial link: a request that a controller would not read (wrong
// LRC, lower-case digits, wrong length), and replies taken although they do not answer the
// request (another slave or function, another count, a write reply that echoes another write,
// a refusal, characters that are not hex digits, a frame that never ends).
#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CommFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::string ReadRequestFrame(uint8_t slave, uint32_t address, uint8_t count)
{
    return CommEncodeFrame(CommReadRequest(slave, address, count));
}

} // namespace

TEST(CommFrame, ReadRequestForFourBytesAt0x2800FromTheController)
{
    // 01 03 00 00 28 00 04, sum 0x30, LRC 0xD0; 19 characters.
    EXPECT_EQ(ReadRequestFrame(1, 0x2800, 4), ":01030000280004D0\r\n");
}

TEST(CommFrame, WriteRequestCarriesItsDataAndIsTwoNPlusNineteenLong)
{
    const std::vector<uint8_t> word{14, 0};
    // 01 10 00 00 6C 00 02 0E 00, sum 0x8D, LRC 0x73.
    const std::string frame = CommEncodeFrame(CommWriteRequest(1, 0x6C00, word));
    EXPECT_EQ(frame, ":011000006C00020E0073\r\n");
    EXPECT_EQ(frame.size(), 2u * word.size() + 19);
}

TEST(CommFrame, AddressGoesMostSignificantByteFirst)
{
    // 02 03 80 00 F8 8C 03: sum 0x20C, LRC 0xF4.
    EXPECT_EQ(ReadRequestFrame(2, 0x8000F88C, 3), ":02038000F88C03F4\r\n");
}

TEST(CommFrame, RepliesToAReadOfFourBytesFromSlaveOne)
{
    struct Case
    {
        const char* name;
        std::string frame;
        uint8_t count; ///< bytes asked
        bool accepted;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        {"right reply", ":010304112233444E\r\n", 4, true, {0x11, 0x22, 0x33, 0x44}},
        {"bad LRC", ":010304112233444F\r\n", 4, false, {}},
        {"lower-case digits", ":010304aabbccddea\r\n", 4, false, {}},
        {"upper-case digits of the same",
         ":010304AABBCCDDEA\r\n",
         4,
         true,
         {0xAA, 0xBB, 0xCC, 0xDD}},
        {"letter beyond F", ":01030411G23344\r\n", 4, false, {}},
        {"odd digit count (CR in a pair)", ":0103041\r\n", 4, false, {}},
        {"count 0 asked and answered", ":010300FC\r\n", 0, true, {}},
        {"count 0 answered to a read of 4", ":010300FC\r\n", 4, false, {}},
        {"two bytes answered to a read of 4", ":0103021122C7\r\n", 4, false, {}},
        {"count says 4, two bytes come", ":0103041122C5\r\n", 4, false, {}},
        {"exception reply", ":01830478\r\n", 4, false, {}},
        {"reply from slave 2", ":020304112233444D\r\n", 4, false, {}},
        {"write function in a read reply", ":0110041122334441\r\n", 4, false, {}},
        {"no digits", ":\r\n", 4, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> message;
        std::vector<uint8_t> data(c.count, 0x5A);
        const bool decoded = CommDecodeFrame(c.frame, message);
        const bool accepted = decoded && CommCheckReadReply(message, 1, c.count, data.data());
        EXPECT_EQ(accepted, c.accepted);
        if (c.accepted)
            EXPECT_EQ(data, c.data);
        else
            EXPECT_EQ(data, std::vector<uint8_t>(c.count, 0x5A)) << "nothing copied";
    }
}

TEST(CommFrame, RepliesToAWriteOnSlaveOne)
{
    struct Case
    {
        const char* name;
        std::string frame;
        bool accepted;
    };
    const Case cases[] = {
        {"echo of the request head", ":011000006C000281\r\n", true},
        {"exception reply", ":0190046B\r\n", false},
        {"reply from slave 2", ":021000006C000280\r\n", false},
        {"read function", ":010300006C00028E\r\n", false},
        // The reply to another write: 01 10 00 00 6C 02 02, sum 0x81, LRC 0x7F.
        {"echo of another address", ":011000006C02027F\r\n", false},
        // 01 10 00 00 6C 00 03, sum 0x80, LRC 0x80.
        {"echo of another count", ":011000006C000380\r\n", false},
        // 01 10, sum 0x11, LRC 0xEF: nothing that says which write it answers.
        {"no echo", ":0110EF\r\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> message;
        EXPECT_EQ(CommDecodeFrame(c.frame, message) && CommCheckWriteReply(message, 1, 0x6C00, 2),
                  c.accepted);
    }
}

TEST(CommFrameCollector, SkipsNoiseAndJoinsPiecesUpToCrLf)
{
    CCommFrameCollector collector;
    for (const char* piece : {"\x7fnoise", "\r\n", ":0103", "04112233\r", "x", "444E\r", "\nrest"})
        collector.Feed(piece);
    ASSERT_EQ(collector.GetState(), CCommFrameCollector::State::Complete);
    // A CR that is not followed by LF keeps the collector waiting; the frame then fails to
    // decode because of the characters it took.
    EXPECT_EQ(collector.Frame(), ":010304112233\rx444E\r\n");
    std::vector<uint8_t> message;
    EXPECT_FALSE(CommDecodeFrame(collector.Frame(), message));
}

TEST(CommFrameCollector, StopsWhenMoreCharactersComeThanOneReceptionHolds)
{
    CCommFrameCollector collector;
    const std::string longFrame = ":" + std::string(kCommMaxFrameCharacters, '0');
    collector.Feed(longFrame);
    EXPECT_EQ(collector.GetState(), CCommFrameCollector::State::Overflow);

    // Noise alone counts too: a line that talks without end ends the reception.
    CCommFrameCollector noisy;
    noisy.Feed(std::string(kCommMaxFrameCharacters + 1, '?'));
    EXPECT_EQ(noisy.GetState(), CCommFrameCollector::State::Overflow);

    CCommFrameCollector exact;
    exact.Feed(":" + std::string(kCommMaxFrameCharacters - 3, '0') + "\r\n");
    EXPECT_EQ(exact.GetState(), CCommFrameCollector::State::Complete);
}

TEST(CommFrameCollector, LeavesWhatFollowsACompleteFrame)
{
    CCommFrameCollector collector;
    const std::string input = ":010300FC\r\n:0103";
    EXPECT_EQ(collector.Feed(input), 11u);
    EXPECT_EQ(collector.Frame(), ":010300FC\r\n");
}
