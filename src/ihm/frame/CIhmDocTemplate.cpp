/*
 * Builds the set of views for a project or front panel document, numbers the titles of new
 * documents and ties the views to their document. Whether a main frame is present decides between
 * framed and headless views, and CreateNewFrame later finds out which kind it was given from the
 * object itself.
 */
#include "ihm/frame/CIhmDocTemplate.h"

#include "fct/core/IFctProjectDocument.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmFrameViews.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/templates/IhmDocTemplateLogic.h"

std::unique_ptr<IDocumentViews> CIhmDocTemplate::CreateViews(int language)
{
    const bool ladder = language == IFctProjectDocument::kLanguageLadder;
    if (m_frame == nullptr)
    {
        return IhmCreateHeadlessViews(ladder);
    }
    auto views = std::make_unique<CIhmFrameViews>(*m_frame, m_runHost);
    IhmAddProjectViews(*views, ladder);
    return views;
}

std::unique_ptr<IDocumentViews> CIhmDocTemplate::CreateFrontPanelViews()
{
    std::unique_ptr<CIhmHeadlessViews> views;
    if (m_frame == nullptr)
    {
        views = std::make_unique<CIhmHeadlessViews>();
    }
    else
    {
        views = std::make_unique<CIhmFrameViews>(*m_frame, m_runHost);
    }
    // Both kinds are held through the headless type, so a single call fills either one.
    IhmAddFrontPanelDocumentViews(*views);
    return views;
}

std::string CIhmDocTemplate::NewDocumentTitle(int language)
{
    const bool ladder = language == IFctProjectDocument::kLanguageLadder;
    // A reference, so the increment below lands in the language's own counter: from 2, the next
    // title ends in 3 and the other language's numbering does not move.
    int& count = ladder ? m_untitledLadder : m_untitledFbd;
    return IhmTemplateDocStrings(ladder ? EIhmTemplateKind::kLadder : EIhmTemplateKind::kFbd)
               .documentName +
           std::to_string(++count);
}

void CIhmDocTemplate::CreateNewFrame(CIhmProjetDoc& document, IDocumentViews& views)
{
    if (auto* shown = dynamic_cast<CIhmFrameViews*>(&views))
    {
        shown->CreateFrames(document);
        return;
    }
    // Without frames the document is set on the views directly; a view that is not a CIhmBaseView
    // is passed over.
    for (CIhmViewObject* view : views.GetViews())
    {
        if (auto* base = dynamic_cast<CIhmBaseView*>(view))
        {
            base->SetProjectDocument(&document);
        }
    }
}
