/*
 * Runs each wizard as a modal dialog on the stack and returns its exec code, so the dialog and
 * what it still holds are gone when the call returns.
 */
#include "ihm/views/wizards/CIhmWizardDialogs.h"

#include "fct/core/IFctProjectDocument.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/wizards/CIhmWizardMacro.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"

int CIhmWizardDialogs::RunMacroWizard(CIhmProjetDoc* document, u32 wizardId, CBaseGestObjet* result)
{
    auto* wizard =
        dynamic_cast<CFctWizardMacro*>(g_GestModele.FindWizard(static_cast<u16>(wizardId)));
    // Covers both an unknown id and a wizard of another type, which the cast turns into null; the
    // caller sees the same code as for a cancel.
    if (wizard == nullptr)
    {
        return QDialog::Rejected;
    }
    CIhmWizardMacro dialog(document, *wizard, result, m_parent);
    return dialog.exec();
}

int CIhmWizardDialogs::RunTimerWizard(CIhmProjetDoc* document, CBaseGestObjet* result)
{
    const bool ladder =
        document != nullptr && document->GetLanguage() == IFctProjectDocument::kLanguageLadder;
    // In a ladder project the dialog gets no result container, so no FBD block can be added to it.
    // A null document counts as FBD.
    CIhmWizardTimer dialog(ladder, ladder ? nullptr : result, m_parent);
    return dialog.exec();
}
