#pragma once

// The pointer operands of one program memory, decoded once: for the code byte where a 4-byte
// operand address starts, the place of its target in the shared variables, kept while the code
// bytes it was decoded from stay as they were. No instruction can write the code; the host
// may between passes and a library routine may during one, so a pass checks the entries
// against the code before it starts and after every library routine.
//
// While bytes of the words are forced, a write through an entry must be noted when it reaches
// one of them. The cache then also keeps the entries for writes: each entry whose target's
// 4 bytes hold no forced byte, so that a write through it needs no note, and no entry (kNone)
// where they hold one.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuForcings.h"

#include <cstdint>
#include <vector>

class CSimuOperandCache
{
public:
    /// `codeSize` bytes of code; the places are byte offsets into the shared variables.
    explicit CSimuOperandCache(uint32_t codeSize) : m_places(codeSize, kNone) {}

    /// No entry: the operand is read and checked through the address map.
    static constexpr uint32_t kNone = 0;

    /// The entries of the code bytes from `offset`: the operand at offset + off has entry [off].
    const uint32_t* EntriesAt(uint32_t offset) const { return m_places.data() + offset; }

    /// Records that the operand at code byte `offset` points at `place`, a target whose
    /// 4 bytes all lie in one of the memories of words, internal words or parameters.
    void Record(const uint8_t* code, uint32_t offset, uint32_t place);

    /// Keeps the code bytes [0, end) as they are now among those the entries stand for: what
    /// else was decoded from them (the program's steps) holds while the generation lasts.
    void Cover(const uint8_t* code, uint32_t end);

    /// Drops every entry when a code byte that an entry was decoded from has changed.
    void Check(const uint8_t* code);

    /// Counts the drops: what was decoded from the code at one generation holds until the next.
    uint32_t Generation() const { return m_generation; }

    /// Keeps the entries for writes against the forced bytes `forcedWords` of the words (the map
    /// of CSimuForcings::Words(), of version `version`) from now on, the entries recorded later
    /// included; null: no filter.
    void FilterWrites(const SForcedByte* forcedWords, uint32_t version);
    /// The entries for writes from `offset`, as EntriesAt; only while a filter is kept.
    const uint32_t* WriteEntriesAt(uint32_t offset) const { return m_writePlaces.data() + offset; }

private:
    void Clear();
    /// `place`, or kNone when its 4 bytes hold a forced byte of the words.
    uint32_t WritePlace(uint32_t place) const;

    std::vector<uint32_t> m_places;
    /// The entries for writes while a filter is kept (sized on the first one).
    std::vector<uint32_t> m_writePlaces;
    const SForcedByte* m_forcedWords = nullptr;
    uint32_t m_filterVersion = 0;
    /// The code bytes [0, size) as they were when the entries were decoded.
    std::vector<uint8_t> m_decodedFrom;
    uint32_t m_generation = 0;
};
