// CIhmBaseView: the dependency display, which lights the blocks that feed the block pressed (or
// the first one selected) so that the chain of dependencies shows.
#include "ihm/views/CIhmBaseView.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxSelection.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxConnectedBlocks.h"
#include "gfx/GfxGeometry.h"
#include "ihm/doc/CIhmProjetDoc.h"

namespace
{

/// The frame of the block at a link's source as this view shows it; null when none.
CGfxObjet* SourceFrame(const CGfxLien& link, u32 viewType)
{
    const CGfxConnexion* source = link.GetSource();
    return source != nullptr && source->GetBlock() != nullptr
               ? GfxFindGraphicInView(*source->GetBlock(), viewType)
               : nullptr;
}

} // namespace

bool CIhmBaseView::IsDependencyDisplayOn() const
{
    return m_document != nullptr && m_document->IsDependencyModeOn();
}

CBaseGestObjet& CIhmBaseView::Highlight()
{
    // Made on first use: a set is an object with an id of its own, and a view that never lights
    // anything must not take one (the ids of a project saved after reopening would shift).
    if (m_highlight == nullptr)
    {
        m_highlight = std::make_unique<CBaseGestObjet>(false);
    }
    return *m_highlight;
}

bool CIhmBaseView::IsHighlighted(const CGfxObjet& graphic) const
{
    return m_highlight != nullptr && m_highlight->Find(&graphic) != nullptr;
}

std::vector<CGfxObjet*> CIhmBaseView::GetHighlighted() const
{
    // A lit frame may have left the sheet since (deleted with its block): only those the
    // graphics still hold are handed out.
    std::vector<CGfxObjet*> lit;
    if (m_highlight == nullptr)
    {
        return lit;
    }
    for (POSITION at = m_highlight->GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* member = m_highlight->GetNext(at);
        if (m_graphics.Find(member) != nullptr)
        {
            lit.push_back(GfxAsGraphic(member));
        }
    }
    return lit;
}

void CIhmBaseView::OnDependencyMode()
{
    if (m_document == nullptr)
    {
        return;
    }
    if (m_document->IsDependencyModeOn())
    {
        m_document->SetDependencyMode(false);
        m_highlight.reset();
        Redraw(false);
        return;
    }
    m_document->SetDependencyMode(true);
    CGfxObjet* start = nullptr;
    for (POSITION at = m_selection.GetHeadPosition(); at != nullptr && start == nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(m_selection.GetNext(at));
        auto* framed = frame != nullptr && !frame->IsGroupFrame()
                           ? dynamic_cast<CGfxObjet*>(BaseGetFirstSubscriber(frame))
                           : nullptr;
        if (framed != nullptr && framed->GetType() == GfxClass::kFonction)
        {
            start = framed;
        }
    }
    if (start == nullptr)
    {
        if (const CGfxLien* link = GetFirstSelectedLink())
        {
            start = SourceFrame(*link, GetViewType());
        }
    }
    if (start == nullptr)
    {
        return;
    }
    FctCollectConnectedBlocks(*start, Highlight(), GetViewType());
    Redraw(false);
}

void CIhmBaseView::TrackDependencies(CGfxObjet* pressed)
{
    const bool edition = GetDocumentMode() == IGfxDocument::kModeEdition;
    if (!edition)
    {
        const POINT scroll = GetScrollPosition();
        for (CGfxObjet* lit : GetHighlighted())
        {
            AddToUpdateRegion(GfxOffsetRect(lit->GetRect(), -scroll.x, -scroll.y));
        }
    }
    m_highlight.reset();
    if (!IsDependencyDisplayOn())
    {
        return;
    }
    CGfxObjet* start = nullptr;
    if (pressed != nullptr && pressed->GetType() == GfxClass::kFonction)
    {
        start = pressed;
    }
    else if (auto* link = dynamic_cast<CGfxLien*>(pressed))
    {
        start = SourceFrame(*link, GetViewType());
    }
    if (start != nullptr)
    {
        FctCollectConnectedBlocks(*start, Highlight(), GetViewType());
    }
    Redraw(false);
}
