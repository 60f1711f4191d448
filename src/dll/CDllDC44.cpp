/*
 * Asks the FBD simulator for its versions; a failure shows the text numbered by kTextFormat.
 */
#include "dll/CDllDC44.h"

CDllDC44 g_DllSimuFbd;

namespace
{
constexpr unsigned kTextFormat = 37057; ///< "%s\n(erreur n° DC44_%d)"
} // namespace

CDllDC44::CDllDC44() : CDllVersionOnly("DC44_SIMUFBD", kTextFormat) {}

bool CDllDC44::GetSlotVersion(SVersionDll* version)
{
    return Call(SIMU_VERSION_SLOTS, version);
}
