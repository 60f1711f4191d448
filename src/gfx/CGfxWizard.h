#pragma once

// The graphic dropped from a wizard's palette icon: it occupies the sheet like a block frame and
// carries the wizard's model id until the view runs the wizard.

#include "gfx/CGfxObjet.h"

class CBaseGestObjet;

class CIhmProjetDoc;

class CGfxWizard : public CGfxObjet
{
public:
    /// Sized 36 × 36.
    CGfxWizard();

    /// The root record, then u16 model id.
    bool Serialize(CBaseBuffer& stream) override;
    u32 GetOccupancyKind() override { return GfxClass::kFonction; }

    void SetModelId(u16 id) { m_modelId = id; }
    u16 GetModelId() const { return m_modelId; }
    /// Runs the wizard of the model id on the document, what it builds going to `result`
    /// (not owned); its result, 0 when there is none.
    int Run(CIhmProjetDoc* target, CBaseGestObjet* result) const;

private:
    u16 m_modelId = 0;
};
