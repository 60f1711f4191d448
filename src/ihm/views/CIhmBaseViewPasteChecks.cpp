// CIhmBaseView: the checks a pasted or dropped set passes before it joins the sheet: its blocks
// join the program (macros within their limit and never inside a macro), and the links keep the
// shape of what moves with both their ends.
#include "ihm/views/CIhmBaseView.h"

#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/IhmPayload.h"

#include <map>
#include <vector>

namespace
{

constexpr u32 kMacroBlockKind = 4128;
/// The most macro instances a program holds.
constexpr u32 kMaxMacroInstances = 64;
constexpr u32 kTextMacroInMacro = 37663;
constexpr u32 kTextTooManyMacros = 37669;

} // namespace

void CIhmBaseView::CheckPastedMacros(CGfxGestSelection& set)
{
    const u32 type = GetType();
    // Only the program's own sheets hold blocks; the other sheets show the program's blocks.
    const bool ownsBlocks =
        type == GfxViewType::kFbd || type == GfxViewType::kClone || type == GfxViewType::kMacro;
    if (m_document == nullptr || !ownsBlocks)
    {
        return;
    }
    CFctGraphe* graph = m_document->GetGraphe();
    bool limitReached = false;
    bool nested = false;
    CGfxGestSelection refused;
    std::vector<CBaseObjet*> members;
    for (POSITION position = set.GetHeadPosition(); position != nullptr;)
    {
        members.push_back(set.GetNext(position));
    }
    for (CBaseObjet* member : members)
    {
        auto* frame = dynamic_cast<CGfxFonction*>(BaseGetFirstSubscriber(member));
        CFctBase* block = frame != nullptr ? frame->GetBlock() : nullptr;
        if (block == nullptr || graph->Find(block) != nullptr)
        {
            continue;
        }
        if (block->GetKind() == kMacroBlockKind)
        {
            // Macros do not nest, and a program holds a limited number of them: once the
            // limit is reached every further macro of the set goes.
            nested = nested || type == GfxViewType::kMacro;
            limitReached = limitReached || (type != GfxViewType::kMacro &&
                                            graph->CountMacroInstances() >= kMaxMacroInstances);
            if (type == GfxViewType::kMacro || limitReached)
            {
                set.Remove(member);
                refused.Add(member);
                continue;
            }
        }
        // A macro instance takes the program's equal definition, or brings its own.
        graph->AddBlock(block, true);
        if (block->GetPendingMessage() != nullptr)
        {
            // The program refused the block (no library slot left, a limit reached): it leaves
            // the set and is reported, where it would stay on the sheet without a number.
            set.Remove(member);
            graph->RemoveBlock(block);
            block->FlushPendingMessage();
            continue;
        }
        if (auto* macro = dynamic_cast<CFctMacro*>(block))
        {
            macro->SyncLinksWithDef();
        }
    }
    if (refused.GetCount() > 0)
    {
        IhmDeleteLoadedSet(refused);
    }
    if (nested)
    {
        IhmMessageBoxId(kTextMacroInMacro, MB_ICONWARNING);
    }
    if (limitReached)
    {
        IhmMessageBoxId(kTextTooManyMacros, MB_ICONWARNING);
    }
    // A refused block never had a number on this sheet: the report leaves numbers out.
    BaseReportDeletedFunctions(false);
    m_document->UpdateMacroFrameState();
}

void CIhmBaseView::FreezeLinkRoutes(CGfxGestSelection& set)
{
    // A link reached from two pins of the set has both its ends in it: it keeps its shape.
    CBaseGestObjet held(false);
    set.CollectSubscribers(held, 0xFFFF, 0);
    std::map<CGfxLien*, int> ends;
    std::vector<CGfxLien*> order;
    for (POSITION position = held.GetHeadPosition(); position != nullptr;)
    {
        auto* pin = dynamic_cast<CGfxConnexion*>(held.GetNext(position));
        if (pin == nullptr)
        {
            continue;
        }
        CBaseGestObjet links(false);
        BaseCollectSubscribers(pin, &links, 1, GfxClass::kLien);
        for (POSITION at = links.GetHeadPosition(); at != nullptr;)
        {
            if (auto* link = dynamic_cast<CGfxLien*>(links.GetNext(at)))
            {
                if (ends[link]++ == 0)
                {
                    order.push_back(link);
                }
            }
        }
    }
    for (CGfxLien* link : order)
    {
        if (ends[link] > 1)
        {
            link->TakeRoutePoints(true);
        }
        else
        {
            link->Reset();
        }
    }
}
