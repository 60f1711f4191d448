/*
 * Draws and runs a pin on the sheet that shows a macro's definition, tying links on that sheet to
 * a pin of a block inside the macro. The tie is m_external, an external link looked up in the
 * shown definition; from it GetInnerBlock finds the block that supplies the signal kind and takes
 * the names, while values and force states go through the peer pin. AttachExternalLink sets the
 * tie for a new pin and ResolveAfterLoad finds it again after a load. Losing a link undoes it: the
 * external link leaves the definition, the macro's instances are rebuilt and the pin is normally
 * deleted.
 */
#include "gfx/CGfxMacroConnexion.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxView.h"

#include <QPainter>

#include <algorithm>

namespace
{

// GetTooltip shows one of these four while the pin has no external link, or when the view shows no
// macro definition.
constexpr u32 kTextNewBitInput = 41640;
constexpr u32 kTextNewBitOutput = 41641;
constexpr u32 kTextNewNumberInput = 41642;
constexpr u32 kTextNewNumberOutput = 41643;
constexpr u32 kTextOn = 38119;
constexpr u32 kTextOff = 38120;
/// The name box, not zoomed: 110 wide, 15 high, from 5 above the pin's top.
constexpr s32 kNameWidth = 110;
constexpr s32 kNameHeight = 15;
constexpr s32 kNameAbove = 5;
constexpr s32 kNameGap = 5;
constexpr u8 kPinPen = 2;

} // namespace

CGfxMacroConnexion::CGfxMacroConnexion()
{
    SetType(GfxClass::kMacroConnexion);
    m_kind = kUnbound;
    m_index = 0;
}

// The read and write branches must keep the same field order and widths: u8 kind, u16 index, u32
// signal kind, u8 external kind, then the name. The external link itself is not stored, only the
// kind and index that ResolveAfterLoad needs to find it.
bool CGfxMacroConnexion::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (!stream.IsStoring())
    {
        u8 kind = 0;
        u16 index = 0;
        u8 external = 0;
        stream.ReadU8(kind);
        stream.ReadU16(index);
        stream.ReadU32(m_signalKind);
        stream.ReadU8(external);
        stream.ReadString(m_name);
        m_kind = kind;
        m_index = index;
        m_externalKind = external;
        return true;
    }
    stream.WriteU8(static_cast<u8>(m_kind));
    stream.WriteU16(static_cast<u16>(m_index));
    stream.WriteU32(m_signalKind);
    // The live external link takes precedence over the cached kind, which counts only while the
    // pin is not attached.
    stream.WriteU8(static_cast<u8>(m_external != nullptr ? m_external->pinKind : m_externalKind));
    stream.WriteString(m_name);
    if (m_linkSet != nullptr)
    {
        m_linkSet->Serialize(stream);
        BaseSerializeSubscriptions(stream, m_linkSet, 1);
    }
    return true;
}

// Needs m_externalKind and m_index as Serialize read them, and a view that already shows the macro
// definition; without a definition m_external is left as it was.
void CGfxMacroConnexion::ResolveAfterLoad(CBaseBuffer& /*stream*/)
{
    const IGfxView* view = GetView();
    CFctMacroDef* definition = view != nullptr ? view->GetShownMacroDefinition() : nullptr;
    if (definition != nullptr)
    {
        m_external = definition->FindExternalLinkByPin(m_externalKind, static_cast<u8>(m_index));
    }
}

// Only the loss of a link matters here, and only in a macro view while an external link is
// attached; any other subscriber leaves the pin unchanged. A non-null definition also implies a
// non-null view, which the rest of the method relies on.
void CGfxMacroConnexion::OnSubscriberRemoved(CBaseAbonne* subscriber)
{
    IGfxView* view = GetView();
    CFctMacroDef* definition = view != nullptr && view->GetViewType() == GfxViewType::kMacro
                                   ? view->GetShownMacroDefinition()
                                   : nullptr;
    if (subscriber == nullptr || subscriber->GetType() != GfxClass::kLien ||
        m_external == nullptr || definition == nullptr)
    {
        return;
    }
    IGfxDocument* document =
        view->GetDocument() != nullptr ? view->GetDocument() : GfxGetActiveDocument();
    CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    CFctLienExterne* external = m_external;
    // Kept in a vector because the instances are visited twice, once before and once after the
    // external link leaves the definition.
    std::vector<CFctBase*> instances;
    if (graph != nullptr)
    {
        CBaseGestObjet collected(false);
        graph->CollectMacroInstances(&collected, definition);
        for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
        {
            if (auto* instance = dynamic_cast<CFctBase*>(collected.GetNext(position)))
            {
                instances.push_back(instance);
            }
        }
    }
    // Must run before RemoveExternalLink, since the pin to remove from each instance is identified
    // by fields of the external link.
    for (CFctBase* instance : instances)
    {
        if (auto* macro = dynamic_cast<CFctMacro*>(instance))
        {
            macro->RemovePinGraphic(static_cast<int>(external->pinKind), external->macroPinId);
        }
    }
    // Cleared before the definition drops the link, so that nothing called from there reaches it
    // through this pin; the local pointer serves for the removal alone.
    m_external = nullptr;
    definition->RemoveExternalLink(external);
    // Comes after the removal so that the instances rebuild their pins from a definition that no
    // longer has this one.
    for (CFctBase* instance : instances)
    {
        instance->RebuildPinGraphics();
    }
    m_index = kUnbound;
    m_externalKind = kUnbound;
    // The view's start pin stays alive, detached, because the view still refers to it. Any other
    // pin has its area invalidated first, while its geometry can still be read.
    if (view->GetStartPin() != this)
    {
        RECT area{};
        GetInvalidRect(area, 0);
        view->InvalidateArea(area, true, true);
        // Deleted once the unsubscription that called this has ended.
        GfxDeferDelete(this);
    }
}

// Tracks the link set in m_linkSet as it subscribes and unsubscribes. The type test is what makes
// the static_cast valid, and comparing with m_linkSet keeps another set's departure from clearing
// the current one. Subscribing still goes on to the base class, whereas losing the current set
// ends here with 0.
int CGfxMacroConnexion::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    if (publisher != nullptr && publisher->GetType() == GfxClass::kGestLien &&
        size == sizeof(void*))
    {
        if (event == GfxNotify::kSubscribed)
        {
            m_linkSet = static_cast<CGfxGestLien*>(publisher);
        }
        else if (event == GfxNotify::kUnsubscribed && publisher == m_linkSet)
        {
            m_linkSet = nullptr;
            return 0;
        }
    }
    return CGfxForme::Notify(publisher, event, payload, size);
}

// The box lies to the right of a kInput pin and to the left of any other. For a device rectangle
// with left 200, top 100 and right 220, the box spans x 225 to 335 or x 85 to 195, and y 95 to 110
// in both cases.
RECT CGfxMacroConnexion::GetNameBox() const
{
    const s32 top = m_device.top - kNameAbove;
    if (m_kind == kInput)
    {
        return RECT{m_device.right + kNameGap, top, m_device.right + kNameGap + kNameWidth,
                    top + kNameHeight};
    }
    return RECT{m_device.left - kNameGap - kNameWidth, top, m_device.left - kNameGap,
                top + kNameHeight};
}

bool CGfxMacroConnexion::HitTest(POINT point)
{
    return m_visible && GfxPtInRect(GfxUnionRect(m_device, GetNameBox()), point);
}

// Grows the caller's rectangle instead of replacing it, so rect must be initialised beforehand.
// Subscribers add their areas only for a non-zero depth, and the name box is added even when the
// pin is hidden.
void CGfxMacroConnexion::GetInvalidRect(RECT& rect, u32 depth)
{
    if (depth != 0)
    {
        SGfxAreaPayload area{&rect, nullptr};
        BaseNotifySubscribers(this, GfxNotify::kCollectArea, &area, sizeof area, depth, 0);
    }
    if (m_visible)
    {
        rect = GfxUnionRect(rect, m_device);
    }
    rect = GfxUnionRect(rect, GetNameBox());
}

void CGfxMacroConnexion::Draw(CGfxDC& dc)
{
    // Must come first: it sets the pen width and fill that the shape and the chevron below use.
    UpdateStyleFromSignal();
    GfxDrawShape(dc.Painter(), m_device, m_shapeKind,
                 static_cast<u8>(m_zoomDen == 0 ? 0 : m_zoomNum / m_zoomDen), m_noFill, m_border,
                 m_penColour, m_fillColour);
    // Half the zoomed pen width, so the chevron's stroke stays within the shape: pen 2 at zoom 3/1
    // gives 2 * 3 / 2 = 3. A zero denominator gives no inset instead of a division by zero.
    const s32 inset = m_zoomDen == 0 ? 0 : m_penWidth * m_zoomNum / (m_zoomDen * 2);
    const RECT r = GfxInflateRect(m_device, -inset, -inset);
    const POINT chevron[3] = {
        {r.left, r.top}, {r.right, (r.top + r.bottom) / 2}, {r.left, r.bottom}};
    GfxDrawPolyline(dc.Painter(), chevron, 3, Zoomed(m_penWidth), m_penColour);
    const IGfxDocument* document = Document();
    if (document != nullptr)
    {
        if (const std::string* name = GetTooltip())
        {
            QPainter& painter = dc.Painter();
            painter.save();
            if (const CGfxGestVue* container = GetViewContainer())
            {
                SGfxFont font;
                if (container->GetViewFontSmall(font))
                {
                    painter.setFont(GfxMakeFont(font));
                }
            }
            painter.setPen(Qt::black);
            GfxDrawText(painter, *name, GetNameBox(), GfxDT::kEndEllipsis);
            painter.restore();
        }
    }
    if (m_linkSet != nullptr)
    {
        m_linkSet->DrawLinks(dc);
    }
    const bool live =
        document != nullptr && (document->GetMode() == IGfxDocument::kModeSimulation ||
                                document->GetMode() == IGfxDocument::kModeMonitoring);
    CGfxConnexion* peer = GetPeerPin();
    const u32 signal = GetSignalKind();
    // The value label appears only in simulation or monitoring, on a pin that is not kInput, with
    // both this pin and its peer connected; step tokens never get one. Passing this test also
    // means document is not null, as live requires it.
    if (signal == GfxSignal::kStepToken || m_kind == kInput || !live || !IsConnected() ||
        peer == nullptr || !peer->IsConnected())
    {
        return;
    }
    const s32 force = peer->GetForceState();
    const u32 background = force == 1 || force == 2 ? document->GetColours().forced : 0xFFFFFF;
    // A bit reads as on only for the value 1. Numbers are shown as signed 16-bit, so 65535 appears
    // as -1.
    const std::string text = signal == GfxSignal::kBit
                                 ? IhmLoadString(peer->GetValue() == 1 ? kTextOn : kTextOff)
                                 : std::to_string(static_cast<s16>(peer->GetValue()));
    DrawValueLabel(dc, text, background);
}

// The external link's own label wins, then the tooltip of the inner block's pin; null means that
// block was not found. Text held in m_tooltip is overwritten by the next call, so callers should
// not keep the pointer.
const std::string* CGfxMacroConnexion::GetTooltip()
{
    const IGfxView* view = GetView();
    const bool shown = view != nullptr && view->GetViewType() == GfxViewType::kMacro &&
                       view->GetShownMacroDefinition() != nullptr;
    if (shown && m_external != nullptr)
    {
        if (!m_external->label.empty())
        {
            m_tooltip = m_external->label;
            return &m_tooltip;
        }
        CFctBase* inner = GetInnerBlock();
        if (inner == nullptr)
        {
            return nullptr;
        }
        return PinTooltip(*inner, m_external->pinKind, m_external->pinIndex);
    }
    const bool bit = GetSignalKind() == GfxSignal::kBit;
    // The sides are exchanged: a kInput pin on this sheet gets the text for a new output, and any
    // other kind the text for a new input.
    const u32 text = m_kind == kInput ? (bit ? kTextNewBitOutput : kTextNewNumberOutput)
                                      : (bit ? kTextNewBitInput : kTextNewNumberInput);
    m_tooltip = IhmLoadString(text);
    return &m_tooltip;
}

// Passes the update on to the peer only from a connected kInput pin in a macro view; other pins
// ignore it.
void CGfxMacroConnexion::UpdateState(int type, int mode)
{
    const IGfxView* view = GetView();
    if (m_kind == kInput && IsConnected() && view != nullptr &&
        view->GetViewType() == GfxViewType::kMacro)
    {
        if (CGfxConnexion* peer = GetPeerPin())
        {
            peer->UpdateState(type, mode);
        }
    }
}

// A drawn link is not enough: the pin must also be attached to an external link.
bool CGfxMacroConnexion::IsConnected()
{
    return GetFirstLink() != nullptr && m_external != nullptr;
}

u32 CGfxMacroConnexion::GetIndex() const
{
    return m_external != nullptr ? m_external->macroPinId : 0;
}

// Refreshes m_signalKind from the inner block at each call and falls back on the last known value,
// such as the one loaded, when there is no block. GetInnerBlock returns null without an external
// link, so a block found means m_external can be read; the name methods below rely on this too.
u32 CGfxMacroConnexion::GetSignalKind()
{
    if (CFctBase* inner = GetInnerBlock())
    {
        m_signalKind =
            inner->GetPinDataType(static_cast<int>(m_external->pinKind), m_external->pinIndex);
    }
    return m_signalKind;
}

// Only numbers change the fill; for other signals the current fill colour and m_noFill stay as
// they are.
void CGfxMacroConnexion::UpdateStyleFromSignal()
{
    m_penWidth = kPinPen;
    const IGfxDocument* document = Document();
    if (document != nullptr && GetSignalKind() == GfxSignal::kNumber)
    {
        m_fillColour = document->GetColours().numberIo;
        m_noFill = false;
    }
}

// Value and force state are not held here: reads and writes go to the peer pin, and without one
// reads give 0 and writes are dropped.
s32 CGfxMacroConnexion::GetValue()
{
    CGfxConnexion* peer = GetPeerPin();
    return peer != nullptr ? peer->GetValue() : 0;
}

void CGfxMacroConnexion::SetValue(s32 value)
{
    if (CGfxConnexion* peer = GetPeerPin())
    {
        peer->SetValue(value);
    }
}

s32 CGfxMacroConnexion::GetForceState()
{
    CGfxConnexion* peer = GetPeerPin();
    return peer != nullptr ? peer->GetForceState() : 0;
}

void CGfxMacroConnexion::SetForceState(s32 state)
{
    if (CGfxConnexion* peer = GetPeerPin())
    {
        peer->SetForceState(state);
    }
}

void CGfxMacroConnexion::SetPinName(const std::string& text)
{
    if (CFctBase* inner = GetInnerBlock())
    {
        // The name calls take the pin index before the kind, the reverse of GetPinDataType.
        inner->SetPinName(m_external->pinIndex, static_cast<int>(m_external->pinKind), text);
    }
    m_name = text;
}

// Takes the graph's next link label without advancing the counter; AttachExternalLink does that
// afterwards. The name is read back from the block, so m_name holds what the block actually kept.
void CGfxMacroConnexion::SetDefaultLabel()
{
    CFctBase* inner = GetInnerBlock();
    const IGfxDocument* document = GfxGetActiveDocument();
    CFctGraphe* graph =
        document != nullptr ? const_cast<IGfxDocument*>(document)->GetGraphe() : nullptr;
    if (inner == nullptr || graph == nullptr)
    {
        return;
    }
    const int kind = static_cast<int>(m_external->pinKind);
    inner->SetLinkLabel(m_external->pinIndex, kind, graph->GetNextLinkLabel());
    const char* name = inner->GetPinName(m_external->pinIndex, kind);
    m_name = name != nullptr ? name : "";
}

// Without an inner block the result is empty, even if m_name is set. A kOutput pin answers with
// its own m_name, the other kinds with the block's current name.
std::string CGfxMacroConnexion::GetPinName()
{
    CFctBase* inner = GetInnerBlock();
    if (inner == nullptr)
    {
        return std::string();
    }
    if (m_kind != kOutput)
    {
        const char* name =
            inner->GetPinName(m_external->pinIndex, static_cast<int>(m_external->pinKind));
        return name != nullptr ? name : "";
    }
    return m_name;
}

void CGfxMacroConnexion::FreePinData()
{
    if (CFctBase* inner = GetInnerBlock())
    {
        inner->FreePinName(m_external->pinIndex, static_cast<int>(m_external->pinKind));
    }
    m_name.clear();
}

// Returns 1 when the label was set and 0 when refused. The test is on the kind of the inner
// block's pin, not on m_kind, and the old name is freed before the new one is set.
int CGfxMacroConnexion::SetLabelText(const std::string& text)
{
    CFctBase* inner = GetInnerBlock();
    if (inner == nullptr || m_external->pinKind != kInput)
    {
        return 0;
    }
    inner->FreePinName(m_external->pinIndex, kInput);
    inner->SetPinName(m_external->pinIndex, kInput, text);
    m_name = text;
    return 1;
}

CFctBase* CGfxMacroConnexion::GetInnerBlock() const
{
    const IGfxView* view = GetView();
    if (view == nullptr || view->GetViewType() != GfxViewType::kMacro || m_external == nullptr)
    {
        return nullptr;
    }
    const CFctMacroDef* definition = view->GetShownMacroDefinition();
    // Only the low byte of innerNumber identifies the block: 0x0103 looks up block 3.
    return definition != nullptr
               ? definition->FindInnerBlock(static_cast<u16>(m_external->innerNumber & 0x00FF))
               : nullptr;
}

// Accepts null, which detaches the pin. The fields are refreshed before the name is asked for, and
// a pin whose block has no name yet receives the next free link label.
void CGfxMacroConnexion::AttachExternalLink(CFctLienExterne* link)
{
    m_external = link;
    RefreshFromExternalLink();
    if (link != nullptr && GetPinName().empty())
    {
        SetDefaultLabel();
        AdvanceLinkLabel();
    }
}

void CGfxMacroConnexion::RefreshFromExternalLink()
{
    m_index = m_external != nullptr ? m_external->macroPinId : kUnbound;
    m_externalKind = m_external != nullptr ? m_external->pinKind : kUnbound;
}

// The caller receives a raw pointer to a new pin. AttachExternalLink is not called here, so the
// caller has to do it to tie the pin to the macro. The qualified SetKind runs the CGfxConnexion
// version directly.
CGfxMacroConnexion* GfxNewMacroConnexion(u32 kind, u32 index, POINT size, POINT position)
{
    auto* pin = new CGfxMacroConnexion;
    pin->MoveTo(position);
    pin->SetSize(size);
    pin->CGfxConnexion::SetKind(kind);
    pin->SetIndex(index);
    return pin;
}
