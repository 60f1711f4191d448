#pragma once

// The read back and the software updates in the running workbench: their commands over the
// loader, with the workbench's projects, dialogs and settings around them. The main frame
// routes 32843, 32922 and 33117 to Target().

#include "ihm/frame/logic/CIhmControllerProgramTarget.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmProjectLinkContext.h"
#include "ihm/frame/logic/CIhmReadBackCommands.h"
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"
#include "ihm/frame/logic/IIhmReadBackHost.h"
#include "ihm/frame/logic/IIhmSoftwareUpdateHost.h"

#include <memory>

class CIhmDocumentManager;
class CIhmFrameDocumentHost;
class CIhmRebuiltSheetLayout;
class IDocumentDialogs;
class IDocumentTransferHost;
class QWidget;

class CIhmFrameControllerHost : public IIhmReadBackHost, public IIhmSoftwareUpdateHost
{
public:
    /// Every reference must outlive the host; `parent` is the window the dialogs open over.
    CIhmFrameControllerHost(QWidget* parent, const CDevCatalogue& catalogue,
                            CIhmDocumentManager& documents, CIhmFrameDocumentHost& documentHost,
                            IDocumentTransferHost& transfer, IDocumentDialogs& dialogs);
    ~CIhmFrameControllerHost() override;

    IIhmCommandTarget& Target() { return m_target; }
    /// How the link commands let the controller settle (a run's state read after the order).
    void SetLinkWait(std::function<void(unsigned milliseconds)> wait)
    {
        m_linkContext.SetWaiter(std::move(wait));
    }

    // ---- Both ----
    const CDevCatalogue& GetCatalogue() const override { return m_catalogue; }
    void WaitForTransfer(unsigned textId, const std::function<bool(int timeoutMs)>& ended) override;
    void ShowProgramView() override;

    // ---- Read back ----
    std::string GetUserFolder() const override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override;
    CIhmProjetDoc* GetActiveDocument() override;
    void CloseProject() override;
    /// Opened to be compared with the program read back, the project's windows are not placed.
    CIhmProjetDoc* OpenProjectFile(const std::string& path, bool readBack) override;
    CIhmProjetDoc* NewProject(int language) override;
    ERebuild ChooseRebuild(const std::string& path, std::string& chosen) override;
    IFctLayoutView* GetLayoutView(CIhmProjetDoc& document) override;
    void SaveDocumentAs(CIhmProjetDoc& document) override;
    void RefreshLadderViews(CIhmProjetDoc& document) override;
    void UpdateTitleBlock(CIhmProjetDoc& document) override;

    // ---- Software updates ----
    const CDevJ9* ChooseControllerFromList() override;
    std::unique_ptr<CDevBinaireCible> ChooseFirmware(const CDevJ9& model, u16 modeId) override;
    u8 GetSimulatorLanguage() const override;

private:
    QWidget* m_parent;
    const CDevCatalogue& m_catalogue;
    CIhmDocumentManager& m_documents;
    CIhmFrameDocumentHost& m_documentHost;
    IDocumentTransferHost& m_transfer;
    IDocumentDialogs& m_dialogs;
    /// The layout of the FBD sheet being rebuilt.
    std::unique_ptr<CIhmRebuiltSheetLayout> m_layout;
    CIhmProjectLinkContext m_linkContext;
    CIhmLinkCommands m_link{m_linkContext};
    CIhmReadBackCommands m_readBack{m_link, *this};
    CIhmSoftwareUpdateCommands m_softwareUpdate{m_link, *this};
    CIhmControllerProgramTarget m_target{m_readBack, m_softwareUpdate};
};
