/*
 * Picks fields out of fixed-size identity records by byte offset. PartOffset chooses an offset
 * from the part number, and Decode gathers scattered version bytes through a map. Results are
 * copies, except the reference, which points into the caller's record.
 */
#include "dll/DllIdentity.h"

#include <algorithm>

namespace
{
/// Where each of the 12 version bytes comes from; kZero gives a zero byte.
constexpr int kZero = -1;
using VersionMap = std::array<int, kIdentityVersionsSize>;

// The position in the map is the output index: entry 3 holds 50, so out[3] is record[50], while
// entry 8 is kZero, so out[8] is 0.
constexpr VersionMap kControllerVersions = {20, 21, 22, 50, 51, 52, 54, 55, kZero, 59, 60, 61};
constexpr VersionMap kFirstExtensionVersions = {95, kZero, 96,    kZero, kZero, kZero,
                                                93, 94,    kZero, kZero, kZero, kZero};
// Each used index is the first extension's plus 33 (95 becomes 128), the same step as between
// their identity bytes, 72 and 105, and their references, 85 and 118.
constexpr VersionMap kSecondExtensionVersions = {128, kZero, 129,   kZero, kZero, kZero,
                                                 126, 127,   kZero, kZero, kZero, kZero};
constexpr VersionMap kModuleVersions = {20, 21, 22, 46, 47, 48, 50, 52, 51, kZero, kZero, kZero};

constexpr int kNoPart = -1;

/// Offset of a field in the block of a part: the controller, then the two extension positions.
int PartOffset(int part, int controller, int first, int second)
{
    switch (part)
    {
    case 0:
        return controller;
    case 2:
        return first;
    case 3:
        return second;
    default:
        return kNoPart;
    }
}

// Map indexes are not checked against Size, so a new entry must stay below it: the highest now are
// 52 in the 59-byte module record and 129 in the 196-byte one.
template <std::size_t Size>
DllIdentityVersions Decode(std::span<const u8, Size> record, const VersionMap& map)
{
    DllIdentityVersions out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = map[i] == kZero ? 0 : record[static_cast<std::size_t>(map[i])];
    return out;
}
} // namespace

u8 DllGetIdentityByte(DllIdentityRecord record, int part)
{
    const int offset = PartOffset(part, 29, 72, 105);
    return offset == kNoPart ? 0 : record[static_cast<std::size_t>(offset)];
}

const char* DllGetIdentityReference(DllIdentityRecord record, int part)
{
    const int offset = PartOffset(part, 12, 85, 118);
    // Valid only while the caller's record lives; no terminator is added, so readers must limit
    // the length themselves.
    return offset == kNoPart ? nullptr : reinterpret_cast<const char*>(record.data() + offset);
}

std::array<u8, 19> DllGetIdentitySerial(DllIdentityRecord record)
{
    std::array<u8, 19> out{};
    std::copy_n(record.begin() + 145, out.size(), out.begin());
    return out;
}

DllIdentityVersions DllDecodeIdentityVersions(DllIdentityRecord record, int part)
{
    switch (part)
    {
    case 0:
        return Decode(record, kControllerVersions);
    case 2:
        return Decode(record, kFirstExtensionVersions);
    case 3:
        return Decode(record, kSecondExtensionVersions);
    default:
        return {};
    }
}

DllIdentityVersions DllDecodeModuleIdentityVersions(DllModuleIdentityRecord record)
{
    return Decode(record, kModuleVersions);
}
