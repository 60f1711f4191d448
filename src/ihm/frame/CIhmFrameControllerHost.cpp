/*
 * Gives the read back and software update commands what they need from the workbench: the open
 * project, its views, the settings and the user's choices. Project work is passed to the document
 * manager, and password checks and the user folder to the transfer host. Choices are made in modal
 * dialogs whose refusal comes back as a null pointer or a cancel value. The host keeps the layout
 * object of a sheet being rebuilt, as the caller gets only a plain pointer to it.
 */
#include "ihm/frame/CIhmFrameControllerHost.h"

#include "app/SAppSettings.h"
#include "dev/CDevBinaire.h"
#include "dev/CDevBinaireCible.h"
#include "dev/CDevCatalogue.h"
#include "ihm/dialogs/CIhmDlgChoixFirmware.h"
#include "ihm/dialogs/CIhmDlgContructionProg.h"
#include "ihm/dialogs/CIhmDlgListContExt.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/CIhmRebuildChoiceLogic.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/frame/CIhmFrameDocumentHost.h"
#include "ihm/frame/logic/CIhmDocumentManager.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmRebuiltSheetLayout.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>

// The link context asks the manager for the project at each use, so it follows projects opened or
// closed later. The command objects are built from their member initializers after the context, in
// the order of declaration, because each takes a reference to an earlier member.
CIhmFrameControllerHost::CIhmFrameControllerHost(QWidget* parent, const CDevCatalogue& catalogue,
                                                 CIhmDocumentManager& documents,
                                                 CIhmFrameDocumentHost& documentHost,
                                                 IDocumentTransferHost& transfer,
                                                 IDocumentDialogs& dialogs)
    : m_parent(parent), m_catalogue(catalogue), m_documents(documents),
      m_documentHost(documentHost), m_transfer(transfer),
      m_dialogs(dialogs), m_linkContext([&documents] { return documents.GetDocument(); })
{
}

// Defined here because destroying the layout's unique_ptr needs the complete class, which the
// header only declares.
CIhmFrameControllerHost::~CIhmFrameControllerHost() = default;

void CIhmFrameControllerHost::WaitForTransfer(unsigned textId,
                                              const std::function<bool(int timeoutMs)>& ended)
{
    m_dialogs.WaitForTransfer(textId, ended);
}

void CIhmFrameControllerHost::ShowProgramView()
{
    if (CIhmProjetDoc* document = GetActiveDocument())
    {
        document->Views().ShowProgramView();
    }
}

std::string CIhmFrameControllerHost::GetUserFolder() const
{
    return m_transfer.GetUserFolder();
}

void CIhmFrameControllerHost::BeginWaitCursor()
{
    // Qt stacks override cursors, so each call needs one matching EndWaitCursor or the wait cursor
    // stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CIhmFrameControllerHost::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

bool CIhmFrameControllerHost::CheckControllerPassword(u32 operation, const CDevJ9* model)
{
    return m_transfer.CheckControllerPassword(operation, model);
}

CIhmProjetDoc* CIhmFrameControllerHost::GetActiveDocument()
{
    return m_documents.GetDocument();
}

void CIhmFrameControllerHost::CloseProject()
{
    // A false result from SaveAllModified leaves the projects open; with no project open, nothing
    // is asked.
    if (m_documents.GetDocument() != nullptr && m_documents.SaveAllModified())
    {
        m_documents.CloseAll();
    }
}

CIhmProjetDoc* CIhmFrameControllerHost::OpenProjectFile(const std::string& path, bool readBack)
{
    const bool placed = m_documentHost.mayPlaceViews;
    // Placement is only ever narrowed: a read back turns it off for this opening, and an ordinary
    // opening keeps the setting in force. Both flags are set before OpenPath so that they hold
    // while it runs, and are put back afterwards.
    m_documentHost.mayPlaceViews = placed && !readBack;
    m_documentHost.readBackOpen = readBack;
    CIhmProjetDoc* document = m_documents.OpenPath(path);
    m_documentHost.mayPlaceViews = placed;
    m_documentHost.readBackOpen = false;
    return document;
}

CIhmProjetDoc* CIhmFrameControllerHost::NewProject(int language)
{
    return m_documents.NewDocument(language);
}

// The path in chosen is written only when kFromFile is returned; for the other two results it
// keeps the caller's value.
IIhmReadBackHost::ERebuild CIhmFrameControllerHost::ChooseRebuild(const std::string& path,
                                                                  std::string& chosen)
{
    CIhmDlgContructionProg dialog(m_parent);
    dialog.SetPath(path);
    dialog.SetBrowseFunction(
        [this](const std::string& from)
        {
            // A cancelled file dialog gives an empty string.
            return QFileDialog::getOpenFileName(m_parent, QString(), QString::fromStdString(from),
                                                QStringLiteral("*.pj9"))
                .toStdString();
        });
    if (dialog.exec() != QDialog::Accepted)
    {
        return ERebuild::kCancel;
    }
    if (dialog.GetChoice() == CIhmRebuildChoiceLogic::kChoiceFromFile)
    {
        chosen = dialog.GetPath();
        return ERebuild::kFromFile;
    }
    return ERebuild::kAutomatic;
}

IFctLayoutView* CIhmFrameControllerHost::GetLayoutView(CIhmProjetDoc& document)
{
    auto* view = dynamic_cast<CIhmEditView*>(document.FindEditView());
    // The view found must belong to this very document, or the layout would act on another
    // project's sheet.
    if (view == nullptr || view->GetProjectDocument() != &document)
    {
        return nullptr;
    }
    // Replaces the previous layout, so a pointer from an earlier successful call becomes invalid.
    // The layout refers to the view, which must outlive its use.
    m_layout = std::make_unique<CIhmRebuiltSheetLayout>(*view);
    return m_layout.get();
}

void CIhmFrameControllerHost::SaveDocumentAs(CIhmProjetDoc& document)
{
    // The document decides when to ask for a path; the function given only shows the save dialog,
    // with the suggested name filled in, and returns an empty string on cancel.
    document.OnFileSaveAs(
        [this](const std::string& suggested)
        {
            return QFileDialog::getSaveFileName(m_parent, QString(),
                                                QString::fromStdString(suggested),
                                                QStringLiteral("*.pj9"))
                .toStdString();
        });
}

void CIhmFrameControllerHost::RefreshLadderViews(CIhmProjetDoc& document)
{
    // The parameter panes are refreshed before the redraw, so the views are drawn after the panes
    // have their new content.
    document.Views().RefreshLadderParamsPanes();
    document.RedrawViews(true, true);
}

void CIhmFrameControllerHost::UpdateTitleBlock(CIhmProjetDoc& document)
{
    document.Views().UpdateTitleBlock();
}

const CDevJ9* CIhmFrameControllerHost::ChooseControllerFromList()
{
    CIhmDlgListContExt dialog(false, m_parent);
    dialog.SetDevices(m_catalogue);
    return dialog.exec() == QDialog::Accepted ? dialog.GetChosen() : nullptr;
}

// Ownership of the chosen file passes to the caller; null means the dialog was not accepted. The
// model and kind are only the starting point, since the dialog is allowed to change the kind.
std::unique_ptr<CDevBinaireCible> CIhmFrameControllerHost::ChooseFirmware(const CDevJ9& model,
                                                                          u16 modeId)
{
    CIhmDlgChoixFirmware dialog(m_parent);
    dialog.SetModel(&model);
    dialog.SetKind(modeId);
    dialog.SetKindChangeAllowed(true);
    dialog.SetLanguage(static_cast<int>(g_AppSettings.controllerLanguage));
    dialog.SetFolder(CDevBinaire::FirmwareFolder());
    if (dialog.exec() != QDialog::Accepted)
    {
        return nullptr;
    }
    return dialog.TakeFile();
}

u8 CIhmFrameControllerHost::GetSimulatorLanguage() const
{
    return static_cast<u8>(g_AppSettings.simulationLanguage);
}
