#pragma once

// J9DC1A64030, the sample and hold of a word (block 64030, version 1.2, plain variant),
// with its reset.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 64030: its data record, pictures and routine.
CMetierLibrary& Library64030();
