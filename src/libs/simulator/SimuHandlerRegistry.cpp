#include "libs/simulator/SimuHandlerRegistry.h"

// Each handler group adds its registration call below; a code left out stays without handler
// and stops the program with error 180.

void RegisterFbdHandlers(CSimuHandlerTable& /*table*/) {}

void RegisterLadderHandlers(CSimuHandlerTable& /*table*/) {}
