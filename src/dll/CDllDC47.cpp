#include "dll/CDllDC47.h"

#include "app/IhmMessages.h"

CDllDC47 g_DllComm;

namespace
{
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue", also for a missing entry
constexpr unsigned kTextFormat = 37218;       ///< "%s\n(erreur n° DC47_%d)"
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

std::string CDllDC47::FirstLine(int) const
{
    return IhmLoadString(kTextUnknownError);
}
