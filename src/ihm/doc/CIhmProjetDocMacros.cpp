/*
 * Keeps the macro view in step with the macro instances on the sheet. A definition carries the
 * view, so showing an instance means copying its blocks and values into the definition before the
 * frame is switched. The instances are looked up in the graph each time and not cached. Locked
 * macros, import documents and a closing document limit what may be shown.
 */
#include "ihm/doc/CIhmProjetDoc.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/macro/IFctMacroView.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentViews.h"

namespace
{

constexpr int kShowWithoutActivation = 8;
constexpr int kHide = 0;

// Returns a separate vector, so callers can loop over the instances without keeping a cursor into
// the collection.
std::vector<CFctMacro*> MacroInstances(CFctGraphe& graph)
{
    CBaseGestObjet instances(false);
    graph.CollectByKind(&instances, kKindMacro);
    std::vector<CFctMacro*> macros;
    POSITION cursor = instances.GetHeadPosition();
    while (cursor != nullptr)
    {
        if (auto* macro = dynamic_cast<CFctMacro*>(instances.GetNext(cursor)))
        {
            macros.push_back(macro);
        }
    }
    return macros;
}

} // namespace

CIhmViewObject* CIhmProjetDoc::FindMacroView() const
{
    return FindViewOfType(GfxViewType::kMacro);
}

// The frame is visible only if at least one instance exists, macros are not locked and this is no
// import document. Two unlocked instances give 8, an empty sheet gives 0.
void CIhmProjetDoc::UpdateMacroFrameState()
{
    if (m_closing)
    {
        return;
    }
    const bool shown = !MacroInstances(*m_graphe).empty() && !m_macrosLocked && !m_importDocument;
    SetMacroFrameState(shown ? kShowWithoutActivation : kHide);
}

void CIhmProjetDoc::SetMacroFrameState(int showCommand)
{
    if (m_views != nullptr && FindMacroView() != nullptr && m_views->CanChangeMacroFrameState())
    {
        m_views->SetMacroFrameState(showCommand);
    }
}

// Returns without effect when the macro cannot be shown, so callers need not check first.
// Instances can share a definition, which is why its contents are refreshed from this one before
// the view is switched.
void CIhmProjetDoc::ShowMacro(CFctMacro* macro)
{
    if (m_macrosLocked || m_importDocument || macro == nullptr || m_views == nullptr)
    {
        return;
    }
    CFctMacroDef* definition = macro->GetMacroDef();
    if (definition == nullptr || definition->GetMacroView() == nullptr)
    {
        return;
    }
    auto* view = dynamic_cast<CIhmViewObject*>(&definition->GetMacroView()->GetViewObject());
    if (view == nullptr)
    {
        return;
    }
    macro->CopyBlocksToDef();
    macro->CopyInputValuesToDef();
    view->SetShownMacro(macro);
    m_views->SwitchMacroFrameTo(*view);
    // Live values are added only outside edition, after the blocks have been copied, and the
    // redraw follows so that it includes them.
    if (m_mode != kModeEdition)
    {
        macro->CopyLiveValuesToDef();
    }
    view->Redraw(false);
}

// The pointer is only compared until it is found among the instances in the graph, so a macro that
// has left the sheet is ignored without being accessed.
void CIhmProjetDoc::ResyncMacroView(CFctMacro* macro)
{
    if (m_macrosLocked || macro == nullptr)
    {
        return;
    }
    for (CFctMacro* instance : MacroInstances(*m_graphe))
    {
        if (instance == macro)
        {
            ShowMacro(macro);
            return;
        }
    }
}

// Works back from the view in the macro frame to the definition that owns it, and returns that
// definition as the block container. Null means that no view is in the frame or that no definition
// claims it.
CFctGestFonction* CIhmProjetDoc::GetEditedMacroBlocks()
{
    CIhmViewObject* const shown = m_views != nullptr ? m_views->GetMacroFrameView() : nullptr;
    if (shown == nullptr || m_graphe == nullptr)
    {
        return nullptr;
    }
    CBaseGestObjet& definitions = m_graphe->GetMacroDefs();
    for (POSITION cursor = definitions.GetHeadPosition(); cursor != nullptr;)
    {
        auto* definition = dynamic_cast<CFctMacroDef*>(definitions.GetNext(cursor));
        IFctMacroView* const view = definition != nullptr ? definition->GetMacroView() : nullptr;
        if (view != nullptr && dynamic_cast<CIhmViewObject*>(&view->GetViewObject()) == shown)
        {
            return definition;
        }
    }
    return nullptr;
}

// Called once the whole body has been read, when instances and definitions are both present to be
// matched.
void CIhmProjetDoc::SyncAllMacros()
{
    for (CFctMacro* macro : MacroInstances(*m_graphe))
    {
        macro->SyncLinksWithDef();
    }
}
