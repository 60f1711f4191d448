#pragma once

// J9DC1A00720, the call dispatcher (block 720, version 1.0, plain variant), on
// supported models: ten calls, two channels, a waiting list of five, and an
// announcer that flashes each channel's call number on the clock's seconds.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 720: its data record, pictures and routine.
CMetierLibrary& Library00720();
