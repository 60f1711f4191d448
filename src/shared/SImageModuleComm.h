#pragma once

#include <cstdint>

/// The communication module's configuration as the program keeps it (29298 bytes): the header
/// area 3 (0..255), area 2 (256..625) and area 1 (626..29297).
inline constexpr int kModuleArea3Bytes = 256;
inline constexpr int kModuleArea2Bytes = 370;
inline constexpr int kModuleArea1Bytes = 28672;

struct SImageModuleComm
{
    uint8_t bytes[kModuleArea3Bytes + kModuleArea2Bytes + kModuleArea1Bytes];
};

static_assert(sizeof(SImageModuleComm) == 29298);
