#pragma once

// An IPv4 address as its field shows it, "192.168.1.10", and back: a blank or missing octet
// reads 0, an octet above 255 reads 255, anything else than digits and dots is refused.

#include "base/BaseTypes.h"

#include <string>
#include <string_view>

/// The first octet in the high byte.
std::string IhmFormatIpv4(u32 address);
/// False when the text holds more than four octets, an octet of more than three digits or a
/// character other than a digit, a blank or a dot; `address` is then left as it was.
bool IhmParseIpv4(std::string_view text, u32& address);
