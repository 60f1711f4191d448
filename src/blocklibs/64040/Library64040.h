#pragma once

// J9DC1A64040 (block 64040, version 1.4, plain variant): its description and parameters;
// its routine computes nothing in simulation.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 64040: its data record, pictures and routine.
CMetierLibrary& Library64040();
