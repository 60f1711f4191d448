#pragma once

// The frame codec of the serial link, apart from any port: the binary messages of a read and a
// write request, their LRC, their ASCII frames (':' hexadecimal pairs CR LF), and the checks of
// a reply. Every byte a reply carries is outside input: nothing is taken from it unchecked.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// Function codes of the two requests; bit 7 set in a reply marks a refusal.
inline constexpr uint8_t kCommFunctionRead = 0x03;
inline constexpr uint8_t kCommFunctionWrite = 0x10;
inline constexpr uint8_t kCommExceptionBit = 0x80;

/// The longest run of characters one reception collects, and the size of the port queues.
inline constexpr std::size_t kCommMaxFrameCharacters = 2100;

/// Largest byte count of one request (the count is one byte).
inline constexpr int kCommMaxByteCount = 255;

/// The two's complement of the 8-bit sum of the bytes, so that the whole message sums to 0.
uint8_t CommLrc(std::span<const uint8_t> bytes);

/// slave, 0x03, address (most significant byte first), count, LRC.
std::vector<uint8_t> CommReadRequest(uint8_t slave, uint32_t address, uint8_t count);

/// slave, 0x10, address (most significant byte first), count, the data bytes, LRC. The data
/// holds 1 to 255 bytes.
std::vector<uint8_t> CommWriteRequest(uint8_t slave, uint32_t address,
                                      std::span<const uint8_t> data);

/// ':' + each byte as two upper-case hexadecimal digits, high nibble first + CR LF.
std::string CommEncodeFrame(std::span<const uint8_t> message);

/// The message of a received frame: `frame` starts at ':' and ends with CR LF. Only the digits
/// 0-9 and A-F are taken (lower case is not what the slaves send); an odd count of digits, any
/// other character, or a sum that is not 0 refuses the frame. False leaves `message` empty.
bool CommDecodeFrame(std::string_view frame, std::vector<uint8_t>& message);

/// A read reply that answers the request: from `slave`, function 0x03, a byte count equal to
/// `count`, and exactly that many data bytes before the LRC. The data is copied into `data`
/// (of `count` bytes) only when all of this holds.
bool CommCheckReadReply(std::span<const uint8_t> reply, uint8_t slave, uint8_t count,
                        uint8_t* data);

/// A write reply that accepts the request: from `slave`, function 0x10 without the refusal bit,
/// and the request's address and byte count echoed (slave, function, address, count, LRC), so
/// that the reply to another write is never taken for this one's.
bool CommCheckWriteReply(std::span<const uint8_t> reply, uint8_t slave, uint32_t address,
                         uint8_t count);

/// Characters of the frame of a read reply carrying `count` data bytes, and of a write reply.
std::size_t CommReadReplyCharacters(uint8_t count);
std::size_t CommWriteReplyCharacters();
