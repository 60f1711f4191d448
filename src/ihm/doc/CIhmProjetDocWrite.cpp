// CIhmProjetDoc: the write of the program to the controller. Every read of the controller and
// every question comes before the first change to it (libraries removed or written, program
// erased), so that a refusal or a Cancel leaves the controller as it was.

#include "ihm/doc/CIhmProjetDoc.h"

#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevCompatibilityChecks.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "dll/DllIdentity.h"
#include "dll/DllLinkContext.h"
#include "ihm/commmodule/CBaseStation.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmLibraryList.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmControllerLibraryList.h"
#include "ihm/doc/IhmModuleRecord.h"
#include "ihm/doc/IhmProgramWriteFields.h"
#include "ihm/doc/IhmWriteOptionsContext.h"
#include "ihm/doc/SIhmWriteOptions.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"
#include "shared/SImageModuleComm.h"
#include "shared/SListeMetiers.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

/// What a program write carries from one step to the next.
struct SIhmProgramWrite
{
    // Not owned: points into the document's m_controller, and is null when there is none.
    // TransferProgram refuses to start in that case, so the later steps use it without a test.
    const SModeleControleur* model = nullptr;
    bool updated = false; ///< the controller's software was replaced
    // Filled by PrepareLibraries for an FBD program only. TransferLibraries takes null like an
    // empty list, and OnWriteToController releases it whatever the outcome.
    std::unique_ptr<SListeMetiers> libraries;
    /// Libraries of the controller to remove: first slot and number of slots.
    std::vector<std::pair<u8, u8>> removals;
    // CheckCommModule may put the station name in here before the options dialog is run; the
    // dialog then fills in the rest.
    SIhmWriteOptions options;
};

namespace
{

constexpr u32 kCommandWrite = 32842;
constexpr u32 kCommandSave = 57603;
constexpr u32 kOperationWrite = 9;
constexpr u32 kModuleCommandAfterWrite = 24;
constexpr u32 kRunWithInit = 24;
constexpr u32 kShowControllerLibraries = 32841;
constexpr u32 kShowWorkbenchLibraries = 32838;
constexpr int kModeLadder = 1;
constexpr int kAskUser = 13;
constexpr int kNoExecutableCode = 20;
constexpr int kLibrariesMissing = 50;
constexpr int kLibrariesToErase = 51;
constexpr unsigned kTextNoStation = 37585;
constexpr unsigned kTextStopToWrite = 37066;
constexpr unsigned kTextSoftwareIncompatible = 41018;
constexpr unsigned kTextBinariesMissing = 37082;
constexpr unsigned kTextLibraryNumber = 34148;
constexpr unsigned kTextWriteNotDone = 37068;
constexpr unsigned kTextAskDealer = 38042;
constexpr unsigned kTextUnusedLibraries = 38043;
constexpr unsigned kTextLookAtController = 38136;
constexpr unsigned kTextLookAtWorkbench = 38137;
constexpr unsigned kTextBinariesDestroyed = 38138;
constexpr unsigned kTextGoOn = 38021;
constexpr unsigned kTextProgramDestroyed = 38029;
constexpr unsigned kTextWriteDone = 38031;
constexpr unsigned kTextWritingModule = 41603;
constexpr unsigned kTextWriting = 41231;
constexpr unsigned kTextErasingProgram = 41234;
constexpr unsigned kSplashMs = 2000;

bool AskYesNo(const std::string& text)
{
    return IhmMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

/// Waits for the loader's transfer behind the progress box; true when it ended with result 0.
bool WaitForLoaderJob(IDocumentDialogs& dialogs, CDllDC46::Job job, unsigned textId)
{
    // A first wait of 100 ms lets a short transfer finish without the progress box. The box polls
    // the same job, but its own result is not used: FinishJob alone decides whether the transfer
    // succeeded.
    if (!g_DllLoader.WaitForJob(job, 100))
    {
        dialogs.WaitForTransfer(textId, [job](int timeoutMs)
                                { return g_DllLoader.WaitForJob(job, timeoutMs); });
    }
    int result = 0;
    return g_DllLoader.FinishJob(job, &result) && result == 0;
}

/// The library's controller binary for that hardware family into the entry; without a binary
/// the size is 0.
bool ReadLibraryBinary(SBinaireMetier& entry, const CDllMetier& library, u32 family)
{
    // The length is cleared first because a library without a binary for this family is not an
    // error: the function returns true with length 0. False means that a binary was found but
    // IhmReadLibraryBinary failed on it.
    entry.length = 0;
    std::string path;
    return !library.FindBinary(family, &path) || IhmReadLibraryBinary(path, entry);
}

/// The PC's local time as the controller's clock takes it: weekday 0 Monday to 6 Sunday, year
/// after 2000 (0 outside 2000-2255).
SHorlogeCible LocalClock()
{
    // std::tm counts weekdays from Sunday as 0 and years from 1900, so both need converting: a
    // Sunday in 2024 arrives as weekday 0 and year 124, and the controller takes it as 6 and 24.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return IhmClockFromLocalTime(local);
}

} // namespace

bool CIhmProjetDoc::CheckControllerPassword(u32 operation, const CDevJ9* model)
{
    return m_transfer->CheckControllerPassword(operation, model);
}

// ---- Controller software ----

bool CIhmProjetDoc::CheckLadderFirmware(const CIhmLoaderIdentity& identity, bool& updated)
{
    // True with `updated` untouched means that this check does not apply. It applies only when
    // controller and document are both ladder and bytes 1 and 2 of version value 2 are 2 and 0.
    // The software is then replaced, and a replacement that was not done stops the write.
    const SDevIdentityVersions versions = identity.GetVersions(0);
    if (identity.GetProgramLanguage() != kModeLadder ||
        m_programLanguage != IFctProjectDocument::kLanguageLadder || versions.Byte(2, 1) != 2 ||
        versions.Byte(2, 2) != 0)
    {
        return true;
    }
    updated = m_transfer->UpdateControllerSoftware(false, kModeLadder, m_controller.get());
    return updated;
}

bool CIhmProjetDoc::CheckFirmwareAgainstWorkbench(const CIhmLoaderIdentity& identity, bool& updated)
{
    // Same contract as CheckLadderFirmware, but for either language, as long as controller and
    // document agree on it: version bytes 0 and 0 call for an update, and only if the workbench
    // has firmware to offer. Without such firmware the check passes.
    const SDevIdentityVersions versions = identity.GetVersions(0);
    if (identity.GetProgramLanguage() != m_programLanguage || versions.Byte(2, 1) != 0 ||
        versions.Byte(2, 2) != 0 ||
        !m_transfer->HasFirmwareFor(m_programLanguage, m_controller.get()))
    {
        return true;
    }
    updated = m_transfer->UpdateControllerSoftware(false, m_programLanguage, m_controller.get());
    return updated;
}

bool CIhmProjetDoc::CheckControllerSoftwareLanguage(const CDevJ9* model, bool& updated)
{
    const SModeleControleur* record = model != nullptr ? &model->GetModel() : nullptr;
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    int state = 0;
    // Reporting is switched off around GetState because the state kNoExecutableCode is an expected
    // answer here, handled by offering the update below. It must be switched on again at once, and
    // any other failure is then reported by hand.
    g_DllLoader.SetReportErrors(false);
    const bool stateRead = g_DllLoader.GetState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &state, record);
    g_DllLoader.SetReportErrors(true);
    if (!stateRead && state != kNoExecutableCode)
    {
        g_DllLoader.ReportError(state, 0);
        return false;
    }
    const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    if (identity == nullptr)
    {
        return false;
    }
    // The language alone is not enough: after a GetState that ended with kNoExecutableCode the
    // update is offered even if the identity names the right language.
    if (stateRead && identity->GetProgramLanguage() == m_programLanguage)
    {
        return true;
    }
    if (IhmMessageBoxId(kTextSoftwareIncompatible, MB_YESNO | MB_ICONQUESTION) != IDYES)
    {
        return false;
    }
    updated = m_transfer->UpdateControllerSoftware(false, m_programLanguage, model);
    return updated;
}

bool CIhmProjetDoc::CheckControllerSoftware(std::unique_ptr<CIhmLoaderIdentity>& identity,
                                            bool& updated)
{
    // The three checks run in turn until one of them replaces the software; the remaining ones are
    // then skipped, since they would judge an identity that no longer holds. `identity` is passed
    // by reference because it is read again after an update.
    if (!CheckLadderFirmware(*identity, updated))
    {
        return false;
    }
    if (!updated && !CheckFirmwareAgainstWorkbench(*identity, updated))
    {
        return false;
    }
    if (!updated && !CheckControllerSoftwareLanguage(m_controller.get(), updated))
    {
        return false;
    }
    if (!updated)
    {
        return true;
    }
    // The new software: the controller is identified again.
    identity = CIhmLoaderIdentityReader::Read();
    CIhmLoaderIdentityReader reader;
    // The caller's compatibility check was made on the old software, so the new identity must pass
    // the catalogue search and that check again before the write goes on.
    return identity != nullptr && FindCatalogueController(*identity) != nullptr &&
           DevCheckConnectedController(m_controller.get(), identity.get(), reader);
}

// ---- The write ----

void CIhmProjetDoc::OnWriteToController()
{
    // Tested before the wait cursor and the link session are begun, so this exit has nothing to
    // undo.
    if (UsesCommModule() && !m_transfer->HasStations())
    {
        IhmMessageBoxId(kTextNoStation, MB_OK | MB_ICONWARNING);
        return;
    }
    m_host->BeginWaitCursor();
    // From a successful BeginLinkSession on, every path must reach the common end below, which
    // closes the session and the cursor. That is why the steps are separate methods returning
    // bool: they can stop anywhere without cleaning up the link.
    if (!m_transfer->BeginLinkSession(kCommandWrite))
    {
        m_host->EndWaitCursor();
        return;
    }
    SIhmProgramWrite write;
    write.model = m_controller != nullptr ? &m_controller->GetModel() : nullptr;
    // The options are applied only once the program is in the controller. A failure in either step
    // still leads to the common end.
    if (TransferProgram(write))
    {
        ApplyWriteOptions(write);
    }
    // The common end of every step.
    write.libraries.reset();
    if (UsesCommModule())
    {
        // Sent while the link session is still open, so it must stay ahead of EndLinkSession.
        m_transfer->SendCommModuleCommand(kModuleCommandAfterWrite);
    }
    m_transfer->EndLinkSession();
    m_host->EndWaitCursor();
}

bool CIhmProjetDoc::TransferProgram(SIhmProgramWrite& write)
{
    m_views->ShowProgramView();
    std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    CDevJ9* connected = identity != nullptr ? FindCatalogueController(*identity) : nullptr;
    // Needs a controller that identifies itself and is in the catalogue, as well as a controller
    // chosen in the document. The two are not yet known to match; DevCheckConnectedController
    // compares them below.
    if (connected == nullptr || write.model == nullptr)
    {
        return false;
    }
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    int state = 0;
    if (!g_DllLoader.GetState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &state, write.model))
    {
        return false;
    }
    int code = 0;
    // A controller already stopped raises no question. Otherwise the user must agree and
    // StopTarget must succeed; the short-circuit keeps the stop command from being sent after a
    // No.
    if (state != CHARGEUR_A_L_ARRET &&
        (IhmMessageBoxId(kTextStopToWrite, MB_YESNO | MB_ICONQUESTION) != IDYES ||
         !g_DllLoader.StopTarget(CHARGEUR_CIBLE_CONTROLEUR, &code, write.model)))
    {
        return false;
    }
    CIhmLoaderIdentityReader reader;
    // CheckControllerSoftware comes last because it may replace the controller's software, which
    // needs the password and the compatibility check first. It may also replace `identity`, so the
    // code below reads the versions of the new software.
    if (!CheckControllerPassword(kOperationWrite, connected) ||
        !DevCheckConnectedController(m_controller.get(), identity.get(), reader) ||
        !CheckControllerSoftware(identity, write.updated))
    {
        return false;
    }
    // Nothing is tested here, so this check cannot stop the write.
    DevCheckConnectedExtensions(m_controller.get(), identity.get());

    m_currentCommand = kCommandWrite;
    int result = 0;
    if (!Compile(&result, true, 0, false, kAskUser, 1) || CDllDC42::IsBlockingResult(result))
    {
        return false;
    }
    // A result other than 0 that is not blocking does not end the write, but it is shown to the
    // user.
    ShowCompilationResult(result, result != 0);
    // Needed only when the software was not just replaced. If the check fails, IDNO ends the write
    // and IDYES updates the software; with another answer, such as the initial 0, the write goes
    // on with the firmware as it is.
    if (!write.updated)
    {
        const SDevIdentityVersions versions = identity->GetVersions(0);
        int answer = 0;
        if (!DevCheckControllerFirmware(m_controller.get(), versions.FirmwareMajor(),
                                        versions.FirmwareMinor(), versions.SoftwareMajor(), answer,
                                        true))
        {
            if (answer == IDNO)
            {
                return false;
            }
            if (answer == IDYES)
            {
                write.updated = m_transfer->UpdateControllerSoftware(true, m_programLanguage,
                                                                     m_controller.get());
                if (!write.updated)
                {
                    return false;
                }
            }
        }
    }
    if (!g_DllLoader.CheckImage(CHARGEUR_CIBLE_CONTROLEUR, m_programImage.get(), &code,
                                write.model))
    {
        return false;
    }
    // The order matters. PrepareLibraries notes the removals without making them, CheckCommModule
    // finds the station name that the options dialog receives, and the user confirms in
    // AskWriteOptions before TransferLibraries removes or writes a library.
    if (!PrepareLibraries(write, *identity) || !CheckCommModule(write) || !AskWriteOptions(write) ||
        !TransferLibraries(write))
    {
        return false;
    }

    // From here on the controller changes.
    if (UsesCommModule())
    {
        auto moduleImage = std::make_unique<SImageModuleComm>();
        // m_commImage was built in AskWriteOptions from the chosen options. The copy takes its
        // size from the target, so m_commImage must hold at least that many bytes.
        std::memcpy(moduleImage->bytes, m_commImage.data(), sizeof moduleImage->bytes);
        // The module's transfer has to be finished before its configuration is written and before
        // the controller's own program write starts.
        if (!g_DllLoader.StartModuleProgramWrite(m_programImage.get(), moduleImage.get()) ||
            !WaitForLoaderJob(*m_dialogs, CDllDC46::Job::ModuleProgramWrite, kTextWritingModule))
        {
            return false;
        }
        // With no station name, or with one that FindStation does not know, the module keeps the
        // configuration it has.
        const CBaseStation* station = write.options.stationName.empty()
                                          ? nullptr
                                          : m_transfer->FindStation(write.options.stationName);
        if (station != nullptr)
        {
            // The configuration is filled in on a copy, so the shared g_LienComm is not altered by
            // preparing it.
            SLienComm record = g_LienComm;
            IhmFillModuleConfiguration(*station, record.moduleConfig);
            if (!g_DllLoader.ModuleWriteConfig(&record, &code))
            {
                return false;
            }
        }
        int answered = 0;
        // After the exchange with the module, the controller is probed again before its own write
        // begins. A failed probe is reported here and ends the write.
        if (!g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_CONTROLEUR, &code, &answered, false))
        {
            g_DllLoader.ReportError(code, 0);
            return false;
        }
    }
    return g_DllLoader.StartProgramWrite(CHARGEUR_CIBLE_CONTROLEUR, m_programImage.get(),
                                         write.model) &&
           WaitForLoaderJob(*m_dialogs, CDllDC46::Job::ProgramWrite, kTextWriting);
}

bool CIhmProjetDoc::PrepareLibraries(SIhmProgramWrite& write, const CIhmLoaderIdentity& identity)
{
    // Only FBD programs use libraries. For another language write.libraries stays null and no
    // removal is noted.
    if (m_programLanguage != IFctProjectDocument::kLanguageFbd)
    {
        return true;
    }
    write.libraries = IhmBuildLibraryList(*m_graphe);
    if (write.libraries == nullptr)
    {
        return false;
    }
    SListeMetiers& list = *write.libraries;
    auto inController = std::make_unique<SListeMetiersCible>();
    int code = 0;
    if (!g_DllLoader.ReadLibraries(CHARGEUR_CIBLE_CONTROLEUR, inController.get(), &code,
                                   write.model))
    {
        return false;
    }
    // A library of another version than the workbench's is removed first.
    std::vector<SIhmLibraryDifference> differences;
    const std::vector<SMetierCible> held = IhmReadControllerLibraryList(
        reinterpret_cast<const u8*>(inController.get()), sizeof *inController);
    for (const SMetierCible& entry : held)
    {
        const u16 number = IhmLibraryNumber(entry);
        // Example: the program uses library 5 in version 1.2. If the controller holds library 5 in
        // version 1.1, the pair is recorded as a difference and its slots are marked for removal.
        // If it holds version 1.2, or a library whose number the program does not use, nothing is
        // noted.
        for (int j = 0; j < list.count; ++j)
        {
            const SBinaireMetier& used = list.entries[j];
            if (used.number != number ||
                (used.versionMajor == entry.versionA && used.versionMinor == entry.versionB))
            {
                continue;
            }
            // A number unknown to the workbench gets an empty name here; the difference can still
            // be shown by its number.
            const CDllMetier* library = g_GestMetier.FindByNumber(number);
            differences.push_back({number, library != nullptr ? library->GetName() : std::string(),
                                   entry.versionA, entry.versionB, used.versionMajor,
                                   used.versionMinor});
            // Only noted here. TransferLibraries makes the removals, after the user has accepted
            // the differences and the write itself.
            write.removals.emplace_back(entry.firstSlot, entry.slotCount);
        }
    }
    if (!differences.empty() && !m_transfer->ShowLibraryDifferences(differences))
    {
        return false;
    }
    std::vector<SDevLibraryVersion> versions;
    std::vector<const CDllMetier*> libraries;
    for (int j = 0; j < list.count; ++j)
    {
        // Every library of the program must be known to the workbench, or the write ends.
        // `libraries` gets one entry per list entry in the same order, and the loop that reads the
        // binaries relies on that shared index.
        const CDllMetier* library = g_GestMetier.FindByNumber(list.entries[j].number);
        if (library == nullptr)
        {
            return false;
        }
        const std::array<u8, 3> version = library->GetModelVersion();
        versions.push_back({library->GetName(), version[0], version[1]});
        libraries.push_back(library);
    }
    const SDevIdentityVersions identityVersions = identity.GetVersions(0);
    if (!versions.empty() && !DevCheckLibraryBinaries(versions, identityVersions.FirmwareMajor(),
                                                      identityVersions.FirmwareMinor(), *m_dialogs))
    {
        return false;
    }
    // m_controller cannot be null here: write.model was taken from it, and TransferProgram has
    // already refused a null model.
    const u32 family = m_controller->GetHardwareFamily();
    for (int j = 0; j < list.count; ++j)
    {
        if (!ReadLibraryBinary(list.entries[j], *libraries[static_cast<std::size_t>(j)], family))
        {
            return false;
        }
    }
    return true;
}

bool CIhmProjetDoc::CheckCommModule(SIhmProgramWrite& write)
{
    if (!UsesCommModule())
    {
        return true;
    }
    int code = 0;
    int answered = 0;
    // Errors of the module are reported through ModuleReportError, not through the ReportError
    // used for the controller.
    if (!g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_MODULE, &code, &answered, false))
    {
        g_DllLoader.ModuleReportError(code);
        return false;
    }
    std::array<u8, kModuleIdentitySize> identity{};
    if (!g_DllLoader.ModuleReadIdentity(identity.data(), &code))
    {
        return false;
    }
    const CDevExtension* module = FindCommExtension();
    const DllIdentityVersions bytes =
        DllDecodeModuleIdentityVersions(DllModuleIdentityRecord(identity));
    SDevIdentityVersions versions;
    for (std::size_t value = 0; value < versions.values.size(); ++value)
    {
        // Puts each version value together from four bytes, lowest byte first: 01 02 00 00 gives
        // 0x00000201. Widening to u32 before the shift keeps the upper bytes from being lost or
        // reaching a sign bit.
        for (std::size_t byte = 0; byte < 4; ++byte)
        {
            versions.values[value] |= u32{bytes[value * 4 + byte]} << (8 * byte);
        }
    }
    // The document must itself contain a communication extension, since the version found in the
    // module is checked against it.
    if (module == nullptr ||
        !DevCheckCommModuleVersion(*module, versions.HardwareMajor(), versions.values[1],
                                   versions.SoftwareMinor()))
    {
        return false;
    }
    // In modem mode the module's configuration is not read and the station name stays as it was.
    // Otherwise the name comes from g_LienComm after the read, so that the dialog starts from the
    // station the module now holds.
    if (!m_transfer->IsModemMode())
    {
        if (!g_DllLoader.ModuleReadConfig(&code))
        {
            return false;
        }
        write.options.stationName = IhmModuleStationName(g_LienComm.moduleConfig);
    }
    return true;
}

bool CIhmProjetDoc::AskWriteOptions(SIhmProgramWrite& write)
{
    const SIhmWriteOptionsContext context = IhmMakeWriteOptionsContext(
        *this, nullptr, m_transfer->IsModemMode(), write.options.stationName);
    if (!m_dialogs->RunWriteOptions(write.options, context))
    {
        // A Cancel after a software update would leave the controller with its program area
        // erased, so an empty program is written to it. Without an update the controller still has
        // its former program and nothing is sent.
        if (write.updated)
        {
            WriteEmptyProgram();
        }
        return false;
    }
    if (UsesCommModule())
    {
        // Must follow the dialog, whose station and keys it uses, and come before TransferProgram
        // copies m_commImage for the module.
        m_transfer->BuildCommModuleImage(write.options.stationName, write.options.recipientsKey,
                                         write.options.maintenanceKey, m_commImage);
    }
    SProgImageHeader& header = m_programImage->header;
    // Set on the image already compiled, so it goes to the controller without a new compilation.
    // Without protection the field is set to 0 and no earlier password stays in the header.
    header.password = write.options.protect ? static_cast<u16>(write.options.password) : 0;
    if (write.options.saveFirst)
    {
        // A project without a file yet is saved by the main frame's command, which asks where.
        if (m_pathName.empty())
        {
            m_host->PostCommand(kCommandSave);
        }
        else
        {
            OnSaveDocument(m_pathName);
        }
    }
    // Kept in the program header, so the project's path travels to the controller with the
    // program.
    IhmStoreProjectPath(header.text, m_pathName, m_transfer->GetUserFolder());
    // A software update erased the program area: nothing is destroyed that the user would lose.
    return write.updated ||
           AskYesNo(IhmLoadString(kTextProgramDestroyed) + "\n\n" + IhmLoadString(kTextGoOn));
}

bool CIhmProjetDoc::TransferLibraries(SIhmProgramWrite& write)
{
    int code = 0;
    // Removals come before CompareLibraries, so that the comparison no longer meets the outdated
    // versions. The first failure ends the write, and the removals already made are not taken
    // back.
    for (const auto& [first, count] : write.removals)
    {
        if (!g_DllLoader.RemoveLibraries(CHARGEUR_CIBLE_CONTROLEUR, first, count, &code,
                                         write.model))
        {
            return false;
        }
    }
    if (write.libraries == nullptr || write.libraries->count == 0)
    {
        return true;
    }
    SListeMetiers& list = *write.libraries;
    int result = 0;
    if (!g_DllLoader.CompareLibraries(CHARGEUR_CIBLE_CONTROLEUR, &list, &result, write.model))
    {
        return false;
    }
    // Binaries are lacking for some libraries. The entries marked with missing equal to 1 are
    // listed by number, one to a line, and the write ends because no answer of the user could
    // supply them.
    if (result == kLibrariesMissing)
    {
        std::string missing;
        for (int j = 0; j < list.count; ++j)
        {
            if (list.entries[j].missing == 1)
            {
                missing += IhmFormat(kTextLibraryNumber, {int{list.entries[j].number}}) + "\n";
            }
        }
        IhmMessageBox(IhmLoadString(kTextBinariesMissing) + "\n" + missing + "\n\n" +
                          IhmLoadString(kTextWriteNotDone) + "\n\n" + IhmLoadString(kTextAskDealer),
                      MB_OK | MB_ICONERROR);
        return false;
    }
    // The two offers to look at the lists change nothing about the write. Only the last question
    // decides: a No ends it before WriteLibraries. Results other than the two tested here go
    // straight to the write.
    if (result == kLibrariesToErase)
    {
        IhmMessageBoxId(kTextUnusedLibraries, MB_OK | MB_ICONWARNING);
        if (IhmMessageBoxId(kTextLookAtController, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            m_transfer->ShowLibraryList(kShowControllerLibraries);
        }
        if (IhmMessageBoxId(kTextLookAtWorkbench, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            m_transfer->ShowLibraryList(kShowWorkbenchLibraries);
        }
        if (!AskYesNo(IhmLoadString(kTextBinariesDestroyed) + "\n\n" + IhmLoadString(kTextGoOn)))
        {
            return false;
        }
    }
    return g_DllLoader.WriteLibraries(CHARGEUR_CIBLE_CONTROLEUR, &list, &code, write.model);
}

bool CIhmProjetDoc::ApplyWriteOptions(SIhmProgramWrite& write)
{
    IhmShowSplash(kTextWriteDone, kSplashMs);
    SHorlogeCible rule{};
    std::memcpy(rule.summerRule, m_summerTimeRule.data(), sizeof rule.summerRule);
    int code = 0;
    // The program is already in the controller at this point. A failure here returns false and
    // skips the clock, monitoring, run and report steps, but does not undo the write.
    if (!g_DllLoader.WriteSummerTime(CHARGEUR_CIBLE_CONTROLEUR, &rule, &code, write.model) ||
        !g_DllLoader.SendEraseCommand(&code))
    {
        return false;
    }
    if (write.options.setClock)
    {
        // The time is read just before it is sent, so the time spent in dialogs and transfers does
        // not make the clock late.
        SHorlogeCible clock = LocalClock();
        if (!g_DllLoader.WriteClock(CHARGEUR_CIBLE_CONTROLEUR, &clock, &code, write.model))
        {
            return false;
        }
    }
    if (write.options.monitorAfter)
    {
        // The mode is set before the monitoring run starts and goes back to edition if the start
        // fails. That failure is not returned: the run command and the report still follow.
        SetMode(kModeMonitoring);
        if (!StartMonitoringRun(m_controller.get()))
        {
            SetMode(kModeEdition);
        }
    }
    if (write.options.runAfter)
    {
        m_transfer->RunTarget(kRunWithInit, true);
    }
    if (UsesCommModule())
    {
        m_transfer->WriteCommReport(write.options.stationName);
    }
    return true;
}

// ---- The empty program ----

void CIhmProjetDoc::WriteEmptyProgram()
{
    int code = 0;
    int answered = 0;
    // Reached after a software update, so the controller is probed and identified afresh and
    // nothing is taken from the earlier identity.
    if (!g_DllLoader.ProbeWithRecovery(CHARGEUR_CIBLE_CONTROLEUR, &code, &answered, false))
    {
        g_DllLoader.ReportError(code, 0);
        return;
    }
    const std::unique_ptr<CIhmLoaderIdentity> identity = CIhmLoaderIdentityReader::Read();
    CDevJ9* connected = identity != nullptr ? FindCatalogueController(*identity) : nullptr;
    if (connected == nullptr)
    {
        return;
    }
    const int language = identity->GetProgramLanguage();
    // Headless views exist for these two languages only, and the choice below treats whatever is
    // not ladder as FBD.
    if (language != IFctProjectDocument::kLanguageFbd &&
        language != IFctProjectDocument::kLanguageLadder)
    {
        return;
    }
    // A document of the controller's language, with no view and no block, that lives for the
    // write alone.
    const std::unique_ptr<CIhmHeadlessViews> views =
        language == IFctProjectDocument::kLanguageLadder ? CIhmHeadlessViews::ForLadder()
                                                         : CIhmHeadlessViews::ForFbd();
    // The scope of the lambda matters: `empty` is destroyed when it returns, before
    // RegisterAsActive runs, and on every early return too. `views` is declared outside so that it
    // outlives the document attached to it.
    const bool written = [&]
    {
        CIhmProjetDoc empty;
        empty.Attach(*views, *m_host, *m_dialogs);
        empty.AttachTransfer(*m_transfer);
        empty.SetLanguage(language);
        // Language, views and transfer host must be set before this point: the new document is
        // made for that language, and the password check below goes through the attached transfer
        // host.
        if (!empty.OnNewDocument() || !empty.ApplyControllerChoice(*connected, false))
        {
            return false;
        }
        const SModeleControleur* model = &empty.GetController()->GetModel();
        // The controller must still answer with an identity. For FBD its libraries are erased
        // before the empty program is compiled and written, and a failure there ends the attempt.
        if (CIhmLoaderIdentityReader::Read() == nullptr ||
            (language == IFctProjectDocument::kLanguageFbd &&
             !g_DllLoader.EraseLibraries(CHARGEUR_CIBLE_CONTROLEUR, &code, model)))
        {
            return false;
        }
        int result = 0;
        // Passes IDYES where TransferProgram passes kAskUser, so the answer is given in advance.
        // The password is checked again, this time through the temporary document, before the
        // write.
        if (!empty.Compile(&result, true, 0, false, IDYES, 0) ||
            CDllDC42::IsBlockingResult(result) ||
            !empty.CheckControllerPassword(kOperationWrite, connected))
        {
            return false;
        }
        if (!g_DllLoader.StartProgramWrite(CHARGEUR_CIBLE_CONTROLEUR, empty.GetProgramImage(),
                                           model) ||
            !WaitForLoaderJob(*m_dialogs, CDllDC46::Job::ProgramWrite, kTextErasingProgram))
        {
            return false;
        }
        IhmShowSplash(kTextWriteDone, kSplashMs);
        SHorlogeCible rule{};
        std::memcpy(rule.summerRule, empty.GetSummerTimeRule().data(), sizeof rule.summerRule);
        return g_DllLoader.WriteSummerTime(CHARGEUR_CIBLE_CONTROLEUR, &rule, &code, model);
    }();
    // The outcome is deliberately dropped: this document has to become the active one again
    // whether or not the empty program was written.
    static_cast<void>(written);
    // The temporary document took the place of this one for the blocks and the services.
    RegisterAsActive();
}
