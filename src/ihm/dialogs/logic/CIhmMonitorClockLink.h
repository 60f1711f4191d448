#pragma once

// The simulated clock of a document's polling thread, as the clock window reaches it.

#include "ihm/dialogs/logic/IIhmMagnetoClockLink.h"

class CIhmMonitorThread;

class CIhmMonitorClockLink : public IIhmMagnetoClockLink
{
public:
    /// The thread must outlive the link.
    explicit CIhmMonitorClockLink(CIhmMonitorThread& thread) : m_thread(thread) {}

    void GetClockSnapshot(SHorlogeCible& clock) const override;
    bool RequestClockWrite(const SHorlogeCible& clock) override;

private:
    CIhmMonitorThread& m_thread;
};
