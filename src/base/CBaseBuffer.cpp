/*
 * Reads and writes little-endian values through a cursor in a block of fixed size that the caller
 * attaches. Most operations go through TakeForWrite or TakeForRead, which check the room left
 * before moving the cursor, so a call that fails there leaves it in place. Errors are raised by
 * BaseThrowBufferError, and the true that most methods return carries no further information.
 * Beside the bytes, the buffer holds records carried for an owner and a table of the offsets where
 * objects were stored.
 */
#include "base/CBaseBuffer.h"

#include "base/BaseByteOrder.h"
#include "base/CBaseException.h"
#include "base/CBaseObjectIdMap.h"

#include <algorithm>
#include <cstring>

namespace
{

// The text of a string as stored: its bytes up to the first NUL.
std::size_t StoredLength(const std::string& text)
{
    return std::strlen(text.c_str());
}

} // namespace

CBaseBuffer::CBaseBuffer(bool storing, u32 purpose) : m_storing(storing), m_purpose(purpose)
{
    SetType(kTypeCode);
}

CBaseBuffer::~CBaseBuffer() = default;

void CBaseBuffer::CarryRecord(u32 ownerId, std::unique_ptr<CBaseObjet> record)
{
    // Null records are dropped; several for one owner are kept in the order of arrival.
    if (record != nullptr)
    {
        m_carried[ownerId].push_back(std::move(record));
    }
}

std::vector<std::unique_ptr<CBaseObjet>> CBaseBuffer::TakeCarriedRecords(u32 ownerId)
{
    std::vector<std::unique_ptr<CBaseObjet>> records;
    if (const auto found = m_carried.find(ownerId); found != m_carried.end())
    {
        records = std::move(found->second);
        // The caller now owns the records, and a second call for the same owner gives an empty
        // vector.
        m_carried.erase(found);
    }
    return records;
}

void CBaseBuffer::Attach(void* block, u32 size)
{
    // The block stays the caller's: the buffer does not free it, so it must outlive its use here.
    m_start = static_cast<u8*>(block);
    m_current = m_start;
    m_capacity = block == nullptr ? 0 : size;
    // The recorded offsets refer to the previous block and mean nothing in the new one.
    m_positions.clear();
}

u32 CBaseBuffer::Remaining() const
{
    // Relies on the cursor staying between the start and the end of the block, as the subtraction
    // is unsigned. Without a block the result is 0.
    return m_capacity - static_cast<u32>(m_current - m_start);
}

u8* CBaseBuffer::TakeForWrite(std::size_t n)
{
    if (m_start == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    // Compares sizes instead of advancing a pointer first, so a huge n cannot wrap past the end.
    if (Remaining() < n)
    {
        BaseThrowBufferError(CBaseException::kNotEnoughRoom);
    }
    u8* const place = m_current;
    m_current += n;
    return place;
}

const u8* CBaseBuffer::TakeForRead(std::size_t n, u32 codeWithoutBlock)
{
    // The error for a missing block depends on the caller: ReadU8 and ReadU16 report unexpected
    // data, the other readers a missing block.
    if (m_start == nullptr)
    {
        BaseThrowBufferError(codeWithoutBlock);
    }
    if (Remaining() < n)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    const u8* const place = m_current;
    m_current += n;
    return place;
}

bool CBaseBuffer::IsAtEnd() const
{
    return m_start == nullptr || m_current == m_start + m_capacity;
}

void CBaseBuffer::CopyBytesFrom(CBaseBuffer& source, u32 n)
{
    // One chunk buffer serves the whole copy, no larger than needed. Both cursors advance by n,
    // and an n of 0 copies nothing.
    std::vector<u8> chunk(std::min(n, kCopyChunkSize));
    while (n > 0)
    {
        const u32 size = std::min(n, kCopyChunkSize);
        if (source.ReadBytes(chunk.data(), size) != size)
        {
            // A copy that stops early would pass a truncated snapshot for a whole one.
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        WriteBytes(chunk.data(), size);
        n -= size;
    }
}

u32 CBaseBuffer::GetPosition() const
{
    return static_cast<u32>(m_current - m_start);
}

void CBaseBuffer::RestorePosition(u32 position)
{
    // Takes a value that GetPosition gave for the same block; the position is not checked.
    m_current = m_start + position;
}

bool CBaseBuffer::WriteU8(u8 value)
{
    *TakeForWrite(1) = value;
    return true;
}

bool CBaseBuffer::WriteU16(u16 value)
{
    WriteLittleEndian16(TakeForWrite(2), value);
    return true;
}

bool CBaseBuffer::WriteU32(u32 value)
{
    WriteLittleEndian32(TakeForWrite(4), value);
    return true;
}

bool CBaseBuffer::WriteString(const std::string& text)
{
    const std::size_t length = StoredLength(text);
    // Text and terminator are taken in one step, so a string that does not fit writes nothing.
    // "AB" takes 3 bytes, and whatever follows an embedded NUL is not stored.
    u8* const place = TakeForWrite(length + 1);
    std::memcpy(place, text.c_str(), length + 1);
    return true;
}

bool CBaseBuffer::WriteRect(const RECT& rect)
{
    // Encoded first and written at once, so that a rectangle that does not fit writes nothing.
    std::array<u8, 16> bytes{};
    // The cast keeps the bit pattern of negative coordinates: -1 is stored as four FF bytes, and
    // ReadRect casts it back.
    WriteLittleEndian32(bytes.data(), static_cast<u32>(rect.left));
    WriteLittleEndian32(bytes.data() + 4, static_cast<u32>(rect.top));
    WriteLittleEndian32(bytes.data() + 8, static_cast<u32>(rect.right));
    WriteLittleEndian32(bytes.data() + 12, static_cast<u32>(rect.bottom));
    return WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
}

bool CBaseBuffer::WritePoint(const POINT& point)
{
    std::array<u8, 8> bytes{};
    WriteLittleEndian32(bytes.data(), static_cast<u32>(point.x));
    WriteLittleEndian32(bytes.data() + 4, static_cast<u32>(point.y));
    return WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
}

bool CBaseBuffer::WriteBytes(const void* data, u32 n)
{
    u8* const place = TakeForWrite(n);
    // With n at 0 the data pointer may be null, which memcpy does not allow in general. A missing
    // block is still an error then.
    if (n > 0)
    {
        std::memcpy(place, data, n);
    }
    return true;
}

bool CBaseBuffer::WriteBool(bool value)
{
    return WriteU8(value ? 1 : 0);
}

bool CBaseBuffer::ReadU8(u8& value)
{
    value = *TakeForRead(1, CBaseException::kUnexpectedData);
    return true;
}

bool CBaseBuffer::ReadU16(u16& value)
{
    value = ReadLittleEndian16(TakeForRead(2, CBaseException::kUnexpectedData));
    return true;
}

bool CBaseBuffer::ReadU32(u32& value)
{
    value = ReadLittleEndian32(TakeForRead(4, CBaseException::kNoMemoryBlock));
    return true;
}

bool CBaseBuffer::ReadFixedString(std::string& text, u32 n)
{
    // Widened before adding 1, so that with a 64-bit size_t the largest u32 does not wrap to 0.
    const std::size_t size = static_cast<std::size_t>(n) + 1;
    const char* const bytes =
        reinterpret_cast<const char*>(TakeForRead(size, CBaseException::kNoMemoryBlock));
    // The field takes n + 1 bytes whatever the text's length: with n = 8 and "AB" stored, the text
    // has 2 characters and the cursor moves by 9.
    text.assign(bytes, strnlen(bytes, size));
    return true;
}

bool CBaseBuffer::ReadString(std::string& text)
{
    if (m_start == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    // The search ends with the block, so an unterminated string is reported instead of read beyond
    // it, and the cursor has not moved.
    const void* const nul = std::memchr(m_current, 0, Remaining());
    if (nul == nullptr)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    const u32 length = static_cast<u32>(static_cast<const u8*>(nul) - m_current);
    text.assign(reinterpret_cast<const char*>(m_current), length);
    // Steps over the terminator as well, to the start of the next value.
    m_current += length + 1;
    return true;
}

bool CBaseBuffer::ReadRect(RECT& rect)
{
    std::array<u8, 16> bytes{};
    ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    // Assigned after the whole read, so a failed read leaves the caller's rectangle as it was.
    rect = RECT{static_cast<s32>(ReadLittleEndian32(bytes.data())),
                static_cast<s32>(ReadLittleEndian32(bytes.data() + 4)),
                static_cast<s32>(ReadLittleEndian32(bytes.data() + 8)),
                static_cast<s32>(ReadLittleEndian32(bytes.data() + 12))};
    return true;
}

bool CBaseBuffer::ReadPoint(POINT& point)
{
    std::array<u8, 8> bytes{};
    ReadBytes(bytes.data(), static_cast<u32>(bytes.size()));
    point = POINT{static_cast<s32>(ReadLittleEndian32(bytes.data())),
                  static_cast<s32>(ReadLittleEndian32(bytes.data() + 4))};
    return true;
}

u32 CBaseBuffer::ReadBytes(void* data, u32 n)
{
    const u8* const bytes = TakeForRead(n, CBaseException::kNoMemoryBlock);
    if (n > 0)
    {
        std::memcpy(data, bytes, n);
    }
    return n;
}

bool CBaseBuffer::ReadBool(bool& value)
{
    u8 byte = 0;
    ReadU8(byte);
    // Just the byte 1 is true; 0, 2 or 255 give false. The return value is the flag itself and not
    // a sign of success.
    value = byte == 1;
    return value;
}

void CBaseBuffer::Skip8()
{
    Skip(8);
}

void CBaseBuffer::Skip(u32 n)
{
    if (m_start == nullptr)
    {
        // Unlike the reads, skipping without a block does nothing and raises no error.
        return;
    }
    if (Remaining() < n)
    {
        BaseThrowBufferError(CBaseException::kNotEnoughRoom);
    }
    m_current += n;
}

void CBaseBuffer::Back4()
{
    if (m_start == nullptr)
    {
        BaseThrowBufferError(CBaseException::kNoMemoryBlock);
    }
    // Steps back over one 32-bit value: position 10 becomes 6, while position 3 would fall before
    // the start and is refused.
    if (GetPosition() < 4)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    m_current -= 4;
}

u8 CBaseBuffer::GetVersionByte(std::size_t index) const
{
    // An index outside the version array reads as 0, and SetVersionByte ignores it.
    return index < m_version.size() ? m_version[index] : 0;
}

void CBaseBuffer::SetVersionByte(std::size_t index, u8 value)
{
    if (index < m_version.size())
    {
        m_version[index] = value;
    }
}

void CBaseBuffer::ReadVersionBytes()
{
    std::array<u8, 7> bytes{};
    KeepPositionOnFailure(
        [&]
        {
            for (u8& byte : bytes)
            {
                ReadU8(byte);
            }
        });
    // Seven bytes are consumed and four kept: those at 1, 5 and 6 are read just to bring the
    // cursor past them.
    m_version = {bytes[0], bytes[2], bytes[3], bytes[4]};
}

void CBaseBuffer::RecordObjectPosition(u32 id)
{
    const u32 position = GetPosition();
    // Offset 0 is not recorded, because both searches below answer 0 for not found.
    if (position != 0)
    {
        m_positions.push_back(sPosObjet{position, id});
    }
}

u32 CBaseBuffer::FindObjectPosition(u32 id) const
{
    // The entries are in recording order, so an identifier recorded twice gives its first offset.
    for (const sPosObjet& entry : m_positions)
    {
        if (entry.id == id)
        {
            return entry.offset;
        }
    }
    return 0;
}

u32 CBaseBuffer::FindPositionOfType(TYPE_OBJET type) const
{
    for (const sPosObjet& entry : m_positions)
    {
        // The table holds identifiers and no types, so the type comes from the object now filed
        // under the identifier. Entries whose object is no longer filed are passed over.
        const CBaseObjet* const object = g_ObjectsById.Find(entry.id);
        if (object != nullptr && object->GetType() == type)
        {
            return entry.offset;
        }
    }
    return 0;
}
