// J9DC44_simuFBD_<n>.so: the FBD simulator of one controller display language. Loading the
// library builds its handler table and its kernel, which fills `CiblePC`.
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "shared/SimuEntries.h"

namespace
{
CSimuHandlerTable BuildHandlers()
{
    CSimuHandlerTable table(SimuBuild::Fbd);
    RegisterFbdHandlers(table);
    return table;
}

const CSimuHandlerTable g_handlers = BuildHandlers();
const SSimuBuildDescription g_build{
    kSimuFbdVersion, kSimuFbdSlotVersion, J9_SIMU_LANGUAGE, &g_handlers, nullptr, nullptr};
CSimuKernel g_kernel(J9DC4c_Variables, g_build);
} // namespace

extern "C" int DC44_SIMUFBD(unsigned command, SVersionDll* version)
{
    return g_kernel.Entry(command, version);
}
