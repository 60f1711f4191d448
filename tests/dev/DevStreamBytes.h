#pragma once

// Streams for the tests of the stored device records: bytes built by hand, least significant
// first, read through a memory stream of a given format family and minor number, and the bytes
// that an object writes.

#include "base/CBaseBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

class CStreamBytes
{
public:
    CStreamBytes& U8(std::uint8_t value)
    {
        bytes.push_back(value);
        return *this;
    }
    CStreamBytes& U16(std::uint16_t value)
    {
        return U8(static_cast<std::uint8_t>(value)).U8(static_cast<std::uint8_t>(value >> 8));
    }
    CStreamBytes& U32(std::uint32_t value)
    {
        return U16(static_cast<std::uint16_t>(value)).U16(static_cast<std::uint16_t>(value >> 16));
    }
    CStreamBytes& Bytes(const std::vector<std::uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

/// A stream that reads the bytes as a file of that format family and minor number.
class CReadStream
{
public:
    CReadStream(std::vector<std::uint8_t> bytes, std::uint8_t family, std::uint8_t minor)
        : m_bytes(std::move(bytes)), m_stream(false, CBaseBuffer::kPurposeFile)
    {
        m_stream.Attach(m_bytes.data(), static_cast<u32>(m_bytes.size()));
        m_stream.SetVersionByte(2, family);
        m_stream.SetVersionByte(3, minor);
    }

    CBaseBuffer& Stream() { return m_stream; }

private:
    std::vector<std::uint8_t> m_bytes;
    CBaseBuffer m_stream;
};

/// The bytes that the object writes into a file stream of today's format.
template <typename Object> std::vector<std::uint8_t> WrittenBytes(Object& object)
{
    std::vector<std::uint8_t> block(1 << 18);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    object.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}
