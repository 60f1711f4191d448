#pragma once

// J9DC1A01007, the nine-stage word shift register (block 1007, version 1.0, plain
// variant), on supported models.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1007: its data record, pictures and routine.
CMetierLibrary& Library01007();
