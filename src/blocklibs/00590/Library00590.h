#pragma once

// J9DC1A00590, the indexed read (block 590, version 1.2, plain variant): on a rising
// edge, the one of four word inputs that an index names.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 590: its data record, pictures and routine.
CMetierLibrary& Library00590();
