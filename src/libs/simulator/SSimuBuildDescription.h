#pragma once

// What sets one simulator build apart from the other: its identities, its handler table, the
// display language of its data, and the ladder build's own steps.

#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/ISimuFrontPanel.h"
#include "shared/SVersionDll.h"

struct SSimuBuildDescription
{
    SVersionDll version;     ///< command 0
    SVersionDll slotVersion; ///< command 4
    int language;            ///< controller display language of the build's data
    const CSimuHandlerTable* handlers;
    /// Ladder build: marks the ladder execution bits after the initialisation program; null in
    /// the FBD build.
    void (*markExecutionBits)(SInterfVariables& vars);
    /// The front panel; null while the build has none.
    ISimuFrontPanel* frontPanel;
};
