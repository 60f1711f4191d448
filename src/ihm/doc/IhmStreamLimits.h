#pragma once

// Sizes and counts read from a project file are checked against the bytes the file has left
// before anything is allocated or skipped for them.

#include "base/BaseTypes.h"

class CBaseBuffer;

/// The bytes left to read in a file stream; for another stream, the most a u32 holds.
u32 IhmBytesLeft(const CBaseBuffer& stream);
/// Throws the stream's error for unexpected data when fewer than n bytes are left.
void IhmRequireBytesLeft(const CBaseBuffer& stream, u32 n);
