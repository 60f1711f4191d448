#pragma once

// J9DC1A01001, the square root x 100 of a word (block 1001, version 1.1, plain variant).

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 1001: its data record, pictures and routine.
CMetierLibrary& Library01001();
