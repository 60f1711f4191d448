/*
 * Copies a controller's library list out of raw bytes into records, limiting the reported count to
 * what the buffer holds, and assembles a record's number from its two bytes.
 */
#include "ihm/doc/IhmControllerLibraryList.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kHeaderSize = offsetof(SListeMetiersCible, entries);

} // namespace

std::vector<SMetierCible> IhmReadControllerLibraryList(const u8* bytes, std::size_t length)
{
    std::vector<SMetierCible> records;
    if (bytes == nullptr || length < kHeaderSize)
        return records;
    // The length check above keeps this unsigned subtraction from wrapping. With a count byte of 5
    // but bytes for three and a half records, three are copied.
    const std::size_t whole = (length - kHeaderSize) / sizeof(SMetierCible);
    const std::size_t count = std::min<std::size_t>(bytes[0], whole);
    records.resize(count);
    if (count != 0)
        std::memcpy(records.data(), bytes + kHeaderSize, count * sizeof(SMetierCible));
    return records;
}

u16 IhmLibraryNumber(const SMetierCible& record)
{
    // Low byte first: 0x34, 0x12 gives 0x1234.
    return static_cast<u16>(record.number[0] | (record.number[1] << 8));
}
