/*
 * Fills the global g_DllModLog from the build's program folder, then makes the block class and
 * object type registrations, all from one function.
 */
#include "FuzzBlockClasses.h"

#include "dll/CDllDC41.h"
#include "fct/blocks/FctRegisterBlockClasses.h"
#include "fct/diagram/FctObjectTypes.h"
#include "fct/library/CFctMetier.h"
#include "fct/macro/CFctMacroDef.h"
#include "shared/ModLogEntries.h"

#include <cstdlib>
#include <string>

void FuzzRegisterBlockClasses()
{
    // The initialiser of a local static runs on the first call only, so repeated calls register
    // nothing twice.
    static const bool done = []
    {
        // Stops the process before any registration.
        if (!g_DllModLog.Load(std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName))
            std::abort();
        FctRegisterBuiltInBlockClasses();
        FctRegisterObjectTypes();
        FctRegisterMacroClasses();
        FctRegisterLibraryBlockClass();
        return true;
    }();
    (void)done;
}
