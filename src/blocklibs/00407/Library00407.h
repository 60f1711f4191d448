#pragma once

// J9DC1A00407, the controller clock's hour and minute on two word outputs (block 407,
// version 1.0, plain variant).

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block 407: its data record, pictures and routine.
CMetierLibrary& Library00407();
