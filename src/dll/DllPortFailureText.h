#pragma once

#include "platform/SerialPortAccess.h"

#include <string>

/// The message of a serial port the loader could not open: the workbench's own text naming the
/// port, then, when the system tells why, the cause on this system (no such device, or the user
/// is not in the group that owns it).
std::string DllPortFailureText(const std::string& port, const SerialPortAccess& access);
