#include "libs/loader/LoaderCommandFamilies.h"

#include "libs/loader/LoaderSmallCommands.h"

void RegisterLoaderCommands(CLoaderCommandTable& table)
{
    RegisterSmallCommands(table);
}
