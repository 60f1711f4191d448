/*
 * Chooses the pointer shown over a sheet point in simulation. A hit test picks one object, the
 * object's type and state tell whether a click would change something, and the answer selects the
 * hand or the arrow.
 */
#include "ihm/views/CIhmFormeView.h"

#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"

CIhmFormeView::CIhmFormeView(TYPE_OBJET viewType) : CIhmBaseView(viewType) {}

bool CIhmFormeView::IsClickableInSimulation(POINT sheet)
{
    // The first object under the point in list order, the one drawn first.
    CGfxObjet* object = nullptr;
    for (POSITION position = GetGraphics().GetHeadPosition();
         position != nullptr && object == nullptr;)
    {
        // Entries that are not graphic objects are passed over. The search ends at the first hit,
        // so a clickable object later in the list does not count when another one covers the same
        // point.
        auto* graphic = dynamic_cast<CGfxObjet*>(GetGraphics().GetNext(position));
        if (graphic != nullptr && graphic->HitTest(sheet))
        {
            object = graphic;
        }
    }
    if (object == nullptr)
    {
        return false;
    }
    switch (object->GetType())
    {
    case GfxClass::kFonction:
    {
        const CFctBase* block = static_cast<CGfxFonction*>(object)->GetBlock();
        return block != nullptr && block->GetKind() == kKindFbdInput &&
               block->GetSetpointCount() == 0;
    }
    case GfxClass::kConnexion:
    {
        auto* pin = static_cast<CGfxConnexion*>(object);
        if (pin->IsInput())
        {
            const CGfxLien* link = pin->GetFirstLink();
            // Only the first link is looked at: without a link, or with a link that has no source,
            // nothing feeds the pin.
            return link == nullptr || link->GetSource() == nullptr;
        }
        return pin->GetKind() != CGfxConnexion::kSetpoint;
    }
    default:
        return false;
    }
}

void CIhmFormeView::SetSimulationPointer(POINT sheet)
{
    if (GetWindow() != nullptr)
    {
        GetWindow()->SetCursor(IsClickableInSimulation(sheet) ? IIhmViewWindow::ECursor::kHand
                                                              : IIhmViewWindow::ECursor::kArrow);
    }
}
