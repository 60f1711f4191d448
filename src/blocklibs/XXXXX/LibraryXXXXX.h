#pragma once

// J9DC1AXXXXX, the output rotation (block 340, version 1.4, plain variant): the demands
// light outputs that follow one another from a first output, which moves on whenever the
// demand drops.

#include "blocklibs/framework/CMetierLibrary.h"

/// The library of block XXXXX: its data record, pictures and routine.
CMetierLibrary& LibraryXXXXX();
