#include "gfx/CGfxWizard.h"

#include "base/CBaseBuffer.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctBaseWizard.h"

namespace
{

constexpr POINT kWizardSize{36, 36};

} // namespace

CGfxWizard::CGfxWizard()
{
    SetType(GfxClass::kWizard);
    SetSize(kWizardSize);
}

bool CGfxWizard::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(m_modelId);
    }
    else
    {
        stream.ReadU16(m_modelId);
    }
    return true;
}

int CGfxWizard::Run(CIhmProjetDoc* target, CBaseGestObjet* result) const
{
    // The registry holds every wizard of the palettes: the built-in timer wizard as well as
    // the folder wizards.
    CFctBaseWizard* wizard = g_GestModele.FindWizard(m_modelId);
    return wizard != nullptr ? wizard->Run(target, result) : 0;
}
