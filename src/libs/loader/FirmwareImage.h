#pragma once

#include "shared/SFirmware.h"

#include <cstdint>

/// The address a firmware image is written at, on the controller and on its module alike: the
/// 24-bit flash address that data bytes 2 to 4 give, most significant first, with the flash
/// mark (bit 31) set. False for no image, one too short to hold its address or larger than the
/// flash, and one whose address would carry it past the end of the 24-bit flash.
bool FirmwareWriteAddress(const SFirmware* firmware, uint32_t& address);
