#pragma once

// The program header in a controller (512 bytes at 0x2800) against the image's header: from
// byte 205 on the controller's bytes sit one place lower than the image's, words are in the
// controller's byte order while the image keeps them little-endian, and the checksum goes most
// significant byte first in both. Controller bytes 231..250 and 356..511 carry no meaning.

#include "shared/SProgImage.h"

#include <cstdint>

inline constexpr int kControllerHeaderSize = 512;

/// The controller's header for `header`; the bytes without meaning are 0.
void HeaderToController(const SProgImageHeader& header, bool littleEndian,
                        uint8_t (&controller)[kControllerHeaderSize]);

/// Fills the image header's mapped bytes from the controller's header; the others stay.
void HeaderFromController(const uint8_t (&controller)[kControllerHeaderSize], bool littleEndian,
                          SProgImageHeader& header);
