#pragma once

// The rung evaluation of one evaluation table decoded once into operations: the way the power
// flows from entry to entry (a contact further right, a contact back at a branch, a coil)
// depends on the columns only, so it is worked out when the table is decoded, and each cycle
// only reads the contacts' bits and writes the coils' ones. The operations stand while the
// table's bytes they were decoded from (the entries up to the last one evaluated and the coil
// count) stay as they were; the table is checked against them before every evaluation.

#include "libs/simulator/ladder/CLdEvalTable.h"

#include <cstdint>
#include <span>
#include <vector>

class CLdRungProgram
{
public:
    /// Evaluates the rungs of `table` over the global bit memory `bits`: bits 0 and 1 set to 0
    /// and 1 first, no coil writing them; false for a table that holds a column 0 entry or has
    /// fewer entries than its coil count says, after the coils met until then are written, or
    /// for a memory of fewer than 128 bytes.
    bool Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits);

private:
    enum class EKind : uint8_t
    {
        Right,  ///< a contact in a column right of the one before
        Branch, ///< a contact back in a column left of or at the one before: a branch
        Coil,   ///< a coil (column 6 and above)
        /// A contact that only ANDs the power of column `previous` into its own column: Right
        /// or Branch when the branches they would join hold no power for certain.
        Series,
        /// A coil when no branch joins column 5 for certain.
        SeriesCoil,
    };
    /// One entry: its bit (byte and shift, negated for a contact when `invert` is 1), its column
    /// and the column of the entry before it.
    struct SOperation
    {
        EKind kind;
        uint8_t column;
        uint8_t previous;
        uint8_t shift;
        uint8_t invert;
        bool writes; ///< a coil on a bit other than 0 and 1
        uint16_t byte;
    };

    bool Holds(const CLdEvalTable& table) const;
    void Decode(const CLdEvalTable& table);

    std::vector<SOperation> m_operations;
    /// What the evaluation gives once the operations have run.
    bool m_result = true;
    bool m_decoded = false;
    /// The table's size, its coil count and its bytes up to the end of the last entry decoded.
    std::size_t m_tableSize = 0;
    uint8_t m_coilCount = 0;
    std::vector<uint8_t> m_decodedFrom;
};
