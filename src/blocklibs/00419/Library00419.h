#pragma once

// J9DC1A00419, table linearisation of an average (block 419, version 1.0, plain variant):
// the average of the last eight values, looked up in the library's table; on supported models.

#include "blocklibs/framework/CMetierLibrary.h"
#include "blocklibs/linearisation/Linearisation.h"

/// The table of block 419: averages 48 .. 1023.
SLinearisationTable Table00419();

/// The library of block 419: its data record, pictures and routine.
CMetierLibrary& Library00419();
