#include "libs/simulator/SimuHandlerRegistry.h"

#include "libs/simulator/fbd/FbdHandlerGroups.h"
#include "libs/simulator/ladder/LdHandlerGroups.h"

// Each handler group adds its registration call below; a code left out stays without handler
// and stops the program with error 180.

void RegisterFbdHandlers(CSimuHandlerTable& table)
{
    FbdRegisterLogicHandlers(table);
    FbdRegisterTimerHandlers(table);
    FbdRegisterIoHandlers(table);
    FbdRegisterStepHandlers(table);
    FbdRegisterInitHandlers(table);
    FbdRegisterDisplayHandlers(table);
}

void RegisterLadderHandlers(CSimuHandlerTable& table)
{
    FbdRegisterInitHandlers(table);
    FbdRegisterDisplayHandlers(table);
    LdRegisterElementHandlers(table);
}
