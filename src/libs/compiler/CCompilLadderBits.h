#pragma once

#include "libs/compiler/SDispatcheurLd.h"
#include "shared/CompilateurEntry.h"
#include "shared/SBlocDiagramme.h"

#include <cstdint>

/// Where a ladder element's bits lie: its output bit, then one bit per input.
struct SLadderElementBits
{
    uint16_t base = 0;       ///< the output bit
    uint32_t inputCount = 0; ///< input bits that follow it
};

/// The bits of the ladder elements, laid out by the dispatcher's description so that the
/// controller's dispatcher and the elements agree on them: bits 0 and 1 are the constants, then
/// each element type takes a group of (input count + 1) bits per element it may hold, type
/// after type.
class CCompilLadderBits
{
public:
    /// `indexChars`: the index characters that number the elements of a type; may be null.
    explicit CCompilLadderBits(const SCompilIndexChars* indexChars);

    /// Reads the dispatcher table from the dispatcher block's parameters: 0, or
    /// COMPIL_ERR_DISPATCHEUR for more than 50 types or a description that runs past the
    /// block's parameters, COMPIL_ERR_CAPACITE when the groups would pass 16 bits.
    int Build(const SBlocDiagramme& dispatcher);

    /// The bits of the element with this block number (letter symbol in the high byte, index in
    /// the low byte): 0, or COMPIL_ERR_DISPATCHEUR when no type of that letter numbers it.
    int Element(uint16_t number, SLadderElementBits& bits) const;

    /// The output bits the element groups take, the two constants included.
    uint16_t BitCount() const { return m_bitCount; }
    const SDispatcheurLd& Table() const { return m_table; }

private:
    /// Position of a character in the index table; the table's count when absent.
    uint32_t IndexOf(uint32_t character) const;

    const SCompilIndexChars* m_indexChars;
    SDispatcheurLd m_table;
    uint16_t m_bitCount = 2;
};
