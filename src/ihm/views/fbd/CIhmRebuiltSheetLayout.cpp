/*
 * Puts blocks, links and macros on the sheet of one edit view and answers the size and occupancy
 * questions that placing them raises. Positions and sizes are in the view's current zoom. The
 * steps build on each other: CreateLinkGraphics joins pins that PlaceBlock has put on the sheet,
 * BuildMacro and MoveBlockLeft find blocks through their graphics in the FBD view, and Finish
 * sizes the sheet from where the blocks ended up.
 */
#include "ihm/views/fbd/CIhmRebuiltSheetLayout.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllDC42.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctEditing.h"
#include "fct/registry/CFctGestModele.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmViewGeometry.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>

namespace
{

/// The compile of the layout: no results shown, no cycle adjustment (answered No).
constexpr int kAnswerNo = 7;
/// Occupancy kinds of free input and output blocks.
constexpr u32 kInputBlockKind = 0x100000;
constexpr u32 kOutputBlockKind = 0x200000;
/// The mask's vertical lines run over the whole sheet.
constexpr s32 kLineBottom = 21000;

/// The graphic and its subscribers, down to the pins' links.
std::vector<CGfxObjet*> GraphicWithSubscribers(CGfxObjet& graphic, u32 depth)
{
    // The graphic comes first, then those of its subscribers that are graphics. PlaceBlock asks
    // for depth 1, BuildMacro for depth 2 to take in the links as well.
    std::vector<CGfxObjet*> all{&graphic};
    CBaseGestObjet subscribers(false);
    BaseCollectSubscribers(&graphic, &subscribers, depth, 0);
    for (POSITION at = subscribers.GetHeadPosition(); at != nullptr;)
    {
        if (auto* object = dynamic_cast<CGfxObjet*>(subscribers.GetNext(at)))
        {
            all.push_back(object);
        }
    }
    return all;
}

} // namespace

// The view must already have its project document, which is dereferenced here; both are held by
// reference and must outlive this object.
CIhmRebuiltSheetLayout::CIhmRebuiltSheetLayout(CIhmEditView& view)
    : m_view(view), m_document(*view.GetProjectDocument())
{
}

void CIhmRebuiltSheetLayout::SetBusy(bool busy)
{
    // Only the end of the busy time acts, with one redraw for all the changes made meanwhile.
    if (!busy)
    {
        m_view.Redraw(true);
    }
}

int CIhmRebuiltSheetLayout::CompileQuietly()
{
    int result = 0;
    m_document.Compile(&result, false, 0, false, kAnswerNo, 0);
    return result;
}

bool CIhmRebuiltSheetLayout::IsBlockingResult(int result) const
{
    return CDllDC42::IsBlockingResult(result);
}

s32 CIhmRebuiltSheetLayout::GetSnapStep() const
{
    return m_view.GetGrille().GetSnapStep();
}

RECT CIhmRebuiltSheetLayout::GetSheetRect() const
{
    return m_view.GetGrille().GetRect();
}

// The prototype's size is scaled by integer division, so a width of 45 at 1:2 gives 22. An unknown
// type gives 0 by 0.
POINT CIhmRebuiltSheetLayout::GetBlockSize(u16 type) const
{
    int width = 0;
    int height = 0;
    if (CFctBase* prototype = g_GestModele.FindByType(type))
    {
        prototype->GetSize(width, height);
    }
    return POINT{width * m_view.GetZoomNum() / m_view.GetZoomDen(),
                 height * m_view.GetZoomNum() / m_view.GetZoomDen()};
}

bool CIhmRebuiltSheetLayout::AcceptsExtent(s32 right, s32 bottom)
{
    // The arguments are sheet coordinates while the limit applies to sides: with the left edge at
    // 120, a right edge of 800 is tested as a width of 680.
    const RECT sheet = GetSheetRect();
    return IhmIsSheetSizeAllowed(right - sheet.left, bottom - sheet.top, m_view.GetZoomNum(),
                                 m_view.GetZoomDen());
}

s32 CIhmRebuiltSheetLayout::GetLargestSheetRight() const
{
    return GetSheetRect().left + IhmLargestSheetSide(m_view.GetZoomNum(), m_view.GetZoomDen());
}

CGfxPlotES* CIhmRebuiltSheetLayout::FindTerminalOf(CFctBase& block, CGfxFonction& frame) const
{
    const u32 kind = frame.GetOccupancyKind();
    if (kind != kInputBlockKind && kind != kOutputBlockKind)
    {
        return nullptr;
    }
    // One value packs the terminal number in its low bits and the module above them. Numbers count
    // from 1 and 0 means none, while terminals are indexed from 0, so number 3 looks for index 2.
    const s32 value = FctGetPhysicalOutput(block);
    const s32 number = value & kPhysicalOutputMask;
    if (number == 0)
    {
        return nullptr;
    }
    const u32 index = static_cast<u32>(number - 1);
    const auto slot = static_cast<u16>(value >> kPhysicalModuleShift);
    const bool input = kind == kInputBlockKind;
    for (POSITION at = m_view.GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        auto* terminal = dynamic_cast<CGfxPlotES*>(m_view.GetTerminals().GetNext(at));
        // Terminals already connected are passed over, so a block is bound only to a free one of
        // its own direction, index and module.
        if (terminal != nullptr && !terminal->IsConnected() && terminal->IsInput() == input &&
            terminal->GetConnectionIndex() == index && terminal->GetConnectionKind() == slot)
        {
            return terminal;
        }
    }
    return nullptr;
}

void CIhmRebuiltSheetLayout::PlaceBlock(CFctBase& block, POINT position)
{
    CGfxFonction* frame = block.CreateGraphics();
    if (frame == nullptr)
    {
        return;
    }
    // Collected once, so that the graphics which are scaled are the very ones that join the sheet
    // below. Scaling comes before the move because `position` is already in the view's zoom.
    const std::vector<CGfxObjet*> graphics = GraphicWithSubscribers(*frame, 1);
    for (CGfxObjet* graphic : graphics)
    {
        graphic->Rescale(m_view.GetZoomNum(), m_view.GetZoomDen());
    }
    frame->MoveTo(position);
    // Bound before it joins the sheet: an I/O frame joining it unbound loses its terminal.
    if (CGfxPlotES* terminal = FindTerminalOf(block, *frame))
    {
        terminal->AlignObject(*frame);
        BaseSubscribe(terminal, frame);
    }
    for (CGfxObjet* graphic : graphics)
    {
        m_view.GetGraphics().Add(graphic);
    }
}

void CIhmRebuiltSheetLayout::CreateLinkGraphics()
{
    // The pins are gathered first because a link graphic needs both ends to choose from. The
    // separate list of sources also means that links are not added to the sheet's list while it is
    // being walked.
    CBaseGestObjet pins(false);
    std::vector<CGfxConnexion*> sources;
    for (POSITION at = m_view.GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        if (auto* pin = dynamic_cast<CGfxConnexion*>(m_view.GetGraphics().GetNext(at)))
        {
            pins.Add(pin);
            if (!pin->IsInput())
            {
                sources.push_back(pin);
            }
        }
    }
    for (CGfxConnexion* source : sources)
    {
        SBlocLiens* output =
            source->GetKind() == CGfxConnexion::kOutput ? source->GetOutputPortData() : nullptr;
        SBlocLiensConsigne* setpoint = source->GetKind() == CGfxConnexion::kSetpoint
                                           ? source->GetSetpointPortData()
                                           : nullptr;
        // A source is an output or a setpoint, so at most one of the two pointers is set; with
        // neither, the count is 0 and the loop, which relies on one of them, does not run.
        const int count = output != nullptr     ? output->count
                          : setpoint != nullptr ? setpoint->count
                                                : 0;
        // The limit keeps the index within the link table even if the stored count is larger.
        for (int i = 0; i < std::min(count, kBlocMaxLinks); ++i)
        {
            const SBlocSource* input = output != nullptr ? output->links[i] : setpoint->links[i];
            source->EnsureLinkSet();
            auto* link =
                dynamic_cast<CGfxLien*>(CFctBase::CreateLinkGraphic(pins, output, setpoint, input));
            // A link that cannot be made is skipped and the remaining ones are still tried.
            if (link == nullptr)
            {
                continue;
            }
            link->SetZoom(m_view.GetZoomNum(), m_view.GetZoomDen());
            link->SetWired(m_view.IsDefaultWired());
            m_view.GetGraphics().Add(link);
        }
    }
}

void CIhmRebuiltSheetLayout::BuildMacro(u8 number, const std::vector<CFctBase*>& blocks)
{
    CBaseGestObjet objects(false);
    for (CFctBase* block : blocks)
    {
        if (CGfxFonction* frame = GfxFindGraphicInView(*block, GfxViewType::kFbd))
        {
            for (CGfxObjet* graphic : GraphicWithSubscribers(*frame, 2))
            {
                // A link between two blocks of the group can be reached from both of them, but
                // must be in the selection once.
                if (objects.Find(graphic) == nullptr)
                {
                    objects.Add(graphic);
                }
            }
        }
    }
    // When none of the blocks has a graphic in the FBD view, no macro is made.
    if (!objects.IsEmpty())
    {
        m_view.CreateMacroFromSelection(objects, true, number);
        m_view.ClearSelection();
    }
}

bool CIhmRebuiltSheetLayout::IsColumnOccupied(s32 x)
{
    POINT hit{};
    // Only whether the line meets something matters; the point where it does is dropped.
    return m_view.GetGraphics().GetMask().FindOccupantOnSegment(POINT{x, 0},
                                                                POINT{x, kLineBottom}, hit) != 0;
}

std::vector<SFctPlacedBlock> CIhmRebuiltSheetLayout::GetPlacedBlocks()
{
    std::vector<SFctPlacedBlock> placed;
    for (POSITION at = m_view.GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(m_view.GetGraphics().GetNext(at));
        // Frames without a block are left out, so callers such as Finish can dereference the block
        // of each entry.
        if (frame != nullptr && frame->GetBlock() != nullptr)
        {
            placed.push_back(SFctPlacedBlock{frame->GetBlock(), frame->GetRect().left});
        }
    }
    return placed;
}

bool CIhmRebuiltSheetLayout::IsPhysicalOutput(const CFctBase& block) const
{
    return block.HasPhysicalOutput();
}

void CIhmRebuiltSheetLayout::MoveBlockLeft(CFctBase& block, s32 distance)
{
    CGfxFonction* frame = GfxFindGraphicInView(block, GfxViewType::kFbd);
    if (frame == nullptr)
    {
        return;
    }
    const RECT r = frame->GetRect();
    const POINT to = m_view.GetGrille().SnapPoint(POINT{r.left - distance, r.top});
    // Only the horizontal part of the snapped point is used, so the block keeps its row. From a
    // left edge of 203 and a distance of 50, a snap to 150 gives a move of -53.
    frame->MoveBy(POINT{to.x - r.left, 0}, false);
}

void CIhmRebuiltSheetLayout::Finish(s32 pitch)
{
    const RECT sheet = GetSheetRect();
    // Starting from the present sheet means that it can grow but never shrink here. With a pitch
    // of 20, a block ending at 700 asks for a right edge of 740, two pitches further; downwards
    // one pitch is enough.
    RECT extent = sheet;
    for (const SFctPlacedBlock& placed : GetPlacedBlocks())
    {
        CGfxFonction* frame = GfxFindGraphicInView(*placed.block, GfxViewType::kFbd);
        // The blocks bound to terminals follow the sheet's edges.
        if (frame == nullptr || frame->GetTerminal() != nullptr)
        {
            continue;
        }
        const RECT r = frame->GetRect();
        extent.right = std::max(extent.right, r.right + 2 * pitch);
        extent.bottom = std::max(extent.bottom, r.bottom + pitch);
    }
    if (extent.right != sheet.right || extent.bottom != sheet.bottom)
    {
        m_view.SetSheetSize(extent);
    }
    // Links are reset after the resize, when the blocks bound to terminals have followed the
    // edges.
    for (POSITION at = m_view.GetGraphics().GetHeadPosition(); at != nullptr;)
    {
        if (auto* link = dynamic_cast<CGfxLien*>(m_view.GetGraphics().GetNext(at)))
        {
            link->Reset();
        }
    }
    // The rectangle is read again, since `sheet` still holds the size from before the change.
    m_view.InvalidateArea(m_view.GetGrille().GetRect(), true, true);
}
