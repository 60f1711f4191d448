#pragma once

// The live values of a target copied onto the ports of a diagram's blocks, with the change
// states the views redraw by: 3 changed and 4 unchanged, or 1 and 2 for an output whose state
// was another one before.

#include "shared/SBlocDiagramme.h"
#include "shared/SValeursCible.h"

/// What a copy takes: the outputs, the setpoint outputs and parameters compared, or the
/// setpoint outputs and parameters as programmed values.
enum class MonitorCopy
{
    Outputs,    ///< command 5
    All,        ///< command 4
    Programmed, ///< command 3
};

/// Copies the values onto the non-null blocks of `blocks` (kMonitorBlockCount pointers); 0, or
/// 2 when a value was missing or an output has a type that is not copied (the values after it
/// are not copied, their states are still written).
int CopyMonitorValues(SBlocDiagramme* const* blocks, const SValeursCible& values, MonitorCopy copy);
