/*
 * Encodes the cyclic program and packs the parameters in the target's form, sums both byte runs,
 * and writes the sum into the image header only when every step before it has succeeded.
 */
#include "libs/loader/ProgramChecksum.h"

#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramCode.h"
#include "shared/ChargeurEntry.h"

#include <numeric>
#include <vector>

namespace
{

/// The sum of the buffer's bytes; the zeros that fill it to its size add nothing.
uint32_t ByteSum(const std::vector<uint8_t>& bytes)
{
    return std::accumulate(bytes.begin(), bytes.end(), uint32_t{0});
}

} // namespace

int ComputeProgramChecksum(SProgImage& image, const SDescCible& target,
                           std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                           uint32_t& checksum)
{
    std::vector<uint8_t> code;
    if (const int result = EncodeProgramCode(image.cyclic, target, libraries, models, code))
        return result;
    std::vector<uint8_t> area;
    if (const int result = PackParameters(image.params, target, area))
        return result;
    if (code.size() > kChecksumBufferSize || area.size() > kChecksumBufferSize)
        return CHARGEUR_ERR_CONVERSION;
    // Two full buffers of 255s add up to 80000 * 255 = 20400000, so the 32-bit sum cannot wrap.
    checksum = ByteSum(code) + ByteSum(area);
    uint8_t* const at = image.header.copied252;
    // A sum of 0x00012345 is stored as 00 01 23 45.
    at[0] = static_cast<uint8_t>(checksum >> 24);
    at[1] = static_cast<uint8_t>(checksum >> 16);
    at[2] = static_cast<uint8_t>(checksum >> 8);
    at[3] = static_cast<uint8_t>(checksum);
    return CHARGEUR_OK;
}
