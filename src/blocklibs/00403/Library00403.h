#pragma once

// J9DC1A00403, a word split into its two bytes (block 403, version 1.0, plain variant), on
// supported models.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 403: its data record, pictures and routine.
CMetierLibrary& Library00403();
