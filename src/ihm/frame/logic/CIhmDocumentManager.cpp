/*
 * Opens, creates and closes the documents, each held in one m_projects entry together with its
 * views and frame adapter. The openers call MakeProject to build and register an entry, make it
 * active, then load or title it; a failed load closes it again. Removal goes through
 * OnProjectClosed, whether the manager closes the document or the document's own close command
 * did. m_active owns nothing: it is null or points at the document of a held entry, so it has to
 * be cleared before that document is destroyed.
 */
#include "ihm/frame/logic/CIhmDocumentManager.h"

#include "app/IhmMessages.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/CIhmViewObject.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/frame/logic/CIhmFrameProjetDoc.h"
#include "ihm/frame/logic/IIhmFrameProjectRegistry.h"
#include "ihm/frame/logic/IIhmProgramViewFactory.h"

#include <algorithm>

namespace
{
/// "Contrôle distant de la face avant"
constexpr unsigned kTextRemotePanelTitle = 38093;
} // namespace

/// The views outlive the document, which outlives the frame's view of it.
struct CIhmDocumentManager::SOpenProject
{
    // Members are destroyed in reverse order of declaration, frameProject first and views last, so
    // moving one of these lines breaks the lifetimes.
    std::unique_ptr<IDocumentViews> views;
    std::unique_ptr<CIhmProjetDoc> document;
    std::unique_ptr<CIhmFrameProjetDoc> frameProject;
};

CIhmDocumentManager::CIhmDocumentManager(IIhmProgramViewFactory& views, IDocumentHost& host,
                                         IIhmFrameProjectRegistry& registry,
                                         IDocumentDialogs& dialogs, IDocumentTransferHost& transfer,
                                         IIhmFileDialogs& files)
    : m_viewFactory(views), m_host(host), m_registry(registry), m_dialogs(dialogs),
      m_transfer(transfer), m_files(files)
{
}

CIhmDocumentManager::~CIhmDocumentManager()
{
    // Closing here unregisters each project while the members it needs still exist; the user is
    // not asked to save.
    CloseAll();
}

CIhmProjetDoc* CIhmDocumentManager::GetDocument() const
{
    return m_active;
}

CIhmProjetDoc* CIhmDocumentManager::GetProject() const
{
    // The import flag alone is tested, so a front panel document is returned too.
    for (const std::unique_ptr<SOpenProject>& project : m_projects)
        if (!project->document->IsImportDocument())
            return project->document.get();
    return nullptr;
}

const IActiveDocument* CIhmDocumentManager::GetActiveDocument() const
{
    const CIhmProjetDoc* document = GetDocument();
    return document != nullptr ? &document->AsActiveDocument() : nullptr;
}

void CIhmDocumentManager::Activate(const CIhmProjetDoc* document)
{
    if (document == nullptr || document == m_active)
        return;
    for (const std::unique_ptr<SOpenProject>& project : m_projects)
    {
        // The argument is compared, not dereferenced, so a pointer the manager does not hold falls
        // through without effect.
        if (project->document.get() != document)
            continue;
        // The blocks, the graphics and the model's services reach the project worked on.
        m_active = project->document.get();
        m_active->RegisterAsActive();
        m_host.SetActiveProject(m_active);
        return;
    }
}

CIhmProjetDoc* CIhmDocumentManager::MakeProject(int language, EKind kind)
{
    // The entry stays local until the end, so when the views are missing it is released on return,
    // with neither the registry nor the list touched.
    auto project = std::make_unique<SOpenProject>();
    const bool frontPanel = kind == EKind::kFrontPanel;
    project->views =
        frontPanel ? m_viewFactory.CreateFrontPanelViews() : m_viewFactory.CreateViews(language);
    if (!project->views)
        return nullptr;
    // A ladder program's document keeps its sheet bound to the grid block and checks its rungs.
    if (language == IFctProjectDocument::kLanguageLadder)
        project->document = std::make_unique<CIhmLdDoc>();
    else
        project->document = std::make_unique<CIhmProjetDoc>();
    // Kept because `project` is empty once moved into the list; the document itself stays where it
    // is.
    CIhmProjetDoc* document = project->document.get();
    document->Attach(*project->views, m_host, m_dialogs);
    document->AttachTransfer(m_transfer);
    document->SetLanguage(language);
    document->SetFrontPanelDocument(frontPanel);
    // Known before the frames are made: an import's frames stay out of the runs.
    document->SetImportDocument(kind == EKind::kImport);
    m_viewFactory.CreateNewFrame(*document, *project->views);
    // The callback runs after the document's own close command and destroys the whole entry, this
    // adapter included.
    project->frameProject = std::make_unique<CIhmFrameProjetDoc>(
        *document, m_files, [this, document] { OnProjectClosed(document); });
    m_registry.RegisterProject(*document, *project->frameProject);
    m_projects.push_back(std::move(project));
    return document;
}

CIhmProjetDoc* CIhmDocumentManager::OpenPath(const std::string& path)
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    // The kind is read before a document exists because it selects both the views and the document
    // class; any kind but ladder opens as FBD.
    const int language =
        CIhmProjetDoc::ImportProgramKind(path) == IFctProjectDocument::kLanguageLadder
            ? IFctProjectDocument::kLanguageLadder
            : IFctProjectDocument::kLanguageFbd;
    CIhmProjetDoc* document = MakeProject(language);
    if (document == nullptr)
        return nullptr;
    // Active before loading, so GetDocument already returns this document while OnOpenDocument
    // runs.
    m_active = document;
    if (!document->OnOpenDocument(path))
    {
        // The previous projects were closed above, so a failed load leaves nothing open.
        CloseAll();
        return nullptr;
    }
    return document;
}

CIhmProjetDoc* CIhmDocumentManager::OpenImportDocument(const std::string& path, int language)
{
    CIhmProjetDoc* document = MakeProject(language, EKind::kImport);
    if (document == nullptr)
        return nullptr;
    m_active = document;
    if (!document->OnOpenDocument(path))
    {
        // Unlike OpenPath, this drops the import alone; OnProjectClosed then gives the activation
        // back to a document still open.
        Close(*document);
        return nullptr;
    }
    // Only the program is offered to copy from: its frame where the file left it.
    IDocumentViews& views = document->Views();
    for (CIhmViewObject* view : document->GetViews())
    {
        if (!views.HasFrame(*view))
            continue;
        switch (view->GetType())
        {
        case GfxViewType::kFrontPanel:
        case GfxViewType::kMacro:
        case GfxViewType::kSupervision:
            views.ShowFrame(*view, IDocumentViews::EFrameShow::kHidden);
            break;
        case GfxViewType::kFbd:
        case GfxViewType::kLadder:
            if (view->HasSavedPlacement())
                views.ApplySavedPlacement(*view);
            views.InitialUpdateFrame(*view, true);
            break;
        default:
            break;
        }
    }
    return document;
}

CIhmProjetDoc* CIhmDocumentManager::NewDocument(int language)
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    CIhmProjetDoc* document = MakeProject(language);
    if (document == nullptr)
        return nullptr;
    m_active = document;
    if (!document->OnNewDocument())
    {
        CloseAll();
        return nullptr;
    }
    document->SetDocumentTitle(m_viewFactory.NewDocumentTitle(language));
    document->InitialiseViews();
    m_host.SetActiveProject(document);
    return document;
}

CIhmProjetDoc* CIhmDocumentManager::NewFrontPanelDocument()
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    CIhmProjetDoc* document = MakeProject(IFctProjectDocument::kLanguageFbd, EKind::kFrontPanel);
    if (document == nullptr)
        return nullptr;
    m_active = document;
    // No file and no new-project step: the document only shows the controller's face.
    document->SetDocumentTitle(IhmLoadString(kTextRemotePanelTitle));
    m_host.SetActiveProject(document);
    return document;
}

bool CIhmDocumentManager::SaveAllModified()
{
    // With three modified documents and a cancel at the second, the first is already saved, the
    // third is not asked, and the callers close nothing.
    for (const std::unique_ptr<SOpenProject>& project : m_projects)
        if (!project->frameProject->SaveModified())
            return false;
    return true;
}

void CIhmDocumentManager::CloseAll()
{
    // Each Close erases its entry, so the loop rereads the list instead of iterating over it; the
    // newest goes first.
    while (!m_projects.empty())
        Close(*m_projects.back()->document);
}

void CIhmDocumentManager::Close(CIhmProjetDoc& document)
{
    document.OnCloseDocument();
    OnProjectClosed(&document);
}

void CIhmDocumentManager::OnProjectClosed(const CIhmProjetDoc* document)
{
    const auto it =
        std::find_if(m_projects.begin(), m_projects.end(),
                     [document](const auto& project) { return project->document.get() == document; });
    // A document already removed is ignored, so a second notification does nothing.
    if (it == m_projects.end())
        return;
    m_registry.UnregisterProject(*(*it)->document);
    // Held out of the list while its frames go: the frame made active then may take the
    // activation, never to this document.
    std::unique_ptr<SOpenProject> closing = std::move(*it);
    m_projects.erase(it);
    // Cleared before the entry is destroyed, so GetDocument cannot return the closing document
    // meanwhile.
    if (m_active == document)
        m_active = nullptr;
    closing.reset();
    // Skipped when destroying the entry has already led to another activation. With A, B and C
    // opened in that order and B closed while active, C is chosen.
    if (m_active == nullptr && !m_projects.empty())
        Activate(m_projects.back()->document.get());
}
