/*
 * Draws one pin of a block with its links and live value, and passes edits on to the block. Kind
 * and index say which pin it is; source, targets, value, force state and name are asked of the
 * block at each call, with neutral answers when there is no block. Block and link set arrive
 * through Notify. Forcing starts in UpdateState, goes from an input to the pin that feeds it, and
 * ends in ChangeValue and WriteValue, which redraw the block and its counterpart in another view.
 */
#include "gfx/CGfxConnexion.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctLabels.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/mixins/CFctMessageBase.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxForcingDialogs.h"
#include "gfx/IGfxView.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace
{

constexpr u32 kTextActiveStep = 38118; ///< "Etape active"
constexpr u32 kTextOn = 38119;         ///< "ON"
constexpr u32 kTextOff = 38120;        ///< "OFF"
/// The widest text a number label takes.
constexpr const char* kWidestNumber = "-99999";
/// Pen widths of pins by signal (bit, number, step token).
constexpr u8 kPinPen = 2;
/// Offsets of the value label, logical units.
constexpr s32 kValueGap = 8;
constexpr s32 kValueDrop = 6;
/// The message block's type number.
constexpr TYPE_OBJET kTypeMacroDefinition = 0x20000017;

/// The size of the last value label measured, shared by every pin.
POINT g_valueLabelSize;

bool IsLive(const IGfxDocument* document)
{
    return document != nullptr && (document->GetMode() == IGfxDocument::kModeSimulation ||
                                   document->GetMode() == IGfxDocument::kModeMonitoring);
}

CFctGraphe* Graph()
{
    IGfxDocument* document = GfxGetActiveDocument();
    return document != nullptr ? document->GetGraphe() : nullptr;
}

SGfxFont SmallFont(const CGfxObjet& graphic)
{
    // Used as it stands when the pin is in no view container, so that labels can be measured there
    // too.
    SGfxFont font{"Liberation Sans", 85, false};
    if (const CGfxGestVue* container = graphic.GetViewContainer())
    {
        container->GetViewFontSmall(font);
    }
    return font;
}

POINT Measure(const SGfxFont& font, const std::string& text)
{
    // The tab flag is the one DrawValueLabel draws with, so the measured size fits the drawn text.
    const RECT measured = GfxMeasureText(GfxMakeFont(font), nullptr, text, GfxDT::kExpandTabs);
    return POINT{GfxWidth(measured), GfxHeight(measured)};
}

} // namespace

// Gives zeros until a first label is drawn, then the size of the latest one, whichever pin drew
// it.
POINT GfxValueLabelSize()
{
    return g_valueLabelSize;
}

CGfxConnexion::CGfxConnexion()
{
    SetType(GfxClass::kConnexion);
    m_shapeKind = 1;
    m_noFill = true;
    m_border = false;
    m_penWidth = kPinPen;
    m_penColour = 0;
    m_fillColour = 0xFFFFFF;
}

CGfxConnexion::~CGfxConnexion()
{
    if (CGfxGestLien* set = m_linkSet)
    {
        // Cleared before the set is deleted, so a notice sent during the deletion no longer
        // matches m_linkSet. With ownership switched off the set goes without deleting its links;
        // the pin's subscribers are dealt with after it.
        m_linkSet = nullptr;
        set->SetOwnsObjects(false);
        delete set;
    }
    BaseDeleteSubscribers(this, 1, 0);
}

IGfxDocument* CGfxConnexion::Document()
{
    return GfxGetActiveDocument();
}

bool CGfxConnexion::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (!stream.IsStoring())
    {
        // Reading takes back the kind and index alone. The block and the link set reach the pin
        // later, through Notify.
        u8 kind = 0;
        u16 index = 0;
        stream.ReadU8(kind);
        stream.ReadU16(index);
        m_kind = kind;
        m_index = index;
        return true;
    }
    // Kind is cut to 8 bits and index to 16, so they must stay within 255 and 65535 to survive a
    // save.
    stream.WriteU8(static_cast<u8>(m_kind));
    stream.WriteU16(static_cast<u16>(m_index));
    const bool file = stream.GetPurpose() == CBaseBuffer::kPurposeFile;
    // The definition of the macro saves the wiring inside it.
    const bool skipped = m_block != nullptr && m_block->IsInMacro() &&
                         m_block->GetKind() != kKindMacro &&
                         stream.FindPositionOfType(kTypeMacroDefinition) != 0;
    // The set and its own subscriptions are written for each purpose. Its links and the pin's
    // subscriptions are left out of a file, and also for a block inside a macro when the macro's
    // definition is already in the stream.
    if (m_linkSet != nullptr)
    {
        m_linkSet->Serialize(stream);
        if (!file && !skipped)
        {
            m_linkSet->SerializeLinks(stream);
        }
        BaseSerializeSubscriptions(stream, m_linkSet, 1);
    }
    if (!file && !skipped)
    {
        BaseSerializeSubscriptions(stream, this, 1);
    }
    return true;
}

void CGfxConnexion::CopyFrom(const CBaseObjet& other)
{
    CGfxForme::CopyFrom(other);
    if (const auto* pin = dynamic_cast<const CGfxConnexion*>(&other))
    {
        // The block and the link set are not copied: the new pin has to be subscribed to its own.
        m_kind = pin->m_kind;
        m_index = pin->m_index;
    }
}

void CGfxConnexion::OnSubscriberRemoved(CBaseAbonne* subscriber)
{
    auto* link = dynamic_cast<CGfxLien*>(subscriber);
    if (link == nullptr)
    {
        return;
    }
    std::string kept;
    const bool keepName = m_kind != kInput && m_linkSet != nullptr && m_linkSet->GetCount() == 1 &&
                          link->GetDestination() != nullptr &&
                          link->GetDestination()->GetType() == GfxClass::kMacroConnexion;
    if (keepName)
    {
        kept = GetPinName();
    }
    CGfxConnexion* destination = link->GetDestination();
    if (destination != nullptr && destination->GetType() == GfxClass::kConnexion)
    {
        // The destination's port tells the block which target of this pin to unlink. A link
        // without destination, or one that ends on another type of pin, leaves the block's data
        // alone.
        Disconnect(destination->GetInputPortData());
    }
    if (keepName)
    {
        SetPinName(kept);
    }
}

int CGfxConnexion::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const TYPE_OBJET from = publisher != nullptr ? publisher->GetType() : 0;
    if (event == GfxNotify::kSubscribed && size == sizeof(void*))
    {
        if (from == GfxClass::kBlock)
        {
            // The type number tested just before is what makes this static_cast valid, here and
            // for the link set below.
            m_block = static_cast<CFctBase*>(publisher);
        }
        else if (from == GfxClass::kGestLien)
        {
            TakeLinkSet(*static_cast<CGfxGestLien*>(publisher));
            return 0;
        }
    }
    else if (event == GfxNotify::kUnsubscribed && size == sizeof(void*))
    {
        if (from == GfxClass::kGestLien && publisher == m_linkSet)
        {
            m_linkSet = nullptr;
            return 0;
        }
        if (from == GfxClass::kBlock && publisher == m_block)
        {
            // The links go while m_block is still set, because Disconnect does nothing once it is
            // null and the block would keep its record of them.
            BaseDeleteSubscribers(this, 1, GfxClass::kLien);
            m_block = nullptr;
        }
    }
    return CGfxForme::Notify(publisher, event, payload, size);
}

bool CGfxConnexion::HitTest(POINT point)
{
    return GfxPtInRect(GetPinRect(), point);
}

void CGfxConnexion::GetInvalidRect(RECT& rect, u32 depth)
{
    CGfxForme::GetInvalidRect(rect, depth);
    if (IsLive(Document()))
    {
        // The value label can reach beyond the pin, so it is part of the area in live modes. The
        // size is that of the last label drawn by any pin, hence an estimate for this one.
        rect = GfxUnionRect(rect, GetValueRect(g_valueLabelSize));
    }
}

void CGfxConnexion::DrawStub(CGfxDC& dc)
{
    // Done at each drawing, so a change of project colours or of the pin's signal shows at the
    // next paint.
    UpdateStyleFromSignal();
    GfxDrawShape(dc.Painter(), m_device, m_shapeKind,
                 static_cast<u8>(m_zoomDen == 0 ? 0 : m_zoomNum / m_zoomDen), m_noFill, m_border,
                 m_penColour, m_fillColour);
    // Half the zoomed pen width, which keeps the chevron's stroke inside the pin: a pen of 2 gives
    // 1 at zoom 1/1 and 2 at zoom 2/1.
    const s32 inset = m_zoomDen == 0 ? 0 : m_penWidth * m_zoomNum / (m_zoomDen * 2);
    const RECT r = GfxInflateRect(m_device, -inset, -inset);
    const char side = GetSide();
    // The tip points down for pins on the upper and lower sides and right for the others, so both
    // ends of a link show the same direction of flow.
    POINT chevron[3];
    if (side == 'U' || side == 'D')
    {
        chevron[0] = POINT{r.left, r.top};
        chevron[1] = POINT{(r.left + r.right) / 2, r.bottom};
        chevron[2] = POINT{r.right, r.top};
    }
    else
    {
        chevron[0] = POINT{r.left, r.top};
        chevron[1] = POINT{r.right, (r.top + r.bottom) / 2};
        chevron[2] = POINT{r.left, r.bottom};
    }
    GfxDrawPolyline(dc.Painter(), chevron, 3, Zoomed(m_penWidth), m_penColour);
}

void CGfxConnexion::Draw(CGfxDC& dc)
{
    DrawStub(dc);
    if (m_linkSet != nullptr)
    {
        m_linkSet->DrawLinks(dc);
    }
    // Past the test below the document is known to be there, since IsLive is false for null, and
    // so is the block; both are used unchecked from then on. An unconnected input shows no value.
    const IGfxDocument* document = Document();
    const u32 signal = GetSignalKind();
    if (signal == GfxSignal::kStepToken || !IsLive(document) || (IsInput() && !IsConnected()) ||
        m_block == nullptr)
    {
        return;
    }
    const s32 force = GetForceState();
    const s32 value = GetValue();
    const bool stepOutput = m_block->GetKind() == kKindStep && !IsInput();
    const SGfxProjectColours colours = document->GetColours();
    u32 background = 0xFFFFFF;
    // Forcing is tested first, so an active step output that is forced takes the forced colour and
    // not the active one.
    if (force == 1 || force == 2)
    {
        background = colours.forced;
    }
    else if (stepOutput && signal == GfxSignal::kBit && value == 1)
    {
        background = colours.linkOn;
    }
    DrawValueLabel(dc, ValueText(signal, value, stepOutput), background);
}

std::string CGfxConnexion::ValueText(u32 signal, s32 value, bool stepOutput) const
{
    if (signal == GfxSignal::kBit)
    {
        // Any bit value other than 1 reads as off.
        if (value != 1)
        {
            return IhmLoadString(kTextOff);
        }
        if (stepOutput)
        {
            return IhmLoadString(kTextActiveStep);
        }
        // An output at 1 of a message block shows the message itself, and falls back on the plain
        // "on" text when the message is empty.
        if (const auto* message = dynamic_cast<const CFctMessageBase*>(m_block);
            message != nullptr && !IsInput())
        {
            std::string text;
            message->BuildMessageText(text, false, 0, 0, true, false);
            if (!text.empty())
            {
                return text;
            }
        }
        return IhmLoadString(kTextOn);
    }
    if (signal == GfxSignal::kNumber)
    {
        // The value is cut to a signed 16-bit number, so 65535 is shown as -1.
        return std::to_string(static_cast<s16>(value));
    }
    return std::string();
}

void CGfxConnexion::DrawValueLabel(CGfxDC& dc, const std::string& text, u32 background)
{
    const SGfxFont font = SmallFont(*this);
    // Stored before the rectangle is computed; GetInvalidRect uses it later to include the label
    // in the repainted area.
    g_valueLabelSize = Measure(font, text);
    const RECT place = GetValueRect(g_valueLabelSize);
    QPainter& painter = dc.Painter();
    // The painter is shared with the rest of the sheet, so font, pen and background are put back
    // afterwards. Opaque mode is what makes Qt fill behind the characters, and so what makes the
    // forced and active colours visible.
    painter.save();
    painter.setFont(GfxMakeFont(font));
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(GfxColour(background));
    GfxDrawText(painter, text, place, GfxDT::kExpandTabs);
    painter.restore();
}

RECT CGfxConnexion::GetValueRect(POINT size) const
{
    // An input's label ends at the pin's left edge, the others start a little right of it. For a
    // pin at (100, 50), zoom 1/1 and a label of 30 by 12, that is {70, 56, 100, 68} for an input
    // and {108, 56, 138, 68} otherwise.
    const s32 left = IsInput() ? m_device.left - size.x : m_device.left + Zoomed(kValueGap);
    const s32 top = m_device.top + Zoomed(kValueDrop);
    return RECT{left, top, left + size.x, top + size.y};
}

void CGfxConnexion::Rescale(u8 numerator, u8 denominator)
{
    CGfxForme::Rescale(numerator, denominator);
    // Below half size the pin is held at 2 by 2 so that it does not shrink away: 1/3 gets this
    // treatment, 1/2 does not. The product is computed as int and cannot wrap.
    if (numerator * 2 < denominator)
    {
        m_device.right = m_device.left + 2;
        m_device.bottom = m_device.top + 2;
    }
}

const std::string* CGfxConnexion::GetTooltip()
{
    if (m_block == nullptr)
    {
        return CGfxForme::GetTooltip();
    }
    return PinTooltip(*m_block, m_kind, static_cast<int>(m_index));
}

const std::string* CGfxConnexion::PinTooltip(CFctBase& block, u32 kind, int index)
{
    if (block.GetKind() == kKindLibrary)
    {
        m_tooltip = kind == kInput    ? block.GetInputName(index)
                    : kind == kOutput ? block.GetOutputName(index)
                                      : block.GetSetpointName(index);
        // The code has to come off first, while the name is still in its stored form; underscores
        // then become spaces for reading.
        FctStripPinCode(m_tooltip);
        std::replace(m_tooltip.begin(), m_tooltip.end(), '_', ' ');
    }
    else if (kind == kInput)
    {
        block.GetInputLabel(index, m_tooltip);
    }
    else if (kind == kOutput)
    {
        block.GetOutputLabel(index, m_tooltip);
    }
    else
    {
        block.GetSetpointLabel(index, m_tooltip);
    }
    // Points into the pin's own string, which the next call overwrites.
    return &m_tooltip;
}

void CGfxConnexion::SetOwner(CGfxGestObjet* container, int* flag)
{
    CGfxForme::SetOwner(container, flag);
    if (m_linkSet != nullptr)
    {
        // The set keeps its own view container, so it must follow the pin. The container is read
        // after the base class has taken the new one.
        m_linkSet->SetOwnerView(GetViewContainer());
    }
}

u32 CGfxConnexion::GetOccupancyKind()
{
    // Two kinds of block give their pins an occupancy kind of their own when they have a physical
    // output; other pins share kConnexion.
    if (m_block != nullptr && m_block->HasPhysicalOutput())
    {
        if (m_block->GetKind() == kKindFbdInput)
        {
            return 0x40000;
        }
        if (m_block->GetKind() == kKindFbdOutput)
        {
            return 0x80000;
        }
    }
    return GfxClass::kConnexion;
}

void CGfxConnexion::UpdateState(int type, int mode)
{
    // An input's value comes from its source, so the request is handed to the pin at the other end
    // of the link. In the supervision view that pin is reached through this pin's twin in another
    // view. With no such pin, or in another type of view, the request is dropped.
    if (IsInput())
    {
        if (!IsConnected())
        {
            return;
        }
        const IGfxView* view = GetView();
        const u32 viewType = view != nullptr ? view->GetViewType() : 0;
        CGfxConnexion* peer = nullptr;
        if (viewType == GfxViewType::kFbd)
        {
            peer = GetPeerPin();
        }
        else if (viewType == GfxViewType::kSupervision)
        {
            CGfxConnexion* twin = FindTwinPin();
            peer = twin != nullptr ? twin->GetPeerPin() : nullptr;
        }
        if (peer != nullptr)
        {
            peer->UpdateState(type, mode);
        }
        return;
    }
    // Forwarded requests end here too, once they reach a pin that is not an input.
    ChangeValue(type, mode, false);
}

void CGfxConnexion::Refresh(u32 depth, u32 value)
{
    IGfxView* view = GetView();
    if (view != nullptr && m_block != nullptr)
    {
        const SGfxFont font = SmallFont(*this);
        const u32 signal = GetSignalKind();
        std::string widest;
        if (signal == GfxSignal::kBit)
        {
            widest = IhmLoadString(kTextActiveStep);
            if (const auto* message = dynamic_cast<const CFctMessageBase*>(m_block))
            {
                message->BuildMessageText(widest, false, 0, 0, true, false);
            }
        }
        else if (signal == GfxSignal::kNumber)
        {
            // Six characters, as many as -32768, the longest number that ValueText can print.
            widest = kWidestNumber;
        }
        const bool stepOutput = m_block->GetKind() == kKindStep && !IsInput();
        const RECT whole = GetValueRect(Measure(font, widest));
        const RECT current = GetValueRect(Measure(font, ValueText(signal, GetValue(), stepOutput)));
        view->InvalidateArea(whole, true, true);
        // The strip that the new text does not cover is added as well, so the tail of a longer
        // earlier label does not stay on the sheet.
        view->AddToUpdateRegion(GfxSubtractRect(whole, current));
    }
    CGfxForme::Refresh(depth, value);
}

POINT CGfxConnexion::GetAnchor()
{
    // Step links leave from the middle of the bottom edge, the others from the middle of the right
    // edge: for {10, 20, 30, 40} that is (20, 40) or (30, 30).
    if (GetSignalKind() == GfxSignal::kStepToken)
    {
        return POINT{(m_device.left + m_device.right) / 2, m_device.bottom};
    }
    return POINT{m_device.right, (m_device.top + m_device.bottom) / 2};
}

void CGfxConnexion::DeleteLinks()
{
    // This list owns what it collects, so the links are deleted when it goes out of scope. The
    // lists made with false elsewhere merely borrow them.
    CBaseGestObjet links(true);
    BaseCollectSubscribers(this, &links, 1, GfxClass::kLien);
}

bool CGfxConnexion::IsConnected()
{
    if (m_kind == kInput)
    {
        // An input has one source, which is either an output or a setpoint, so one of the two
        // pointers is enough. Outputs and setpoints count their targets instead.
        const SBlocSource* source = GetInputPortData();
        return source != nullptr && (source->output != nullptr || source->setpoint != nullptr);
    }
    if (m_kind == kOutput)
    {
        const SBlocLiens* links = GetOutputPortData();
        return links != nullptr && links->count != 0;
    }
    const SBlocLiensConsigne* setpoint = GetSetpointPortData();
    return setpoint != nullptr && setpoint->count != 0;
}

void CGfxConnexion::TakeLinkSet(CGfxGestLien& set)
{
    CGfxGestLien* const made = m_linkSet;
    // The new set takes its place first. The unsubscription of the old set further down then no
    // longer matches m_linkSet in Notify, which would otherwise clear it.
    m_linkSet = &set;
    if (made == nullptr || made == &set)
    {
        return;
    }
    // A set made when a link reached the pin before the pin reached its own set (a load
    // subscribes in the order of the publishers' identifiers, and a pin is older than its set):
    // its links join this one and it goes, so that no link is held by a set the pin forgot.
    std::vector<CBaseObjet*> links;
    for (POSITION position = made->GetHeadPosition(); position != nullptr;)
    {
        // Listed first, so that the old set is not being walked while its links are added to the
        // other one.
        links.push_back(made->GetNext(position));
    }
    for (CBaseObjet* link : links)
    {
        if (set.Find(link) == nullptr)
        {
            set.Add(link);
        }
    }
    // Emptied before it is deleted, so that the links now held by the new set do not go with it.
    made->RemoveAll();
    BaseUnsubscribe(made, this);
    delete made;
}

void CGfxConnexion::EnsureLinkSet()
{
    // Inputs are passed over, because links are held on the side of their source.
    if (IsInput() || m_linkSet != nullptr)
    {
        return;
    }
    auto* set = new CGfxGestLien;
    set->SetOwnerView(GetViewContainer());
    // m_linkSet is not assigned here: the subscription comes back through Notify, where
    // TakeLinkSet stores the set.
    BaseSubscribe(set, this);
}

u32 CGfxConnexion::GetSignalKind()
{
    // GetPinDataType and GetPinSide take the kind first and the index second, while GetPinValue,
    // Unlink and the name calls take the index first. Both are plain ints, so the compiler does
    // not catch a swap.
    return m_block != nullptr
               ? m_block->GetPinDataType(static_cast<int>(m_kind), static_cast<int>(m_index))
               : 0;
}

void CGfxConnexion::UpdateStyleFromSignal()
{
    m_penWidth = kPinPen;
    const IGfxDocument* document = Document();
    if (document == nullptr)
    {
        return;
    }
    // Other signals, bits among them, keep the fill they have, which is none after construction.
    const u32 signal = GetSignalKind();
    if (signal == GfxSignal::kStepToken)
    {
        m_fillColour = document->GetColours().stateTokenIo;
        m_noFill = false;
    }
    else if (signal == GfxSignal::kNumber)
    {
        m_fillColour = document->GetColours().numberIo;
        m_noFill = false;
    }
}

char CGfxConnexion::GetSide() const
{
    // Upper case lets the callers test one form of each letter. The cast to unsigned char is
    // needed because std::toupper is undefined for negative values.
    return m_block != nullptr
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(
                     m_block->GetPinSide(static_cast<int>(m_kind), static_cast<int>(m_index)))))
               : 'L';
}

RECT CGfxConnexion::GetPinRect() const
{
    // The hit area grows by one per whole zoom step, outward from the block's side. At zoom 3/1 a
    // pin {10, 10, 20, 20} on a left or right side answers on {7, 10, 23, 20}; below 1/1 the
    // division gives 0 and nothing is added.
    const s32 extra = m_zoomDen == 0 ? 0 : m_zoomNum / m_zoomDen;
    const char side = GetSide();
    if (side == 'U' || side == 'D')
    {
        return RECT{m_device.left, m_device.top - extra, m_device.right, m_device.bottom + extra};
    }
    return RECT{m_device.left - extra, m_device.top, m_device.right + extra, m_device.bottom};
}

SBlocLiens* CGfxConnexion::GetOutputPortData()
{
    // The kind is not checked in the three port getters. The index counts within one kind, so the
    // caller must ask for the port that fits this pin.
    return m_block != nullptr ? m_block->GetOutputLinks(static_cast<int>(m_index)) : nullptr;
}

SBlocSource* CGfxConnexion::GetInputPortData()
{
    return m_block != nullptr ? m_block->GetInputSource(static_cast<int>(m_index)) : nullptr;
}

SBlocLiensConsigne* CGfxConnexion::GetSetpointPortData()
{
    return m_block != nullptr ? m_block->GetSetpointLinks(static_cast<int>(m_index)) : nullptr;
}

bool CGfxConnexion::AddOutputTarget(SBlocSource* input)
{
    return m_block != nullptr && m_block->AddOutputLink(input, static_cast<int>(m_index)) != 0;
}

bool CGfxConnexion::AddSetpointTarget(SBlocSource* input)
{
    return m_block != nullptr && m_block->AddSetpointLink(input, static_cast<int>(m_index)) != 0;
}

SBlocSource* CGfxConnexion::ConnectToOutput(SBlocLiens* output)
{
    // An input takes a single source: a connected pin refuses with null and keeps the link it has.
    if (m_block == nullptr || IsConnected())
    {
        return nullptr;
    }
    m_block->SetInputSourceOutput(output, static_cast<int>(m_index));
    // This port is what AddOutputTarget on the source pin takes, so that both ends of a link can
    // be recorded.
    return GetInputPortData();
}

SBlocSource* CGfxConnexion::ConnectToSetpoint(SBlocLiensConsigne* setpoint)
{
    if (m_block == nullptr || IsConnected())
    {
        return nullptr;
    }
    m_block->SetInputSourceSetpoint(setpoint, static_cast<int>(m_index));
    return GetInputPortData();
}

void CGfxConnexion::Disconnect(SBlocSource* input)
{
    if (m_block != nullptr && IsConnected())
    {
        m_block->Unlink(static_cast<int>(m_index), static_cast<int>(m_kind), input);
    }
}

s32 CGfxConnexion::GetValue()
{
    return m_block != nullptr
               ? m_block->GetPinValue(static_cast<int>(m_index), static_cast<int>(m_kind))
               : 0;
}

void CGfxConnexion::SetValue(s32 value)
{
    if (m_block != nullptr)
    {
        m_block->SetPinValue(static_cast<int>(m_index), static_cast<int>(m_kind), value, false);
    }
}

s32 CGfxConnexion::GetForceState()
{
    return m_block != nullptr
               ? m_block->GetPinForceState(static_cast<int>(m_index), static_cast<int>(m_kind))
               : 0;
}

void CGfxConnexion::SetForceState(s32 state)
{
    if (m_block != nullptr)
    {
        m_block->SetPinForceState(static_cast<int>(m_index), static_cast<int>(m_kind), state);
    }
}

void CGfxConnexion::RedrawWithTwin(int mode)
{
    if (m_block == nullptr)
    {
        return;
    }
    m_block->Redraw(mode, 1);
    if (!m_block->IsInMacro() || m_block->GetKind() == kKindMacro)
    {
        return;
    }
    CFctGraphe* graph = Graph();
    if (graph == nullptr)
    {
        return;
    }
    // The high byte of the number names the macro and the low byte the block inside it: 0x0305
    // asks the graph for macro 3, then that macro for block 5.
    const u16 number = m_block->GetNumber();
    const IGfxView* view = GetView();
    auto* macro = dynamic_cast<CFctMacro*>(graph->FindByNumber(number, 0xFF00));
    if (view != nullptr && view->GetViewType() == GfxViewType::kSupervision)
    {
        if (macro != nullptr)
        {
            if (CFctBase* twin = macro->GetInnerBlocks().FindByNumber(number, 0x00FF))
            {
                twin->Redraw(mode, 1);
            }
        }
        return;
    }
    // From any other view the counterpart is sought in the graph by its full number. The
    // comparison with m_block spares a second redraw of the same block.
    CFctBase* twin = graph->FindByNumber(number, 0xFFFF);
    if (twin != nullptr && twin != m_block)
    {
        twin->Redraw(mode, 1);
    }
}

CGfxConnexion* CGfxConnexion::FindTwinPin()
{
    if (m_block == nullptr)
    {
        return nullptr;
    }
    if (!m_block->IsInMacro() || m_block->GetKind() == kKindMacro)
    {
        // Outside a macro the views share one block, so the twin is among that block's own pins. A
        // block inside a macro is a separate object and has to be found by number.
        return GfxFindPinInView(*m_block, m_kind, m_index, GfxViewType::kFbd);
    }
    const IGfxView* view = GetView();
    CFctGraphe* graph = Graph();
    // The search goes one way, from the supervision view to the block inside the macro; from the
    // macro's own view the answer is null.
    if (view == nullptr || view->GetViewType() != GfxViewType::kSupervision || graph == nullptr)
    {
        return nullptr;
    }
    const u16 number = m_block->GetNumber();
    auto* macro = dynamic_cast<CFctMacro*>(graph->FindByNumber(number, 0xFF00));
    CFctBase* inner =
        macro != nullptr ? macro->GetInnerBlocks().FindByNumber(number, 0x00FF) : nullptr;
    return inner != nullptr ? GfxFindPinInView(*inner, m_kind, m_index, GfxViewType::kMacro)
                            : nullptr;
}

CGfxLien* CGfxConnexion::GetFirstLink() const
{
    CBaseGestObjet links(false);
    // The const_cast is there because the collecting function takes a non-const publisher; the
    // list borrows the links and leaves them alive.
    BaseCollectSubscribers(const_cast<CGfxConnexion*>(this), &links, 1, GfxClass::kLien);
    return dynamic_cast<CGfxLien*>(links.GetHead());
}

CGfxConnexion* CGfxConnexion::GetPeerPin() const
{
    const CGfxLien* link = GetFirstLink();
    if (link == nullptr)
    {
        return nullptr;
    }
    // For an output with several links this is the destination of the first one only.
    return IsInput() ? link->GetSource() : link->GetDestination();
}

void CGfxConnexion::SetPinName(const std::string& text)
{
    if (m_block != nullptr)
    {
        m_block->SetPinName(static_cast<int>(m_index), static_cast<int>(m_kind), text);
    }
}

void CGfxConnexion::SetDefaultLabel()
{
    CFctGraphe* graph = Graph();
    if (m_block != nullptr && graph != nullptr)
    {
        // The number is used without being consumed, so several pins can get the same label before
        // AdvanceLinkLabel moves on.
        m_block->SetLinkLabel(static_cast<int>(m_index), static_cast<int>(m_kind),
                              graph->GetNextLinkLabel());
    }
}

void CGfxConnexion::AdvanceLinkLabel()
{
    if (CFctGraphe* graph = Graph())
    {
        // The cast keeps 16 bits, so the label after 65535 is 0.
        graph->SetNextLinkLabel(static_cast<u16>(graph->GetNextLinkLabel() + 1));
    }
}

std::string CGfxConnexion::GetPinName()
{
    if (m_block == nullptr)
    {
        return std::string();
    }
    const char* name = m_block->GetPinName(static_cast<int>(m_index), static_cast<int>(m_kind));
    // A null name becomes an empty string, since building a std::string from null is undefined.
    return name != nullptr ? name : "";
}

void CGfxConnexion::FreePinData()
{
    if (m_block != nullptr)
    {
        m_block->FreePinName(static_cast<int>(m_index), static_cast<int>(m_kind));
    }
}

int CGfxConnexion::SetLabelText(const std::string& text)
{
    // Refused with 0 for an input, for a pin without link set and when the set already has a label
    // of its own.
    if (m_block == nullptr || m_linkSet == nullptr || IsInput() || !m_linkSet->GetLabel().empty())
    {
        return 0;
    }
    // The old name is released before the new one is set. The loop below does the same at each
    // destination, so both ends of a link carry the same text.
    FreePinData();
    SetPinName(text);
    IGfxView* view = GetView();
    CGfxLien* first = GetFirstLink();
    if (first != nullptr && view != nullptr)
    {
        view->InvalidateArea(first->GetLabelRect(1), true, true);
    }
    CBaseGestObjet links(false);
    BaseCollectSubscribers(this, &links, 1, GfxClass::kLien);
    for (POSITION position = links.GetHeadPosition(); position != nullptr;)
    {
        auto* link = dynamic_cast<CGfxLien*>(links.GetNext(position));
        // A link that has no destination yet has no second pin to name.
        if (link == nullptr || link->GetDestination() == nullptr)
        {
            continue;
        }
        link->GetDestination()->FreePinData();
        link->GetDestination()->SetPinName(text);
        if (view != nullptr)
        {
            view->InvalidateArea(link->GetLabelRect(0), true, true);
        }
    }
    return 1;
}

void CGfxConnexion::AddDialogArea(const RECT& screenArea)
{
    if (IGfxView* view = GetView())
    {
        // The dialogs report the area they covered in screen coordinates, while the view's update
        // region is in its own.
        view->AddToUpdateRegion(view->ScreenToClient(screenArea));
    }
}

void CGfxConnexion::ChangeValue(int type, int /*mode*/, bool noDialog)
{
    if (m_block == nullptr)
    {
        return;
    }
    const s32 value = GetValue();
    const s32 force = GetForceState();
    const bool forced = force == 1 || force == 2;
    const u32 signal = GetSignalKind();
    // A value of 1 becomes 0 and any other value becomes 1.
    const s32 toggled = value != 1 ? 1 : 0;
    IGfxForcingDialogs* dialogs = GfxGetForcingDialogs();
    RECT area{};
    s32 chosen = toggled;
    if (signal == GfxSignal::kBit || signal == GfxSignal::kStepToken)
    {
        // Type 1 leaves a forced pin alone and otherwise takes the toggled value without asking.
        // For the other types noDialog spares the question for a bit, but not for a step token.
        if (type == 1)
        {
            if (forced)
            {
                return;
            }
        }
        else if (!(signal == GfxSignal::kBit && noDialog))
        {
            int answer = 0;
            if (dialogs == nullptr ||
                !dialogs->AskPermanentForcing(GetView(), toggled, answer, area))
            {
                // When the dialog is declined, or there are no dialogs, the value stays as it is,
                // yet the area the dialog covered is still repainted.
                AddDialogArea(area);
                return;
            }
            AddDialogArea(area);
            chosen = answer;
        }
    }
    else if (signal == GfxSignal::kNumber)
    {
        if (type == 1 && forced)
        {
            return;
        }
        // The full 16-bit range stands unless the block narrows it. Outputs and the other kinds
        // ask the block through different calls.
        s16 minimum = -32768;
        s16 maximum = 32767;
        if (m_kind == kOutput)
        {
            m_block->GetValueRange(static_cast<int>(m_index), &minimum, &maximum);
        }
        else
        {
            m_block->GetPinValueRange(static_cast<int>(m_index), &minimum, &maximum);
        }
        // A number cannot be toggled, so the dialog is asked for each type, and noDialog makes no
        // difference here.
        s16 answer = 0;
        if (dialogs == nullptr ||
            !dialogs->AskAnalogueForcing(GetView(), minimum, maximum, static_cast<s16>(value),
                                         answer, area))
        {
            AddDialogArea(area);
            return;
        }
        AddDialogArea(area);
        chosen = answer;
    }
    else
    {
        return;
    }
    WriteValue(type, chosen);
}

void CGfxConnexion::WriteValue(int type, s32 value)
{
    IGfxDocument* document = Document();
    if (document != nullptr)
    {
        // The forcing flag stays on from the refresh of the live values until the redraw is done,
        // and the sliders are brought in line after it is cleared.
        document->SetForcing(true);
        document->RefreshLiveValues();
    }
    // m_block is used unchecked, because ChangeValue has already returned when there is none.
    m_block->ForcePinValue(static_cast<int>(m_index), static_cast<int>(m_kind), type, value, 0);
    RedrawWithTwin(2);
    if (document != nullptr)
    {
        document->SetForcing(false);
        document->ResyncAnalogueSliders();
    }
}

CGfxConnexion* GfxFindPinInView(CFctBase& block, u32 kind, u32 index, u32 viewType)
{
    CBaseGestObjet pins(false);
    BaseCollectSubscribers(&block, &pins, 1, GfxClass::kConnexion);
    for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
        const CGfxGestVue* container = pin != nullptr ? pin->GetViewContainer() : nullptr;
        // Pins of several views subscribe to the same block, so the view type is needed to tell
        // them apart. A pin outside any view container is passed over.
        if (container != nullptr && container->GetViewType() == viewType &&
            pin->GetKind() == kind && pin->GetIndex() == index)
        {
            return pin;
        }
    }
    return nullptr;
}

CGfxConnexion* GfxNewConnexion(u32 kind, u32 index, POINT size, POINT position)
{
    // The new pin has no block yet: until it is subscribed to one it has signal 0, value 0 and the
    // side 'L'.
    auto* pin = new CGfxConnexion;
    pin->MoveTo(position);
    pin->SetSize(size);
    pin->SetKind(kind);
    pin->SetIndex(index);
    return pin;
}
