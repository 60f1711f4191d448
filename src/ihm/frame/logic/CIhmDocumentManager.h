#pragma once

#include "app/IActiveDocument.h"

#include <memory>
#include <string>
#include <vector>

class CIhmFrameProjetDoc;
class CIhmProjetDoc;
class IDocumentDialogs;
class IDocumentHost;
class IDocumentTransferHost;
class IDocumentViews;
class IIhmFileDialogs;
class IIhmFrameProjectRegistry;
class IIhmProgramViewFactory;

/// The open project of the workbench with what it is attached to: its views, made by the views'
/// factory, the main frame's document host, dialogs and transfer host; beside it the projects
/// opened by import, to copy parts from. Opening or creating a project closes every open one
/// first, and gives up when the user keeps one. The active document is the one whose frame the
/// user works in; it is where the workbench finds it (IhmSetActiveDocumentSource).
class CIhmDocumentManager : public IActiveDocumentSource
{
public:
    /// Every reference must outlive the manager.
    CIhmDocumentManager(IIhmProgramViewFactory& views, IDocumentHost& host,
                        IIhmFrameProjectRegistry& registry, IDocumentDialogs& dialogs,
                        IDocumentTransferHost& transfer, IIhmFileDialogs& files);
    ~CIhmDocumentManager() override;
    CIhmDocumentManager(const CIhmDocumentManager&) = delete;
    CIhmDocumentManager& operator=(const CIhmDocumentManager&) = delete;

    /// The project of that file, open and active; null when it did not open (the document
    /// told the user why) or the open project was kept.
    CIhmProjetDoc* OpenPath(const std::string& path);
    /// A new project of that program language (1 ladder, 2 FBD), without path; null when the
    /// open project was kept or the new one cannot be made.
    CIhmProjetDoc* NewDocument(int language);
    /// The remote front panel's document, without file, titled 38093, its front-panel frame
    /// active; null when the open project was kept or its view cannot be made.
    CIhmProjetDoc* NewFrontPanelDocument();
    /// That file opened beside the open documents as an import document of that program
    /// language (1 ladder, 2 FBD), active: only its program frame shown, at the placement the
    /// file saved; null when it did not open (the document told the user why).
    CIhmProjetDoc* OpenImportDocument(const std::string& path, int language);
    /// The active document; null when none is open.
    CIhmProjetDoc* GetDocument() const;
    /// The open document that is not an import, the one that runs; null when none.
    CIhmProjetDoc* GetProject() const;
    /// The open document becomes the active one (its frame became the active one); nothing
    /// for a document the manager does not hold.
    void Activate(const CIhmProjetDoc* document);
    /// The open project as the application core sees it; null when none is open.
    const IActiveDocument* GetActiveDocument() const override;
    /// The save prompt of each open document; true when they may all be closed.
    bool SaveAllModified();
    /// Every open document closed without prompt.
    void CloseAll();

private:
    struct SOpenProject;
    enum class EKind
    {
        kProject,
        kFrontPanel, ///< the remote front panel's
        kImport,
    };
    /// A document attached to its views, host, dialogs and transfer, registered with the
    /// frame and held open; null when its views cannot be made.
    CIhmProjetDoc* MakeProject(int language, EKind kind = EKind::kProject);
    /// The document closed without prompt.
    void Close(CIhmProjetDoc& document);
    /// The project goes once the document has closed itself (its close command); another
    /// open one becomes active when it was.
    void OnProjectClosed(const CIhmProjetDoc* document);

    IIhmProgramViewFactory& m_viewFactory;
    IDocumentHost& m_host;
    IIhmFrameProjectRegistry& m_registry;
    IDocumentDialogs& m_dialogs;
    IDocumentTransferHost& m_transfer;
    IIhmFileDialogs& m_files;
    /// In the order they opened.
    std::vector<std::unique_ptr<SOpenProject>> m_projects;
    CIhmProjetDoc* m_active = nullptr;
};
