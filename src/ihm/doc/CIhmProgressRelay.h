#pragma once

// The loader wrapper's progress sink for the whole process: it hands each value a worker
// reports to the progress box registered at that moment, or drops it when there is none. The
// registration and the hand-over share one lock, so that a worker's last callback, which can
// race the end of the box, reaches a live box or none, never one being destroyed.

#include "dll/IDllProgressSink.h"

#include <mutex>

class CIhmTransferProgress;

class CIhmProgressRelay final : public IDllProgressSink
{
public:
    /// The relay. It is never destroyed, so that a worker still running at the end of the
    /// process finds it.
    static CIhmProgressRelay& Instance();

    void PostProgress(int total, int done, int attempt) override;

    /// The box that receives the values from now on, in place of any other; the relay becomes
    /// the loader wrapper's progress sink.
    void Register(CIhmTransferProgress& progress);
    /// When that box is the registered one, none is; once this returns, no callback is
    /// handing a value to it any more.
    void Unregister(const CIhmTransferProgress& progress);

private:
    CIhmProgressRelay() = default;

    std::mutex m_mutex;
    CIhmTransferProgress* m_progress = nullptr; ///< guarded by m_mutex
};
