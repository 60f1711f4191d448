#include "dll/CDllDC47.h"

#include "app/IhmMessages.h"
#include "dll/DllLinkContext.h"
#include "dll/DllLoaderLock.h"
#include "shared/SLienComm.h"

#include <mutex>

CDllDC47 g_DllComm;

namespace
{
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue", also for a missing entry
constexpr unsigned kTextFormat = 37218;       ///< "%s\n(erreur n° DC47_%d)"
/// The keep-open mark of the link context while the monitoring holds the port.
constexpr uint32_t kMonitoringMark = 1;
} // namespace

CDllDC47::CDllDC47() : CDllOneEntry("J9DC47_COMM", kTextUnknownError, kTextFormat) {}

bool CDllDC47::Init(SVersionDll* version)
{
    const CommEntry entry = CheckedEntry();
    if (entry == nullptr)
        return false;
    const int result = entry(0, COMM_VERSION, version, nullptr, 0, 0, 0, 0, nullptr);
    if (result == 0)
    {
        SetVersion(version);
        return true;
    }
    ReportError(result, 0);
    return false;
}

void CDllDC47::ReleaseMonitoringPort()
{
    // The loader reads and writes the mark under its lock.
    std::lock_guard lock(DllLoaderCriticalSection());
    if (g_LienComm.keepOpenMark != kMonitoringMark)
        return;
    g_LienComm.keepOpenMark = 0;
    if (const CommEntry entry = CheckedEntry())
        entry(0, COMM_FERME, nullptr, &g_LienComm, 0, 0, 0, 0, nullptr);
}

std::string CDllDC47::FirstLine(int) const
{
    return IhmLoadString(kTextUnknownError);
}
