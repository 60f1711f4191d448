#pragma once

// J9DC1A00404, the sixteen-stage bit shift register with a cascade output (block 404,
// version 1.0, plain variant), on supported models.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 404: its data record, pictures and routine.
CMetierLibrary& Library00404();
