#pragma once

// What a block handler works with while the interpreter runs its instruction: the shared
// variables, and the operand functions that read and write through the operands found at
// `Index` + offset. The exported `_metier` functions of the FBD simulator are these same
// functions, so built-in handlers and block-library routines behave alike.
//
// Every access by a controller address goes through the address map. A refused access reads
// 0, writes nothing, and marks `AccesRefuse`; the interpreter then ends the pass with error
// 180 after the handler returns. A handler therefore never needs to check its reads itself.
// Pointer operands and writes reach the data memories only (words, internal words,
// parameters): a program can neither read nor write the program memories or the header copy
// through them, so it never changes its own code, password or valid-program mark.
//
// The operand functions run several times for every block of every cycle: they are defined
// inline below, so that each access compiles to its one bounds check. While the interpreter
// runs a pass, the machine keeps the host address of the bytes at `Index` when every operand an
// instruction can reach from there (offsets 0..255) lies in the pass's program memory: such an
// operand is then read with one test. Given the pass's operand cache, a pointer operand read
// there is decoded once, checked where it is decoded, and later passes reach its target
// straight from the cache's entry.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuForcings.h"
#include "libs/simulator/CSimuOperandCache.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

class CSimuMachine
{
public:
    explicit CSimuMachine(SInterfVariables& vars) : m_vars(vars) {}
    /// The machine of a pass over one program memory, `code` the host bytes of its `codeSize`
    /// bytes from controller address `codeBase`: the operands of its instructions are read
    /// there directly, still checked against the memory's end.
    /// With `operands`, the pointer operands are decoded into it.
    CSimuMachine(SInterfVariables& vars, uint32_t codeBase, const uint8_t* code, uint32_t codeSize,
                 CSimuOperandCache* operands = nullptr)
        : m_vars(vars), m_code(code), m_codeBase(codeBase), m_codeSize(codeSize),
          m_operands(operands), m_entryBase(operands != nullptr ? operands->EntriesAt(0) : nullptr),
          m_writeEntryBase(m_entryBase)
    {
        FollowIndex();
    }

    SInterfVariables& Vars() { return m_vars; }

    /// Takes up `Index` after the interpreter has moved it: every later operand read starts
    /// there, from the code's bytes while they hold all the operands it can reach.
    void FollowIndex();
    /// FollowIndex for the pass's interpreter, which knows `Index`'s offset in the code: the
    /// offset is not worked out again from `Index` and the code's base.
    void FollowCodeOffset(uint32_t offset);
    /// FollowCodeOffset for an instruction of the pass's decoded steps: a machine with an
    /// operand cache, nothing refused, and the code holding every operand the instruction can
    /// reach from `offset`. Watched: as WatchesForcings() says (the writes then may need a note).
    template <bool Watched> void EnterOperands(uint32_t offset);

    // Bit operands (2 bytes at Index + off: bit address = byte x 8 + bit).
    /// Global bit (`IS161_Bits`): 1 when set, else 0.
    uint32_t LitBitExt(uint32_t off) { return ReadBit(m_vars.IS161_Bits, BitAddress(off)); }
    /// Sets the global bit when the low byte of v is not 0, else clears it.
    void EcritBitExt(uint32_t off, uint32_t v);
    /// EcritBitExt of bit k of `bits` through the operand at off + 2k, k = 0..count-1, in turn.
    void EcritBitsExt(uint32_t off, uint32_t count, uint32_t bits);
    /// Sets the global bit of that address (its low 16 bits) when the low byte of v is not 0,
    /// else clears it: EcritBitExt for a handler that works the address out itself.
    void WriteGlobalBit(uint32_t bitAddress, uint32_t v);
    /// The same on the block-internal bits `IS161_BitsInt`.
    uint32_t LitBitVi(uint32_t off) { return ReadBit(m_vars.IS161_BitsInt, BitAddress(off)); }
    void EcritBitVi(uint32_t off, uint32_t v);

    // Pointer operands (4-byte controller address at Index + off); values little-endian.
    /// 16-bit value zero-extended (lit_s16_ext, lit_s16_var, lit_s16_ps, lit_u16_vi).
    uint32_t LitS16Ext(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitS16Var(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitS16Ps(uint32_t off) { return LitU16Vi(off); }
    uint32_t LitU16Vi(uint32_t off) { return ReadThroughPointer<2>(off); }
    /// Stores the low 16 bits of v, low byte first (the address may be odd).
    void EcritS16Ext(uint32_t off, uint32_t v) { EcritU16Vi(off, v); }
    void EcritS16Var(uint32_t off, uint32_t v) { EcritU16Vi(off, v); }
    void EcritU16Vi(uint32_t off, uint32_t v) { WriteThroughPointer<2>(off, v); }
    uint32_t LitU8Vi(uint32_t off) { return ReadThroughPointer<1>(off); }
    void EcritU8Vi(uint32_t off, uint32_t v) { WriteThroughPointer<1>(off, v); }
    uint32_t LitU32Vi(uint32_t off) { return ReadThroughPointer<4>(off); }
    void EcritU32Vi(uint32_t off, uint32_t v) { WriteThroughPointer<4>(off, v); }

    // Parameter-block operands (4-byte address of the block's record at Index + off).
    /// Byte k (low 8 bits) of the record.
    uint32_t LitU8Par(uint32_t off, uint32_t k) { return ReadInRecord<1>(off, k & 0xFF); }
    /// 16-bit value at byte k (low 8 bits) of the record, zero-extended.
    uint32_t LitS16Par(uint32_t off, uint32_t k) { return ReadInRecord<2>(off, k & 0xFF); }
    /// Stores the low 16 bits of v, low byte first, at byte k (low 8 bits) of that record;
    /// refused unless both bytes lie in the parameter records' memory.
    void EcritS16Par(uint32_t off, uint32_t k, uint32_t v);

    /// Adds the low 8 bits of n to `Index`; a handler ends with one call of its operand length.
    void IncIndex(uint32_t n);

    // The raw bytes of the instruction at Index + off (immediate constants, operand addresses).
    uint32_t OperandU8(uint32_t off) { return ReadOperand<1>(off); }
    uint32_t OperandU16(uint32_t off) { return ReadOperand<2>(off); }
    uint32_t OperandU32(uint32_t off) { return ReadOperand<4>(off); }
    /// Byte k (0..2) of the running instruction's head, 3 bytes before `Index`: 0 its operation
    /// code, 1 its block number.
    uint32_t HeadByte(uint32_t k);

    // Values by controller address, little-endian, checked as above; writes reach the data
    // memories only.
    uint32_t ReadU8(uint32_t address) { return ReadLittleEndian<1>(address); }
    uint32_t ReadU16(uint32_t address) { return ReadLittleEndian<2>(address); }
    uint32_t ReadU32(uint32_t address) { return ReadLittleEndian<4>(address); }
    void WriteU8(uint32_t address, uint32_t v) { WriteLittleEndian<1>(address, v); }
    void WriteU16(uint32_t address, uint32_t v) { WriteLittleEndian<2>(address, v); }
    void WriteU32(uint32_t address, uint32_t v) { WriteLittleEndian<4>(address, v); }
    /// Copies n bytes from address with one check of the whole range. A range not wholly in one
    /// memory reads as zeros and is refused, which ends the pass as its first refused byte would.
    void ReadBytes(uint32_t address, uint8_t* out, uint32_t n);

    // The forcings while monitoring (CSimuForcings): the machine watches the writes into the
    // places they hold, so that the interpreter gives the places an instruction wrote their
    // forced values again before the next one.
    /// Watches the places `forcings` holds (null: none); the map must stay as it is meanwhile.
    void WatchForcings(const CSimuForcings* forcings);
    /// True while forcings are watched. While none is, no write needs a note and the forcings
    /// become due only when the interpreter asks for them in full.
    bool WatchesForcings() const { return m_forcings != nullptr; }
    /// For a handler that writes the global bits without the functions above: every forced
    /// place counts as written.
    void NoteGlobalBitsWritten();
    /// True when the forcings are due before the next instruction: in full (asked for at the
    /// start of a pass and after a library routine while monitoring), or on the forced places
    /// written since.
    bool ForcingsDue() const { return m_forcedWriteCount != 0; }
    bool FullForcingDue() const { return m_forcedWriteCount == kFullForcingDue; }
    void RequestFullForcing() { m_forcedWriteCount = kFullForcingDue; }
    /// Gives the forced places written since the forcings were last due their forced values.
    void RestoreForcedPlaces();

    /// Marks the running instruction as faulty: the pass ends with error 180 after it. The
    /// rest of the instruction reads and writes through the address map, which checks the
    /// refusal before every write, so that the fast paths below never need to.
    void Refuse()
    {
        m_vars.AccesRefuse = 1;
        m_atIndex = nullptr;
        m_bitWriteAt = nullptr;
        m_entries = m_writeEntries = kNoEntries;
    }
    bool Refused() const { return m_vars.AccesRefuse != 0; }

private:
    uint8_t* At(uint32_t address, uint32_t length);
    template <uint32_t Length> uint32_t ReadLittleEndian(uint32_t address);
    template <uint32_t Length> void WriteLittleEndian(uint32_t address, uint32_t v);
    /// The instruction's bytes at Index + off, from the pass's program memory when they lie in
    /// it, else through the address map.
    template <uint32_t Length> uint32_t ReadOperand(uint32_t off);
    /// ReadOperand without the code's bytes at `Index` (a machine without code, `Index` outside
    /// the code or near its end, after IncIndex): out of line, so that the handlers stay small.
    uint32_t ReadOperandThroughMap(uint32_t off, uint32_t length);
    /// The value of Length bytes at the controller address held by the operand at off.
    template <uint32_t Length> uint32_t ReadThroughPointer(uint32_t off);
    /// Stores v there, unless reading the operand itself was refused.
    template <uint32_t Length> void WriteThroughPointer(uint32_t off, uint32_t v);
    /// Length bytes at byte k of the record whose address is the operand at off; from the
    /// cache's entry when they lie in the 4 bytes it stands for or in the parameter records.
    template <uint32_t Length> uint32_t ReadInRecord(uint32_t off, uint32_t k);
    uint32_t ReadInRecordThroughOperand(uint32_t off, uint32_t k, uint32_t length);
    /// The two without a cache entry: the operand read and checked, then decoded into the cache
    /// when it was read from the code and its target is a data memory.
    uint32_t ReadThroughOperand(uint32_t off, uint32_t length);
    void WriteThroughOperand(uint32_t off, uint32_t length, uint32_t v);
    void Decode(uint32_t off, uint32_t address);
    /// The host bytes of [address, address + length) when they lie in a data memory; else null,
    /// and the access is refused.
    uint8_t* AtData(uint32_t address, uint32_t length);
    /// The little-endian value of Length bytes at a data memory's address, 0 when refused.
    template <uint32_t Length> uint32_t ReadData(uint32_t address);
    uint8_t* VarsBytes() { return reinterpret_cast<uint8_t*>(&m_vars); }
    uint32_t BitAddress(uint32_t off);
    void WriteBitOperand(uint8_t* memory, uint32_t off, uint32_t v);
    /// EcritBitsExt with the operands at `at` (the code's bytes at `Index`); Watched: the forced
    /// bits are watched (m_forcedBits is set).
    template <bool Watched>
    void WriteBitsInRow(const uint8_t* at, uint32_t off, uint32_t count, uint32_t bits);
    /// Notes the write of a global bit, or of Length bytes at `bytes` of a data memory, when it
    /// reaches a watched forced place: inline, one test while nothing is watched.
    void NoteBitWrite(uint32_t bitAddress);
    /// NoteBitWrite while forced bits are watched (m_forcedBits is set).
    void NoteWatchedBitWrite(uint32_t bitAddress);
    template <uint32_t Length> void NoteWordWrite(uint8_t* bytes);
    /// Notes the forced bits of a host byte written, to be given their forced values again.
    void NoteForcedPlace(uint8_t* byte, SForcedByte forced);
    /// True when the forced bits of a byte written hold their forced values.
    static bool LeavesForcedValue(uint8_t byte, SForcedByte forced);
    static uint32_t ReadBit(const uint8_t* memory, uint32_t bitAddress)
    {
        return (memory[bitAddress >> 3] >> (bitAddress & 7)) & 1;
    }
    static void WriteBit(uint8_t* memory, uint32_t bitAddress, uint32_t v);
    /// The little-endian value of Length bytes; one load on a little-endian host.
    template <uint32_t Length> static uint32_t LoadLittleEndian(const uint8_t* bytes);
    template <uint32_t Length> static void StoreLittleEndian(uint8_t* bytes, uint32_t v);

    /// Bytes from `Index` that an operand can reach: offset 255 and a 4-byte value.
    static constexpr uint32_t kOperandReach = 255 + 4;
    /// The place of the parameter records' first byte in the shared variables.
    static constexpr uint32_t kParamPlace = offsetof(SInterfVariables, IS162_ParamNormal);

    SInterfVariables& m_vars;
    const uint8_t* m_code = nullptr;
    uint32_t m_codeBase = 0;
    uint32_t m_codeSize = 0;
    /// Host bytes at `Index` while the code holds kOperandReach bytes from there and nothing
    /// was refused, else null.
    const uint8_t* m_atIndex = nullptr;
    /// m_atIndex while no forced global bit is watched: the bit operands written from there
    /// need no note. Always null while forced bits are watched, so that a bit operand written
    /// with m_atIndex set and this null is one to note.
    const uint8_t* m_bitWriteAt = nullptr;
    CSimuOperandCache* m_operands = nullptr;
    /// The cache's entries from the code's first byte; null without a cache.
    const uint32_t* m_entryBase = nullptr;
    /// An entry for every operand offset: none of them decoded.
    static constexpr uint32_t kNoEntries[256] = {};
    /// The cache's entries at `Index` while m_atIndex is set, else kNoEntries.
    const uint32_t* m_entries = kNoEntries;
    /// The entries a write takes without a note from the code's first byte: the cache's entries,
    /// or while forced bytes of the words are watched its entries for writes (CSimuOperandCache).
    const uint32_t* m_writeEntryBase = nullptr;
    /// The entries for writes at `Index` while m_entries are set, else kNoEntries.
    const uint32_t* m_writeEntries = kNoEntries;

    /// The watched forcings and their maps of the bits and the words; null while no forcing is
    /// watched.
    const CSimuForcings* m_forcings = nullptr;
    const SForcedByte* m_forcedBits = nullptr;
    const SForcedByte* m_forcedWords = nullptr;
    /// The host address of `IS161_Mots` while a byte of the words is forced and watched, else
    /// the largest address: a write at an address a lies in the forced range when a minus this
    /// is below CSimuForcings::kForcedWordBytes, which no address is when nothing is watched.
    std::uintptr_t m_forcedWordsFrom = UINTPTR_MAX;
    /// The forced places written: a handler writes a few; past kForcedWritesHeld, every place
    /// counts as written (kRestoreAll); kFullForcingDue asks for the forcings in full.
    static constexpr uint32_t kForcedWritesHeld = 32;
    static constexpr uint32_t kRestoreAll = kForcedWritesHeld + 1;
    static constexpr uint32_t kFullForcingDue = kForcedWritesHeld + 2;
    /// A forced byte written (left uninitialised until noted: the machine of every operand
    /// function of a library routine is built anew).
    struct SForcedWrite
    {
        uint8_t* byte;
        uint8_t mask;
        uint8_t value;
    };
    std::array<SForcedWrite, kForcedWritesHeld> m_forcedWrites;
    uint32_t m_forcedWriteCount = 0;
};

inline void CSimuMachine::FollowIndex()
{
    FollowCodeOffset(m_vars.Index - m_codeBase);
}

inline void CSimuMachine::FollowCodeOffset(uint32_t offset)
{
    // After a refusal every access goes through the address map (see Refuse).
    m_atIndex =
        uint64_t{offset} + kOperandReach <= m_codeSize && !Refused() ? m_code + offset : nullptr;
    m_entries = m_atIndex != nullptr && m_entryBase != nullptr ? m_entryBase + offset : kNoEntries;
    m_bitWriteAt = m_forcedBits == nullptr ? m_atIndex : nullptr;
    m_writeEntries = m_entries != kNoEntries ? m_writeEntryBase + offset : kNoEntries;
}

// Without forcings watched, neither the bits nor the words have a forced place to note.
template <bool Watched> inline void CSimuMachine::EnterOperands(uint32_t offset)
{
    m_atIndex = m_code + offset;
    m_entries = m_entryBase + offset;
    if constexpr (Watched)
    {
        // While forced bits are watched m_bitWriteAt stays null.
        if (m_forcedBits == nullptr)
            m_bitWriteAt = m_atIndex;
        m_writeEntries = m_writeEntryBase + offset;
    }
    else
    {
        m_bitWriteAt = m_atIndex;
        m_writeEntries = m_entries;
    }
}

inline uint8_t* CSimuMachine::At(uint32_t address, uint32_t length)
{
    uint8_t* bytes = CSimuAddressMap::Translate(m_vars, address, length);
    if (bytes == nullptr)
        Refuse();
    return bytes;
}

template <uint32_t Length> inline uint32_t CSimuMachine::ReadLittleEndian(uint32_t address)
{
    const uint8_t* bytes = At(address, Length);
    return bytes != nullptr ? LoadLittleEndian<Length>(bytes) : 0;
}

template <uint32_t Length> inline uint32_t CSimuMachine::LoadLittleEndian(const uint8_t* bytes)
{
    static_assert(Length == 1 || Length == 2 || Length == 4);
    if constexpr (std::endian::native == std::endian::little)
    {
        if constexpr (Length == 1)
            return bytes[0];
        else if constexpr (Length == 2)
        {
            uint16_t value;
            std::memcpy(&value, bytes, 2);
            return value;
        }
        else
        {
            uint32_t value;
            std::memcpy(&value, bytes, 4);
            return value;
        }
    }
    uint32_t value = 0;
    for (uint32_t i = Length; i-- > 0;)
        value = (value << 8) | bytes[i];
    return value;
}

template <uint32_t Length> inline void CSimuMachine::StoreLittleEndian(uint8_t* bytes, uint32_t v)
{
    static_assert(Length == 1 || Length == 2 || Length == 4);
    if constexpr (std::endian::native == std::endian::little)
    {
        if constexpr (Length == 1)
            bytes[0] = static_cast<uint8_t>(v);
        else if constexpr (Length == 2)
        {
            const uint16_t value = static_cast<uint16_t>(v);
            std::memcpy(bytes, &value, 2);
        }
        else
            std::memcpy(bytes, &v, 4);
        return;
    }
    for (uint32_t i = 0; i < Length; ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint8_t* CSimuMachine::AtData(uint32_t address, uint32_t length)
{
    uint8_t* bytes = CSimuAddressMap::TranslateData(m_vars, address, length);
    if (bytes == nullptr) [[unlikely]]
        Refuse();
    return bytes;
}

template <uint32_t Length> inline uint32_t CSimuMachine::ReadData(uint32_t address)
{
    const uint8_t* bytes = AtData(address, Length);
    return bytes != nullptr ? LoadLittleEndian<Length>(bytes) : 0;
}

template <uint32_t Length> inline void CSimuMachine::WriteLittleEndian(uint32_t address, uint32_t v)
{
    if (uint8_t* bytes = AtData(address, Length))
    {
        StoreLittleEndian<Length>(bytes, v);
        NoteWordWrite<Length>(bytes);
    }
}

template <uint32_t Length> inline uint32_t CSimuMachine::ReadOperand(uint32_t off)
{
    off &= 0xFF;
    if (m_atIndex != nullptr) [[likely]]
        return LoadLittleEndian<Length>(m_atIndex + off);
    return ReadOperandThroughMap(off, Length);
}

template <uint32_t Length> inline uint32_t CSimuMachine::ReadThroughPointer(uint32_t off)
{
    if (const uint32_t place = m_entries[off & 0xFF]; place != CSimuOperandCache::kNone) [[likely]]
        return LoadLittleEndian<Length>(VarsBytes() + place);
    return ReadThroughOperand(off, Length);
}

// An entry's place holds 4 bytes of one data memory; the bytes past them lie in the same
// memory when it is the parameter records' and they end inside it (the records live there).
template <uint32_t Length> inline uint32_t CSimuMachine::ReadInRecord(uint32_t off, uint32_t k)
{
    if (const uint32_t place = m_entries[off & 0xFF];
        place != CSimuOperandCache::kNone &&
        (k + Length <= 4 || uint64_t{place - kParamPlace} + k + Length <= kParamNormalSize))
        [[likely]]
        return LoadLittleEndian<Length>(VarsBytes() + place + k);
    return ReadInRecordThroughOperand(off, k, Length);
}

// An entry is there only while nothing was refused (Refuse drops them).
template <uint32_t Length> inline void CSimuMachine::WriteThroughPointer(uint32_t off, uint32_t v)
{
    if (const uint32_t place = m_writeEntries[off & 0xFF]; place != CSimuOperandCache::kNone)
        [[likely]]
        return StoreLittleEndian<Length>(VarsBytes() + place, v);
    if (const uint32_t place = m_entries[off & 0xFF]; place != CSimuOperandCache::kNone)
    {
        StoreLittleEndian<Length>(VarsBytes() + place, v);
        return NoteWordWrite<Length>(VarsBytes() + place);
    }
    WriteThroughOperand(off, Length, v);
}

// Bit addresses are 16-bit: byte 0..8191 of a bit memory of 8192 bytes, always inside it.
inline uint32_t CSimuMachine::BitAddress(uint32_t off)
{
    return ReadOperand<2>(off);
}

inline void CSimuMachine::WriteBitOperand(uint8_t* memory, uint32_t off, uint32_t v)
{
    const uint32_t bit = BitAddress(off);
    if (!Refused())
        WriteBit(memory, bit, v);
}

inline void CSimuMachine::EcritBitExt(uint32_t off, uint32_t v)
{
    if (const uint8_t* const at = m_bitWriteAt; at != nullptr) [[likely]]
        return WriteBit(m_vars.IS161_Bits, LoadLittleEndian<2>(at + (off & 0xFF)), v);
    // Forced bits watched: the write is noted when it reaches one.
    if (const uint8_t* const at = m_atIndex; at != nullptr)
    {
        const uint32_t bit = LoadLittleEndian<2>(at + (off & 0xFF));
        WriteBit(m_vars.IS161_Bits, bit, v);
        return NoteWatchedBitWrite(bit);
    }
    const uint32_t bit = BitAddress(off);
    if (!Refused())
        WriteGlobalBit(bit, v);
}

inline void CSimuMachine::EcritBitVi(uint32_t off, uint32_t v)
{
    if (const uint8_t* const at = m_atIndex; at != nullptr) [[likely]]
        return WriteBit(m_vars.IS161_BitsInt, LoadLittleEndian<2>(at + (off & 0xFF)), v);
    WriteBitOperand(m_vars.IS161_BitsInt, off, v);
}

inline void CSimuMachine::WriteGlobalBit(uint32_t bitAddress, uint32_t v)
{
    WriteBit(m_vars.IS161_Bits, bitAddress & 0xFFFF, v);
    NoteBitWrite(bitAddress & 0xFFFF);
}

inline void CSimuMachine::NoteForcedPlace(uint8_t* byte, SForcedByte forced)
{
    if (m_forcedWriteCount < kForcedWritesHeld)
        m_forcedWrites[m_forcedWriteCount++] = {byte, forced.mask, forced.value};
    else if (m_forcedWriteCount == kForcedWritesHeld)
        m_forcedWriteCount = kRestoreAll;
}

inline void CSimuMachine::RestoreForcedPlaces()
{
    if (m_forcings != nullptr && m_forcedWriteCount < kRestoreAll)
    {
        for (uint32_t i = 0; i < m_forcedWriteCount; ++i)
        {
            const SForcedWrite& write = m_forcedWrites[i];
            *write.byte = static_cast<uint8_t>((*write.byte & ~write.mask) | write.value);
        }
    }
    else if (m_forcings != nullptr && m_forcedWriteCount == kRestoreAll)
    {
        m_forcings->RestoreAll(m_vars);
    }
    m_forcedWriteCount = 0;
}

// Before the instruction every forced bit held its forced value: a write that leaves the forced
// bits of its byte at their forced values needs nothing given back. A byte that an earlier write
// of the instruction took off them was noted then.
inline bool CSimuMachine::LeavesForcedValue(uint8_t byte, SForcedByte forced)
{
    return ((byte ^ forced.value) & forced.mask) == 0;
}

inline void CSimuMachine::NoteBitWrite(uint32_t bitAddress)
{
    if (m_forcedBits != nullptr)
        NoteWatchedBitWrite(bitAddress);
}

inline void CSimuMachine::NoteWatchedBitWrite(uint32_t bitAddress)
{
    uint8_t* const byte = &m_vars.IS161_Bits[bitAddress >> 3];
    const SForcedByte forced = m_forcedBits[bitAddress >> 3];
    if (!LeavesForcedValue(*byte, forced)) [[unlikely]]
        NoteForcedPlace(byte, forced);
}

template <uint32_t Length> inline void CSimuMachine::NoteWordWrite(uint8_t* bytes)
{
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(bytes) - m_forcedWordsFrom;
    if (offset < CSimuForcings::kForcedWordBytes) [[unlikely]]
    {
        // The map has room for a write of 4 bytes at its last byte.
        for (uint32_t i = 0; i < Length; ++i)
            if (!LeavesForcedValue(bytes[i], m_forcedWords[offset + i]))
                NoteForcedPlace(bytes + i, m_forcedWords[offset + i]);
    }
}

// With the code's bytes at `Index`, the operands are read from a local pointer and no write can
// be refused: the byte stores then make the compiler reload neither the machine's fields nor the
// refusal flag between the bits.
inline void CSimuMachine::EcritBitsExt(uint32_t off, uint32_t count, uint32_t bits)
{
    if (const uint8_t* const at = m_bitWriteAt; at != nullptr) [[likely]]
        return WriteBitsInRow<false>(at, off, count, bits);
    if (const uint8_t* const at = m_atIndex; at != nullptr)
        return WriteBitsInRow<true>(at, off, count, bits);
    for (uint32_t k = 0; k < count; ++k)
        EcritBitExt(off + 2 * k, (bits >> k) & 1);
}

// The byte of the bits written in a row is held in a register and stored when the next bit lies
// in another byte, and after the last: the same bytes as a store per bit, without loading again
// the byte just stored for each bit. A forced bit written is noted as it is met; the forced
// values are given back after the instruction.
template <bool Watched>
inline void CSimuMachine::WriteBitsInRow(const uint8_t* at, uint32_t off, uint32_t count,
                                         uint32_t bits)
{
    if (count == 0)
        return;
    uint8_t* const memory = m_vars.IS161_Bits;
    const SForcedByte* const forced = m_forcedBits;
    uint32_t place = LoadLittleEndian<2>(at + (off & 0xFF)) >> 3;
    uint32_t byte = memory[place];
    for (uint32_t k = 0; k < count; ++k)
    {
        const uint32_t bit = LoadLittleEndian<2>(at + ((off + 2 * k) & 0xFF));
        if (bit >> 3 != place)
        {
            memory[place] = static_cast<uint8_t>(byte);
            place = bit >> 3;
            byte = memory[place];
        }
        const uint32_t mask = 1u << (bit & 7);
        byte = (bits >> k & 1) != 0 ? byte | mask : byte & ~mask;
        if constexpr (Watched)
            if (!LeavesForcedValue(static_cast<uint8_t>(byte), forced[place])) [[unlikely]]
                NoteForcedPlace(memory + place, forced[place]);
    }
    memory[place] = static_cast<uint8_t>(byte);
}

// A handler ends with IncIndex, and the interpreter takes up the next instruction itself: the
// operands are then read through the address map until FollowIndex.
inline void CSimuMachine::IncIndex(uint32_t n)
{
    m_vars.Index += n & 0xFF;
    m_atIndex = m_bitWriteAt = nullptr;
    m_entries = m_writeEntries = kNoEntries;
}

inline uint32_t CSimuMachine::HeadByte(uint32_t k)
{
    // The head lies just before the operands in the code.
    if (k < 3 && m_atIndex != nullptr && m_atIndex - m_code >= 3) [[likely]]
        return m_atIndex[static_cast<int>(k) - 3];
    const uint32_t address = m_vars.Index - 3 + k;
    const uint32_t offset = address - m_codeBase;
    if (offset < m_codeSize)
        return m_code[offset];
    return ReadU8(address);
}

inline void CSimuMachine::WriteBit(uint8_t* memory, uint32_t bitAddress, uint32_t v)
{
    const uint8_t mask = static_cast<uint8_t>(1u << (bitAddress & 7));
    if ((v & 0xFF) != 0)
        memory[bitAddress >> 3] |= mask;
    else
        memory[bitAddress >> 3] &= static_cast<uint8_t>(~mask);
}
