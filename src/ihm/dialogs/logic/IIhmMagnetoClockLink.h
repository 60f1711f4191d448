#pragma once

// The simulated controller's clock as the clock window reaches it: the latest clock record the
// polling thread read, and a record for it to write on its next tick. Implemented over the
// document's polling thread; a test gives its own.

#include "shared/SHorlogeCible.h"

class IIhmMagnetoClockLink
{
public:
    virtual ~IIhmMagnetoClockLink() = default;
    virtual void GetClockSnapshot(SHorlogeCible& clock) const = 0;
    /// False when the polling thread dropped the record.
    virtual bool RequestClockWrite(const SHorlogeCible& clock) = 0;
};
