#pragma once

#include "shared/CommEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SimuEntries.h"

/// The test program's own module handle: every entry the loader binds is found through it.
void* TestProgramHandle();

/// Block models the test program's logic model entry answers command 4 with; every call of the
/// entry counts in g_logicCalls.
void SetTestLogicModel(const SModeleLogique& model);
void ClearTestLogicModels();
extern int g_logicCalls;
