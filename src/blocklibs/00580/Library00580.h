#pragma once

// J9DC1A00580, the indexed write (block 580, version 1.2, plain variant): on a rising
// edge, a value into the one of four word outputs that an index names.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 580: its data record, pictures and routine.
CMetierLibrary& Library00580();
