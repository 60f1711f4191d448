#pragma once

// The message block of the communication module (FBD code 87, ladder element 174): raises
// its message's event, takes the state and the value changed remotely, and publishes the
// state and the value clamped to its limits in the exchange areas.

#include "libs/simulator/CSimuMachine.h"

/// Operands: B+0 trigger, B+2 state, W+4 value, B+8 event output, I+10 previous trigger,
/// P+12 {message, trigger mode, accept state, accept value, maximum, minimum}. Does not move
/// `Index`.
void FbdMessageBlock(CSimuMachine& m, bool firstCycle);
