#pragma once

// Readers of the identity records that the loader's identity read returns: the controller's
// record (196 bytes) with its two extension positions, and the communication module's record
// (59 bytes). Part 0 is the controller, parts 2 and 3 the first and second extension position.

#include "base/BaseTypes.h"

#include <array>
#include <span>

inline constexpr std::size_t kIdentitySize = 196;
inline constexpr std::size_t kModuleIdentitySize = 59;
/// Size of a decoded version set: three 32-bit little-endian values (hardware, boot, software).
inline constexpr std::size_t kIdentityVersionsSize = 12;

using DllIdentityRecord = std::span<const u8, kIdentitySize>;
using DllModuleIdentityRecord = std::span<const u8, kModuleIdentitySize>;
using DllIdentityVersions = std::array<u8, kIdentityVersionsSize>;

/// The identity byte of a part (byte 29, 72 or 105); 0 for any other part.
u8 DllGetIdentityByte(DllIdentityRecord record, int part);
/// The 8-character reference of a part (at byte 12, 85 or 118); null for any other part.
const char* DllGetIdentityReference(DllIdentityRecord record, int part);
/// The 19 bytes from byte 145: Ethernet status, address, mask, gateway and hardware address.
std::array<u8, 19> DllGetIdentitySerial(DllIdentityRecord record);
/// The version bytes of a part in the order of the three 32-bit values; all zero for any other
/// part.
DllIdentityVersions DllDecodeIdentityVersions(DllIdentityRecord record, int part);
/// The version bytes of the communication module, in the same order.
DllIdentityVersions DllDecodeModuleIdentityVersions(DllModuleIdentityRecord record);
