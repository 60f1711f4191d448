#pragma once

// The one lock that serialises every call into the loader and the monitoring library, whichever
// thread makes it (the user-interface thread, the polling thread, the transfer workers): the
// loader reaches the serial link and the simulators, so no two threads ever drive the link or
// the simulated controller at once. It is held only for the length of a library call, never
// while a message box is shown. The holder may take it again.

#include "platform/CriticalSection.h"

/// The lock itself, for std::lock_guard; it lives from its first use to the end of the process.
CriticalSection& DllLoaderCriticalSection();

void DllLoaderLock();
void DllLoaderUnlock();
