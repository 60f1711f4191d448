#pragma once

#include "shared/SBlocDiagramme.h"
#include "shared/SModifsCible.h"

/// The setpoint outputs, then the parameters, in state 3 of the first block that has any, as
/// entries {data type, reference, live value}; the ports keep their states.
void CollectMonitorChanges(SBlocDiagramme* const* blocks, SModifsCible& changes);
