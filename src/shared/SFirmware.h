#pragma once

#include <cstddef>
#include <cstdint>

/// Largest firmware the loader sends: the flash the controller's firmware occupies.
inline constexpr uint32_t kFirmwareMaxBytes = 0x40000;

/// A firmware image read from its file: its byte count, then its data. Data bytes 2, 3 and 4
/// give the 24-bit flash address the data goes to, most significant first.
struct SFirmware
{
    uint32_t byteCount;
    uint8_t data[kFirmwareMaxBytes];
};

static_assert(offsetof(SFirmware, data) == 4);
