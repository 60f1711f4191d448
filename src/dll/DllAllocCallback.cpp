/*
 * Pairs calloc with free, so both ends use one C runtime heap.
 */
#include "dll/DllAllocCallback.h"

#include <cstdlib>

void* DllAllocCallback(std::size_t size)
{
    return std::calloc(1, size);
}

void DllFreeCallback(void* block)
{
    std::free(block);
}
