#include "ihm/frame/logic/CIhmDocumentManager.h"

#include "app/IhmMessages.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/frame/logic/CIhmFrameProjetDoc.h"
#include "ihm/frame/logic/IIhmFrameProjectRegistry.h"
#include "ihm/frame/logic/IIhmProgramViewFactory.h"

namespace
{
/// "Contrôle distant de la face avant"
constexpr unsigned kTextRemotePanelTitle = 38093;
} // namespace

/// The views outlive the document, which outlives the frame's view of it.
struct CIhmDocumentManager::SOpenProject
{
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
    CloseAll();
}

CIhmProjetDoc* CIhmDocumentManager::GetDocument() const
{
    return m_project ? m_project->document.get() : nullptr;
}

const IActiveDocument* CIhmDocumentManager::GetActiveDocument() const
{
    const CIhmProjetDoc* document = GetDocument();
    return document != nullptr ? &document->AsActiveDocument() : nullptr;
}

std::unique_ptr<CIhmDocumentManager::SOpenProject> CIhmDocumentManager::MakeProject(int language,
                                                                                    bool frontPanel)
{
    auto project = std::make_unique<SOpenProject>();
    project->views =
        frontPanel ? m_viewFactory.CreateFrontPanelViews() : m_viewFactory.CreateViews(language);
    if (!project->views)
        return nullptr;
    // A ladder program's document keeps its sheet bound to the grid block and checks its rungs.
    if (language == IFctProjectDocument::kLanguageLadder)
        project->document = std::make_unique<CIhmLdDoc>();
    else
        project->document = std::make_unique<CIhmProjetDoc>();
    project->document->Attach(*project->views, m_host, m_dialogs);
    project->document->AttachTransfer(m_transfer);
    project->document->SetLanguage(language);
    project->document->SetFrontPanelDocument(frontPanel);
    m_viewFactory.CreateNewFrame(*project->document, *project->views);
    project->frameProject = std::make_unique<CIhmFrameProjetDoc>(*project->document, m_files,
                                                                 [this] { OnProjectClosed(); });
    m_registry.RegisterProject(*project->document, *project->frameProject);
    return project;
}

CIhmProjetDoc* CIhmDocumentManager::OpenPath(const std::string& path)
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    const int language =
        CIhmProjetDoc::ImportProgramKind(path) == IFctProjectDocument::kLanguageLadder
            ? IFctProjectDocument::kLanguageLadder
            : IFctProjectDocument::kLanguageFbd;
    std::unique_ptr<SOpenProject> project = MakeProject(language);
    if (!project)
        return nullptr;
    m_project = std::move(project);
    if (!m_project->document->OnOpenDocument(path))
    {
        CloseAll();
        return nullptr;
    }
    return m_project->document.get();
}

CIhmProjetDoc* CIhmDocumentManager::NewDocument(int language)
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    std::unique_ptr<SOpenProject> project = MakeProject(language);
    if (!project)
        return nullptr;
    m_project = std::move(project);
    if (!m_project->document->OnNewDocument())
    {
        CloseAll();
        return nullptr;
    }
    m_project->document->SetDocumentTitle(m_viewFactory.NewDocumentTitle(language));
    m_project->document->InitialiseViews();
    m_host.SetActiveProject(m_project->document.get());
    return m_project->document.get();
}

CIhmProjetDoc* CIhmDocumentManager::NewFrontPanelDocument()
{
    if (!SaveAllModified())
        return nullptr;
    CloseAll();
    std::unique_ptr<SOpenProject> project = MakeProject(IFctProjectDocument::kLanguageFbd, true);
    if (!project)
        return nullptr;
    m_project = std::move(project);
    // No file and no new-project step: the document only shows the controller's face.
    m_project->document->SetDocumentTitle(IhmLoadString(kTextRemotePanelTitle));
    m_host.SetActiveProject(m_project->document.get());
    return m_project->document.get();
}

bool CIhmDocumentManager::SaveAllModified()
{
    return !m_project || m_project->frameProject->SaveModified();
}

void CIhmDocumentManager::CloseAll()
{
    if (!m_project)
        return;
    m_project->document->OnCloseDocument();
    OnProjectClosed();
}

void CIhmDocumentManager::OnProjectClosed()
{
    if (!m_project)
        return;
    m_registry.UnregisterProject(*m_project->document);
    m_project.reset();
}
