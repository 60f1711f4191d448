#include "dll/CDllDC4C.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC44.h"

CDllDC4C g_DllInterf;

namespace
{
constexpr unsigned kTextMissingEntry = 37056; ///< "Erreur fonction simulation inconnue"
// Its own number, not the FBD simulator's "DC44_%d": the wrapper shares the simulator's texts,
// but a shared-variable failure reported under the FBD simulator's number would send the user to
// the wrong library.
constexpr unsigned kTextFormat = 37062; ///< "%s\n(erreur n° DC4C_%d)"
} // namespace

bool CDllDC4C::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "J9DC4c_INTERF", kTextMissingEntry);
}

void CDllDC4C::Unload()
{
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC4C::Init(SVersionDll* version)
{
    return InitWithVersionEntry(m_entry, kTextMissingEntry, version);
}

int CDllDC4C::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, CDllDC44::GetErrorText(result), result, additionalTextId,
                            MB_ICONERROR);
}
