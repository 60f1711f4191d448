#pragma once

// J9DC1A01010, table linearisation of an average (block 1010, version 1.0, plain variant):
// the average of the last eight values, looked up in the library's table; on supported models.

#include "blocklibs/framework/CMetierLibrary.h"
#include "blocklibs/linearisation/Linearisation.h"

/// The table of block 1010: averages 37 .. 1008.
SLinearisationTable Table01010();

/// The library of block 1010: its data record, pictures and routine.
CMetierLibrary& Library01010();
