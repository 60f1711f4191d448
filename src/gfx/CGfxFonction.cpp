/*
 * Shows one block of a diagram and passes clicks and terminal bindings on to it. The links to the
 * block and the terminal are set and cleared only in Notify, as subscription events arrive, so the
 * other methods test them for null before use. The picture is taken in Notify as well, on
 * subscription or on a picture event, and Draw merely paints the one held. A click runs from
 * UpdateState through the first pin to the block, then to the same block's twin elsewhere in the
 * program. A block must be subscribed before its terminal, or the terminal's number does not reach
 * it.
 */
#include "gfx/CGfxFonction.h"

#include "app/CIhmCommandLineInfo.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxColours.h"
#include "gfx/GfxDrawing.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"
#include "gfx/GfxText.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxView.h"
#include "shared/SModeleLogique.h"

#include <QPainter>
#include <QRegion>

namespace
{

/// Room of the highlight drawn around lit blocks, logical units.
constexpr s32 kHighlightMargin = 12;
/// The model's connection text of a block that is not connected to the controller.
constexpr const char* kNotConnected = "NON_CONNECTEE";
/// Occupancy kinds of input and output blocks, free and bound to a terminal.
constexpr u32 kFreeInputKind = 0x100000;
constexpr u32 kBoundInputKind = 0x40000;
constexpr u32 kFreeOutputKind = 0x200000;
constexpr u32 kBoundOutputKind = 0x80000;
/// Highlight colour, COLORREF.
constexpr u32 kHighlightColour = 0xFF0000;
/// The mode that writes a value once, and the click of a pin.
constexpr int kPinClick = 2;

bool ShowsHighlight(u32 viewType)
{
    return viewType == GfxViewType::kFbd || viewType == GfxViewType::kClone ||
           viewType == GfxViewType::kMacro;
}

/// The picture as an image; null for a picture the drawing layer did not make.
QImage PictureImage(const IFctBitmap* picture)
{
    // The cast gives null for a null picture too, so callers get a null image in both cases.
    const auto* bitmap = dynamic_cast<const CGfxPixmap*>(picture);
    return bitmap != nullptr ? bitmap->GetPixmap().toImage() : QImage();
}

} // namespace

CGfxFonction::CGfxFonction()
{
    SetType(GfxClass::kFonction);
    m_penWidth = 1;
    m_noFill = true;
}

CGfxFonction::~CGfxFonction()
{
    // Done first, while the block that lent the picture still exists: the detaching below may
    // delete it.
    ReleasePicture();
    const u32 viewType = GetViewContainer() != nullptr ? GetViewContainer()->GetViewType() : 0;
    if (CFctBase* block = m_block;
        block != nullptr && (viewType == GfxViewType::kFbd || viewType == GfxViewType::kMacro))
    {
        block->DetachAndDelete(this);
    }
    BaseDeleteSubscribers(this, 1, 0);
}

// Storing writes the root record, the index, then the block's record unless the purpose is a file.
// Loading takes back only the first two, so a block record in a payload is still unread when this
// returns.
bool CGfxFonction::Serialize(CBaseBuffer& stream)
{
    CGfxObjet::Serialize(stream);
    if (!stream.IsStoring())
    {
        stream.ReadU8(m_pictureIndex);
        return true;
    }
    stream.WriteU8(m_pictureIndex);
    if (stream.GetPurpose() != CBaseBuffer::kPurposeFile && m_block != nullptr)
    {
        m_block->Serialize(stream);
    }
    return true;
}

void CGfxFonction::ResolveAfterLoad(CBaseBuffer& /*stream*/)
{
    // Index 255 with neither an own bitmap nor a picture would have nothing to show. The index
    // itself is not touched here; after loading it changes only through a kPictureIndex event in
    // Notify.
    if (m_block != nullptr && m_block->GetKind() != kKindMacro && m_pictureIndex == kOwnPicture &&
        m_block->GetOwnBitmap() == nullptr && m_block->GetPicture() == nullptr)
    {
        m_block->SetIconMode(0);
    }
}

void CGfxFonction::OnAddedToContainer(CBaseGestObjet* container)
{
    // The type test comes before the static_cast and makes it valid. A frame that already has a
    // terminal is passed over, so the output number set in Notify survives the move into the view.
    if (container != nullptr && container->GetType() == GfxClass::kGestVue &&
        m_terminal == nullptr && m_block != nullptr &&
        static_cast<CGfxGestVue*>(container)->GetViewType() == GfxViewType::kFbd)
    {
        m_block->SetPhysicalOutput(0, 0);
    }
}

void CGfxFonction::ReleasePicture()
{
    // Clearing the pointer makes a second call harmless, so each picture taken is given back once.
    // The release needs no block instance and works after m_block has been cleared.
    if (m_picture != nullptr)
    {
        CFctBase::ReleaseBitmap(m_picture);
        m_picture = nullptr;
    }
}

void CGfxFonction::TakePicture(bool alternate)
{
    // The old picture goes back before the new one is taken, which keeps the block's count of
    // users right. Without a block the frame ends up with no picture.
    ReleasePicture();
    if (m_block != nullptr)
    {
        m_picture = alternate ? m_block->GetPictureBitmapOn(m_pictureIndex)
                              : m_block->GetPictureBitmap(m_pictureIndex);
    }
}

// Subscription events also go on to the base class, while the two picture events end here with 0.
int CGfxFonction::Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size)
{
    const TYPE_OBJET from = publisher != nullptr ? publisher->GetType() : 0;
    if (event == GfxNotify::kSubscribed && size == sizeof(void*))
    {
        if (from == GfxClass::kBlock)
        {
            m_block = static_cast<CFctBase*>(publisher);
            m_libraryBlock = m_block->GetKind() == kKindLibrary;
            int width = 0;
            int height = 0;
            m_block->GetSize(width, height);
            SetSize(POINT{width, height});
            TakePicture(false);
        }
        else if (from == GfxClass::kPlotES)
        {
            m_terminal = static_cast<CGfxObjet*>(publisher);
            // The block drives the terminal's connection: its number (from 1) and module.
            if (const auto* terminal = dynamic_cast<const CGfxPlotES*>(m_terminal);
                terminal != nullptr && m_block != nullptr)
            {
                // The index counts from 0 and the block's number from 1, because 0 means unbound:
                // connection 0 becomes output 1, and the pair (0, 0) is what frees the block.
                m_block->SetPhysicalOutput(static_cast<int>(terminal->GetConnectionIndex()) + 1,
                                           terminal->GetConnectionKind());
            }
        }
    }
    else if (event == GfxNotify::kUnsubscribed && size == sizeof(void*))
    {
        // Compared by pointer, so another block's removal leaves this link alone. The null test
        // keeps a null publisher from matching an empty link.
        if (publisher == m_block && m_block != nullptr)
        {
            // A library block keeps its pictures itself, so its picture must be given back before
            // the link is lost. For other blocks the picture stays held, and drawn, until the next
            // take or the destructor.
            if (m_libraryBlock)
            {
                ReleasePicture();
            }
            m_block = nullptr;
        }
        else if (from == GfxClass::kPlotES && publisher == m_terminal)
        {
            m_terminal = nullptr;
            if (m_block != nullptr)
            {
                m_block->SetPhysicalOutput(0, 0);
            }
        }
    }
    else if (event == GfxNotify::kPictureIndex && size == 1 && payload != nullptr)
    {
        m_pictureIndex = *static_cast<const u8*>(payload);
        TakePicture(false);
        if (CGfxGestVue* container = GetViewContainer())
        {
            container->InvalidateObject(*this);
        }
        return 0;
    }
    else if (event == GfxNotify::kStatePicture && size == 1 && payload != nullptr &&
             publisher == m_block)
    {
        // Nothing is invalidated here, unlike for a new index; Refresh repaints the area after it
        // has asked the block for its state.
        TakePicture(*static_cast<const u8*>(payload) != 0);
        return 0;
    }
    return CGfxForme::Notify(publisher, event, payload, size);
}

void CGfxFonction::Draw(CGfxDC& dc)
{
    QPainter& painter = dc.Painter();
    const IGfxView* view = GetView();
    if (view != nullptr && ShowsHighlight(view->GetViewType()) && view->IsDependencyDisplayOn() &&
        view->IsHighlighted(*this))
    {
        // A border round the frame: the face drawn next fills the frame's inside, so the
        // inside is left as it is drawn unlit, also for a block that shows no picture.
        const RECT lit = GetHighlightRect();
        painter.save();
        const QRegion around = QRegion(lit.left, lit.top, GfxWidth(lit), GfxHeight(lit))
                                   .subtracted(QRegion(m_device.left, m_device.top,
                                                       GfxWidth(m_device), GfxHeight(m_device)));
        // setClipRegion replaces the clip in force, so an existing one is intersected first;
        // otherwise the highlight could paint outside the area being redrawn.
        painter.setClipRegion(painter.hasClipping() ? painter.clipRegion().intersected(around)
                                                    : around);
        painter.setBrush(GfxColour(kHighlightColour));
        // A one-pixel outline reaches one pixel past the rectangle given: for a width of 40,
        // passing 39 keeps the border within the 40 pixels.
        painter.drawRoundedRect(QRect(lit.left, lit.top, GfxWidth(lit) - 1, GfxHeight(lit) - 1),
                                2.5, 2.5);
        painter.restore();
    }
    if (m_picture != nullptr)
    {
        GfxDrawBitmap(painter, PictureImage(m_picture), m_device, false, false, 0xFFFFFF, m_zoomNum,
                      m_zoomDen);
    }
    CGfxForme::Draw(dc);
    if (g_CommandLineSwitches.redrawOnCompile && m_block != nullptr &&
        m_block->GetBlocDiagramme() != nullptr)
    {
        painter.save();
        if (const CGfxGestVue* container = GetViewContainer())
        {
            SGfxFont font;
            if (container->GetViewFontSmall(font))
            {
                painter.setFont(GfxMakeFont(font));
            }
        }
        painter.setPen(GfxColour(GfxSystemColours().windowText));
        // The opaque white background keeps the number readable over the picture just drawn.
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(Qt::white);
        const RECT area{m_device.left + 2, m_device.top + 1, m_device.right, m_device.bottom};
        GfxDrawText(painter, std::to_string(m_block->GetBlocDiagramme()->blockOrder), area, 0);
        painter.restore();
    }
}

const std::string* CGfxFonction::GetTooltip()
{
    if (m_block == nullptr)
    {
        return CGfxForme::GetTooltip();
    }
    // The text is kept in a member because the caller receives a pointer to it; the next call
    // overwrites it.
    m_tooltip = m_block->GetChoiceText(m_pictureIndex == kOwnPicture ? 0 : m_pictureIndex);
    return &m_tooltip;
}

u32 CGfxFonction::GetOccupancyKind()
{
    if (m_block == nullptr)
    {
        return 0;
    }
    // Tested before the kind, so an input or output block that is not connected counts as an
    // ordinary block even when it has a terminal.
    if (m_block->GetModele() == nullptr || m_block->GetModelConnectionText() == kNotConnected)
    {
        return GfxClass::kFonction;
    }
    switch (m_block->GetKind())
    {
    case kKindFbdInput:
        return m_terminal != nullptr ? kBoundInputKind : kFreeInputKind;
    case kKindFbdOutput:
        return m_terminal != nullptr ? kBoundOutputKind : kFreeOutputKind;
    default:
        return GfxClass::kFonction;
    }
}

bool CGfxFonction::IsClickable(int mode) const
{
    return m_block != nullptr && m_block->GetKind() == kKindFbdInput &&
           mode != IGfxDocument::kModeEdition && m_block->GetSetpointCount() == 0;
}

void CGfxFonction::UpdateState(int /*a*/, int mode)
{
    if (!IsClickable(mode))
    {
        return;
    }
    // Only the first pin found receives the click. With no pin the block's value stays as it is,
    // but the twin is still updated.
    CBaseGestObjet pins(false);
    BaseCollectSubscribers(this, &pins, 1, GfxClass::kConnexion);
    if (auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetHead()))
    {
        pin->ChangeValue(kPinClick, mode, true);
        if (m_block != nullptr)
        {
            m_block->Redraw(2, 1);
        }
    }
    // Comes after the pin's change, so that the values copied to the twin include the click.
    UpdateTwin(mode);
}

void CGfxFonction::UpdateTwin(int /*mode*/)
{
    IGfxDocument* document = GfxGetActiveDocument();
    if (m_block == nullptr || !m_block->IsInMacro() || m_block->GetKind() == kKindMacro ||
        document == nullptr || document->GetGraphe() == nullptr)
    {
        return;
    }
    // The number holds the macro in its high byte and the inner block in its low byte. From a
    // supervision view, 0x0305 is looked up first by 0x03 among the graph's blocks, then by 0x05
    // inside the macro found. From other views the whole number is looked up in the graph.
    const u16 number = m_block->GetNumber();
    CFctGraphe& graph = *document->GetGraphe();
    CFctBase* twin = nullptr;
    const IGfxView* view = GetView();
    if (view != nullptr && view->GetViewType() == GfxViewType::kSupervision)
    {
        auto* macro = dynamic_cast<CFctMacro*>(graph.FindByNumber(number, 0xFF00));
        if (macro != nullptr && macro->GetKind() == kKindMacro)
        {
            twin = macro->GetInnerBlocks().FindByNumber(number, 0x00FF);
        }
    }
    else
    {
        twin = graph.FindByNumber(number, 0xFFFF);
    }
    // The lookup can return this very block, which needs no copy.
    if (twin != nullptr && twin != m_block)
    {
        twin->CopyLiveValuesFrom(*m_block);
        twin->Redraw(2, 1);
    }
}

void CGfxFonction::Refresh(u32 depth, u32 value)
{
    if (m_block != nullptr && m_block->HasStatePicture(m_pictureIndex) != 0)
    {
        // Asked before the area is invalidated, so that a state event coming back through Notify
        // has already swapped the picture when the repaint happens.
        m_block->NotifyStateDisplay();
        if (IGfxView* view = GetView())
        {
            view->InvalidateArea(m_device, true, false);
        }
    }
    CGfxForme::Refresh(depth, value);
}

int CGfxFonction::EditBlock()
{
    if (m_block == nullptr)
    {
        return 0;
    }
    // The index is passed unchanged, 255 included. The 1 returned says that the editor was called,
    // not that anything was altered.
    m_block->OpenParameters(m_pictureIndex);
    return 1;
}

RECT CGfxFonction::GetHighlightRect() const
{
    // The margin follows the zoom: at one half, 12 becomes 6, and a frame of 40 by 30 gives a
    // rectangle of 52 by 42.
    const s32 margin = Zoomed(kHighlightMargin);
    return GfxInflateRect(m_device, margin, margin);
}

bool CGfxFonction::IsIoBlock() const
{
    return m_block != nullptr &&
           (m_block->GetKind() == kKindFbdInput || m_block->GetKind() == kKindFbdOutput);
}

bool CGfxFonction::HasPhysicalOutput() const
{
    // Asks the block rather than testing m_terminal, so the answer follows the number last set on
    // the block.
    return m_block != nullptr && m_block->HasPhysicalOutput();
}

CGfxFonction* GfxNewFonction(POINT point)
{
    // The new frame belongs to the caller and has neither block nor picture until it is subscribed
    // to a block.
    auto* frame = new CGfxFonction;
    frame->MoveTo(point);
    return frame;
}
