#pragma once

// The communication module's configuration image against its three areas: area 3 (the header,
// 256 bytes at 0xC000) byte for byte but for three exchanges, area 2 (370 bytes at 0xB000) and
// area 1 (28672 bytes at 0x0000) byte for byte.

#include "shared/SImageModuleComm.h"

#include <array>
#include <cstdint>

using ModuleHeader = std::array<uint8_t, kModuleArea3Bytes>;

/// Area 3 of the image in the module's order: image bytes 219 and 220 exchanged, 226-227 and
/// 228-229 exchanged. The same exchanges bring it back.
ModuleHeader ModuleHeaderOf(const SImageModuleComm& image);
void PutModuleHeader(const ModuleHeader& header, SImageModuleComm& image);

inline constexpr int kModuleArea2Offset = kModuleArea3Bytes;
inline constexpr int kModuleArea1Offset = kModuleArea3Bytes + kModuleArea2Bytes;
