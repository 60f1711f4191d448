#pragma once

// Evaluates the rungs from the evaluation table: the power flows from contact to contact,
// parallel branches are ORed where they meet, and each coil entry writes its command bit. This
// is the evaluation of a table met once; the rungs of every cycle are evaluated by a
// CLdRungProgram kept between cycles, which decodes the table only when it changes.

#include "libs/simulator/ladder/CLdEvalTable.h"

#include <cstdint>
#include <span>

class CLdRungEvaluator
{
public:
    /// bits is the global bit memory (IS161_Bits). Global bits 0 and 1 are set to 0 and 1
    /// first and no coil writes them. Returns false for a table that holds a column 0 entry or has
    /// fewer entries than its coil count says; the coils met until then are written.
    static bool Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits);
};
