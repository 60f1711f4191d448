#pragma once

// The forcings of the monitoring: the latched entries of `ForceVerrouSimu`, then the two
// one-shot entries of `ForceFujSimu`, each {type, 16-bit operand, value}: type 1 sets or clears
// the global bit whose address is the operand, type 2 writes the byte of `IS161_Mots` at the
// operand's low byte, other types do nothing.
//
// Applying them is a sequence of assignments, so that applying them again right after changes
// nothing: each forced place ends up holding the value of the last entry on it. After an
// instruction, only the places it wrote can differ from their forced values, and putting those
// back gives what applying every entry again would give. The map below holds, for each byte of
// the global bits and of the first 256 bytes of the global words, the bits the entries force
// and the values they end up with.

#include "libs/interf/SInterfVariables.h"

#include <array>
#include <cstdint>
#include <vector>

/// The bits of one byte that the forcings hold, and the values they give them.
struct SForcedByte
{
    uint8_t mask = 0;
    uint8_t value = 0;
};

class CSimuForcings
{
public:
    /// Bytes of `IS161_Mots` that a forcing can reach.
    static constexpr uint32_t kForcedWordBytes = 256;
    /// A forced place: 0..8191 a byte of `IS161_Bits`, kFirstWordPlace + k byte k of `IS161_Mots`.
    static constexpr uint16_t kFirstWordPlace = kBitMemorySize;

    /// Applies every entry in order: the latched ones (at most the table's capacity, whatever
    /// `NbrForcageSimu` says), then the two one-shot ones.
    static void Apply(SInterfVariables& vars);

    /// Maps what the current entries force (the map stays when they are the entries last
    /// mapped); false when they force nothing.
    bool Map(const SInterfVariables& vars);
    /// The map of `IS161_Bits`, one entry per byte.
    const SForcedByte* Bits() const { return m_bits.data(); }
    /// The map of the first bytes of `IS161_Mots`, one entry per byte, followed by 3 entries
    /// that force nothing (so that a 4-byte write at its last byte stays inside).
    const SForcedByte* Words() const { return m_words.data(); }
    /// True when some entry forces a byte of the words.
    bool ForcesWords() const { return m_forcesWords; }
    /// Counts the maps made: what was worked out from one map holds while the count stays.
    uint32_t Version() const { return m_version; }

    /// Gives every mapped place the forced values of its forced bits: the same as Apply of the
    /// entries mapped.
    void RestoreAll(SInterfVariables& vars) const;

private:
    /// Eight bytes of the bits or of the words, from a multiple of 8, holding a mapped place:
    /// their place in the shared variables, and the forced bits and values of each byte.
    struct SForcedChunk
    {
        uint32_t offset;
        uint64_t mask;
        uint64_t value;
    };

    SForcedByte& At(uint16_t place);
    /// The chunks of the mapped places, from the maps.
    void MapChunks();

    std::array<SForcedByte, kBitMemorySize> m_bits{};
    std::array<SForcedByte, kForcedWordBytes + 3> m_words{};
    /// The places that the map holds, each once.
    std::vector<uint16_t> m_mapped;
    /// The chunks that hold them, each once: RestoreAll gives 8 bytes their values at a time.
    std::vector<SForcedChunk> m_chunks;
    bool m_forcesWords = false;
    /// The entries last mapped: the latched ones in use, then the one-shot ones.
    std::vector<SForcageSimu> m_entries;
    bool m_mappedOnce = false;
    uint32_t m_version = 0;
};
