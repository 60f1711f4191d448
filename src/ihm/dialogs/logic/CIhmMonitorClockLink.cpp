/*
 * Forwards clock snapshots and write requests unchanged to one polling thread, keeping no copy of
 * the clock.
 */
#include "ihm/dialogs/logic/CIhmMonitorClockLink.h"

#include "ihm/doc/CIhmMonitorThread.h"

void CIhmMonitorClockLink::GetClockSnapshot(SHorlogeCible& clock) const
{
    m_thread.GetClockSnapshot(clock);
}

bool CIhmMonitorClockLink::RequestClockWrite(const SHorlogeCible& clock)
{
    return m_thread.RequestClockWrite(clock);
}
