// CIhmBaseView: forcing values from the views in simulation and monitoring.
#include "ihm/views/CIhmBaseView.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFctSupervision.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmForcing.h"

namespace
{

/// A pin is forced through the pin it is wired to when it is an input.
bool PinCanBeForced(CGfxConnexion& pin)
{
    // An input wired to a peer takes its answer from that peer alone. An input with no peer falls
    // through to the last line, where it passes because its own kind is not kSetpoint.
    if (pin.GetKind() == CGfxConnexion::kInput)
    {
        if (CGfxConnexion* peer = pin.GetPeerPin())
        {
            return peer->GetKind() != CGfxConnexion::kSetpoint;
        }
    }
    return pin.GetKind() != CGfxConnexion::kSetpoint;
}

} // namespace

// Forces the context object and tells whether a force was passed on. A pin or a link that passes
// its check leaves the switch and meets the shared UpdateState call below, while a supervision
// panel takes the value at the context point and returns from its own case.
bool CIhmBaseView::OnForce(u32 commandId)
{
    if (m_document == nullptr || m_contextObject == nullptr)
    {
        return false;
    }
    const int action = IhmForceAction(commandId);
    CGfxObjet* object = m_contextObject;
    switch (object->GetType())
    {
    case GfxClass::kConnexion:
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(object);
        if (pin == nullptr || !PinCanBeForced(*pin))
        {
            return false;
        }
        break;
    }
    case GfxClass::kLien:
    {
        auto* link = dynamic_cast<CGfxLien*>(object);
        if (link == nullptr || link->GetSourcePinKind() == CGfxConnexion::kSetpoint)
        {
            return false;
        }
        break;
    }
    case GfxClass::kFctSupervision:
    {
        auto* panel = dynamic_cast<CGfxFctSupervision*>(object);
        if (panel == nullptr || !panel->HitTest(m_contextPoint))
        {
            return false;
        }
        panel->ForceValue(action, m_document->GetMode(), m_contextPoint);
        return true;
    }
    default:
        return false;
    }
    object->UpdateState(action, m_document->GetMode());
    return true;
}

// Applies the same setpoint rules as OnForce to pins and links, but changes nothing. A command
// that IhmForceAction maps to 0 is refused before the object is looked at.
bool CIhmBaseView::IsForceEnabled(u32 commandId) const
{
    if (m_contextObject == nullptr || IhmForceAction(commandId) == 0)
    {
        return false;
    }
    switch (m_contextObject->GetType())
    {
    case GfxClass::kConnexion:
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(m_contextObject);
        return pin != nullptr && PinCanBeForced(*pin);
    }
    case GfxClass::kLien:
    {
        auto* link = dynamic_cast<CGfxLien*>(m_contextObject);
        return link != nullptr && link->GetSourcePinKind() != CGfxConnexion::kSetpoint;
    }
    case GfxClass::kFctSupervision:
    {
        auto* panel = dynamic_cast<CGfxFctSupervision*>(m_contextObject);
        int side = 0;
        int index = 0;
        u32 dataType = 0;
        // HitCell comes first because it reports the cell's index; HitTest is tried only when it
        // fails, and index then normally still holds its starting 0.
        if (panel == nullptr || !(panel->HitCell(m_contextPoint, side, index, dataType) ||
                                  panel->HitTest(m_contextPoint)))
        {
            return false;
        }
        CFctBase* block = panel->GetBlock();
        // Without an output there is no pin whose force state could be read below.
        if (block == nullptr || block->GetOutputCount() == 0)
        {
            return false;
        }
        // The value cell shows the block's output of that index.
        const u32 output = index > 0 ? static_cast<u32>(index) : 0;
        // The answer depends on how that output is forced now. An index of 2 reads output 2; 0 or
        // a negative index reads output 0.
        return IhmIsForceCommandEnabled(block->GetPinForceState(output, kPinOutput), commandId);
    }
    default:
        return false;
    }
}
