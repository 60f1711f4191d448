#pragma once

#include "dll/CDllVersionOnly.h"
#include "shared/InterfEntry.h"

/// The program's access to the shared-variable library, which holds the memory of the
/// simulated controller. It is loaded at start-up so that a missing file stops the program
/// before any simulation; the main program asks only its identity. Its failures show
/// "...(erreur n° DC4C_%d)".
class CDllDC4C : public CDllVersionOnly
{
public:
    CDllDC4C();
};

/// The program's shared-variable library.
extern CDllDC4C g_DllInterf;
