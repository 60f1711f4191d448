#pragma once

#include "libs/loader/CLoaderModels.h"
#include "shared/SDescCible.h"
#include "shared/SProgImage.h"

#include <cstdint>
#include <span>

/// The program checksum: the bytes of the cyclic program encoded for the target and of the
/// packed setpoints and parameters, each within a zeroed 40000-byte buffer, added as unsigned
/// numbers into 32 bits. A program or an area that does not fit its buffer is refused (15)
/// rather than written past it. Stores it in header bytes 252..255, most significant first.
int ComputeProgramChecksum(SProgImage& image, const SDescCible& target,
                           std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                           uint32_t& checksum);

inline constexpr std::size_t kChecksumBufferSize = 40000;
