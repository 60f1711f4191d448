/*
 * Builds and maintains the graphics that show a block: its frame, pins, labels and links. Nothing
 * is stored here; graphics are found again by walking the subscribers of a block or frame, so a
 * graphic that is not subscribed cannot be found, refreshed or removed. A frame is subscribed to
 * its block first, then gets its pins and labels, which subscribe to both. The two classes at the
 * end expose this to the block code, one for the drawing primitives and one for whole operations,
 * mostly by converting arguments and forwarding.
 */
#include "gfx/GfxBlockGraphics.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/templates/FctPicturePins.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxNumBlock.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxView.h"

#include <algorithm>
#include <vector>

namespace
{

// Collects the subscribers of the given type down to the given depth and keeps those that really
// are a T. The result is a separate list of pointers, so callers can add or delete subscribers
// while they loop over it, as long as they do not touch a pointer again after deleting its object.
template <typename T> std::vector<T*> Subscribers(CBaseObjet& publisher, u32 depth, TYPE_OBJET type)
{
    CBaseGestObjet collected(false);
    BaseCollectSubscribers(&publisher, &collected, depth, type);
    std::vector<T*> found;
    for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
    {
        if (auto* object = dynamic_cast<T*>(collected.GetNext(position)))
        {
            found.push_back(object);
        }
    }
    return found;
}

} // namespace

CGfxFonction* GfxCreateGraphics(CFctBase& block)
{
    CGfxFonction* frame = GfxNewFonction(POINT{});
    BaseSubscribe(&block, frame);
    // The new frame is in no view yet, so its pins are laid out at zoom 1/1; a rebuild later uses
    // the zoom of the view that shows the frame.
    block.CreatePinGraphics(frame, 1, 1);
    GfxCreateLabelGraphics(block, *frame);
    return frame;
}

bool GfxCreateLabelGraphics(CFctBase& block, CGfxFonction& frame)
{
    const POINT at = frame.GetTopLeft();
    auto* number = new CGfxNumBlock;
    number->SetOwner(nullptr, nullptr);
    number->SetBorder(false);
    number->SetPenWidth(1);
    // The qualified call runs the base class's move and not an override of the label's own class;
    // the comment's visibility below is set the same way.
    number->CGfxObjet::MoveTo(at);
    frame.AddSubscriber(number);
    BaseSubscribe(&block, number);
    auto* comment = new CGfxComment(at, POINT{});
    // The comment graphic is created along with the frame but starts hidden.
    comment->CGfxObjet::SetVisible(false);
    frame.AddSubscriber(comment);
    BaseSubscribe(&block, comment);
    return true;
}

void GfxRebuildPinGraphics(CFctBase& block)
{
    // Each frame of the block is handled on its own, since its view has its own zoom. A frame
    // without a container or a view is passed over and keeps its present pins.
    for (CGfxFonction* frame : Subscribers<CGfxFonction>(block, 1, GfxClass::kFonction))
    {
        CGfxGestVue* container = frame->GetViewContainer();
        IGfxView* view = container != nullptr ? container->GetView() : nullptr;
        if (view == nullptr)
        {
            continue;
        }
        u8 numerator = 1;
        u8 denominator = 1;
        view->GetZoom(numerator, denominator);
        int width = 0;
        int height = 0;
        block.GetSize(width, height);
        // The frame takes the block's present size before the pins are laid out around it.
        frame->SetSize(POINT{width, height});
        // The pins are laid out again. A pin the block still has (same kind and number) is
        // kept and moved to its new place, so that its links stay and the model wiring they
        // stand for is not undone when they go; only a pin the block no longer has goes with
        // its links.
        const std::vector<CGfxConnexion*> old =
            Subscribers<CGfxConnexion>(*frame, 1, GfxClass::kConnexion);
        // Adds a complete new set of pins beside the old ones. The list taken just before is what
        // tells the two sets apart, so it must not be collected after this call.
        block.CreatePinGraphics(frame, numerator, denominator);
        std::vector<CGfxConnexion*> kept;
        for (CGfxConnexion* made : Subscribers<CGfxConnexion>(*frame, 1, GfxClass::kConnexion))
        {
            if (std::find(old.begin(), old.end(), made) != old.end())
            {
                continue;
            }
            const auto same =
                std::find_if(old.begin(), old.end(),
                             [&](CGfxConnexion* pin)
                             {
                                 // An old pin already taken is refused, so two new pins with the
                                 // same kind and number cannot both claim it.
                                 return pin->GetKind() == made->GetKind() &&
                                        pin->GetIndex() == made->GetIndex() &&
                                        std::find(kept.begin(), kept.end(), pin) == kept.end();
                             });
            if (same == old.end())
            {
                // A pin without an old counterpart is new to the view and has to be added to the
                // container. If a block goes from three inputs to four, inputs 0 to 2 are matched
                // and input 3 comes here.
                container->Add(made);
                continue;
            }
            // The old pin takes over the size and position of the new one, which must therefore
            // stay alive until both are copied.
            const RECT& place = made->GetLogicalRect();
            (*same)->SetSize(POINT{GfxWidth(place), GfxHeight(place)});
            (*same)->MoveTo(made->GetTopLeft());
            kept.push_back(*same);
            delete made;
        }
        // What was not matched is a pin the block has lost: when inputs 0 to 2 shrink to 0 and 1,
        // input 2 is deleted here.
        for (CGfxConnexion* pin : old)
        {
            if (std::find(kept.begin(), kept.end(), pin) == kept.end())
            {
                delete pin;
            }
        }
        RECT area{};
        frame->GetInvalidRect(area, 0xFFFF);
        view->InvalidateArea(area, true, true);
    }
}

CGfxConnexion* GfxFindPinGraphic(CGfxFonction& frame, u32 kind, u32 index)
{
    for (CGfxConnexion* pin : Subscribers<CGfxConnexion>(frame, 1, GfxClass::kConnexion))
    {
        if (pin->GetKind() == kind && pin->GetIndex() == index)
        {
            return pin;
        }
    }
    return nullptr;
}

CGfxConnexion* GfxFindPinGraphicInView(CGfxConnexion& pin, u32 viewType)
{
    const CGfxGestVue* container = pin.GetViewContainer();
    // The search goes one way, from a pin on a supervision view to the same pin of the block in
    // another view type; a pin from elsewhere gives null.
    if (container == nullptr || container->GetViewType() != GfxViewType::kSupervision ||
        pin.GetBlock() == nullptr)
    {
        return nullptr;
    }
    return GfxFindPinInView(*pin.GetBlock(), pin.GetKind(), pin.GetIndex(), viewType);
}

CGfxFonction* GfxFindGraphicInView(CFctBase& block, u32 viewType)
{
    for (CGfxFonction* frame : Subscribers<CGfxFonction>(block, 1, GfxClass::kFonction))
    {
        // A frame that is in no container has no view type and cannot match. When several frames
        // match, the first one collected is returned.
        const CGfxGestVue* container = frame->GetViewContainer();
        if (container != nullptr && container->GetViewType() == viewType)
        {
            return frame;
        }
    }
    return nullptr;
}

void GfxRefreshPinGraphic(CFctBase& block, u32 kind, u32 index)
{
    for (CGfxConnexion* pin : Subscribers<CGfxConnexion>(block, 2, GfxClass::kConnexion))
    {
        if (pin->GetKind() == kind && pin->GetIndex() == index)
        {
            pin->Refresh(0xFFFF, 1);
        }
    }
}

// Finds both ends among the given pins by comparing port data addresses, not contents. The source
// is either an output pin or a setpoint pin; a null argument matches nothing, and if several pins
// match, the last one in the list wins. No link is made unless both ends are found.
CGfxLien* GfxCreateLinkGraphic(const CBaseGestObjet& pins, const SBlocLiens* output,
                               const SBlocLiensConsigne* setpoint, const SBlocSource* link)
{
    CGfxConnexion* input = nullptr;
    CGfxConnexion* source = nullptr;
    for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
        if (pin == nullptr)
        {
            continue;
        }
        if (pin->IsInput() && link != nullptr && pin->GetInputPortData() == link)
        {
            input = pin;
        }
        else if (pin->GetKind() == CGfxConnexion::kOutput && output != nullptr &&
                 pin->GetOutputPortData() == output)
        {
            source = pin;
        }
        else if (pin->GetKind() == CGfxConnexion::kSetpoint && setpoint != nullptr &&
                 pin->GetSetpointPortData() == setpoint)
        {
            source = pin;
        }
    }
    return input != nullptr && source != nullptr ? GfxNewLink(source, input, false) : nullptr;
}

void GfxRedrawBlockFrames(CFctBase& block, int a, int b)
{
    // A block may be shown by different classes of graphic, so each type is collected in its own
    // pass.
    for (TYPE_OBJET type : {GfxClass::kFonction, GfxClass::kFctSupervision, GfxClass::kLdCellule})
    {
        for (CGfxObjet* graphic : Subscribers<CGfxObjet>(block, 1, type))
        {
            graphic->Refresh(static_cast<u32>(a), static_cast<u32>(b));
        }
    }
}

// Deletes the pin of that kind and number on each frame of the instance and closes the gap in the
// numbering. Pins of other kinds keep their numbers.
void GfxRemoveMacroPinGraphic(CFctBase& instance, u32 kind, u32 number)
{
    for (CGfxFonction* frame : Subscribers<CGfxFonction>(instance, 1, GfxClass::kFonction))
    {
        std::vector<CGfxConnexion*> kept;
        for (CGfxConnexion* pin : Subscribers<CGfxConnexion>(*frame, 1, GfxClass::kConnexion))
        {
            if (pin->GetKind() != kind)
            {
                continue;
            }
            if (pin->GetIndex() == number)
            {
                if (IGfxView* view = pin->GetView())
                {
                    RECT area{};
                    // The area has to be taken while the pin still exists. A pin that is in no
                    // view has nothing to redraw.
                    pin->GetInvalidRect(area, 0);
                    view->InvalidateArea(area, true, true);
                }
                // The links go first, while the pin they are attached to is still whole.
                pin->DeleteLinks();
                delete pin;
            }
            else
            {
                kept.push_back(pin);
            }
        }
        // Subscribers need not come in pin order, so they are sorted first to keep their relative
        // order when renumbered. With pin 1 removed from 0 to 3, the remaining 0, 2, 3 become 0,
        // 1, 2.
        std::sort(kept.begin(), kept.end(),
                  [](CGfxConnexion* a, CGfxConnexion* b) { return a->GetIndex() < b->GetIndex(); });
        for (u32 i = 0; i < kept.size(); ++i)
        {
            kept[i]->SetIndex(i);
        }
    }
}

void GfxMoveSupervisionGraphics(CFctBase& from, CFctBase& to)
{
    // Without this, every graphic would be unsubscribed and subscribed again to the same block for
    // nothing.
    if (&from == &to)
    {
        return;
    }
    std::vector<CGfxObjet*> moving;
    for (CGfxObjet* graphic : Subscribers<CGfxObjet>(from, 1, 0))
    {
        const CGfxGestVue* container = graphic->GetViewContainer();
        // Graphics in other views, or in none, stay with the first block.
        if (container != nullptr && container->GetViewType() == GfxViewType::kSupervision)
        {
            moving.push_back(graphic);
        }
    }
    // Collected before any move: a panel told of its new block may make or drop subscribers.
    for (CGfxObjet* graphic : moving)
    {
        BaseUnsubscribe(&from, graphic);
        BaseSubscribe(&to, graphic);
    }
}

const IFctBitmap* CGfxTypeGraphics::AcquireBitmap(u32 pictureNumber)
{
    return FctAcquireBitmap(pictureNumber);
}

bool CGfxTypeGraphics::GetPictureIndex(const CBaseObjet& graphic, u8& mode)
{
    const auto* frame = dynamic_cast<const CGfxFonction*>(&graphic);
    if (frame == nullptr)
    {
        // The mode is left untouched when the graphic is not a block frame, so the caller must
        // test the result before using it.
        return false;
    }
    mode = frame->GetPictureIndex();
    return true;
}

void CGfxTypeGraphics::GetSize(CGfxFonction* graphic, int& width, int& height)
{
    // A null graphic counts as an empty rectangle and gives 0 by 0.
    const RECT rect = graphic != nullptr ? graphic->GetRect() : RECT{};
    width = GfxWidth(rect);
    height = GfxHeight(rect);
}

// Makes one pin graphic from a placement given relative to the frame, at the frame's own zoom.
void CGfxTypeGraphics::AddPin(CGfxFonction* graphic, CFctBase& block, const SFctPinPlacement& pin)
{
    if (graphic == nullptr)
    {
        return;
    }
    const POINT origin = graphic->GetTopLeft();
    auto* made = new CGfxConnexion;
    made->SetZoom(graphic->GetZoomNum(), graphic->GetZoomDen());
    made->SetKind(static_cast<u32>(pin.pinKind));
    made->SetIndex(static_cast<u32>(pin.index));
    // The placement is an offset from the frame's top-left corner: a frame at (100, 50) and a pin
    // at (-6, 10) give (94, 60).
    made->MoveTo(POINT{origin.x + pin.x, origin.y + pin.y});
    made->SetSize(POINT{pin.width, pin.height});
    made->SetVisible(true);
    // The pin hangs on the frame, where the pin searches look for it, and on the block as well.
    graphic->AddSubscriber(made);
    BaseSubscribe(&block, made);
}

bool CGfxTypeGraphics::GetBitmapSize(const IFctBitmap& bitmap, int& width, int& height)
{
    // Only a pixmap picture can tell its size here; for another kind of bitmap the width and
    // height are not written.
    const auto* picture = dynamic_cast<const CGfxPixmap*>(&bitmap);
    if (picture == nullptr)
    {
        return false;
    }
    width = picture->GetPixmap().width();
    height = picture->GetPixmap().height();
    return true;
}

CGfxFonction* CGfxBlockGraphics::CreateGraphics(CFctBase& block)
{
    return GfxCreateGraphics(block);
}

bool CGfxBlockGraphics::CreateLabelGraphics(CFctBase& block, CGfxFonction& frame)
{
    return GfxCreateLabelGraphics(block, frame);
}

void CGfxBlockGraphics::RebuildPinGraphics(CFctBase& block)
{
    GfxRebuildPinGraphics(block);
}

CBaseObjet* CGfxBlockGraphics::FindPinGraphic(CGfxFonction& frame, int pinKind, int index)
{
    return GfxFindPinGraphic(frame, static_cast<u32>(pinKind), static_cast<u32>(index));
}

CBaseObjet* CGfxBlockGraphics::FindPinGraphicInView(CBaseObjet& pin, u32 viewType)
{
    // The block code hands pins over as plain base objects; one that is not a pin graphic gives
    // null.
    auto* graphic = dynamic_cast<CGfxConnexion*>(&pin);
    return graphic != nullptr ? GfxFindPinGraphicInView(*graphic, viewType) : nullptr;
}

CGfxFonction* CGfxBlockGraphics::FindGraphicInView(CFctBase& block, u32 viewType)
{
    return GfxFindGraphicInView(block, viewType);
}

void CGfxBlockGraphics::RefreshPinGraphic(CFctBase& block, int pinKind, int index)
{
    GfxRefreshPinGraphic(block, static_cast<u32>(pinKind), static_cast<u32>(index));
}

CBaseObjet* CGfxBlockGraphics::CreateLinkGraphic(const CBaseGestObjet& pins,
                                                 const SBlocLiens* output,
                                                 const SBlocLiensConsigne* setpoint,
                                                 const SBlocSource* link)
{
    return GfxCreateLinkGraphic(pins, output, setpoint, link);
}

void CGfxBlockGraphics::RedrawGraphics(CFctBase& block, int a, int b)
{
    GfxRedrawBlockFrames(block, a, b);
}

void CGfxBlockGraphics::RemoveMacroPinGraphic(CFctBase& instance, int pinKind, int number)
{
    GfxRemoveMacroPinGraphic(instance, static_cast<u32>(pinKind), static_cast<u32>(number));
}

void CGfxBlockGraphics::MoveSupervisionGraphics(CFctBase& from, CFctBase& to)
{
    GfxMoveSupervisionGraphics(from, to);
}
