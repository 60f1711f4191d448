#pragma once

#include "app/IActiveDocument.h"

#include <memory>
#include <string>

class CIhmFrameProjetDoc;
class CIhmProjetDoc;
class IDocumentDialogs;
class IDocumentHost;
class IDocumentTransferHost;
class IDocumentViews;
class IIhmFileDialogs;
class IIhmFrameProjectRegistry;
class IIhmProgramViewFactory;

/// The one open project of the workbench with what it is attached to: its views, made by the
/// views' factory, the main frame's document host, dialogs and transfer host. Opening or
/// creating a project closes the open one first, and gives up when the user keeps it. It is
/// where the workbench finds the active document (IhmSetActiveDocumentSource).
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
    CIhmProjetDoc* GetDocument() const;
    /// The open project as the application core sees it; null when none is open.
    const IActiveDocument* GetActiveDocument() const override;
    /// The save prompt of the open project; true when it may be closed.
    bool SaveAllModified();
    /// The open project closed without prompt.
    void CloseAll();

private:
    struct SOpenProject;
    /// A document attached to its views, host, dialogs and transfer, registered with the
    /// frame; null when its views cannot be made. `frontPanel`: the remote front panel's.
    std::unique_ptr<SOpenProject> MakeProject(int language, bool frontPanel = false);
    /// The project goes once the document has closed itself (its close command).
    void OnProjectClosed();

    IIhmProgramViewFactory& m_viewFactory;
    IDocumentHost& m_host;
    IIhmFrameProjectRegistry& m_registry;
    IDocumentDialogs& m_dialogs;
    IDocumentTransferHost& m_transfer;
    IIhmFileDialogs& m_files;
    std::unique_ptr<SOpenProject> m_project;
};
