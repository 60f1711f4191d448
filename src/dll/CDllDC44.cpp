#include "dll/CDllDC44.h"

#include "app/IhmMessages.h"

CDllDC44 g_DllSimuFbd;

namespace
{
constexpr unsigned kTextMissingEntry = 37056; ///< "Erreur fonction simulation inconnue"
constexpr unsigned kTextFormat = 37057;       ///< "%s\n(erreur n° DC44_%d)"
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue"
constexpr int kResultUnknownCommand = 1;
} // namespace

bool CDllDC44::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "DC44_SIMUFBD", kTextMissingEntry);
}

void CDllDC44::Unload()
{
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC44::Init(SVersionDll* version)
{
    return InitWithVersionEntry(m_entry, kTextMissingEntry, version);
}

int CDllDC44::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, GetErrorText(result), result, additionalTextId,
                            MB_ICONERROR);
}

bool CDllDC44::GetSlotVersion(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    const int result = m_entry(SIMU_VERSION_SLOTS, version);
    if (result == SIMU_OK)
        return true;
    ReportError(result, 0);
    return false;
}

std::string CDllDC44::GetErrorText(int result)
{
    return result == kResultUnknownCommand ? std::string() : IhmLoadString(kTextUnknownError);
}
