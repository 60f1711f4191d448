#include "ihm/doc/CIhmProgressRelay.h"

#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmTransferProgress.h"

CIhmProgressRelay& CIhmProgressRelay::Instance()
{
    static CIhmProgressRelay* const relay = new CIhmProgressRelay;
    return *relay;
}

void CIhmProgressRelay::PostProgress(int total, int done, int attempt)
{
    std::lock_guard lock(m_mutex);
    if (m_progress != nullptr)
        m_progress->Post(total, done, attempt);
}

void CIhmProgressRelay::Register(CIhmTransferProgress& progress)
{
    // The loader's callback has no context: the wrapper's sink is process-wide, and the relay
    // takes it again for every box in case another sink was set meanwhile.
    CDllDC46::SetProgressSink(this);
    std::lock_guard lock(m_mutex);
    m_progress = &progress;
}

void CIhmProgressRelay::Unregister(const CIhmTransferProgress& progress)
{
    std::lock_guard lock(m_mutex);
    if (m_progress == &progress)
        m_progress = nullptr;
}
