/*
 * Imposes the monitoring's forced values on the global bits and words, either by going through the
 * entries or from a map built of them. Map turns the entries into a mask and a value per byte,
 * then groups the bytes touched into 8-byte chunks; RestoreAll writes those chunks back without
 * looking at the entries again. It therefore reflects the last call of Map, which has to be
 * repeated when the entries change. Entries are visited in one fixed order on both paths, so the
 * last one on a place wins.
 */
#include "libs/simulator/CSimuForcings.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace
{
constexpr uint8_t kForceBit = 1;
constexpr uint8_t kForceByte = 2;

// The low byte comes first: bytes 0x34, 0x12 give 0x1234.
uint16_t Operand(const SForcageSimu& forcing)
{
    return static_cast<uint16_t>(forcing.operand[0] | forcing.operand[1] << 8);
}

/// The latched entries in use, then the one-shot ones, in the order they are applied.
template <typename Visit> void ForEachEntry(const SInterfVariables& vars, Visit visit)
{
    // The count is a shared variable, so it is capped to keep the loop inside the table.
    const int latched = std::min<int>(vars.NbrForcageSimu, kForcingCapacity);
    for (int i = 0; i < latched; ++i)
        visit(vars.ForceVerrouSimu[i]);
    for (const SForcageSimu& forcing : vars.ForceFujSimu)
        visit(forcing);
}
} // namespace

void CSimuForcings::Apply(SInterfVariables& vars)
{
    ForEachEntry(vars,
                 [&vars](const SForcageSimu& forcing)
                 {
                     const uint16_t operand = Operand(forcing);
                     if (forcing.type == kForceBit)
                     {
                         const uint8_t mask = static_cast<uint8_t>(1u << (operand & 7));
                         // Operand 19 is bit 3 of byte 2. The largest operand, 65535, gives byte
                         // 8191, the last of the bit memory, so no range check is needed.
                         uint8_t& byte = vars.IS161_Bits[operand >> 3];
                         byte = forcing.value != 0 ? (byte | mask) : (byte & ~mask);
                     }
                     else if (forcing.type == kForceByte)
                     {
                         vars.IS161_Mots[operand & 0xFF] = forcing.value;
                     }
                 });
}

SForcedByte& CSimuForcings::At(uint16_t place)
{
    return place < kFirstWordPlace ? m_bits[place] : m_words[place - kFirstWordPlace];
}

bool CSimuForcings::Map(const SInterfVariables& vars)
{
    const std::size_t latched = std::min<std::size_t>(vars.NbrForcageSimu, kForcingCapacity);
    const std::size_t count = latched + std::size(vars.ForceFujSimu);
    // The size is compared first, so that both memcmp calls stay inside `m_entries`. Equal sizes
    // also mean an equal latched count, since the number of one-shot entries is fixed.
    if (m_mappedOnce && m_entries.size() == count &&
        std::memcmp(m_entries.data(), vars.ForceVerrouSimu, latched * sizeof(SForcageSimu)) == 0 &&
        std::memcmp(m_entries.data() + latched, vars.ForceFujSimu, sizeof vars.ForceFujSimu) == 0)
        return !m_mapped.empty();
    m_mappedOnce = true;
    ++m_version;
    m_entries.assign(vars.ForceVerrouSimu, vars.ForceVerrouSimu + latched);
    m_entries.insert(m_entries.end(), std::begin(vars.ForceFujSimu), std::end(vars.ForceFujSimu));
    // Resets just the places of the previous map, which is why `m_mapped` is emptied afterwards; a
    // mask left behind would go on forcing its byte.
    for (const uint16_t place : m_mapped)
        At(place) = SForcedByte{};
    m_mapped.clear();
    m_forcesWords = false;
    ForEachEntry(vars,
                 [this](const SForcageSimu& forcing)
                 {
                     const uint16_t operand = Operand(forcing);
                     uint16_t place = 0;
                     uint8_t mask = 0;
                     uint8_t value = 0;
                     if (forcing.type == kForceBit)
                     {
                         place = static_cast<uint16_t>(operand >> 3);
                         mask = static_cast<uint8_t>(1u << (operand & 7));
                         value = forcing.value != 0 ? mask : 0;
                     }
                     else if (forcing.type == kForceByte)
                     {
                         place = static_cast<uint16_t>(kFirstWordPlace + (operand & 0xFF));
                         mask = 0xFF;
                         value = forcing.value;
                         m_forcesWords = true;
                     }
                     else
                     {
                         return;
                     }
                     SForcedByte& forced = At(place);
                     // A zero mask means the place is not listed yet, which keeps `m_mapped` free
                     // of duplicates.
                     if (forced.mask == 0)
                         m_mapped.push_back(place);
                     forced.mask |= mask;
                     // Later entries replace only their own bits: setting bits 16 and 19, then
                     // clearing bit 16, leaves byte 2 with mask 0x09 and value 0x08.
                     forced.value = static_cast<uint8_t>((forced.value & ~mask) | value);
                 });
    MapChunks();
    return !m_mapped.empty();
}

// The chunks lie inside their memories: 8192 bytes of bits, and the 256 forced bytes of the
// words, both multiples of 8.
static_assert(kBitMemorySize % 8 == 0 && CSimuForcings::kForcedWordBytes % 8 == 0);

void CSimuForcings::MapChunks()
{
    m_chunks.clear();
    std::vector<uint16_t> starts;
    starts.reserve(m_mapped.size());
    // Each place is rounded down to its group of eight, and duplicates are dropped below: places
    // 2, 5 and 8197 give starts 0, 0 and 8192, hence two chunks.
    for (const uint16_t place : m_mapped)
        starts.push_back(static_cast<uint16_t>(place < kFirstWordPlace
                                                   ? place & ~7u
                                                   : kFirstWordPlace + ((place - kFirstWordPlace) & ~7u)));
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (const uint16_t start : starts)
    {
        const bool bits = start < kFirstWordPlace;
        const SForcedByte* forced = bits ? &m_bits[start] : &m_words[start - kFirstWordPlace];
        uint8_t masks[8];
        uint8_t values[8];
        for (int i = 0; i < 8; ++i)
        {
            masks[i] = forced[i].mask;
            values[i] = forced[i].value;
        }
        SForcedChunk chunk{};
        chunk.offset = static_cast<uint32_t>(
            bits ? offsetof(SInterfVariables, IS161_Bits) + start
                 : offsetof(SInterfVariables, IS161_Mots) + (start - kFirstWordPlace));
        // Copying bytes in memory order makes the 64-bit mask line up with the word that
        // RestoreAll loads, whatever the processor's byte order.
        std::memcpy(&chunk.mask, masks, 8);
        std::memcpy(&chunk.value, values, 8);
        m_chunks.push_back(chunk);
    }
}

// The bytes of a chunk that no entry forces have no bit in its mask: they keep their values.
void CSimuForcings::RestoreAll(SInterfVariables& vars) const
{
    uint8_t* const bytes = reinterpret_cast<uint8_t*>(&vars);
    for (const SForcedChunk& chunk : m_chunks)
    {
        uint64_t word;
        std::memcpy(&word, bytes + chunk.offset, 8);
        // A value never has a bit outside its mask, so the OR cannot disturb unforced bits.
        word = (word & ~chunk.mask) | chunk.value;
        std::memcpy(bytes + chunk.offset, &word, 8);
    }
}
