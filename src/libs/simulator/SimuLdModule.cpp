// J9DC4a_SimuLD_<n>.so: the ladder simulator of one controller display language. Loading the
// library builds its handler table and its kernel, which fills `CiblePC`.
#include "libs/simulator/CSimuKernel.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "libs/simulator/panel/CSimuFrontPanel.h"
#include "libs/simulator/ladder/LdExecutionBits.h"
#include "shared/SimuEntries.h"

namespace
{
CSimuHandlerTable BuildHandlers()
{
    CSimuHandlerTable table(SimuBuild::Ladder);
    RegisterLadderHandlers(table);
    return table;
}

const CSimuHandlerTable g_handlers = BuildHandlers();
CSimuFrontPanel g_panel(J9DC4c_Variables, true, J9_SIMU_LANGUAGE);
const SSimuBuildDescription g_build{kSimuLdVersion, kSimuLdSlotVersion,  J9_SIMU_LANGUAGE,
                                    &g_handlers,    LdMarkExecutionBits, &g_panel};
CSimuKernel g_kernel(J9DC4c_Variables, g_build);
const bool g_panelWired =
    (g_panel.SetMemoryClear([] { g_kernel.Cycle().ClearMemories(true); }), true);
} // namespace

extern "C" int DC4A_SIMULD(unsigned command, SVersionDll* version)
{
    return g_kernel.Entry(command, version);
}
