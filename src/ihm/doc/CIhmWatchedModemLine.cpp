/*
 * Passes each state to the dialog's listener first, then to the watcher, skipping whichever is
 * empty.
 */
#include "ihm/doc/CIhmWatchedModemLine.h"

bool CIhmWatchedModemLine::Initialize(StateListener listener)
{
    return m_line->Initialize(
        [this, listener = std::move(listener)](u32 state, int device)
        {
            if (listener)
                listener(state, device);
            if (m_watcher)
                m_watcher(state, device);
        });
}
