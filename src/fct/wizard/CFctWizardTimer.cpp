#include "fct/wizard/CFctWizardTimer.h"

#include "app/IhmMessages.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/wizard/IFctWizardDialogs.h"

int CFctWizardTimer::Run(CIhmProjetDoc* document, CBaseGestObjet* result)
{
    IFctWizardDialogs* dialogs = FctGetWizardDialogs();
    return dialogs != nullptr ? dialogs->RunTimerWizard(document, result) : 0;
}

std::string CFctWizardTimer::GetTooltip() const
{
    static const std::string tooltip = IhmLoadString(kTextTooltip);
    return tooltip;
}

const IFctBitmap* CFctWizardTimer::GetIcon()
{
    // One use of the cached picture for the whole program, taken once it loads.
    static const IFctBitmap* icon = nullptr;
    if (icon == nullptr)
    {
        icon = FctAcquireBitmap(kIconPicture);
    }
    return icon;
}
