#pragma once

// The dialogs that the wizards run: the timer wizard and the macro wizard of a folder wizard.
// The user interface registers them; tests give fakes.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

class CBaseGestObjet;
class CIhmProjetDoc;

class IFctWizardDialogs
{
public:
    virtual ~IFctWizardDialogs() = default;
    /// Runs the macro wizard dialog of that wizard modally; its result. The chosen macro's
    /// block frame goes to `result` (not owned), with its block and definition.
    virtual int RunMacroWizard(CIhmProjetDoc* document, u32 wizardId, CBaseGestObjet* result) = 0;
    /// Runs the timer wizard modally; its result. In an FBD project the new timer's block
    /// frame goes to `result` (not owned).
    virtual int RunTimerWizard(CIhmProjetDoc* document, CBaseGestObjet* result) = 0;
};

/// Registers the dialogs (null: none; a wizard then runs nothing and answers 0).
inline constexpr auto& FctSetWizardDialogs = CFctServiceSlot<IFctWizardDialogs>::Set;
inline constexpr auto& FctGetWizardDialogs = CFctServiceSlot<IFctWizardDialogs>::Get;
