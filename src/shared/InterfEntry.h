#pragma once

// The exported entry of the shared-variable library (J9DC4c_Interf.so), which holds the memory
// of the simulated controller for the simulators, the loader and the block libraries. The main
// program loads it at start-up so that a missing file stops the program before any simulation,
// and asks only its identity.

#include "shared/SVersionDll.h"

/// File name of the library in the program folder.
inline constexpr const char* kInterfFileName = "J9DC4c_Interf.so";

/// Identity that command 0 reports (its module number is the library's, 0x4C).
inline constexpr SVersionDll kInterfVersion = {76, 1, 0};

enum InterfCommand : unsigned
{
    INTERF_VERSION = 0,
};

extern "C"
{
    /// (command, version out); command 0 fills the identity and returns 0.
    int J9DC4c_INTERF(unsigned command, SVersionDll* version);
}

using InterfEntry = decltype(&J9DC4c_INTERF);
