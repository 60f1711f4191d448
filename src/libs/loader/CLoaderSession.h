#pragma once

#include "libs/loader/CLoaderTransfer.h"
#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/SLoaderState.h"
#include "shared/SModeleControleur.h"

/// A controller session: the command word [14, 0] before the exchanges that need it and
/// [15, 0] after them, sent on every way out once the session was opened, so that a failed
/// exchange never leaves the controller in a session; except when the exchange failed because
/// nothing answered: a dead line is not asked again, which would only add the close's waits.
class CLoaderSession
{
public:
    CLoaderSession(CLoaderTransfer& transfer, int attempts)
        : m_transfer(transfer), m_attempts(attempts)
    {
    }

    /// Opens the session, runs `body` (a loader code), closes the session unless nothing
    /// answered the body's last request. The body's failure comes first, then the close's.
    template <typename Body> int Run(Body body)
    {
        if (const int opened = m_transfer.ControllerCommandWord(kWordSessionOpen, 0, m_attempts))
            return opened;
        const int result = body();
        if (result == CHARGEUR_ERR_PAS_DE_REPONSE && m_transfer.LastRequestUnanswered())
            return result;
        const int closed = m_transfer.ControllerCommandWord(kWordSessionClose, 0, m_attempts);
        return result != 0 ? result : closed;
    }

    /// Reads the identity in a session and keeps the controller's descriptor built from it and
    /// the model in the loader's state.
    int BuildControllerTarget(const SModeleControleur& model, SLoaderState& state);

private:
    CLoaderTransfer& m_transfer;
    int m_attempts;
};
