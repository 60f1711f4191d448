#pragma once

#include "shared/CommEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/SimuEntries.h"

/// The test program's own module handle: every entry the loader binds is found through it.
void* TestProgramHandle();
