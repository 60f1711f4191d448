/*
 * Fills the loader's command table by calling one registration function per command family,
 * handing each the same table. A family's handlers reach the table through this function only once
 * its call is in the list.
 */
#include "libs/loader/LoaderCommandFamilies.h"

#include "libs/loader/LoaderClockCommands.h"
#include "libs/loader/LoaderLibraryCommands.h"
#include "libs/loader/LoaderModuleCommands.h"
#include "libs/loader/LoaderMonitorCommands.h"
#include "libs/loader/LoaderProgramCommands.h"
#include "libs/loader/LoaderSimulatorCommands.h"
#include "libs/loader/LoaderSmallCommands.h"

void RegisterLoaderCommands(CLoaderCommandTable& table)
{
    RegisterSmallCommands(table);
    RegisterProgramCommands(table);
    RegisterMonitorCommands(table);
    RegisterClockCommands(table);
    RegisterLibraryCommands(table);
    RegisterModuleCommands(table);
    RegisterSimulatorCommands(table);
}
