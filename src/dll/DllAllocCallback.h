#pragma once

// The main program's allocator for the records that a library creates on its behalf: the
// decompiler allocates every block record of a rebuilt diagram through DllAllocCallback, and the
// program frees them with DllFreeCallback, never with another allocator.

#include <cstddef>

/// A zero-filled block of that many bytes; null when it cannot be had.
void* DllAllocCallback(std::size_t size);
/// Frees a block given by DllAllocCallback; nothing for null.
void DllFreeCallback(void* block);
