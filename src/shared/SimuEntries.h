#pragma once

// The exported entries of the two simulators (J9DC44_simuFBD_<n>.so, J9DC4a_SimuLD_<n>.so, one
// build per controller display language). The loader drives the simulated controller through
// them; the main program asks only their identities.

#include "shared/SVersionDll.h"

/// File names in the program folder; %d is the controller display language.
inline constexpr const char* kSimuFbdFileFormat = "J9DC44_simuFBD_%d.so";
inline constexpr const char* kSimuLdFileFormat = "J9DC4a_SimuLD_%d.so";

/// Identities of command 0 and of the block-slot interface (command 4).
inline constexpr SVersionDll kSimuFbdVersion = {44, 1, 16};
inline constexpr SVersionDll kSimuFbdSlotVersion = {51, 1, 2};
inline constexpr SVersionDll kSimuLdVersion = {74, 1, 3};
inline constexpr SVersionDll kSimuLdSlotVersion = {55, 1, 2};

enum SimuCommand : unsigned
{
    SIMU_VERSION = 0,
    SIMU_INIT = 1,
    SIMU_EXECUTE = 2,
    SIMU_MAJ_HORLOGE = 3,
    SIMU_VERSION_SLOTS = 4,
};

enum SimuResult : int
{
    SIMU_OK = 0,
};

extern "C"
{
    /// (command, version out); 0 on success, 1 for a command the simulator does not know.
    int DC44_SIMUFBD(unsigned command, SVersionDll* version);
    int DC4A_SIMULD(unsigned command, SVersionDll* version);
}

/// Both entries have this signature.
using SimuEntry = decltype(&DC44_SIMUFBD);
