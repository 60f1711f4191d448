/*
 * Maps a view type id to a view class and builds the view sets of a project or a front panel
 * document on top of that mapping. IhmCreateHeadlessViews makes an empty list and lets
 * IhmAddProjectViews fill it through IhmCreateView. Program frames take a separate path: they wrap
 * a view that already exists and do not own it.
 */
#include "ihm/views/IhmViewFactory.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/CIhmFormeView.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmMacroView.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/views/ladder/CIhmLdEditView.h"
#include "ihm/views/panel/CIhmFaceAvantView.h"
#include "ihm/views/panel/CIhmLdFaceAvantView.h"
#include "ihm/views/supervision/CIhmSupervisionView.h"

std::unique_ptr<CIhmBaseView> IhmCreateView(u32 viewType)
{
    switch (viewType)
    {
    case GfxViewType::kFbd:
        return std::make_unique<CIhmEditView>();
    case GfxViewType::kLadder:
        return std::make_unique<CIhmLdEditView>();
    case GfxViewType::kMacro:
        return std::make_unique<CIhmMacroView>();
    case GfxViewType::kSupervision:
        return std::make_unique<CIhmSupervisionView>();
    case GfxViewType::kFrontPanel:
        return std::make_unique<CIhmFaceAvantView>();
    case GfxViewType::kLadderFrontPanel:
        return std::make_unique<CIhmLdFaceAvantView>();
    // An id without a case, such as kLadderParams or kLadderTexts, gets the plain base view
    // carrying that id, so callers never receive null.
    default:
        return std::make_unique<CIhmBaseView>(viewType);
    }
}

QMdiSubWindow* IhmCreateProgramFrame(CIhmBaseView& view, QWidget* parent)
{
    // The class of the view decides, not its type id; anything but a ladder view has no frame
    // here.
    auto* ladder = dynamic_cast<CIhmLdEditView*>(&view);
    if (ladder == nullptr)
    {
        return nullptr;
    }
    auto* frame = new CIhmLdEditFrame(*ladder, parent);
    // A view without a document still gets its frame, but its sheet is not built.
    if (CIhmProjetDoc* document = ladder->GetProjectDocument())
    {
        ladder->RebuildSheet(document->GetGraphe());
    }
    return frame;
}

void IhmAddProjectViews(CIhmHeadlessViews& views, bool ladder)
{
    const std::initializer_list<u32> fbd{GfxViewType::kFbd, GfxViewType::kSupervision,
                                         GfxViewType::kFrontPanel};
    const std::initializer_list<u32> ld{GfxViewType::kLadder, GfxViewType::kLadderFrontPanel,
                                        GfxViewType::kLadderParams, GfxViewType::kLadderTexts};
    for (u32 type : ladder ? ld : fbd)
    {
        std::unique_ptr<CIhmBaseView> view = IhmCreateView(type);
        // The first update must come before the move into the list, which leaves this pointer
        // empty.
        view->OnInitialUpdate();
        views.AddView(std::move(view));
    }
}

void IhmAddFrontPanelDocumentViews(CIhmHeadlessViews& views)
{
    std::unique_ptr<CIhmBaseView> view = IhmCreateView(GfxViewType::kFrontPanel);
    view->OnInitialUpdate();
    views.AddView(std::move(view));
}

std::unique_ptr<CIhmHeadlessViews> IhmCreateHeadlessViews(bool ladder)
{
    auto views = std::make_unique<CIhmHeadlessViews>();
    IhmAddProjectViews(*views, ladder);
    return views;
}
