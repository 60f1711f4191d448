#pragma once

// The three 32-bit version values that the loader decodes for one part of a connected
// controller's identity (the controller, or the extension in slot 2 or 3), and the version
// bytes that the compatibility checks read from them. Byte 0 is the lowest byte of a value.

#include "base/BaseTypes.h"

#include <array>

struct SDevIdentityVersions
{
    std::array<u32, 3> values{};

    u8 HardwareMajor() const { return Byte(0, 0); }
    /// The controller keeps it in byte 1 of the first value, an extension in byte 2.
    u8 HardwareMinor(bool controller) const { return Byte(0, controller ? 1 : 2); }
    u8 BootMajor() const { return Byte(0, 3); }
    u8 BootMinor() const { return Byte(1, 0); }
    /// The third number of the boot version, shown in the boot messages.
    u8 BootThird() const { return Byte(1, 1); }
    u8 SoftwareMajor() const { return Byte(1, 2); }
    u8 SoftwareMinor() const { return Byte(1, 3); }
    u8 FirmwareMajor() const { return Byte(2, 1); }
    u8 FirmwareMinor() const { return Byte(2, 2); }

    u8 Byte(int value, int byte) const
    {
        return static_cast<u8>(values[static_cast<std::size_t>(value)] >> (8 * byte));
    }
};
