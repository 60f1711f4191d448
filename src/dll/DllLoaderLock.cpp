/*
 * Creates the lock on first use, so static initialisation order does not matter.
 */
#include "dll/DllLoaderLock.h"

CriticalSection& DllLoaderCriticalSection()
{
    static CriticalSection lock;
    return lock;
}

void DllLoaderLock()
{
    DllLoaderCriticalSection().lock();
}

void DllLoaderUnlock()
{
    DllLoaderCriticalSection().unlock();
}
