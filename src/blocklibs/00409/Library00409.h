#pragma once

// J9DC1A00409, table linearisation with a gain correction (block 409, version 1.1, plain
// variant): the raw value corrected by a linear gain and offset, then looked up in the
// library's table; on supported models.

#include "blocklibs/framework/CMetierLibrary.h"
#include "blocklibs/linearisation/Linearisation.h"

/// The table of block 409: corrected values 36 .. 955.
SLinearisationTable Table00409();

/// The library of block 409: its data record, pictures and routine.
CMetierLibrary& Library00409();
