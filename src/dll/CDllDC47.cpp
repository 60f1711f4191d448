#include "dll/CDllDC47.h"

#include "app/IhmMessages.h"

CDllDC47 g_DllComm;

namespace
{
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue", also for a missing entry
constexpr unsigned kTextFormat = 37218;       ///< "%s\n(erreur n° DC47_%d)"
} // namespace

bool CDllDC47::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "J9DC47_COMM", kTextUnknownError);
}

void CDllDC47::Unload()
{
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC47::Init(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextUnknownError))
        return false;
    const int result = m_entry(0, COMM_VERSION, version, nullptr, 0, 0, 0, 0, nullptr);
    if (result == 0)
    {
        SetVersion(version);
        return true;
    }
    ReportError(result, 0);
    return false;
}

int CDllDC47::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, IhmLoadString(kTextUnknownError), result, additionalTextId,
                            MB_ICONERROR);
}
