/*
 * Draws a block as a framed panel with its picture, its title and, in simulation or monitoring,
 * the value of its first output in a cell just right of the frame. The block arrives and leaves
 * through Notify, and nearly everything else depends on it being there. ComputeSize measures
 * picture and title and keeps the results, from which TitleLine and PlaceValueCell derive their
 * positions. Draw and Refresh record the value cell, which HitCell then tests for clicks.
 * ForceValue writes a new value to the block while the document's run is paused.
 */
#include "gfx/CGfxFctSupervision.h"

#include "app/IhmMessages.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDeferredDelete.h"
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

namespace
{

// Text numbers for IhmLoadString, which supplies the words shown for a bit value.
constexpr u32 kTextActiveStep = 38118;
constexpr u32 kTextOn = 38119;
constexpr u32 kTextOff = 38120;
// Sample texts that fix the width of the value cell. A word value is an s16, so its longest text,
// -32768, has six characters like this one.
constexpr const char* kWidestWord = "-99999";
constexpr const char* kWidestBit = "OFF";
/// Room left of the title text and around the panel's contents, logical and device units.
constexpr s32 kTitleIndent = 15;
constexpr s32 kBorder = 6;
constexpr s32 kInset = 3;
// The same numbers as GfxSignal's kBit, kNumber and kStepToken; PlaceValueCell gives a cell only
// to the first two.
constexpr u32 kBitType = 2;
constexpr u32 kWordType = 5;
constexpr u32 kNoValueType = 3;
/// Characters drawn with the LCD font when they start a title.
constexpr unsigned char kSymbolA = 0xFA;
constexpr unsigned char kSymbolB = 0x12;

RECT Measure(const SGfxFont& font, const std::string& text, QPaintDevice* device)
{
    return GfxMeasureText(GfxMakeFont(font), device, text, GfxDT::kSingleLine);
}

} // namespace

CGfxFctSupervision::CGfxFctSupervision()
{
    SetType(GfxClass::kFctSupervision);
}

CGfxFctSupervision::~CGfxFctSupervision()
{
    BaseDeleteSubscribers(this, 1, 0);
}

bool CGfxFctSupervision::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    // The block's record follows the panel's own only when storing to something other than a
    // project file. This method does not read it back.
    if (stream.IsStoring() && stream.GetPurpose() != CBaseBuffer::kPurposeFile &&
        m_block != nullptr)
    {
        m_block->Serialize(stream);
    }
    return true;
}

// Expects the block's subscription to be in place already, since a panel without a block is
// removed here. Outside a project file the panel also gets a fresh comment, subscribed to both the
// panel and the block and shown or hidden as the block says.
void CGfxFctSupervision::ResolveAfterLoad(CBaseBuffer& stream)
{
    if (m_block == nullptr)
    {
        // Not inside the load's walk over the objects it resolves.
        GfxDeferDelete(this);
        return;
    }
    if (stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        return;
    }
    auto* comment = new CGfxComment(POINT{}, POINT{});
    if (CGfxGestVue* container = GetViewContainer())
    {
        container->Add(comment);
    }
    // The qualified calls run the CGfxObjet versions, passing over any override in CGfxComment.
    comment->CGfxObjet::MoveTo(POINT{});
    AddSubscriber(comment);
    BaseSubscribe(m_block, comment);
    comment->CGfxObjet::SetVisible(m_block->IsCommentVisible());
}

void CGfxFctSupervision::CopyFrom(const CBaseObjet& other)
{
    CGfxObjet::CopyFrom(other);
}

void CGfxFctSupervision::OnAddedToContainer(CBaseGestObjet* /*container*/)
{
    // A view container makes itself the owner before it takes the panel in.
    if (GetViewContainer() != nullptr)
    {
        // Until there is a container with a view, ComputeSize yields 0 by 0, so a size taken at
        // subscription may have to be taken again here.
        SetSize(ComputeSize(nullptr));
    }
}

// Keeps m_block in step with the subscription. A subscribe or unsubscribe event from a block whose
// payload is not pointer-sized is dropped before the base class sees it; everything else goes on
// to the base.
int CGfxFctSupervision::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    if (publisher != nullptr && publisher->GetType() == GfxClass::kBlock)
    {
        if (size != sizeof(void*) &&
            (event == GfxNotify::kSubscribed || event == GfxNotify::kUnsubscribed))
        {
            return 0;
        }
        if (event == GfxNotify::kSubscribed)
        {
            m_block = static_cast<CFctBase*>(publisher);
            SetSize(ComputeSize(nullptr));
        }
        else if (event == GfxNotify::kUnsubscribed && publisher == m_block)
        {
            m_block = nullptr;
        }
    }
    return CGfxObjet::Notify(publisher, event, payload, size);
}

// Asks the active document, not the one of the panel's view; with no active document the panel
// counts as not live.
bool CGfxFctSupervision::IsLive() const
{
    const IGfxDocument* document = GfxGetActiveDocument();
    return document != nullptr && (document->GetMode() == IGfxDocument::kModeSimulation ||
                                   document->GetMode() == IGfxDocument::kModeMonitoring);
}

// Gives the logical size, but also refreshes the picture extents and the title cell that TitleLine
// and Draw use, so it must run again whenever block, zoom or container changes. At zoom 1:1, a 40
// by 30 picture and a title 50 wide and 12 high give max(40, 15 + 50) + 6 = 71 by 30 + 12 + 6 =
// 48. Without view or block it returns zero and leaves the earlier extents as they were.
POINT CGfxFctSupervision::ComputeSize(QPaintDevice* device)
{
    const CGfxGestVue* container = GetViewContainer();
    if (container == nullptr || container->GetView() == nullptr || m_block == nullptr)
    {
        return POINT{};
    }
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    if (const IFctBitmap* bitmap = m_block->GetBitmap())
    {
        if (const auto* picture = dynamic_cast<const CGfxPixmap*>(bitmap))
        {
            m_pictureWidth = Zoomed(picture->GetPixmap().width());
            m_pictureHeight = Zoomed(picture->GetPixmap().height());
        }
        // The bitmap is handed back even when it is not a CGfxPixmap and so adds nothing to the
        // size.
        CFctBase::ReleaseBitmap(bitmap);
    }
    BuildTitle(device);
    const s32 titleWidth = m_titleCells.empty() ? 0 : m_titleCells.front().rect.right;
    const POINT deviceSize{std::max(m_pictureWidth, titleWidth) + kBorder,
                           m_pictureHeight + m_titleHeight + kBorder};
    return POINT{GfxToLogical(deviceSize.x, m_zoomNum, m_zoomDen),
                 GfxToLogical(deviceSize.y, m_zoomNum, m_zoomDen)};
}

// Leaves either no cell or exactly one. Its rectangle is relative to the title line, not to the
// sheet; TitleLine supplies the position when drawing.
void CGfxFctSupervision::BuildTitle(QPaintDevice* device)
{
    m_titleCells.clear();
    m_titleHeight = 0;
    SGfxFont font;
    const CGfxGestVue* container = GetViewContainer();
    if (container == nullptr || !container->GetViewFontSmall(font) || m_block == nullptr)
    {
        return;
    }
    // Draw uses the same bold small font; the two must match or the title will not fit the width
    // measured here.
    font.bold = true;
    const std::string text = m_block->GetLabel(true);
    const RECT extent = Measure(font, text, device);
    const s32 width = std::max(0, GfxWidth(extent));
    const s32 height = std::max(0, GfxHeight(extent));
    const s32 indent = Zoomed(kTitleIndent);
    m_titleCells.push_back(SCell{RECT{indent, 0, indent + width, height}, text});
    m_titleHeight = height;
}

void CGfxFctSupervision::Rescale(u8 numerator, u8 denominator)
{
    CGfxObjet::Rescale(numerator, denominator);
    if (GetViewContainer() != nullptr)
    {
        // The size is measured afresh instead of scaled, because the title's extent comes from the
        // view's font.
        SetSize(ComputeSize(nullptr));
    }
}

// Valid only after ComputeSize has set the picture and title heights. At zoom 1:1, a panel at top
// 100 with a picture 30 high and a title 12 high has its title from 100 + 3 + 30 + 3 = 136 to 148,
// which is the bottom of a panel 48 high.
RECT CGfxFctSupervision::TitleLine() const
{
    const s32 inset = Zoomed(kInset);
    const RECT inner = GfxInflateRect(m_device, -inset, -inset);
    const s32 top = inner.top + m_pictureHeight + kInset;
    return RECT{inner.left, top, inner.right, top + m_titleHeight};
}

// The cell starts at the panel's right edge and so lies outside m_device, which is why hit testing
// and repainting treat it separately. An empty rectangle means there is no value to show: no
// block, output or font, or a type that is neither bit nor word.
RECT CGfxFctSupervision::PlaceValueCell() const
{
    SGfxFont font;
    const CGfxGestVue* container = GetViewContainer();
    if (m_block == nullptr || m_block->GetOutputCount() == 0 || container == nullptr ||
        !container->GetViewFontSmall(font))
    {
        return RECT{};
    }
    const u32 type = m_block->GetOutputDataType(0);
    // The width comes from a sample text and not from the value, so the cell keeps its size while
    // the value changes.
    const char* widest = type == kBitType ? kWidestBit : type == kWordType ? kWidestWord : nullptr;
    if (widest == nullptr)
    {
        return RECT{};
    }
    const RECT extent = Measure(font, widest, nullptr);
    const s32 top = TitleLine().top + (m_titleCells.empty() ? 0 : m_titleCells.front().rect.top);
    return RECT{m_device.right, top, m_device.right + GfxWidth(extent), top + GfxHeight(extent)};
}

RECT CGfxFctSupervision::GetValueCell() const
{
    return m_valueCells.empty() ? RECT{} : m_valueCells.front();
}

void CGfxFctSupervision::Draw(CGfxDC& dc)
{
    const CGfxGestVue* container = GetViewContainer();
    IGfxView* view = container != nullptr ? container->GetView() : nullptr;
    if (view == nullptr)
    {
        return;
    }
    QPainter& painter = dc.Painter();
    painter.save();
    // Qt's outline reaches one pixel beyond the given width and height, so 1 is taken off each to
    // keep the frame inside m_device.
    painter.drawRect(m_device.left, m_device.top, GfxWidth(m_device) - 1, GfxHeight(m_device) - 1);
    SGfxFont font = view->GetFontSmall();
    painter.setPen(Qt::black);
    const s32 inset = Zoomed(kInset);
    const RECT inner = GfxInflateRect(m_device, -inset, -inset);
    const RECT pictureArea{inner.left, inner.top, inner.right, inner.top + m_pictureHeight + 3};
    if (m_block != nullptr)
    {
        if (const IFctBitmap* bitmap = m_block->GetBitmap())
        {
            if (const auto* picture = dynamic_cast<const CGfxPixmap*>(bitmap))
            {
                GfxDrawBitmap(painter, picture->GetPixmap().toImage(), pictureArea, false, true, 0,
                              m_zoomNum, m_zoomDen);
            }
            CFctBase::ReleaseBitmap(bitmap);
        }
    }
    const RECT title = TitleLine();
    font.bold = true;
    painter.setFont(GfxMakeFont(font));
    painter.setBackgroundMode(Qt::TransparentMode);
    // With outputs or setpoints the title is pushed right, towards the value cell; otherwise it is
    // centred.
    const bool hasOutputs =
        m_block != nullptr && (m_block->GetOutputCount() > 0 || m_block->GetSetpointCount() > 0);
    for (const SCell& cell : m_titleCells)
    {
        std::string text = cell.text;
        const RECT place =
            hasOutputs ? RECT{title.left + cell.rect.left, title.top, title.right, title.bottom}
                       : title;
        const u32 align =
            GfxDT::kSingleLine | GfxDT::kVCenter | (hasOutputs ? GfxDT::kRight : GfxDT::kCenter);
        const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
        // A leading symbol is cut off the text and drawn by itself in the LCD font, taken from the
        // document's FBD view when there is one and from this view otherwise.
        if (first == kSymbolA || first == kSymbolB)
        {
            const std::string symbol(1, text[0]);
            text.erase(0, 1);
            IGfxDocument* document = view->GetDocument();
            IGfxView* fbd = document != nullptr ? document->FindView(GfxViewType::kFbd) : nullptr;
            const SGfxFont lcd = fbd != nullptr ? fbd->GetFontLcd() : view->GetFontLcd();
            const s32 symbolWidth = GfxWidth(Measure(lcd, symbol, nullptr));
            const s32 textWidth = GfxWidth(Measure(font, text, nullptr));
            RECT symbolPlace = place;
            if (hasOutputs)
            {
                // The text will end flush right, so the symbol goes directly before it with a gap
                // of 1. With the right edge at 200, a text 40 wide and a symbol 8 wide, the symbol
                // takes 151 to 159 and the text starts at 160.
                symbolPlace.right = place.right - textWidth - 1;
                symbolPlace.left = symbolPlace.right - symbolWidth;
            }
            else
            {
                symbolPlace.left = (place.left + place.right - symbolWidth) / 2;
                symbolPlace.right = symbolPlace.left + symbolWidth;
            }
            painter.setFont(GfxMakeFont(lcd));
            GfxDrawText(painter, symbol, symbolPlace, GfxDT::kSingleLine | GfxDT::kVCenter);
            painter.setFont(GfxMakeFont(font));
            RECT rest = place;
            if (!hasOutputs)
            {
                rest.left = symbolPlace.left + symbolWidth + 1;
            }
            GfxDrawText(painter, text, rest, align);
        }
        else
        {
            GfxDrawText(painter, text, place, align);
        }
    }
    painter.restore();
    if (IsLive() && m_block != nullptr && m_block->GetOutputCount() > 0)
    {
        const RECT cell = PlaceValueCell();
        // Recorded for later calls: HitCell tests the first list, and Refresh repaints the second
        // as the place where a value was last drawn.
        m_valueCells.assign(1, cell);
        m_previousValueCells.assign(1, cell);
        DrawValue(dc, cell, m_block->GetOutputDataType(0),
                  static_cast<s16>(m_block->GetPinValue(0, kPinOutput)),
                  m_block->GetPinForceState(0, kPinOutput), false);
    }
}

// Needs m_block for a bit value; Draw checks it before calling. An empty cell draws nothing.
void CGfxFctSupervision::DrawValue(CGfxDC& dc, const RECT& cell, u32 dataType, s16 value, s32 force,
                                   bool flag)
{
    const IGfxDocument* document = GfxGetActiveDocument();
    if (dataType == kNoValueType || document == nullptr || GfxIsRectEmpty(cell))
    {
        return;
    }
    const SGfxProjectColours colours = document->GetColours();
    // Only a step block whose bit is 1 gets the active-step text and colour, and flag turns that
    // off.
    const bool activeStep =
        dataType == kBitType && m_block->GetKind() == kKindStep && value == 1 && !flag;
    u32 background = 0xFFFFFF;
    // Forcing takes precedence: a forced active step shows the forced colour but keeps its
    // active-step text.
    if (force == 1 || force == 2)
    {
        background = colours.forced;
    }
    else if (activeStep)
    {
        background = colours.linkOn;
    }
    std::string text;
    if (dataType == kBitType)
    {
        // Only 1 reads as on; any other value shows the off text, matching the toggle in
        // ForceValue.
        text = IhmLoadString(value == 1 ? (activeStep ? kTextActiveStep : kTextOn) : kTextOff);
    }
    else if (dataType == kWordType)
    {
        text = std::to_string(value);
    }
    QPainter& painter = dc.Painter();
    painter.save();
    SGfxFont font;
    if (const CGfxGestVue* container = GetViewContainer();
        container != nullptr && container->GetViewFontSmall(font))
    {
        painter.setFont(GfxMakeFont(font));
    }
    painter.setPen(Qt::black);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(GfxColour(background));
    // The whole cell is filled because the text may be narrower than the sample that sized it, and
    // a longer earlier value would otherwise show beside it.
    painter.fillRect(cell.left, cell.top, GfxWidth(cell), GfxHeight(cell), GfxColour(background));
    GfxDrawText(painter, text, cell, GfxDT::kExpandTabs);
    painter.restore();
}

// Tests the cell recorded by the last Draw or Refresh and reports only the first output, so side
// and index are 0. On false the three results are left untouched.
bool CGfxFctSupervision::HitCell(POINT point, int& side, int& index, u32& dataType) const
{
    if (m_block == nullptr || m_block->GetOutputCount() == 0 || m_valueCells.empty() ||
        !GfxPtInRect(m_valueCells.front(), point))
    {
        return false;
    }
    side = 0;
    index = 0;
    dataType = m_block->GetOutputDataType(0);
    return true;
}

bool CGfxFctSupervision::HitTest(POINT point)
{
    if (GfxPtInRect(m_device, point))
    {
        return true;
    }
    int side = 0;
    int index = 0;
    u32 type = 0;
    // Recorded cells outlive the live modes, so IsLive is asked first; a leftover cell must not
    // catch clicks.
    return IsLive() && HitCell(point, side, index, type);
}

// Extends the caller's rectangle instead of replacing it. At a depth above 1 it adds the width of
// the widest word on both sides, which takes in a word value drawn outside the panel.
void CGfxFctSupervision::GetInvalidRect(RECT& rect, u32 depth)
{
    RECT own{};
    CGfxObjet::GetInvalidRect(own, depth);
    SGfxFont font;
    const CGfxGestVue* container = GetViewContainer();
    if (container != nullptr && depth > 1 && container->GetViewFontSmall(font))
    {
        const s32 room = GfxWidth(Measure(font, kWidestWord, nullptr));
        own.left -= room;
        own.right += room;
    }
    rect = GfxUnionRect(rect, own);
}

const std::string* CGfxFctSupervision::GetTooltip()
{
    if (m_block == nullptr)
    {
        return nullptr;
    }
    // The returned pointer refers to this member, so its text changes with the next tooltip asked
    // of the panel.
    m_tooltip = m_block->GetChoiceText(0);
    return &m_tooltip;
}

const std::string* CGfxFctSupervision::GetTooltipAt(POINT point)
{
    if (m_titleCells.empty() || m_block == nullptr)
    {
        return nullptr;
    }
    const RECT title = TitleLine();
    // From the title's indent to the panel's right edge the tooltip names the first output;
    // elsewhere, or without outputs, it is the block's own.
    const RECT right{title.left + m_titleCells.front().rect.left, title.top, m_device.right,
                     title.bottom};
    if (m_block->GetOutputCount() > 0 && GfxPtInRect(right, point))
    {
        m_block->GetOutputLabel(0, m_tooltip);
        return &m_tooltip;
    }
    return GetTooltip();
}

void CGfxFctSupervision::GetFrameStyle(SGfxFrameStyle& style)
{
    CGfxObjet::GetFrameStyle(style);
    style.kind = 1;
}

void CGfxFctSupervision::Refresh(u32 depth, u32 value)
{
    IGfxView* view = GetView();
    if (view != nullptr && m_block != nullptr && !m_titleCells.empty())
    {
        view->InvalidateArea(m_device, true, false);
        // The cell lies outside m_device and moves with the panel, so both the place last drawn
        // and the place computed now are repainted; otherwise an old value could stay on the
        // sheet.
        for (const RECT& cell : m_previousValueCells)
        {
            view->InvalidateArea(cell, true, true);
            view->AddToUpdateRegion(cell);
        }
        m_valueCells.assign(1, PlaceValueCell());
        for (const RECT& cell : m_valueCells)
        {
            view->InvalidateArea(cell, true, true);
            view->AddToUpdateRegion(cell);
        }
    }
    CGfxObjet::Refresh(depth, value);
}

int CGfxFctSupervision::EditBlock()
{
    if (m_block == nullptr)
    {
        return 0;
    }
    m_block->OpenParameters(0);
    return 1;
}

// Works on the first output, whether the point is on its value cell or anywhere on the panel. A
// momentary action on an unforced bit toggles it without asking, while kHold opens a dialog. A
// word opens a dialog in both cases. When no branch picks a value, for instance a momentary action
// on a pin already forced, the current value is passed on with the action.
void CGfxFctSupervision::ForceValue(int action, int /*unused*/, POINT point)
{
    if (m_block == nullptr)
    {
        return;
    }
    int side = 0;
    int index = 0;
    u32 type = 0;
    if (!HitCell(point, side, index, type))
    {
        if (!GfxPtInRect(m_device, point) || m_block->GetOutputCount() == 0)
        {
            return;
        }
        index = 0;
        type = m_block->GetOutputDataType(0);
    }
    const s32 current = m_block->GetPinValue(index, kPinOutput);
    const s32 force = m_block->GetPinForceState(index, kPinOutput);
    const bool forced = force == 1 || force == 2;
    s32 value = current;
    IGfxForcingDialogs* dialogs = GfxGetForcingDialogs();
    IGfxView* view = GetView();
    RECT area{};
    if (type == kBitType)
    {
        // A value of 0 becomes 1 and 1 becomes 0; anything else counts as off and becomes 1.
        const s32 toggled = current != 1 ? 1 : 0;
        if (action == kMomentary && !forced)
        {
            value = toggled;
        }
        else if (action == kHold)
        {
            int chosen = 0;
            const bool confirmed =
                dialogs != nullptr && dialogs->AskPermanentForcing(view, toggled, chosen, area);
            // The area the dialog covered is repainted before the answer is looked at, so
            // cancelling leaves no hole in the view.
            if (view != nullptr)
            {
                view->AddToUpdateRegion(view->ScreenToClient(area));
            }
            if (!confirmed)
            {
                return;
            }
            value = chosen;
        }
    }
    else if (type == kWordType && (action == kHold || (action == kMomentary && !forced)))
    {
        // The full s16 range stands unless the block sets its own limits.
        s16 minimum = -32768;
        s16 maximum = 32767;
        m_block->GetValueRange(index, &minimum, &maximum);
        s16 chosen = 0;
        const bool confirmed = dialogs != nullptr &&
                               dialogs->AskAnalogueForcing(view, minimum, maximum,
                                                           static_cast<s16>(current), chosen, area);
        if (view != nullptr)
        {
            view->AddToUpdateRegion(view->ScreenToClient(area));
        }
        // Cancelling, or having no dialog service, ends here with the block unchanged.
        if (!confirmed)
        {
            return;
        }
        value = chosen;
    }
    IGfxDocument* document = GfxGetActiveDocument();
    if (document != nullptr)
    {
        // Every early return lies above this line. A return added between here and the release
        // below would leave the run paused.
        document->SetRunPaused(true);
        document->RefreshLiveValues();
    }
    m_block->ForcePinValue(index, kPinOutput, action, value, 0);
    // The redraw comes after the value is forced, so the block shows its new state; the sliders
    // are brought into line only once the run has resumed.
    m_block->Redraw(2, 1);
    if (document != nullptr)
    {
        document->SetRunPaused(false);
        document->ResyncAnalogueSliders();
    }
}
