#pragma once

// The built-in timer wizard: id 1, on the FBD palette, tooltip "Temporisateurs" and picture
// 4128, shared by every timer-wizard object.

#include "fct/wizard/CFctBaseWizard.h"

class CFctWizardTimer : public CFctBaseWizard
{
public:
    static constexpr u32 kId = 1;
    static constexpr unsigned kTextTooltip = 41378; ///< "Temporisateurs"
    static constexpr u32 kIconPicture = 4128;

    CFctWizardTimer() : CFctBaseWizard(kId) {}

    int Run(CIhmProjetDoc* document, CBaseGestObjet* result) override;
    u32 GetKind() const override { return kKindFbd; }
    std::string GetTooltip() const override;
    const IFctBitmap* GetIcon() override;
};
