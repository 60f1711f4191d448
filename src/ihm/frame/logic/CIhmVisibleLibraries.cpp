/*
 * Carries library visibility from the settings into a selection and back again, with the caller
 * holding that selection between the two passes.
 */
#include "ihm/frame/logic/CIhmVisibleLibraries.h"

#include "base/CBaseGestObjet.h"
#include "dll/CDllMetier.h"
#include "fct/registry/CFctGestModele.h"
#include "platform/IniFile.h"

void CIhmVisibleLibraries::Preselect(const IniFile& visibility,
                                     const std::vector<CDllMetier*>& installed,
                                     CBaseGestObjet& chosen)
{
    // Nothing is cleared first, so entries already in `chosen` stay selected.
    for (CDllMetier* library : installed)
    {
        if (FctIsLibraryVisible(visibility, library->GetNumber()))
            chosen.Add(library);
    }
}

void CIhmVisibleLibraries::Apply(const std::vector<CDllMetier*>& installed,
                                 const CBaseGestObjet& chosen, IniFile& visibility)
{
    // Walks the installed libraries rather than `chosen`, because a deselected library must be
    // written as hidden too.
    for (CDllMetier* library : installed)
    {
        const bool shown = chosen.Find(library) != nullptr;
        FctSetLibraryVisible(visibility, library->GetNumber(), shown);
        library->SetVisible(shown);
    }
}
