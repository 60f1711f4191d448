// J9DC4c_Interf.so: the storage of the simulated controller and the identity entry that the
// program asks when it loads the library first.
#include "libs/interf/SInterfVariables.h"
#include "shared/InterfEntry.h"

extern "C"
{
    SInterfVariables J9DC4c_Variables{};

    int J9DC4c_INTERF(unsigned command, SVersionDll* version)
    {
        if (command != INTERF_VERSION || version == nullptr)
            return 1;
        *version = kInterfVersion;
        return 0;
    }
}
