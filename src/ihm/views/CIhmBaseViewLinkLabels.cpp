/*
 * Gives the output-side pins of a sheet consecutive link labels in the order of its graphics list,
 * and returns the first number left over so that numbering can go on from there.
 */
#include "ihm/views/CIhmBaseView.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/GfxClassCodes.h"

u16 CIhmBaseView::RenumberLinkLabels(u16 first)
{
    u16 next = first;
    for (POSITION position = m_graphics.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* member = m_graphics.GetNext(position);
        const TYPE_OBJET type = member->GetType();
        if (type != GfxClass::kConnexion && type != GfxClass::kMacroConnexion)
            continue;
        auto* pin = dynamic_cast<CGfxConnexion*>(member);
        // An input takes its name from the output it is linked to.
        if (pin == nullptr || pin->GetKind() == CGfxConnexion::kInput)
            continue;
        // A number is used up only on a nonzero result: from 5, two accepted labels out of three
        // return 7.
        if (pin->SetLabelText(CFctBase::LinkLabelText(next)) != 0)
            ++next;
    }
    return next;
}
