/*
 * Edits a macro definition through one of its instances: m_shown gives both the definition and the
 * names of the pins. BuildMacroPins turns the definition's external links into edge pins and
 * links, then RefreshMacroPins rebinds them, provides spares and ends in LayoutMacroPins, which
 * may enlarge the sheet. Mouse and key edits run in the base view first, and a changed undo depth
 * is the sign that the instances must be synced. CreateLink adds to the definition itself and has
 * the instances rebuild their pin graphics.
 */
#include "ihm/views/fbd/CIhmMacroView.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmInputFlags.h"

#include <algorithm>
#include <cstdio>

namespace
{

constexpr u32 kTextInputToInput = 37005;
constexpr u32 kTextOutputToOutput = 37006;
constexpr u32 kTextTypesDiffer = 37004;
constexpr u32 kTextInputLinked = 37007;
constexpr u32 kTextMacroInToOut = 37659;
constexpr u32 kTextMacroOutputLinked = 37660;
constexpr u32 kTextTwoMacroOutputs = 37661;
constexpr u32 kTextMacroInputLinked = 37662;
constexpr u32 kTextOutputsFull = 37674;
constexpr u32 kTextInputsFull = 37675;
/// Macro pin kinds: a macro input (a source inside) and a macro output.
constexpr u32 kMacroInput = 0;
constexpr u32 kMacroOutput = 1;
/// External link kinds of the inner pin.
constexpr u32 kInnerOutput = 0;
constexpr u32 kInnerInput = 1;
constexpr u32 kInnerSetpoint = 2;
constexpr u32 kUnboundIndex = 0xFFFF;
constexpr POINT kMacroPinSize{6, 11};
/// Distance between two macro pins, sheet units.
constexpr s32 kPinStep = 30;
// This order is also the order of the spares on the sheet: the bit pin is placed above the number
// pin.
constexpr u32 kSpareTypes[] = {GfxSignal::kBit, GfxSignal::kNumber};

bool IsMacroPin(const CGfxConnexion& pin)
{
    return const_cast<CGfxConnexion&>(pin).GetType() == GfxClass::kMacroConnexion;
}

/// The number a pin name gives read with the pattern ("I%d%c" or "O%d%c"); 0 when none.
int NameNumber(const std::string& name, const char* pattern)
{
    // With "I%d%c", "I12a" gives 12 and "I3" gives 3, since the trailing character is optional.
    // "Q3" or an empty name converts nothing and gives 0.
    int number = 0;
    char rest = 0;
    return std::sscanf(name.c_str(), pattern, &number, &rest) >= 1 ? number : 0;
}

} // namespace

CIhmMacroView::CIhmMacroView(u32 controlId) : m_controlId(controlId)
{
    SetType(GfxViewType::kMacro);
    SetZoomBytes(0, 0);
    GetGrille().SetPageRect(kInitialPage);
}

CIhmMacroView::~CIhmMacroView()
{
    // The definition keeps a pointer to its view, cleared here only if it still names this one, so
    // that another view registered since stays in place. The shown macro is read for this, so it
    // must still exist when the view is destroyed, or have been unset before.
    if (CFctMacroDef* definition = GetDefinition();
        definition != nullptr && definition->GetMacroView() == this)
    {
        definition->SetMacroView(nullptr);
    }
    m_shown = nullptr;
}

CFctMacroDef* CIhmMacroView::GetDefinition() const
{
    return m_shown != nullptr ? m_shown->GetMacroDef() : nullptr;
}

void CIhmMacroView::ResetContents()
{
    // Cleared ahead of the base reset, so GetDefinition already answers null while the contents
    // go.
    m_shown = nullptr;
    CIhmEditView::ResetContents();
}

bool CIhmMacroView::SetSheetSize(const RECT& rect)
{
    // Measured before the base call, which may change the rectangle. Widening the right edge from
    // 680 to 740 moves each output pin by 60; input pins stay, as only the right edge is compared.
    const s32 widthChange = rect.right - GetGrille().GetRect().right;
    const bool accepted = CIhmEditView::SetSheetSize(rect);
    if (accepted && widthChange != 0)
    {
        for (CGfxMacroConnexion* pin : GetMacroPins())
        {
            if (pin->GetKind() == kMacroOutput)
            {
                // Invalidated both before and after the move, so the old place is repainted as
                // well as the new one.
                InvalidateArea(pin->GetRect(), true, true);
                pin->MoveBy(POINT{widthChange, 0}, false);
                InvalidateArea(pin->GetRect(), true, true);
            }
        }
    }
    return accepted;
}

// The result is a separate list of pointers, which lets RefreshMacroPins take pins off the sheet
// and put them back while it walks the list.
std::vector<CGfxMacroConnexion*> CIhmMacroView::GetMacroPins() const
{
    std::vector<CGfxMacroConnexion*> pins;
    CGfxGestVue& graphics = const_cast<CIhmMacroView*>(this)->GetGraphics();
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        if (auto* pin = dynamic_cast<CGfxMacroConnexion*>(graphics.GetNext(at)))
        {
            pins.push_back(pin);
        }
    }
    return pins;
}

// ---- Carrying edits to the instances ----

void CIhmMacroView::SyncInstances(bool params)
{
    CIhmProjetDoc* document = GetProjectDocument();
    CFctMacroDef* definition = GetDefinition();
    if (document == nullptr || definition == nullptr || document->GetGraphe() == nullptr)
    {
        return;
    }
    CBaseGestObjet instances(false);
    document->GetGraphe()->CollectMacroInstances(&instances, definition);
    for (POSITION at = instances.GetHeadPosition(); at != nullptr;)
    {
        if (auto* instance = dynamic_cast<CFctMacro*>(instances.GetNext(at)))
        {
            instance->SyncLinksWithDef();
            if (params)
            {
                instance->CopyParamsFromDef();
            }
        }
    }
}

void CIhmMacroView::HandleLButtonUp(u32 flags, POINT client)
{
    CIhmProjetDoc* document = GetProjectDocument();
    // The depth is taken before the base handles the release; a different depth afterwards means
    // that an undo step was recorded or removed, so a release that leaves it alone costs no sync.
    const int depth = document != nullptr ? document->GetUndoDepth() : 0;
    CIhmEditView::HandleLButtonUp(flags, client);
    if (document != nullptr && document->GetUndoDepth() != depth && m_shown != nullptr)
    {
        SyncInstances(false);
    }
}

void CIhmMacroView::HandleKeyDown(int key, u32 flags)
{
    CIhmProjetDoc* document = GetProjectDocument();
    const int depth = document != nullptr ? document->GetUndoDepth() : 0;
    CIhmEditView::HandleKeyDown(key, flags);
    // Other keys end here. For Back and Delete the pins are refreshed even when the undo depth did
    // not change, while the instances are synced only when it did.
    if (key != IhmInput::kKeyBack && key != IhmInput::kKeyDelete)
    {
        return;
    }
    if (document != nullptr && document->GetUndoDepth() != depth && m_shown != nullptr)
    {
        SyncInstances(true);
    }
    RefreshMacroPins();
}

// ---- Wiring ----

bool CIhmMacroView::IsExportedPin(CGfxConnexion& pin) const
{
    CFctMacroDef* definition = GetDefinition();
    return definition != nullptr && pin.GetBlock() != nullptr &&
           definition->FindExternalLink(pin.GetKind(), static_cast<u8>(pin.GetIndex()),
                                        static_cast<u8>(pin.GetBlock()->GetNumber())) != nullptr;
}

bool CIhmMacroView::IsFedByExternalLink(CGfxConnexion& pin) const
{
    return IsExportedPin(pin);
}

// Returns 1 when the link from the start pin to `pin` may be made and 0 when not; `showMessage`
// only decides whether the reason is shown. Direction, signal kind and macro-to-macro are tested
// first, so the later branches can count on one input, one output and at most one macro pin.
int CIhmMacroView::CheckLink(CGfxConnexion& pin, bool showMessage)
{
    CGfxConnexion* start = GetStartPin();
    if (start == nullptr)
    {
        return 0;
    }
    auto refuse = [showMessage](u32 text)
    {
        if (showMessage)
        {
            IhmMessageBoxId(text, MB_OK);
        }
        return 0;
    };
    const bool startMacro = IsMacroPin(*start);
    const bool pinMacro = IsMacroPin(pin);
    const bool moving = GetMouseState() == kMovingLinkEnd;
    if (start->IsInput() == pin.IsInput())
    {
        return refuse(start->IsInput() ? kTextInputToInput : kTextOutputToOutput);
    }
    if (start->GetSignalKind() != pin.GetSignalKind())
    {
        return refuse(kTextTypesDiffer);
    }
    if (startMacro && pinMacro)
    {
        return refuse(kTextMacroInToOut);
    }
    // While the end of an existing link is being moved, the start pin's own link must not count as
    // an occupied pin, or no link could be moved.
    const bool startLinked = start->GetFirstLink() != nullptr && !moving;
    const bool pinLinked = pin.GetFirstLink() != nullptr;
    if (start->IsInput())
    {
        // Directions are seen from inside the macro, so a macro pin acting as an input is an
        // output of the macro. It takes a single link, and the inner pin it joins must not be
        // exported already.
        if (startMacro)
        {
            if (startLinked)
            {
                return refuse(kTextMacroOutputLinked);
            }
            return IsExportedPin(pin) ? refuse(kTextTwoMacroOutputs) : 1;
        }
        // An ordinary input has one source at most, either a link on the sheet or an external
        // link.
        if (startLinked || IsFedByExternalLink(*start))
        {
            return refuse(kTextInputLinked);
        }
        return pinMacro && pinLinked ? refuse(kTextMacroInputLinked) : 1;
    }
    // Here the macro pin is a source inside, so it is a macro input; it feeds one inner input,
    // which must still be free.
    if (startMacro)
    {
        if (startLinked)
        {
            return refuse(kTextMacroInputLinked);
        }
        return !pinMacro && (pinLinked || IsFedByExternalLink(pin)) ? refuse(kTextInputLinked) : 1;
    }
    int answer = 1;
    // The refusal is kept rather than returned, so the tests below still run and may show a reason
    // of their own. The result is 0 either way.
    if (IsExportedPin(*start) && pinMacro)
    {
        answer = refuse(kTextTwoMacroOutputs);
    }
    if (pinMacro && pinLinked)
    {
        return refuse(kTextMacroOutputLinked);
    }
    if (!pinMacro && (pinLinked || IsFedByExternalLink(pin)))
    {
        return refuse(kTextInputLinked);
    }
    return answer;
}

int CIhmMacroView::CreateLink(CGfxConnexion& pin)
{
    // Read before the base call, so the code below does not depend on what that call leaves as
    // start pin.
    CGfxConnexion* start = GetStartPin();
    const int answer = CIhmEditView::CreateLink(pin);
    CFctMacroDef* definition = GetDefinition();
    if (answer != 0 && start != nullptr && definition != nullptr &&
        (IsMacroPin(*start) || IsMacroPin(pin)))
    {
        // CheckLink refuses two macro pins, so one end is the pin of an inner block. That end
        // describes the external link, and the macro pin gets attached to it.
        CGfxConnexion* ordinary = IsMacroPin(*start) ? &pin : start;
        auto* macroPin = static_cast<CGfxMacroConnexion*>(IsMacroPin(*start) ? start : &pin);
        if (ordinary->GetBlock() != nullptr)
        {
            auto* external = new CFctLienExterne(definition);
            // Only the low byte is kept, as IsExportedPin searches by it: block 0x0107 is stored
            // as 7.
            external->innerNumber = static_cast<u16>(ordinary->GetBlock()->GetNumber() & 0xFF);
            external->pinIndex = static_cast<u8>(ordinary->GetIndex());
            external->pinKind = ordinary->GetKind();
            external->macroPinId = 0;
            definition->AddExternalLink(external);
            macroPin->AttachExternalLink(external);
            // The joined pin is no longer a spare, so the refresh provides a new one of its kind
            // and type.
            RefreshMacroPins();
            CIhmProjetDoc* document = GetProjectDocument();
            if (document != nullptr && document->GetGraphe() != nullptr)
            {
                // The instances are blocks on the diagram; each rebuilds its pin graphics so that
                // the new pin appears, and then the views are redrawn once for all of them.
                CBaseGestObjet instances(false);
                document->GetGraphe()->CollectMacroInstances(&instances, definition);
                for (POSITION at = instances.GetHeadPosition(); at != nullptr;)
                {
                    if (auto* instance = dynamic_cast<CFctBase*>(instances.GetNext(at)))
                    {
                        instance->RebuildPinGraphics();
                    }
                }
                document->RedrawViews(true, true);
            }
        }
    }
    // Done for a refused link too, so that the next link starts afresh.
    SetStartPin(nullptr);
    Redraw(false);
    return answer;
}

// ---- Macro pins ----

void CIhmMacroView::RefreshMacroPins()
{
    std::vector<CGfxMacroConnexion*> pins = GetMacroPins();
    for (CGfxMacroConnexion* pin : pins)
    {
        GetGraphics().Remove(pin);
    }
    int inputs = 0;
    int outputs = 0;
    for (CGfxMacroConnexion* pin : pins)
    {
        pin->RefreshFromExternalLink();
        const CFctLienExterne* external = pin->GetExternalLink();
        const bool linked = pin->GetFirstLink() != nullptr;
        // An inner output counts as soon as it has an external link, whereas a setpoint or an
        // inner input counts only when a link is attached to the pin.
        if (external != nullptr &&
            (external->pinKind == kInnerOutput || (external->pinKind == kInnerSetpoint && linked)))
        {
            ++outputs;
        }
        if (external != nullptr && external->pinKind == kInnerInput && linked)
        {
            ++inputs;
        }
    }
    for (u32 kind : {kMacroInput, kMacroOutput})
    {
        // With 19 pins counted on a side its spares still show; with 20 they are hidden. They are
        // kept rather than deleted, so they show again once the count falls.
        const bool visible = (kind == kMacroInput ? inputs : outputs) < kMaxPins;
        for (u32 type : kSpareTypes)
        {
            bool found = false;
            for (CGfxMacroConnexion* pin : pins)
            {
                if (pin->GetFirstLink() == nullptr && pin->GetKind() == kind &&
                    pin->GetSignalKind() == type)
                {
                    pin->SetVisible(visible);
                    found = true;
                }
            }
            if (!found)
            {
                CGfxMacroConnexion* spare =
                    GfxNewMacroConnexion(kind, kUnboundIndex, kMacroPinSize, POINT{0, 0});
                spare->SetSignalKind(type);
                spare->SetVisible(visible);
                spare->SetZoom(GetZoomNum(), GetZoomDen());
                // Only appended to the local list here; the loop at the end adds it to the sheet
                // with the others.
                pins.push_back(spare);
            }
        }
    }
    // The flag remembers that the side was already reported full. Going from 19 to 20 shows the
    // message, staying at 20 does not, and dropping to 19 clears the flag so that the next 20
    // shows it again.
    auto tellFull = [this](bool full, bool& shown, u32 text)
    {
        if (full && !shown)
        {
            IhmMessageBoxId(text, MB_OK);
        }
        shown = full;
    };
    tellFull(outputs >= kMaxPins, m_outputsFull, kTextOutputsFull);
    tellFull(inputs >= kMaxPins, m_inputsFull, kTextInputsFull);
    for (CGfxMacroConnexion* pin : pins)
    {
        GetGraphics().Add(pin);
    }
    LayoutMacroPins();
}

void CIhmMacroView::LayoutMacroPins()
{
    // The step follows the zoom: at 1:2 the 30 units become 15.
    const s32 step = kPinStep * GetZoomNum() / GetZoomDen();
    const RECT sheet = GetGrille().GetRect();
    s32 lowest = sheet.top;
    const std::vector<CGfxMacroConnexion*> pins = GetMacroPins();
    for (u32 kind : {kMacroInput, kMacroOutput})
    {
        const s32 x = kind == kMacroInput ? sheet.left : sheet.right - 5;
        const char* pattern = kind == kMacroInput ? "I%d%c" : "O%d%c";
        std::vector<std::pair<int, CGfxMacroConnexion*>> linked;
        std::vector<CGfxMacroConnexion*> spares;
        for (CGfxMacroConnexion* pin : pins)
        {
            if (pin->GetKind() != kind)
            {
                continue;
            }
            if (pin->GetFirstLink() == nullptr)
            {
                spares.push_back(pin);
                continue;
            }
            std::string name;
            if (m_shown != nullptr)
            {
                const CFctLienExterne* external = pin->GetExternalLink();
                const int index = static_cast<int>(pin->GetIndex());
                // Setpoints share the output side of the sheet but have names of their own.
                // Without a shown macro the name stays empty and the pin sorts as number 0.
                name = kind == kMacroInput ? m_shown->GetInputName(index)
                       : external != nullptr && external->pinKind == kInnerSetpoint
                           ? m_shown->GetSetpointName(index)
                           : m_shown->GetOutputName(index);
            }
            linked.emplace_back(NameNumber(name, pattern), pin);
        }
        // Sorting by number puts "I10" after "I2", which a text sort would not; the stable sort
        // keeps pins of equal number in their order on the sheet.
        std::stable_sort(linked.begin(), linked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // With the top at 20 and a step of 30, two linked pins go to 50 and 80. The extra step
        // below then skips 110, and the spares go to 140 and 170.
        s32 y = sheet.top + step;
        auto place = [&](CGfxMacroConnexion* pin)
        {
            InvalidateArea(pin->GetRect(), true, true);
            pin->MoveTo(GetGrille().SnapPoint(POINT{x, y}));
            InvalidateArea(pin->GetRect(), true, true);
            lowest = std::max(lowest, y);
            y += step;
        };
        for (const auto& [number, pin] : linked)
        {
            place(pin);
        }
        y += step;
        for (u32 type : kSpareTypes)
        {
            const auto spare = std::find_if(spares.begin(), spares.end(),
                                            [type](CGfxMacroConnexion* pin)
                                            { return pin->GetSignalKind() == type; });
            if (spare != spares.end())
            {
                place(*spare);
            }
        }
    }
    // One free step is kept under the lowest pin: if that is at 500, a bottom of 520 grows to 530.
    // The right edge is passed unchanged, so SetSheetSize moves no output pin.
    if (lowest + step > sheet.bottom)
    {
        SetSheetSize(RECT{sheet.left, sheet.top, GetGrille().GetRect().right, lowest + step});
    }
    Redraw(false);
}

// Pins are added without looking for existing ones, so the sheet must hold none yet. The inner
// blocks must already have their graphics, because each link is drawn to a pin found through them.
void CIhmMacroView::BuildMacroPins()
{
    CFctMacroDef* definition = GetDefinition();
    if (definition == nullptr)
    {
        return;
    }
    for (CFctLienExterne* external : definition->GetExternalLinks())
    {
        // An inner input is fed by a macro input on the left; an inner output or setpoint leads to
        // a macro output on the right.
        const bool input = external->pinKind == kInnerInput;
        CGfxMacroConnexion* macroPin = GfxNewMacroConnexion(
            input ? kMacroInput : kMacroOutput, external->macroPinId, kMacroPinSize, POINT{0, 0});
        macroPin->SetZoom(GetZoomNum(), GetZoomDen());
        GetGraphics().Add(macroPin);
        macroPin->AttachExternalLink(external);
        CFctBase* inner = definition->FindInnerBlock(external->innerNumber);
        auto* frame =
            inner != nullptr ? dynamic_cast<CGfxFonction*>(GfxGetBlockGraphic(inner)) : nullptr;
        auto* innerPin = frame != nullptr
                             ? dynamic_cast<CGfxConnexion*>(inner->FindPinGraphic(
                                   frame, static_cast<int>(external->pinKind), external->pinIndex))
                             : nullptr;
        // Without the inner block, its frame or its pin, the macro pin stays on the sheet
        // unlinked.
        if (innerPin == nullptr)
        {
            continue;
        }
        macroPin->SetSignalKind(innerPin->GetSignalKind());
        // A link runs from source to destination, and inside the macro its inputs are the sources.
        CGfxConnexion* source = input ? static_cast<CGfxConnexion*>(macroPin) : innerPin;
        CGfxConnexion* destination = input ? innerPin : static_cast<CGfxConnexion*>(macroPin);
        source->EnsureLinkSet();
        if (CGfxLien* link = GfxNewLink(source, destination, false))
        {
            link->SetZoom(GetZoomNum(), GetZoomDen());
            GetGraphics().Add(link);
        }
    }
    RefreshMacroPins();
}

void CIhmMacroView::ArrangeContents()
{
    // The work is done at 1:1, so that the margins of 100 and 50 are sheet units; the zoom is put
    // back at the end, with a zero part replaced by 1.
    const u8 num = GetZoomNum();
    const u8 den = GetZoomDen();
    SetZoom(1, 1);
    RECT area{};
    RECT blocks{};
    std::vector<CGfxObjet*> moved;
    for (POSITION at = GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* graphic = dynamic_cast<CGfxObjet*>(GetGraphics().GetNext(at));
        if (graphic == nullptr)
        {
            continue;
        }
        area = GfxUnionRect(area, graphic->GetRect());
        const TYPE_OBJET type = graphic->GetType();
        if (auto* link = dynamic_cast<CGfxLien*>(graphic))
        {
            link->TakeRoutePoints(true);
        }
        else if (type != GfxClass::kConnexion && type != GfxClass::kMacroConnexion &&
                 type != GfxClass::kNumBlock && type != GfxClass::kComment)
        {
            // Pins, number blocks and comments count towards `area` but are not moved by this
            // method directly.
            moved.push_back(graphic);
        }
    }
    const RECT sheet = GetGrille().GetRect();
    // With the sheet's corner at 120, 20 and the contents at 300, 40, the shift is 220 - 300 = -80
    // across and 70 - 40 = 30 down.
    const POINT shift{area.left != sheet.left + 100 ? sheet.left + 100 - area.left : 0,
                      area.top != sheet.top + 50 ? sheet.top + 50 - area.top : 0};
    for (CGfxObjet* graphic : moved)
    {
        graphic->MoveBy(shift, false);
    }
    // A second pass, because the extent that decides the sheet size must be taken after the move.
    for (POSITION at = GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* graphic = dynamic_cast<CGfxObjet*>(GetGraphics().GetNext(at));
        if (graphic != nullptr && (graphic->GetType() == GfxClass::kFonction ||
                                   graphic->GetType() == GfxClass::kNumBlock))
        {
            blocks = GfxUnionRect(blocks, graphic->GetRect());
        }
    }
    RECT grown = sheet;
    if (blocks.bottom > sheet.bottom + 50)
    {
        grown.bottom = blocks.bottom + 50;
    }
    if (blocks.right > sheet.right + 100)
    {
        grown.right = blocks.right + 100;
    }
    // Called while still at 1:1, the scale in which `grown` was measured; the mask is rebuilt only
    // after the zoom is back.
    SetSheetSize(grown);
    SetZoom(num == 0 ? 1 : num, den == 0 ? 1 : den);
    GetGraphics().RebuildMask();
}
