// CIhmEditView: a macro made of the selected blocks, its pins standing for the links that
// crossed the border of the group, which are drawn again to the macro block with their display
// and label.
#include "ihm/views/fbd/CIhmEditView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/core/SDescES.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/fbd/CIhmMacroView.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <map>
#include <memory>

namespace
{

// Replaces a group of blocks by one macro block inside a single undoable action. Links with one
// end in the group are recorded first, then detached, and after the document has built the macro
// they are deleted and drawn anew between the outer pin and the matching macro pin. Limits are
// checked before anything is altered, and a failed build gives the links back to their inner pins.
// A rejected configuration is undone as a whole, after the action has been closed. The menu
// handler only expands the selected frames into objects and starts this path.
constexpr u32 kTextCreateMacroLabel = 41647;
constexpr u32 kTextTooManyBlocks = 37685;
constexpr u32 kTextTooManyInputs = 37679;
constexpr u32 kTextTooManyOutputs = 37680;
constexpr u32 kTextStepTokenBorder = 37668;
constexpr int kMaxBlocks = 255;
constexpr int kMaxPins = 20;
/// Blocks whose parameter records name other blocks: Display, Text and message blocks.
constexpr u16 kDisplayType = 7;
constexpr u16 kTextType = 98;
constexpr u16 kMessageType = 87;

/// One link across the border of the group and what its inner end was.
struct SBorderLink
{
    // The link object is deleted during the redraw, so everything needed afterwards is held here
    // by value: the inner pin's identity (block number, index, kind) finds the macro pin, and the
    // wired state and label go to the new link.
    CGfxLien* link;
    bool incoming;
    CGfxConnexion* innerPin;
    CGfxConnexion* outerPin;
    u16 innerNumber;
    int pinIndex;
    int pinKind;
    bool wired;
    std::string label;
};

// True for the block types whose record is saved before the links are cut and applied again at the
// end; a null block, as a pin may return, gives false.
bool KeepsParameters(const CFctBase* block)
{
    if (block == nullptr)
    {
        return false;
    }
    const u16 type = block->GetType();
    return type == kDisplayType || type == kTextType || type == kMessageType;
}

} // namespace

// Returns the new instance, or null when refused, failed or rejected. `silent` skips the
// configuration callback only: the limit messages are still shown. On success and on failure
// alike, `objects` may have lost its border links, so the caller can't rely on the list being as
// it was passed.
CFctMacro* CIhmEditView::CreateMacroFromSelection(CBaseGestObjet& objects, bool silent, u8 number)
{
    CIhmProjetDoc* document = GetProjectDocument();
    if (document == nullptr)
    {
        return nullptr;
    }
    const int action = BeginAction(kTextCreateMacroLabel);
    // Common exit for the checks: it closes the action as abandoned, so each early return must go
    // through it once the action is open. A zero text closes without a message.
    auto refuse = [&](u32 text)
    {
        if (text != 0)
        {
            IhmMessageBoxId(text, MB_OK);
        }
        EndAction(action, true);
        return nullptr;
    };

    // Count and sort; nothing changes before every limit has passed.
    int blockCount = 0;
    std::vector<SBorderLink> border;
    std::vector<SDescES> innerPins;
    int inputs = 0;
    int outputs = 0;
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* object = objects.GetNext(at);
        if (object->GetType() == GfxClass::kFonction)
        {
            ++blockCount;
        }
    }
    if (blockCount > kMaxBlocks)
    {
        // This text needs the limit formatted into it, so it is shown here and refuse(0) just
        // closes the action. 255 blocks pass, 256 do not.
        IhmMessageBox(IhmFormat(kTextTooManyBlocks, {kMaxBlocks}), MB_OK);
        return refuse(0);
    }
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;)
    {
        auto* link = dynamic_cast<CGfxLien*>(objects.GetNext(at));
        if (link == nullptr || !link->HasBothPins())
        {
            continue;
        }
        const bool destinationInside = objects.Find(link->GetDestination()) != nullptr;
        const bool sourceInside = objects.Find(link->GetSource()) != nullptr;
        // Both ends inside means an internal link that moves with the group; both outside means it
        // doesn't concern the group. Only a link with exactly one end inside needs a macro pin.
        if (destinationInside == sourceInside)
        {
            continue;
        }
        if (link->GetSourceSignalKind() == GfxSignal::kStepToken)
        {
            return refuse(kTextStepTokenBorder);
        }
        CGfxConnexion* inner = destinationInside ? link->GetDestination() : link->GetSource();
        CGfxConnexion* outer = destinationInside ? link->GetSource() : link->GetDestination();
        SBorderLink entry{link,
                          destinationInside,
                          inner,
                          outer,
                          inner->GetBlock() != nullptr ? inner->GetBlock()->GetNumber() : u16{0},
                          static_cast<int>(inner->GetIndex()),
                          static_cast<int>(inner->GetKind()),
                          link->IsWired(),
                          link->GetLabel()};
        // Each incoming link counts as one input, but outgoing links are counted by distinct inner
        // pin. One inner output feeding three outer blocks therefore gives three border entries
        // and one output. The search runs before the entry is added, so it can't match itself.
        if (destinationInside)
        {
            ++inputs;
        }
        else if (std::none_of(border.begin(), border.end(),
                              [&](const SBorderLink& seen)
                              {
                                  return !seen.incoming && seen.innerNumber == entry.innerNumber &&
                                         seen.pinIndex == entry.pinIndex &&
                                         seen.pinKind == entry.pinKind;
                              }))
        {
            ++outputs;
        }
        innerPins.push_back(SDescES{inner->GetBlock(), entry.pinIndex, entry.pinKind});
        border.push_back(std::move(entry));
    }
    if (inputs > kMaxPins)
    {
        return refuse(kTextTooManyInputs);
    }
    if (outputs > kMaxPins)
    {
        return refuse(kTextTooManyOutputs);
    }

    // The parameter records that name blocks across the border, kept through the relinking.
    std::map<u16, std::unique_ptr<FCTMET_DES_PARAM>> kept;
    for (const SBorderLink& entry : border)
    {
        CFctBase* receiver =
            entry.incoming ? entry.innerPin->GetBlock() : entry.outerPin->GetBlock();
        if (KeepsParameters(receiver))
        {
            // The high byte 0xFF marks a block inside the group, whose number changes when it
            // joins the macro, so only its low byte is kept: 0x0012 becomes 0xFF12. An outer block
            // keeps its full number, which must stay below 0xFF00 for the two sorts of key to
            // remain distinct.
            const u16 key = entry.incoming
                                ? static_cast<u16>(0xFF00 | (receiver->GetNumber() & 0xFF))
                                : receiver->GetNumber();
            // A block may receive several border links. Its record is taken once, before the first
            // of them is detached, and a later link must not replace it.
            if (kept.find(key) == kept.end())
            {
                auto record = std::make_unique<FCTMET_DES_PARAM>();
                receiver->FillParamRecord(*record);
                kept.emplace(key, std::move(record));
            }
        }
        BaseUnsubscribe(entry.innerPin, entry.link);
    }
    RECT covering{};
    // The border links leave the list before the covering rectangle is measured and the macro is
    // built, so that neither takes them in.
    for (const SBorderLink& entry : border)
    {
        objects.Remove(entry.link);
    }
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;)
    {
        if (auto* graphic = dynamic_cast<CGfxObjet*>(objects.GetNext(at)))
        {
            covering = GfxUnionRect(covering, graphic->GetRect());
        }
    }

    bool newDefinition = false;
    CGfxFonction* frame =
        document->CreateMacroFromSelection(objects, innerPins, number, newDefinition);
    if (frame == nullptr)
    {
        // The border links go back to their inner pins and the model is wired again.
        for (const SBorderLink& entry : border)
        {
            BaseSubscribe(entry.innerPin, entry.link);
            entry.link->ApplyToModel();
        }
        EndAction(action, true);
        return nullptr;
    }
    auto* instance = dynamic_cast<CFctMacro*>(frame->GetBlock());
    CFctMacroDef* definition = instance != nullptr ? instance->GetMacroDef() : nullptr;

    // The instance where the group was, its centre on the group's, on the grid.
    frame->SetZoom(GetZoomNum(), GetZoomDen());
    const RECT size = frame->GetRect();
    // With a group spanning 100 to 300 and a frame 60 wide, the centre is 200 and the left side
    // 170 before snapping. The zoom is set beforehand so that both sizes are in the same units.
    const POINT centre{(covering.left + covering.right) / 2, (covering.top + covering.bottom) / 2};
    const POINT topLeft =
        GetGrille().SnapPoint(POINT{centre.x - GfxWidth(size) / 2, centre.y - GfxHeight(size) / 2});
    frame->MoveTo(topLeft);
    InvalidateArea(ClearSelection(), true, true);
    DeselectLinks();

    // The border links drawn again to the macro block's pins.
    for (const SBorderLink& entry : border)
    {
        GetGraphics().Remove(entry.link);
        CGfxConnexion* macroPin = nullptr;
        if (definition != nullptr)
        {
            // The pin is looked up by what the inner end was: kind, index and the low byte of the
            // block number, as recorded before the group moved.
            if (const CFctLienExterne* external = definition->FindExternalLink(
                    static_cast<u32>(entry.pinKind), static_cast<u8>(entry.pinIndex),
                    static_cast<u8>(entry.innerNumber & 0xFF)))
            {
                macroPin = dynamic_cast<CGfxConnexion*>(instance->FindPinGraphic(
                    frame, static_cast<int>(external->pinKind), external->macroPinId));
            }
        }
        CGfxConnexion* source = entry.incoming ? entry.outerPin : macroPin;
        CGfxConnexion* destination = entry.incoming ? macroPin : entry.outerPin;
        delete entry.link;
        // A link whose macro pin isn't found is dropped: the old one is already deleted and no new
        // one is made.
        if (source == nullptr || destination == nullptr)
        {
            continue;
        }
        source->SetZoom(GetZoomNum(), GetZoomDen());
        destination->SetZoom(GetZoomNum(), GetZoomDen());
        source->EnsureLinkSet();
        if (CGfxLien* link = GfxNewLink(source, destination, true))
        {
            link->SetZoom(GetZoomNum(), GetZoomDen());
            link->MoveBy(POINT{0, 0}, false);
            GetGraphics().Add(link);
            link->SetWired(entry.wired);
            link->SetLabel(entry.label);
        }
    }

    if (newDefinition && definition != nullptr)
    {
        // An existing definition keeps its layout; only one made by this call has its contents
        // arranged and its pins built.
        if (auto* macroView = dynamic_cast<CIhmMacroView*>(definition->GetMacroView()))
        {
            macroView->ArrangeContents();
            macroView->BuildMacroPins();
        }
    }

    // The kept records go back to their blocks, inside the macro or on the sheet.
    for (const auto& [key, record] : kept)
    {
        // Turns the key back into a number: 0xFF12 with an instance numbered 0x0300 looks up
        // 0x0312. This waits until the border links have been redrawn. A block that isn't found is
        // skipped.
        CFctBase* block = (key & 0xFF00) == 0xFF00
                              ? document->GetGraphe()->FindByNumber(
                                    static_cast<u16>(instance->GetNumber() + (key & 0xFF)), 0xFFFF)
                              : document->GetGraphe()->FindByNumber(key, 0xFF);
        if (block != nullptr)
        {
            block->ApplyParamRecord(*record);
        }
    }

    // The group's graphics leave this sheet, and the macro frame comes in with the objects
    // subscribed to it; those already in the view, such as the links added above, are not added
    // twice.
    for (POSITION at = objects.GetHeadPosition(); at != nullptr;)
    {
        GetGraphics().Remove(objects.GetNext(at));
    }
    GetGraphics().Add(frame);
    CBaseGestObjet hanging(false);
    BaseCollectSubscribers(frame, &hanging, 0xFFFF, 0);
    for (POSITION at = hanging.GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* graphic = hanging.GetNext(at);
        if (GetGraphics().Find(graphic) == nullptr)
        {
            GetGraphics().Add(graphic);
        }
    }
    SelectObject(*frame);

    const bool accepted = silent || !m_configureMacro || m_configureMacro(*definition);
    GetGraphics().RebuildMask();
    // Closed as a kept action even when the configuration was rejected, because the Undo below
    // needs a finished action to revert. After it, frame, instance and definition must not be
    // used.
    EndAction(action, false);
    if (!accepted)
    {
        // The undo replaces every object of the document: the caller's list lets go of the
        // selected ones first, while they still exist.
        objects.RemoveAll();
        document->Undo();
        return nullptr;
    }
    // Done after acceptance, so a rejected macro never reaches it.
    if (newDefinition && instance != nullptr)
    {
        instance->CopyBlocksToDef();
        instance->CopyInputValuesToDef();
    }
    Redraw(true);
    return instance;
}

void CIhmEditView::OnCreateMacro()
{
    // The selection holds frames, not blocks: the objects behind each frame are gathered into one
    // list before the macro is made.
    CGfxGestObjet objects(false);
    for (POSITION at = GetSelection().GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* frame = GetSelection().GetNext(at);
        BaseCollectSubscribers(frame, &objects, 3, 0);
    }
    CreateMacroFromSelection(objects, false, 0);
    if (CIhmProjetDoc* document = GetProjectDocument())
    {
        // Runs whether or not a macro was made, since the result isn't looked at.
        document->UpdateMacroFrameState();
    }
    Redraw(false);
}
