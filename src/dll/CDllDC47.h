#pragma once

#include "dll/CDllOneEntry.h"
#include "shared/CommEntry.h"

/// The program's access to the serial link library. The main program asks only its identity;
/// its module handle is the last argument of every loader and monitoring call. Its failures,
/// and a missing entry, show "Erreur inconnue" (under "...(erreur n° DC47_%d)").
class CDllDC47 : public CDllOneEntry<CommEntry>
{
public:
    CDllDC47();

    bool Init(SVersionDll* version) override;
    /// Lets go of the port that a monitoring holds open in the link context, without a frame
    /// to the controller: a monitoring whose link failed ends with nothing more sent over it,
    /// and the next operation opens the port anew. Nothing happens when no monitoring holds it.
    void ReleaseMonitoringPort();

protected:
    /// The loader receives its handle under the loader lock.
    bool SharesHandleWithLoader() const override { return true; }
    std::string FirstLine(int result) const override;
};

/// The program's serial link library.
extern CDllDC47 g_DllComm;
