#include "app/core/CAppBatchCompiler.h"

#include "app/CAppLanguage.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "app/core/CAppBatchDialogs.h"
#include "dll/CDllDC42.h"
#include "dll/CDllGestMetier.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <memory>

namespace
{

/// "Erreur lors de l'accès au fichier : %s"
constexpr unsigned kTextFileAccess = 37095;
/// The compile's arguments in a batch: the diagram rebuilt, no extra text, the sequence
/// warnings' question, the cycle adjustment asked (and answered No by the log), animation 1.
constexpr bool kRebuild = true;
constexpr unsigned kNoDetail = 0;
constexpr bool kAsk = true;
constexpr int kAskCycleAdjustment = 13;
constexpr int kAnimationStyle = 1;

} // namespace

CAppBatchCompiler::CAppBatchCompiler(const CDevCatalogue& catalogue, std::string userFolder,
                                     ViewsMaker makeViews)
    : m_catalogue(catalogue), m_userFolder(std::move(userFolder)), m_makeViews(std::move(makeViews))
{
}

int CAppBatchCompiler::Run(const std::vector<std::string>& paths)
{
    bool allSaved = true;
    for (const std::string& path : paths)
    {
        // A failed file never stops the run: the next one is compiled all the same.
        if (!CompileFile(path))
            allSaved = false;
    }
    return allSaved && !IhmBatchFailureLogged() ? 0 : 1;
}

bool CAppBatchCompiler::CompileFile(const std::string& path)
{
    IhmSetBatchMode(true);
    const unsigned failuresBefore = IhmBatchFailureCount();
    IhmMessageBox(path, MB_OK);
    const bool saved = OpenCompileAndSave(path);
    return saved && IhmBatchFailureCount() == failuresBefore;
}

bool CAppBatchCompiler::OpenCompileAndSave(const std::string& path)
{
    const bool ladder =
        CIhmProjetDoc::ImportProgramKind(path) == IFctProjectDocument::kLanguageLadder;
    std::unique_ptr<CIhmHeadlessViews> views = m_makeViews(ladder);
    CIhmHeadlessHost host;
    host.catalogue = &m_catalogue;
    host.extensionLibraries = &g_GestMetier;
    host.uiLanguageIndex = static_cast<u32>(g_AppLanguage.GetUiLanguage());
    for (std::size_t i = 0; i < host.defaultColours.size(); ++i)
        host.defaultColours[i] = g_AppSettings.colours[i];
    for (std::size_t i = 0; i < host.defaultTemplates.size(); ++i)
        host.defaultTemplates[i] = g_AppSettings.printTemplates[i];
    CAppBatchDialogs dialogs;
    CIhmHeadlessTransferHost transfer;
    transfer.userFolder = m_userFolder;

    CIhmProjetDoc document;
    document.Attach(*views, host, dialogs);
    document.AttachTransfer(transfer);
    if (ladder)
        document.SetLanguage(IFctProjectDocument::kLanguageLadder);
    const unsigned failuresBefore = IhmBatchFailureCount();
    if (!document.OnOpenDocument(path))
        return false;
    // An open that asked a question was answered without the user (a deletion refused, a
    // controller not chosen): the project is not what its author would have made of it, so it
    // is neither compiled nor saved.
    if (IhmBatchFailureCount() != failuresBefore)
    {
        document.OnCloseDocument();
        return false;
    }

    bool saved = false;
    int result = 0;
    if (document.Compile(&result, kRebuild, kNoDetail, kAsk, kAskCycleAdjustment,
                         kAnimationStyle) &&
        !CDllDC42::IsBlockingResult(result))
    {
        if (document.GetPathName().empty())
        {
            // A file of the previous generation is saved under a name that only a user gives.
            IhmMessageBoxFormat(kTextFileAccess, document.GetDocumentTitle().c_str(),
                                MB_OK | MB_ICONERROR);
        }
        else
        {
            // Saved in place, also when a version warning would have asked for a new name.
            saved = document.OnSaveDocument(document.GetPathName());
        }
    }
    document.OnCloseDocument();
    return saved;
}
