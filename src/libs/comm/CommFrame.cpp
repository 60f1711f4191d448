/*
 * Builds request messages, turns them into text frames and back, and checks replies against the
 * request they should answer. A message is raw bytes ending in a checksum; a frame is its
 * hexadecimal form between ':' and CR LF. Outgoing data passes through a request builder and then
 * CommEncodeFrame, while a reply passes through CommDecodeFrame, which verifies the checksum,
 * before a reply check compares its fields.
 */
#include "libs/comm/CommFrame.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr char kDigits[] = "0123456789ABCDEF";

/// The value of an upper-case hexadecimal digit, -1 for any other character.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Most significant byte first: 0x00012345 is appended as 00 01 23 45.
void AppendAddress(std::vector<uint8_t>& message, uint32_t address)
{
    message.push_back(static_cast<uint8_t>(address >> 24));
    message.push_back(static_cast<uint8_t>(address >> 16));
    message.push_back(static_cast<uint8_t>(address >> 8));
    message.push_back(static_cast<uint8_t>(address));
}

// Must come last, since the checksum covers everything already in the message.
void AppendLrc(std::vector<uint8_t>& message)
{
    message.push_back(CommLrc(message));
}

/// ':' and CR LF around two digits per byte.
std::size_t FrameCharacters(std::size_t bytes)
{
    return 2 * bytes + 3;
}

} // namespace

// Two's complement of the byte sum modulo 256, so a message with its checksum sums to zero. For 01
// 03 the sum is 04 and the result FC; running over 01 03 FC gives 0.
uint8_t CommLrc(std::span<const uint8_t> bytes)
{
    uint8_t sum = 0;
    for (const uint8_t byte : bytes)
        sum = static_cast<uint8_t>(sum + byte);
    return static_cast<uint8_t>(-sum);
}

std::vector<uint8_t> CommReadRequest(uint8_t slave, uint32_t address, uint8_t count)
{
    std::vector<uint8_t> message{slave, kCommFunctionRead};
    AppendAddress(message, address);
    message.push_back(count);
    AppendLrc(message);
    return message;
}

std::vector<uint8_t> CommWriteRequest(uint8_t slave, uint32_t address,
                                      std::span<const uint8_t> data)
{
    std::vector<uint8_t> message{slave, kCommFunctionWrite};
    AppendAddress(message, address);
    // The count field is one byte, so data must hold at most 255 bytes for it to match what
    // follows.
    message.push_back(static_cast<uint8_t>(data.size()));
    message.insert(message.end(), data.begin(), data.end());
    AppendLrc(message);
    return message;
}

std::string CommEncodeFrame(std::span<const uint8_t> message)
{
    std::string frame;
    frame.reserve(FrameCharacters(message.size()));
    frame.push_back(':');
    for (const uint8_t byte : message)
    {
        frame.push_back(kDigits[byte >> 4]);
        frame.push_back(kDigits[byte & 0x0F]);
    }
    frame += "\r\n";
    return frame;
}

bool CommDecodeFrame(std::string_view frame, std::vector<uint8_t>& message)
{
    message.clear();
    if (frame.size() < 3 || frame.front() != ':' || !frame.ends_with("\r\n"))
        return false;
    // Drops the ':' and the two end characters, three in all. A bare ':' CR LF passes the size
    // test with no digits and is refused below as empty.
    const std::string_view digits = frame.substr(1, frame.size() - 3);
    if (digits.size() % 2 != 0)
        return false;
    std::vector<uint8_t> decoded;
    decoded.reserve(digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); i += 2)
    {
        const int high = DigitValue(digits[i]);
        const int low = DigitValue(digits[i + 1]);
        if (high < 0 || low < 0)
            return false;
        decoded.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    if (decoded.empty() || CommLrc(decoded) != 0)
        return false;
    // The output is filled only after every check passed; on failure the caller gets it empty.
    message = std::move(decoded);
    return true;
}

bool CommCheckReadReply(std::span<const uint8_t> reply, uint8_t slave, uint8_t count, uint8_t* data)
{
    if (reply.size() < 4 || reply[0] != slave || reply[1] != kCommFunctionRead)
        return false;
    // The four extra bytes are slave, function, count and checksum. Data is copied only once the
    // length matches exactly, so the buffer needs room for count bytes and stays untouched on
    // refusal.
    if (reply[2] != count || reply.size() != static_cast<std::size_t>(count) + 4)
        return false;
    if (count > 0)
        std::memcpy(data, reply.data() + 3, count);
    return true;
}

bool CommCheckWriteReply(std::span<const uint8_t> reply, uint8_t slave, uint32_t address,
                         uint8_t count)
{
    std::vector<uint8_t> expected{slave, kCommFunctionWrite};
    AppendAddress(expected, address);
    expected.push_back(count);
    AppendLrc(expected);
    // Comparing with both end iterators also refuses a reply that is shorter or longer than
    // expected.
    return std::equal(reply.begin(), reply.end(), expected.begin(), expected.end());
}

// For 16 data bytes the message is 20 bytes and the frame 43 characters.
std::size_t CommReadReplyCharacters(uint8_t count)
{
    // slave, function, count, the data, LRC.
    return FrameCharacters(std::size_t{count} + 4);
}

std::size_t CommWriteReplyCharacters()
{
    // slave, function, address, count, LRC.
    return FrameCharacters(8);
}
