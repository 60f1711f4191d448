#pragma once

#include <string>

/// Why a serial device may not open, as far as the system tells: the device is missing, or
/// the user may not read and write it (a serial device belongs to a group, "dialout" on most
/// systems, and only that group's members reach it).
struct SerialPortAccess
{
    enum class Kind
    {
        Reachable, ///< the device is there and the user may use it (it may be busy)
        Missing,   ///< no such device
        Refused,   ///< the user may not read and write it
    };
    Kind kind = Kind::Reachable;
    /// For Refused: the name of the group that owns the device (its number when it has none).
    std::string group;
};

/// Looks at the device the way an open would reach it, without opening it.
SerialPortAccess CheckSerialPortAccess(const std::string& devicePath);
