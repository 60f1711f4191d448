#pragma once

// J9DC1A02003, the step selector (block 2003, version 1.0, plain variant): up to eight
// positions, moved one step by edges of its up and down inputs.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2003: its data record, pictures and routine.
CMetierLibrary& Library02003();
