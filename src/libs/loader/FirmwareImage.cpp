#include "libs/loader/FirmwareImage.h"

namespace
{

constexpr uint32_t kFlashMarker = 0x80000000;
constexpr uint32_t kFlashLimit = 1u << 24;
constexpr uint32_t kFirmwareHeadBytes = 5; ///< bytes 2..4 hold the flash address

} // namespace

bool FirmwareWriteAddress(const SFirmware* firmware, uint32_t& address)
{
    if (firmware == nullptr || firmware->byteCount < kFirmwareHeadBytes ||
        firmware->byteCount > kFirmwareMaxBytes)
        return false;
    const uint32_t flash = static_cast<uint32_t>(firmware->data[2]) << 16 |
                           static_cast<uint32_t>(firmware->data[3]) << 8 | firmware->data[4];
    // The address comes from the file: the whole image must stay inside the 24-bit flash.
    if (flash + firmware->byteCount > kFlashLimit)
        return false;
    address = flash | kFlashMarker;
    return true;
}
