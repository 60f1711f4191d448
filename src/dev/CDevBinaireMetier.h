#pragma once

// A block library's controller binary, in the library's folder: a u16 payload length N (least
// significant byte first), the N payload bytes, then a u32 checksum (least significant byte
// first), the 32-bit sum of the two length bytes and of the payload bytes.

#include "dev/CDevBinaire.h"

class CDevBinaireMetier : public CDevBinaire
{
public:
    using CDevBinaire::CDevBinaire;

    /// The payload length N (offset 0).
    bool ReadPayloadLength(u16& length) const;
    /// The N payload bytes into the buffer when they fit: N; 0 when they do not (no message)
    /// or cannot be read.
    std::size_t ReadPayload(std::span<u8> buffer) const;
    /// The checksum stored after the payload.
    bool ReadStoredChecksum(u32& checksum) const;
    /// True when the stored checksum is that of this payload (of at most 65535 bytes).
    bool VerifyChecksum(std::span<const u8> payload) const;

    /// The checksum of a payload: its length's two bytes and its bytes summed in 32 bits.
    static u32 ComputeChecksum(std::span<const u8> payload);
};
