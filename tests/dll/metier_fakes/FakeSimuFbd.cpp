// An FBD simulator for the block-library tests: its identity entry, the slot version of its
// block-library slots, and the operand function that the fixture libraries look for.
#include "FakeMetierLog.h"
#include "shared/SimuEntries.h"

extern "C"
{
    int DC44_SIMUFBD(unsigned command, SVersionDll* version)
    {
        if (version == nullptr)
            return 1;
        if (command == SIMU_VERSION)
            *version = kSimuFbdVersion;
        else if (command == SIMU_VERSION_SLOTS)
            *version = kSimuFbdSlotVersion;
        else
            return 1;
        return SIMU_OK;
    }

    int lit_bit_ext_metier(unsigned /*offset*/)
    {
        return 0;
    }
}
