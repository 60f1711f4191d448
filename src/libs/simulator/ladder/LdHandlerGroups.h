#pragma once

// Registration of the ladder build's own handlers (codes 151 to 175).

#include "libs/simulator/CSimuHandlerTable.h"

void LdRegisterElementHandlers(CSimuHandlerTable& table);
