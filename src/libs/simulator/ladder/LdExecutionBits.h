#pragma once

// The ladder execution bits: IS161_Bits_Exec has a bit set for every bit address the rung
// grid uses, and the elements run only when the execution bit of one of their bit operands is
// set.

#include "libs/simulator/CSimuMachine.h"

/// Finds the grid instruction at the ladder header of the cyclic program (when a valid
/// program is loaded), takes its record as `Ptr_Param1` with its row and type counts, sets bit
/// 12 of IS163_EtatJ9 and marks the execution bit of every cell address above 1.
void LdMarkExecutionBits(SInterfVariables& vars);

/// True when the execution bit of the bit operand at Index + off is set.
bool LdExecutes(CSimuMachine& m, uint32_t off);
