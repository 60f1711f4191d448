#pragma once

// Registration of the built-in handlers, one function per group of blocks.

#include "libs/simulator/CSimuHandlerTable.h"

void FbdRegisterLogicHandlers(CSimuHandlerTable& table);
void FbdRegisterTimerHandlers(CSimuHandlerTable& table);
void FbdRegisterIoHandlers(CSimuHandlerTable& table);
void FbdRegisterStepHandlers(CSimuHandlerTable& table);
void FbdRegisterInitHandlers(CSimuHandlerTable& table);
void FbdRegisterDisplayHandlers(CSimuHandlerTable& table);
