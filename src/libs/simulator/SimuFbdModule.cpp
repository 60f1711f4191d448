// J9DC44_simuFBD_<n>.so: the FBD simulator of one controller display language. Loading the
// library builds its handler table and its kernel, which fills `CiblePC`.
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/panel/CSimuFrontPanel.h"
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
CSimuFrontPanel g_panel(J9DC4c_Variables, false, J9_SIMU_LANGUAGE);
const SSimuBuildDescription g_build{
    kSimuFbdVersion, kSimuFbdSlotVersion, J9_SIMU_LANGUAGE, &g_handlers, nullptr, &g_panel};
CSimuKernel g_kernel(J9DC4c_Variables, g_build);
const bool g_panelWired =
    (g_panel.SetMemoryClear([] { g_kernel.Cycle().ClearMemories(true); }), true);
} // namespace

extern "C" int DC44_SIMUFBD(unsigned command, SVersionDll* version)
{
    return g_kernel.Entry(command, version);
}
