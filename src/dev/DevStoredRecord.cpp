/*
 * Reads or skips size-prefixed records, both through ReadSize, which checks the stored size
 * against the expected one before the body is touched.
 */
#include "dev/DevStoredRecord.h"

#include "base/CBaseBuffer.h"
#include "dev/CDevRecordException.h"

#include <algorithm>

namespace
{

void ReadSize(CBaseBuffer& stream, EDevSizeField sizeField, u32 expected)
{
    // Taken before the read moves on, so that a size error points at the size field itself.
    const u32 at = stream.GetPosition();
    u32 size = 0;
    if (sizeField == EDevSizeField::U16)
    {
        u16 narrow = 0;
        stream.ReadU16(narrow);
        size = narrow;
    }
    else
    {
        stream.ReadU32(size);
    }
    DevCheckRecordSize(at, size, expected);
}

} // namespace

std::vector<u8> DevReadSizedRecord(CBaseBuffer& stream, EDevSizeField sizeField, u32 expected)
{
    ReadSize(stream, sizeField, expected);
    std::vector<u8> bytes(expected);
    stream.ReadBytes(bytes.data(), expected);
    return bytes;
}

void DevSkipSizedRecord(CBaseBuffer& stream, EDevSizeField sizeField, u32 expected)
{
    ReadSize(stream, sizeField, expected);
    stream.Skip(expected);
}

void DevCopyStoredBytes(std::span<u8> target, std::size_t to, std::span<const u8> stored,
                        std::size_t from, std::size_t count)
{
    // Both runs must lie inside their spans, as subspan does not check this.
    std::copy_n(stored.subspan(from, count).begin(), count, target.subspan(to, count).begin());
}
