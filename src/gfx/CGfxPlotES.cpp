/*
 * Keeps a connection terminal of a sheet: a box that stands for one connection entry, with a label
 * beside it and a block aligned to it. The label note and the block's frame are not members but
 * are looked up among the terminal's subscribers. A frame that subscribes changes the fill; when
 * it leaves, the label, the mask cells and the view are brought up to date. After a load,
 * ResolveAfterLoad needs the subscriptions in place to renew the label and align the frame. The
 * marker class at the end is an independent shape.
 */
#include "gfx/CGfxPlotES.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseLoadException.h"
#include "dev/DevText.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/old/FctReadTerminalEntryJ8.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxNote.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/IGfxView.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr u16 kEntrySize = sizeof(SConnectionEntry);
constexpr u32 kInputTerminalKind = 0x10000;
constexpr u32 kOutputTerminalKind = 0x800000;
constexpr u32 kInputBlockKind = 0x100000;
constexpr u32 kBoundInputBlockKind = 0x40000;
constexpr u32 kOutputBlockKind = 0x200000;
/// Gap between the box and its label, logical units.
constexpr s32 kLabelGap = 10;
/// Format family of the previous controller generation's streams.
constexpr u8 kPreviousGeneration = 1;

// Without the separator, find gives npos and the whole text comes back.
std::string Before(const std::string& text, char separator)
{
    return text.substr(0, text.find(separator));
}

} // namespace

CGfxPlotES::CGfxPlotES()
{
    SetType(GfxClass::kPlotES);
    m_penWidth = 1;
    m_penColour = 0;
    m_shapeKind = 1;
    m_border = true;
    m_noFill = false;
    m_fillColour = GfxSystemColours().window;
}

bool CGfxPlotES::Serialize(CBaseBuffer& stream)
{
    // The root's record is called directly, so pen, border and fill are not stored; after a load
    // they are those the constructor set.
    CGfxObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(m_kind);
        stream.WriteU16(static_cast<u16>(m_index));
        stream.WriteU8(m_input ? 1 : 0);
        stream.WriteU32(m_reference);
        stream.WriteU16(kEntrySize);
        stream.WriteBytes(&m_entry, kEntrySize);
        stream.WriteString(m_name);
        return true;
    }
    u16 index = 0;
    u8 input = 0;
    stream.ReadU16(m_kind);
    stream.ReadU16(index);
    stream.ReadU8(input);
    stream.ReadU32(m_reference);
    m_index = index;
    m_input = input != 0;
    if (stream.GetFormatFamily() == kPreviousGeneration)
    {
        // Streams of this family hold the entry in another layout, without the size word checked
        // in the other branch.
        FctReadTerminalEntryJ8(stream, m_entry, m_input, 0);
        m_relabel = m_reference != 0;
    }
    else
    {
        // Taken before the size word, so that the exception names the place where the entry's data
        // starts. The size must match exactly, because the bytes go straight into the structure.
        const u32 offset = stream.GetPosition();
        u16 size = 0;
        stream.ReadU16(size);
        if (size != kEntrySize)
        {
            throw CBaseLoadException::UnreadableObject(GetType(), offset);
        }
        stream.ReadBytes(&m_entry, kEntrySize);
        if (m_entry.typeCount > kConnectionMaxTypes)
        {
            // The controller model refuses such an entry: its names would be read past.
            throw CBaseLoadException::UnreadableObject(GetType(), offset + 2 + 32);
        }
    }
    stream.ReadString(m_name);
    // A terminal has a fixed size, which replaces the one read with the root record.
    SetSize(kSize);
    return true;
}

void CGfxPlotES::ResolveAfterLoad(CBaseBuffer& /*stream*/)
{
    UpdateLabel();
    if (CGfxObjet* frame = GfxGetBlockGraphic(this))
    {
        AlignObject(*frame);
    }
}

void CGfxPlotES::OnSubscriberAdded(CBaseAbonne* subscriber)
{
    // Block frames alone change the fill; a label note that subscribes leaves it as it is.
    if (subscriber != nullptr && subscriber->GetType() == GfxClass::kFonction)
    {
        m_connected = true;
        m_fillColour = kAttachedFill;
    }
}

void CGfxPlotES::OnSubscriberRemoved(CBaseAbonne* subscriber)
{
    if (subscriber == nullptr || subscriber->GetType() != GfxClass::kFonction)
    {
        return;
    }
    m_fillColour = GfxSystemColours().window;
    UpdateLabel();
    // Releasing before occupying takes out the cells marked earlier, then marks the current
    // rectangle with the terminal's kind.
    ReleaseCells();
    OccupyCells();
    if (IGfxView* view = GetView())
    {
        // Starts empty because GetInvalidRect unites its area into what the rectangle already
        // holds.
        RECT area{};
        GetInvalidRect(area, 0);
        view->InvalidateArea(area, true, true);
    }
    m_connected = false;
}

int CGfxPlotES::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    // A selection frame is remembered while it is subscribed and forgotten when it leaves, so
    // m_frame does not outlast the subscription. The event still goes on to the base class.
    if (publisher != nullptr && publisher->GetType() == GfxClass::kSelection &&
        size == sizeof(void*))
    {
        if (event == GfxNotify::kSubscribed)
        {
            m_frame = static_cast<CGfxSelection*>(publisher);
        }
        else if (event == GfxNotify::kUnsubscribed)
        {
            m_frame = nullptr;
        }
    }
    return CGfxForme::Notify(publisher, event, payload, size);
}

const std::string* CGfxPlotES::GetTooltip()
{
    // Gives a pointer even when the text is empty, so a caller cannot rely on null to mean that
    // there is no tooltip.
    return &m_tooltip;
}

u32 CGfxPlotES::GetOccupancyKind()
{
    return m_input ? kInputTerminalKind : kOutputTerminalKind;
}

// Stores the values without touching label or tooltip. A changed side moves the label across the
// box at the next UpdateLabel.
void CGfxPlotES::SetConnection(u16 kind, u32 index, u32 reference, const SConnectionEntry& entry,
                               bool input)
{
    m_kind = kind;
    m_index = index;
    m_reference = reference;
    m_entry = entry;
    m_input = input;
}

bool CGfxPlotES::IsConnection(u16 kind, u32 index, bool input) const
{
    return m_kind == kind && m_index == index && m_input == input;
}

bool CGfxPlotES::IsSameConnection(u16 kind, u32 index, u32 reference, const SConnectionEntry& entry,
                                  bool input) const
{
    if (m_kind != kind || m_index != index || m_reference != reference || m_input != input ||
        m_entry.typeCount != entry.typeCount)
    {
        return false;
    }
    // The count is capped so that the loop stays within the name array. Names are compared
    // position by position, so the same names in another order make a different connection.
    const int count = std::min<int>(m_entry.typeCount, kConnectionMaxTypes);
    for (int i = 0; i < count; ++i)
    {
        if (DevFieldText(m_entry.typeNames[i]) != DevFieldText(entry.typeNames[i]))
        {
            return false;
        }
    }
    return true;
}

bool CGfxPlotES::HasName(const std::string& text) const
{
    const int count = std::min<int>(m_entry.typeCount, kConnectionMaxTypes);
    for (int i = 0; i < count; ++i)
    {
        if (DevFieldText(m_entry.typeNames[i]) == text)
        {
            return true;
        }
    }
    return false;
}

bool CGfxPlotES::AcceptsBlock(const CFctBase& block) const
{
    const u32 kind = block.GetKind();
    // The model is tested before the connection text is asked for; a match with one of the entry's
    // type names is enough.
    return (kind == kKindFbdInput || kind == kKindFbdOutput) && block.GetModele() != nullptr &&
           HasName(block.GetModelConnectionText());
}

void CGfxPlotES::SetName(const std::string& text)
{
    m_name = text;
    // "START_KEY" is kept as "START KEY". The note beside the box shows it after the next
    // UpdateLabel.
    std::replace(m_name.begin(), m_name.end(), '_', ' ');
    UpdateTooltip();
}

void CGfxPlotES::UpdateTooltip()
{
    // The label splits at its first dash: "I1-Key-A" gives the tooltip "Key-A", while UpdateLabel
    // shows "I1". Without a dash both use the whole text.
    const std::size_t dash = m_fullLabel.find('-');
    m_tooltip = dash == std::string::npos ? m_fullLabel : m_fullLabel.substr(dash + 1);
}

void CGfxPlotES::UpdateLabel()
{
    CBaseGestObjet notes(false);
    BaseCollectSubscribers(this, &notes, 1, GfxClass::kNote);
    if (auto* note = dynamic_cast<CGfxNote*>(notes.GetHead()))
    {
        std::string text = Before(m_fullLabel, '-');
        if (!m_name.empty())
        {
            text += '\n';
            text += Before(m_name, ':');
        }
        note->SetTextFrom(text);
        note->SetFormatFlags(m_input ? GfxDT::kRight : 0);
        // Sized before its rectangle is read, because an input's label is placed by its width.
        note->AutoSize(nullptr, true);
        const RECT box = note->GetRect();
        const s32 gap = Zoomed(kLabelGap);
        // An input's label ends left of the box, an output's starts right of it. With a box from
        // 200 to 230, a gap of 10 and a label 50 wide, left is 140 for an input and 240 for an
        // output.
        const s32 left = m_input ? m_device.left - gap - GfxWidth(box) : m_device.right + gap;
        note->PlaceAt(POINT{left, m_device.top});
        note->SetVisible(true);
        note->SetNoFill(true);
        note->SetFillColour(GfxSystemColours().window);
        note->SetTextColour(GfxSystemColours().windowText);
    }
    UpdateTooltip();
}

void CGfxPlotES::AlignObject(CGfxObjet& graphic)
{
    const POINT offset = SnapOffset(graphic.GetRect(), graphic.GetOccupancyKind());
    const POINT topLeft = graphic.GetTopLeft();
    // MoveTo takes an absolute point, so the offset is added to the present corner; the frame's
    // subscribers follow the move.
    graphic.MoveTo(POINT{topLeft.x + offset.x, topLeft.y + offset.y});
}

// Input blocks meet the terminal at their right edges, others at their left, with the vertical
// centres level. For a terminal at 200 to 230 by 100 to 120 and an input block at 150 to 200 by 90
// to 140, the offset is 30, -5.
POINT CGfxPlotES::SnapOffset(const RECT& rect, u32 kind) const
{
    const bool inputBlock = kind == kInputBlockKind || kind == kBoundInputBlockKind;
    const s32 dx = inputBlock ? m_device.right - rect.right : m_device.left - rect.left;
    const s32 dy = (m_device.top + m_device.bottom) / 2 - (rect.top + rect.bottom) / 2;
    return POINT{dx, dy};
}

u32 CGfxPlotES::GetBlockKind() const
{
    // Gives the plain input kind; SnapOffset treats the bound input kind the same way.
    return m_input ? kInputBlockKind : kOutputBlockKind;
}

// The caller takes over the new terminal, which has no connection set yet.
CGfxPlotES* GfxNewPlotES(POINT position, POINT size)
{
    auto* terminal = new CGfxPlotES;
    terminal->MoveTo(position);
    terminal->SetSize(size);
    return terminal;
}

CGfxObjet* GfxGetBlockGraphic(CBaseObjet* object)
{
    CBaseGestObjet frames(false);
    BaseCollectSubscribers(object, &frames, 1, GfxClass::kFonction);
    // If several frames are subscribed, the first one collected is taken.
    return GfxAsGraphic(frames.GetHead());
}

CGfxObjFound::CGfxObjFound()
{
    SetType(GfxClass::kObjFound);
    m_noFill = true;
    m_border = true;
    m_penColour = 0xFF0000;
    m_penWidth = 2;
    m_shapeKind = kGfxShapeEllipse;
}

void CGfxObjFound::Draw(CGfxDC& dc)
{
    // The device rectangle already contains the zoom, so nothing is scaled here.
    GfxDrawShape(dc.Painter(), m_device, m_shapeKind, m_penWidth, true, m_border, m_penColour,
                 m_fillColour);
}

// The arguments replace the constructor's pen colour, shape and width; the caller takes over the
// marker.
CGfxObjFound* GfxNewObjFound(POINT position, POINT size, u32 penColour, u8 shapeKind, u8 penWidth)
{
    auto* marker = new CGfxObjFound;
    marker->MoveTo(position);
    marker->SetSize(size);
    marker->SetPenColour(penColour);
    marker->SetShapeKind(shapeKind);
    marker->SetPenWidth(penWidth);
    return marker;
}
