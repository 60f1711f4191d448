/*
 * Forwards the slot-version query to the simulator wrapper, returning its result unchanged.
 */
#include "app/core/CAppSlotVersionSource.h"

#include "dll/CDllDC44.h"

bool CAppSlotVersionSource::GetSlotVersion(SVersionDll& version)
{
    return m_simulator.GetSlotVersion(&version);
}
