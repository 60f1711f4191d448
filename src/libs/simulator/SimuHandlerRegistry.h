#pragma once

// Where the built-in block handlers join their build's table: each group of handlers has a
// registration function called from here, which does table.Set(code, handler) for its codes.

#include "libs/simulator/CSimuHandlerTable.h"

/// Every built-in handler of the FBD build (codes 1..99).
void RegisterFbdHandlers(CSimuHandlerTable& table);
/// Every built-in handler of the ladder build (constant loads, copies and codes 151..175).
void RegisterLadderHandlers(CSimuHandlerTable& table);
