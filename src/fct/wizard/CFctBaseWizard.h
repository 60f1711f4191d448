#pragma once

// A wizard of the block palette: an entry that does not place one block but runs a dialog that
// builds part of a diagram. Ids: 1 the timer wizard, 1001 to 4000 the folder wizards.

#include "base/CBaseObjet.h"

#include <string>

class CBaseGestObjet;
class CIhmProjetDoc;
class IFctBitmap;

class CFctBaseWizard : public CBaseObjet
{
public:
    /// Kinds a wizard reports, by the palette page it belongs to.
    static constexpr u32 kKindFbd = 4097;
    static constexpr u32 kKindSfc = 4099;
    static constexpr u32 kKindLogic = 4100;

    explicit CFctBaseWizard(u32 id) : m_id(id) {}
    u32 GetId() const { return m_id; }

    /// Runs the wizard's dialog on the document; the dialog's result (0 without dialogs). What
    /// it builds goes to `result` (not owned).
    virtual int Run(CIhmProjetDoc* document, CBaseGestObjet* result) = 0;
    virtual u32 GetKind() const = 0;
    virtual std::string GetTooltip() const = 0;
    /// The palette icon; null when it could not be loaded.
    virtual const IFctBitmap* GetIcon() = 0;

private:
    u32 m_reserved = 0;
    u32 m_id;
};
