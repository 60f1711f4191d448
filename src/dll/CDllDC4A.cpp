#include "dll/CDllDC4A.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC44.h"

CDllDC4A g_DllSimuLd;

namespace
{
constexpr unsigned kTextMissingEntry = 37056; ///< "Erreur fonction simulation inconnue"
// Its own number, not the FBD simulator's "DC44_%d": the wrapper shares the simulator's texts,
// but a ladder simulator failure reported under the FBD simulator's number would send the user to
// the wrong library.
constexpr unsigned kTextFormat = 37061; ///< "%s\n(erreur n° DC4A_%d)"
} // namespace

bool CDllDC4A::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "DC4A_SIMULD", kTextMissingEntry);
}

void CDllDC4A::Unload()
{
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC4A::Init(SVersionDll* version)
{
    return InitWithVersionEntry(m_entry, kTextMissingEntry, version);
}

int CDllDC4A::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, CDllDC44::GetErrorText(result), result, additionalTextId,
                            MB_ICONERROR);
}
