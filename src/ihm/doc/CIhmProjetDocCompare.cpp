// CIhmProjetDoc: the compare with the program in the controller and what the read-back takes
// from the controller's header.

#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevCompatibilityChecks.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "dll/DllLinkContext.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmModuleRecord.h"
#include "ihm/doc/IhmProgramHeaders.h"
#include "shared/ChargeurEntry.h"
#include "shared/SImageModuleComm.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>

namespace
{

// Besides opening the link session, this id is kept in m_currentCommand so that
// ReplayPendingCommand can post the compare again after an interrupted compile.
constexpr u32 kCommandCompare = 32928;
/// The controller password's operation of a compare.
constexpr u32 kOperationCompare = 5;
constexpr unsigned kTextCompareNotDone = 37067;
constexpr unsigned kTextUnknownController = 37105;
constexpr unsigned kTextIdentical = 38032;
constexpr unsigned kTextDifferent = 38033;
constexpr unsigned kTextParametersDiffer = 38034;
constexpr unsigned kTextReadOrWrite = 38035;
constexpr unsigned kTextReadingProgram = 41237;
constexpr unsigned kTextReadingModule = 41606;
constexpr int kAskUser = 13;
constexpr u32 kModuleCommandAfterProbe = 26;
/// The module's identification block: the five bytes that must match for the same module.
constexpr std::size_t kModuleIdentityFirst = 219;
// The last index is inclusive, so the comparison adds one to it: bytes 219 to 223 make five.
constexpr std::size_t kModuleIdentityLast = 223;
/// The module's image as the compare reads it.
constexpr std::size_t kModuleReadSize = 29296;

// Joins the reason and the read-or-write hint in one box. It only informs; the caller still
// returns false itself.
void ShowDifference(unsigned textId)
{
    IhmMessageBox(IhmLoadString(textId) + "\n\n" + IhmLoadString(kTextReadOrWrite),
                  MB_OK | MB_ICONINFORMATION);
}

} // namespace

// Reads the identity once to find the controller and check its password, then leaves the compare
// to CompareWithController, which reads the identity again. Each way out must end the wait cursor
// begun here.
void CIhmProjetDoc::OnCompare()
{
    m_host->BeginWaitCursor();
    // Without a main frame no session is requested and the compare goes on. A session that is
    // refused ends the command here.
    if (m_host->HasMainFrame() && !m_transfer->BeginLinkSession(kCommandCompare))
    {
        m_host->EndWaitCursor();
        return;
    }
    m_views->ShowProgramView();
    const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    CDevJ9* connected = identity != nullptr ? FindCatalogueController(*identity) : nullptr;
    if (connected != nullptr && CheckControllerPassword(kOperationCompare, connected))
    {
        // Must be set before the compare, because the compile inside it may be cancelled and
        // replayed from this field. A compile that runs to its end resets it to 0.
        m_currentCommand = kCommandCompare;
        CompareWithController(true, CHARGEUR_CIBLE_CONTROLEUR);
    }
    // Stands outside the branch above, so it also runs after a refused password or a failed
    // compare.
    if (g_DllLoader.HasModuleAnswered())
    {
        m_transfer->SendCommModuleCommand(kModuleCommandAfterProbe);
    }
    m_transfer->EndLinkSession();
    m_host->EndWaitCursor();
}

// Returns null, after telling the user, both when there is no catalogue and when the reference is
// unknown. The cast is unchecked, so the entry found must be a CDevJ9.
CDevJ9* CIhmProjetDoc::FindCatalogueController(const IDevIdentity& identity) const
{
    const CDevCatalogue* catalogue = m_host->GetCatalogue();
    auto* controller = catalogue != nullptr
                           ? static_cast<CDevJ9*>(catalogue->FindByReference(identity, 0))
                           : nullptr;
    if (controller == nullptr)
    {
        IhmMessageBoxId(kTextUnknownController, MB_OK | MB_ICONERROR);
    }
    return controller;
}

// Returns true only when the program, its header settings and, where one is used, the
// communication module all match. False covers both a difference and a compare that could not be
// done. The cheap tests come first: identity, language, compile and firmware version, then the
// loader's own compare.
bool CIhmProjetDoc::CompareWithController(bool interactive, int target)
{
    const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    if (identity == nullptr || FindCatalogueController(*identity) == nullptr)
    {
        return false;
    }
    // This starting value stands when the languages differ, so the user is told of a difference
    // without a compile or a transfer.
    int result = CHARGEUR_PROGRAMMES_DIFFERENTS;
    if (identity->GetProgramLanguage() == m_programLanguage)
    {
        int compiled = 0;
        // The compile brings m_programImage up to date, and that image is what the loader
        // compares. It can also raise the diagram's cycle factor and so mark the project as
        // modified.
        if (!Compile(&compiled, true, kTextCompareNotDone, false, kAskUser, 1) ||
            CDllDC42::IsBlockingResult(compiled))
        {
            return false;
        }
        u8 major = 0;
        u8 minor = 0;
        m_controller->GetFirmwareVersion(major, minor);
        const SDevIdentityVersions versions = identity->GetVersions(0);
        if (!DevCheckReadProgramVersion(major, minor, versions.FirmwareMajor(),
                                        versions.FirmwareMinor()))
        {
            return false;
        }
        const SModeleControleur* model = &m_controller->GetModel();
        // Declared at this level so that it outlives the job started with it, which FinishJob
        // closes below.
        u8 scratch[CDllDC46::kSmallBufferSize] = {};
        if (!g_DllLoader.StartCompare(target, scratch, m_programImage.get(), model))
        {
            return false;
        }
        // A compare that ends within 100 ms shows no waiting dialog. A longer one hands the dialog
        // a callback that keeps waiting on the same job.
        if (!g_DllLoader.WaitForJob(CDllDC46::Job::Compare, 100))
        {
            m_dialogs->WaitForTransfer(
                kTextReadingProgram, [](int timeoutMs)
                { return g_DllLoader.WaitForJob(CDllDC46::Job::Compare, timeoutMs); });
        }
        if (!g_DllLoader.FinishJob(CDllDC46::Job::Compare, &result))
        {
            return false;
        }
        if (result == CHARGEUR_IDENTIQUE)
        {
            // The loader compares the code; the header says whether the settings are the
            // same. A header that cannot be read proves nothing: the wrapper reports why.
            auto read = std::make_unique<SProgImage>();
            int code = 0;
            if (!g_DllLoader.ReadProgramHeader(target, read.get(), &code, model))
            {
                return false;
            }
            const int headers = CompareProgramHeaders(reinterpret_cast<const u8*>(&read->header));
            // For example, if the loader answers CHARGEUR_IDENTIQUE but the headers give
            // kIhmParametersDiffer, the result becomes CHARGEUR_PARAMETRES_DIFFERENTS and the
            // compare returns false. With neither of the two values tested here, the identical
            // result stands.
            if (headers == kIhmProgramsDiffer)
            {
                result = CHARGEUR_PROGRAMMES_DIFFERENTS;
            }
            else if (headers == kIhmParametersDiffer)
            {
                result = CHARGEUR_PARAMETRES_DIFFERENTS;
            }
        }
    }
    switch (result)
    {
    case CHARGEUR_IDENTIQUE:
        // The module is compared only for the controller target; for another target the matching
        // program is enough.
        if (!UsesCommModule() || target != CHARGEUR_CIBLE_CONTROLEUR)
        {
            // Here the flag silences only the good news; the two difference cases below show their
            // box either way.
            if (interactive)
            {
                IhmMessageBoxId(kTextIdentical, MB_OK | MB_ICONINFORMATION);
            }
            return true;
        }
        return CompareCommModule(interactive);
    case CHARGEUR_PARAMETRES_DIFFERENTS:
        ShowDifference(kTextParametersDiffer);
        return false;
    case CHARGEUR_PROGRAMMES_DIFFERENTS:
        ShowDifference(kTextDifferent);
        return false;
    default:
        return false;
    }
}

// A missing diagram counts as a different program, so it cannot pass as identical.
int CIhmProjetDoc::CompareProgramHeaders(const u8* readHeader) const
{
    const SDiagramme* diagram = m_graphe != nullptr ? m_graphe->GetDiagramme() : nullptr;
    if (diagram == nullptr)
    {
        return kIhmProgramsDiffer;
    }
    return IhmCompareProgramHeaders(readHeader, reinterpret_cast<const u8*>(diagram));
}

// Does nothing unless both the diagram and the controller exist. The header fields go into the
// diagram first, because the loop then takes the extension settings from the diagram.
void CIhmProjetDoc::CopyHeaderFromReadProgram(const u8* readHeader)
{
    SDiagramme* diagram = m_graphe != nullptr ? m_graphe->GetDiagramme() : nullptr;
    if (diagram == nullptr || m_controller == nullptr)
    {
        return;
    }
    IhmCopyHeaderFields(readHeader, reinterpret_cast<u8*>(diagram));
    // Positions count from 1 and the array from 0, so position 2 reads extensions[1]. An empty
    // position is skipped and the other is still handled.
    for (int position = 1; position <= 2; ++position)
    {
        CDevExtension* extension =
            position == 1 ? m_controller->GetExtensionPos1() : m_controller->GetExtensionPos2();
        if (extension == nullptr)
        {
            continue;
        }
        const SDiagrammeExtension& field = diagram->extensions[position - 1];
        std::array<u8, CDevExtension::kSettingsSize> settings{};
        // Copies kSettingsSize bytes, so commSettings must be at least that long.
        std::memcpy(settings.data(), field.commSettings, settings.size());
        extension->SetCommSettings(settings, field.extraSettings);
    }
}

// Builds the image the module should hold, reads the module's program, and has the loader compare
// the two. True needs both an identical answer and matching identification bytes.
bool CIhmProjetDoc::CompareCommModule(bool interactive)
{
    m_host->BeginWaitCursor();
    // Every return below goes through this lambda, which pairs the BeginWaitCursor above. A new
    // exit must do the same.
    const auto done = [this](bool identical)
    {
        m_host->EndWaitCursor();
        return identical;
    };
    int code = 0;
    int answered = 0;
    if (!g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_MODULE, &code, &answered, false))
    {
        g_DllLoader.ModuleReportError(code);
        return done(false);
    }
    if (!g_DllLoader.ModuleReadConfig(&code))
    {
        return done(false);
    }
    // The name comes from the configuration just read from the module, so m_commImage is built for
    // that station.
    const std::string station = IhmModuleStationName(g_LienComm.moduleConfig);
    m_transfer->BuildCommModuleImage(station, {}, {}, m_commImage);
    auto read = std::make_unique<std::array<u8, kModuleReadSize>>();
    auto image = std::make_unique<SImageModuleComm>();
    std::memcpy(image->bytes, m_commImage.data(), sizeof image->bytes);
    u8 header[CDllDC46::kSmallBufferSize] = {};
    if (!g_DllLoader.StartModuleProgramRead(read->data(), image.get(), header))
    {
        return done(false);
    }
    if (!g_DllLoader.WaitForJob(CDllDC46::Job::ModuleProgramRead, 100))
    {
        m_dialogs->WaitForTransfer(
            kTextReadingModule, [](int timeoutMs)
            { return g_DllLoader.WaitForJob(CDllDC46::Job::ModuleProgramRead, timeoutMs); });
    }
    int result = 0;
    // A job that finishes with a nonzero result counts as a failed read.
    if (!g_DllLoader.FinishJob(CDllDC46::Job::ModuleProgramRead, &result) || result != 0)
    {
        return done(false);
    }
    // The read was handed this buffer through a writable pointer, so it is filled again from
    // m_commImage before the compare.
    std::memcpy(image->bytes, m_commImage.data(), sizeof image->bytes);
    if (!g_DllLoader.ModuleCompareWithLastRead(image.get(), &result))
    {
        return done(false);
    }
    // The same configuration only in the same module.
    const bool sameModule =
        std::equal(read->begin() + kModuleIdentityFirst, read->begin() + kModuleIdentityLast + 1,
                   m_commImage.begin() + kModuleIdentityFirst);
    // For example, an identical answer with a different byte 221 makes sameModule false, and the
    // next branch reports differing parameters.
    if (result == CHARGEUR_MODULE_IDENTIQUE && sameModule)
    {
        if (interactive)
        {
            IhmMessageBoxId(kTextIdentical, MB_OK | MB_ICONINFORMATION);
        }
        return done(true);
    }
    if (result == CHARGEUR_MODULE_IDENTIQUE || result == CHARGEUR_MODULE_DIFFERENT)
    {
        if (interactive)
        {
            ShowDifference(kTextParametersDiffer);
        }
        return done(false);
    }
    // Any other answer compared nothing.
    if (interactive)
    {
        IhmMessageBoxId(kTextCompareNotDone, MB_OK | MB_ICONWARNING);
    }
    return done(false);
}
