#pragma once

// J9DC1A02004, the decoder (block 2004, version 1.0, plain variant): eight outputs, each
// lit when the input equals the least value plus its rank.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 2004: its data record, pictures and routine.
CMetierLibrary& Library02004();
