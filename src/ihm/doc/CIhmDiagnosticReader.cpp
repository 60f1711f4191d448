/*
 * Fills the diagnostics sheet by asking the loader wrapper for one thing after another, each step
 * depending on the one before. Open reads the controller first, because its program header tells
 * whether the module is worth reading. ReadProgram comes later and needs the device, identity and
 * state that ReadController left in the controller record. Loader messages are muted by a scoped
 * guard during the reads, and the codes kept in the records let Open report a failure once the
 * guard is gone.
 */
#include "ihm/doc/CIhmDiagnosticReader.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/DevCompatibilityChecks.h"
#include "dll/CDllDC46.h"
#include "dll/DllLinkContext.h"
#include "dll/DllLoaderLock.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/IDocumentDialogs.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/doc/IIhmLadderStatisticsBuilder.h"
#include "shared/ChargeurEntry.h"
#include "shared/SImageModuleComm.h"
#include "shared/SListeMetiers.h"
#include "shared/SProgImage.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

namespace
{

constexpr unsigned kTextNotInCatalogue = 37219;
constexpr unsigned kTextNoProgram = 37055;
constexpr std::size_t kReferenceSize = 8;
constexpr std::size_t kUsesModuleByte = 208;
constexpr u8 kLadderProgram = 1;
/// The progress wait shows only for a read that takes longer than this.
constexpr int kQuietWaitMs = 100;

/// The wrapper's messages off for the life of the guard, as they were after it.
class CQuietLoader
{
public:
    // Saves the setting it finds and does not assume that reports were on, so one guard can live
    // inside another.
    CQuietLoader() : m_was(g_DllLoader.GetReportErrors()) { g_DllLoader.SetReportErrors(false); }
    ~CQuietLoader() { g_DllLoader.SetReportErrors(m_was); }
    CQuietLoader(const CQuietLoader&) = delete;
    CQuietLoader& operator=(const CQuietLoader&) = delete;

private:
    bool m_was;
};

/// Probes the target with one recovery; the code in `code`.
bool ProbeTarget(int target, int& code)
{
    int answered = 1;
    return g_DllLoader.ProbeWithRecovery(target, &code, &answered, true);
}

/// A probe that answers with executable code.
bool ProbeWithCode(int target, int& code)
{
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    // The module has a probe call of its own, while other targets go through the general one.
    const bool answered = target == CHARGEUR_CIBLE_MODULE
                              ? g_DllLoader.ModuleProbe(buffer, &code)
                              : g_DllLoader.Probe(target, buffer, &code);
    // A target can answer the probe and still hold no executable code, which counts as a failure
    // here. Other codes are left in `code` for the caller.
    return answered && code != CHARGEUR_ERR_PAS_DE_CODE;
}

/// Slots that the libraries in the controller take; 0 when the list cannot be read.
int LibrarySlotsUsed(const SModeleControleur& model)
{
    auto libraries = std::make_unique<SListeMetiersCible>();
    int code = 0;
    const CQuietLoader quiet;
    if (!g_DllLoader.ReadLibraries(CHARGEUR_CIBLE_CONTROLEUR, libraries.get(), &code, &model))
        return 0;
    int slots = 0;
    // Adds up slots, not libraries: three entries taking 2, 1 and 3 slots give 6.
    for (int i = 0; i < libraries->count; ++i)
        slots += libraries->entries[i].slotCount;
    return slots;
}

} // namespace

SIhmDiagnosticPages CIhmDiagnosticReader::Open(bool moduleOnly,
                                               SIhmControllerDiagnostics& controller,
                                               SIhmModuleDiagnostics& module) const
{
    SIhmDiagnosticPages pages;
    pages.controller = ReadController(controller);
    // The code is tested as well because the read can fail without a loader error, as when the
    // catalogue lacks the device, and that case has shown its own message.
    if (!pages.controller && !moduleOnly && controller.code != CHARGEUR_OK)
        g_DllLoader.ReportError(controller.code, 0);
    // Tested even when the controller read failed, so `moduleOnly` still reaches a module whose
    // controller does not answer.
    if (controller.usesModule || moduleOnly)
    {
        pages.module = ReadModule(module);
        if (!pages.module && moduleOnly && module.code != CHARGEUR_OK)
            g_DllLoader.ModuleReportError(module.code);
    }
    pages.moduleActive = pages.module && moduleOnly;
    return pages;
}

bool CIhmDiagnosticReader::ReadController(SIhmControllerDiagnostics& controller) const
{
    const CQuietLoader quiet;
    int& code = controller.code;
    // The order matters: the recovering probe runs first, and the second probe then checks for
    // executable code on a target known to answer.
    if (!ProbeTarget(CHARGEUR_CIBLE_CONTROLEUR, code) ||
        !ProbeWithCode(CHARGEUR_CIBLE_CONTROLEUR, code))
        return false;
    controller.identity.fill(0);
    if (!g_DllLoader.ReadIdentity(CHARGEUR_CIBLE_CONTROLEUR, controller.identity.data(), &code))
        return false;
    controller.identityRead = true;
    const CIhmLoaderIdentity identity(controller.identity);
    // The cast gives null both for a reference that is not found and for a catalogue device that
    // is not a CDevJ9, so both end in the message below.
    controller.device = dynamic_cast<CDevJ9*>(m_catalogue.FindByReference(identity, 0));
    if (controller.device == nullptr)
    {
        // The reference is the 8 bytes at offsets 12 to 19 of the identity. The explicit length
        // means no terminator is needed there.
        const std::string reference(reinterpret_cast<const char*>(controller.identity.data() + 12),
                                    kReferenceSize);
        IhmMessageBoxFormat(kTextNotInCatalogue, reference.c_str(), MB_ICONEXCLAMATION);
        return false;
    }
    controller.status.fill(0);
    const SModeleControleur& model = controller.device->GetModel();
    // A controller in error answers its state with 23: the page shows it blocked in error.
    controller.stateRead =
        g_DllLoader.GetState(CHARGEUR_CIBLE_CONTROLEUR, controller.status.data(), &code, &model) ||
        code == CHARGEUR_ERR_CIBLE_EN_ERREUR;
    // Kept apart from `code`. The header read below likewise uses its own headerCode, so the
    // state's result is not overwritten.
    controller.state = code;
    auto header = std::make_unique<SProgImage>();
    int headerCode = 0;
    if (g_DllLoader.ReadProgramHeader(CHARGEUR_CIBLE_CONTROLEUR, header.get(), &headerCode,
                                      &model) &&
        headerCode == CHARGEUR_OK)
        controller.usesModule = reinterpret_cast<const u8*>(&header->header)[kUsesModuleByte] != 0;
    // The header does not count towards success: if it cannot be read, usesModule simply keeps its
    // value and the pages still open.
    return controller.stateRead;
}

bool CIhmDiagnosticReader::ReadModule(SIhmModuleDiagnostics& module) const
{
    const CQuietLoader quiet;
    int& code = module.code;
    if (!ProbeTarget(CHARGEUR_CIBLE_MODULE, code) || !ProbeWithCode(CHARGEUR_CIBLE_MODULE, code))
        return false;
    module.status.fill(0);
    int state = 0;
    // The result is ignored on purpose of the contract: a module that answered the probe gets its
    // page whatever its state call returns.
    g_DllLoader.ModuleGetState(module.status.data(), &state);
    module.read = true;
    return true;
}

void CIhmDiagnosticReader::ReadModuleDetails(SIhmModuleDiagnostics& module) const
{
    int code = 0;
    ProbeTarget(CHARGEUR_CIBLE_MODULE, code);
    std::array<u8, SIhmControllerDiagnostics::kIdentitySize> identity{};
    auto image = std::make_unique<SImageModuleComm>();
    // The header is read only if the identity was. The copies below are made in either case, so
    // versionsRead tells whether they mean anything.
    module.versionsRead = g_DllLoader.ModuleReadIdentity(identity.data(), &code) &&
                          g_DllLoader.ModuleReadHeader(image.get(), &code);
    std::copy_n(identity.begin(), module.identity.size(), module.identity.begin());
    std::copy_n(image->bytes, module.identification.size(), module.identification.begin());

    // The block is read into the link context, which holds the workbench's own module record
    // for the next write: that record is put back, under the same lock, once the block is out.
    const CQuietLoader quiet;
    std::lock_guard lock(DllLoaderCriticalSection());
    std::array<u8, kLienCommModuleConfigSize> own{};
    std::memcpy(own.data(), g_LienComm.moduleConfig, own.size());
    module.deviceBlockRead = g_DllLoader.ModuleReadConfig(&code);
    // Both copies of the block rely on this equality; a change to either size stops the build
    // here.
    static_assert(SIhmModuleDiagnostics::kDeviceBlockSize == kLienCommModuleConfigSize);
    if (module.deviceBlockRead)
        std::memcpy(module.deviceBlock.data(), g_LienComm.moduleConfig, module.deviceBlock.size());
    // Done after a failed read too, so the link context leaves the lock with the same record it
    // had on entry.
    std::memcpy(g_LienComm.moduleConfig, own.data(), own.size());
}

bool CIhmDiagnosticReader::ClearModuleFault(SIhmModuleDiagnostics& module) const
{
    int code = 0;
    ProbeTarget(CHARGEUR_CIBLE_MODULE, code);
    g_DllLoader.ModuleClearFault(&code);
    ReadModule(module);
    ReadModuleDetails(module);
    // The verdict comes from the first status byte as read again after the command, not from the
    // code the command returned.
    return module.status[0] == 0;
}

bool CIhmDiagnosticReader::ReadProgram(const SIhmControllerDiagnostics& controller,
                                       IDocumentTransferHost& host, IDocumentDialogs& dialogs,
                                       IIhmLadderStatisticsBuilder* ladder,
                                       SIhmProgramDiagnostics& program) const
{
    if (!controller.stateRead || !controller.identityRead || controller.device == nullptr)
        return false;
    int code = 0;
    if (!ProbeTarget(CHARGEUR_CIBLE_CONTROLEUR, code))
    {
        g_DllLoader.ReportError(code, 0);
        return false;
    }
    const CIhmLoaderIdentity identity(controller.identity);
    const SDevIdentityVersions versions = identity.GetVersions(0);
    u8 major = 0;
    u8 minor = 0;
    controller.device->GetFirmwareVersion(major, minor);
    // Compares the catalogue device's firmware version with the one in the controller's identity,
    // before the user is asked for a password or any transfer starts.
    if (!DevCheckReadProgramVersion(major, minor, versions.FirmwareMajor(),
                                    versions.FirmwareMinor()))
        return false;
    auto image = std::make_unique<SProgImage>();
    {
        // The inner block limits the muting to the password check, so the guard is gone before the
        // read starts.
        const CQuietLoader quiet;
        if (!host.CheckControllerPassword(kPasswordOperation, controller.device))
            return false;
    }
    const SModeleControleur& model = controller.device->GetModel();
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    u8 header[kChargeurHeaderSize] = {};
    // The job goes on after this call returns, so the image and both buffers must stay in scope
    // until FinishJob has run.
    if (!g_DllLoader.StartProgramRead(CHARGEUR_CIBLE_CONTROLEUR, buffer, image.get(), header,
                                      &model))
    {
        // A read that cannot start takes the same path as a controller without a program, and
        // shows the same message.
        code = CHARGEUR_ERR_PAS_DE_PROGRAMME;
    }
    else
    {
        // A read done in 60 ms shows no dialog. One that takes 400 ms opens it after the first
        // 100, and the dialog then waits on the same job through the lambda, with timeouts it
        // chooses.
        if (!g_DllLoader.WaitForJob(CDllDC46::Job::ProgramRead, kQuietWaitMs))
            dialogs.WaitForTransfer(
                kTextReadingProgram, [](int timeoutMs)
                { return g_DllLoader.WaitForJob(CDllDC46::Job::ProgramRead, timeoutMs); });
        const CQuietLoader quiet;
        g_DllLoader.FinishJob(CDllDC46::Job::ProgramRead, &code);
    }
    if (code == CHARGEUR_ERR_PAS_DE_PROGRAMME)
    {
        IhmMessageBoxId(kTextNoProgram, MB_ICONINFORMATION);
        return false;
    }
    // An unknown library is let through: the program itself was read, and only the ladder count
    // below is skipped.
    if (code != CHARGEUR_OK && code != CHARGEUR_ERR_METIER_INCONNU)
    {
        g_DllLoader.ReportError(code, 0);
        return false;
    }
    program.read = true;
    std::memcpy(program.header.data(), &image->header, program.header.size());
    program.librarySlotsUsed = LibrarySlotsUsed(model);
    // Clears the statistics of an earlier read, so a program that is not counted cannot show old
    // figures.
    program.ladder.reset();
    // A program that uses a library the workbench lacks cannot be rebuilt for the count.
    if (code == CHARGEUR_OK && identity.GetProgramLanguage() == kLadderProgram && ladder != nullptr)
    {
        SIhmLadderStatistics statistics;
        // A failed build leaves the statistics empty but does not fail the read, since the header
        // and library slots are already filled in.
        if (ladder->Build(*image, *controller.device, identity, statistics))
            program.ladder = std::move(statistics);
    }
    return true;
}
