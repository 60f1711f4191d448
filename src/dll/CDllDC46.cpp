/*
 * Drives the loader library, which talks to the controller, its communication module and the
 * simulators through one 22-argument entry. A short command fills an SArgs and goes through
 * Command, which checks the entry, calls it under the loader lock, replaces the "not applicable"
 * code and reports a failure. A long operation goes through Transfer, either directly on the
 * caller's thread or on a worker: StartJob launches it, WaitForJob polls it and FinishJob must
 * collect it, since only there are the worker's failures shown. The last value image, the link
 * context and the progress sink are shared between threads.
 */
#include "dll/CDllDC46.h"

#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC43.h"
#include "dll/CDllDC44.h"
#include "dll/CDllDC47.h"
#include "dll/CDllDC4A.h"
#include "dll/DllLinkContext.h"
#include "dll/DllLoaderLock.h"
#include "dll/DllPortFailureText.h"
#include "dll/IDllProgressSink.h"
#include "platform/ScopeExit.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <mutex>

CDllDC46 g_DllLoader;

namespace
{
constexpr unsigned kTextMissingEntry = 37038; ///< "Erreur fonction chargeur/déchargeur inconnue"
constexpr unsigned kTextFormat = 37039;       ///< "%s\n(erreur n° DC46_%d)"
constexpr unsigned kTextModuleLine = 37637;   ///< "Communication avec le module J9MOD"
constexpr unsigned kTextUnknownController = 37105; ///< "Modèle de contrôleur inconnu"
constexpr unsigned kTextCannotStop = 37543;        ///< "Impossible d'arrêter la cible"
constexpr unsigned kTextUnknownError = 38051;      ///< "Erreur inconnue"

constexpr int kNoAnswerOther = 71;      ///< also "no answer"
constexpr int kPasswordStateOther = 32; ///< within the password states 30 to 33
constexpr int kForcingRemoveAll = 4;    ///< byte 1 of a forcing list
constexpr u8 kKnownControllerIdentity = 2;
// StopTarget sends a stop before each of these reads, so a target gets at most three stops.
constexpr int kStopStateReads = 3;

/// Text of a loader result on the controller and the simulators, and whether the module's
/// table has it too.
struct SResultText
{
    int result;
    unsigned text;
    bool module;
};

constexpr SResultText kResultTexts[] = {
    {CHARGEUR_ERR_PAS_DE_REPONSE, 37040, true},
    {kNoAnswerOther, 37040, true},
    {CHARGEUR_ERR_INTERDIT, 37043, true},
    {CHARGEUR_ERR_NON_IMPLEMENTE, 37050, true},
    {CHARGEUR_ERR_ORDRE_INCONNU, 37051, true},
    {CHARGEUR_ERR_CONVERSION, 37052, true},
    {CHARGEUR_ERR_DLL, 37054, true},
    {CHARGEUR_ERR_PAS_DE_PROGRAMME, 37055, true},
    {CHARGEUR_ERR_PAS_DE_CODE, 37041, true},
    {CHARGEUR_ERR_CIBLE_EN_ERREUR, 37042, true},
    {CHARGEUR_ERR_INTERNE, 37053, true},
    {CHARGEUR_ERR_METIER_INCONNU, 37691, false},
    {CHARGEUR_ERR_FORCAGE, 37046, true},
    {CHARGEUR_ERR_FORCAGE_MAX, 37047, true},
    {CHARGEUR_ERR_FORCAGE_ABSENT, 37048, true},
    {CHARGEUR_ERR_TROP_DE_DONNEES, 37052, false},
};

// The controller and the simulators use every row of the table, the module only the rows flagged
// for it. CHARGEUR_ERR_METIER_INCONNU, for example, gives text 37691 for a controller but the
// unknown-error text for the module.
std::string ResultText(int result, bool module)
{
    if (!module && result == CHARGEUR_ERR_PORT)
    {
        // The port is examined when the message is built, so that the text can tell why it failed
        // instead of only that it did.
        const std::string port(GetLienCommPort(g_LienComm));
        return DllPortFailureText(port, CheckSerialPortAccess(port));
    }
    for (const SResultText& entry : kResultTexts)
    {
        if (entry.result == result && (entry.module || !module))
            return IhmLoadString(entry.text);
    }
    return IhmLoadString(kTextUnknownError);
}

/// Set on a transfer worker's thread: its failures are reported later, by FinishJob on the
/// user-interface thread, never from the worker.
thread_local bool t_reportsDeferred = false;

// Atomic because the user-interface side sets it while a worker inside the loader may be reading
// it.
std::atomic<IDllProgressSink*> s_progressSink{nullptr};

/// The loader's progress callback, called (position, total, attempt): hands the values to the
/// sink.
void LoaderProgress(int position, int total, int attempt)
{
    // Loaded once, so that the null test and the call use the same pointer even if the sink is
    // changed in between. Note that the sink takes the total before the position, the reverse of
    // the loader's order.
    IDllProgressSink* sink = s_progressSink.load();
    if (sink != nullptr)
        sink->PostProgress(total, position, attempt);
}

/// The code with the command's neutral answer in place of "not applicable to this target".
int Replace11(int code, int replacement)
{
    return code == CHARGEUR_NON_APPLICABLE ? replacement : code;
}

/// What 11 becomes for a command that takes it as a failure like any other: 11 itself.
constexpr int kElevenIsFailure = CHARGEUR_NON_APPLICABLE;

// A target that reports CHARGEUR_ERR_PAS_DE_CODE has still replied, so a probe counts it as
// present.
bool IsAnswer(int code)
{
    return code == CHARGEUR_OK || code == CHARGEUR_ERR_PAS_DE_CODE;
}

/// The loader command of each kind of transfer, in the order of CDllDC46::Job.
constexpr int kJobCommands[] = {
    CHARGEUR_ECRIT_FIRMWARE,    CHARGEUR_ECRIT_PROGRAMME, CHARGEUR_LIT_PROGRAMME,
    CHARGEUR_COMPARE_PROGRAMME, CHARGEUR_DEBUT_MONITOR,   CHARGEUR_ECRIT_FIRMWARE,
    CHARGEUR_ECRIT_PROGRAMME,   CHARGEUR_LIT_PROGRAMME,
};
// Catches a job added without its command. It compares only the counts, so a change in the order
// of the jobs must be carried over to the table by hand.
static_assert(std::size(kJobCommands) == CDllDC46::kJobCount);
} // namespace

/// The 22 arguments of a loader call; those a command does not use stay null or 0.
struct CDllDC46::SArgs
{
    SArgs(int targetIn, int commandIn, const SModeleControleur* modelIn = nullptr)
        : target(targetIn), command(commandIn), model(modelIn)
    {
    }

    int target;
    int command;
    uint8_t* buffer = nullptr;
    SVersionDll* version = nullptr;
    SProgImage* image = nullptr;
    SImageModuleComm* moduleImage = nullptr;
    SListeMetiers* libraries = nullptr;
    SListeMetiersCible* targetLibraries = nullptr;
    const SFirmware* firmware = nullptr;
    const SFirmware* moduleFirmware = nullptr;
    SValeursCible* values = nullptr;
    uint8_t* header = nullptr;
    SHorlogeCible* clock = nullptr;
    // Calls pass the shared link context unless ModuleReadConfig or ModuleWriteConfig puts the
    // caller's record in its place.
    SLienComm* link = &g_LienComm;
    const SModeleControleur* model;
    // Set by Transfer alone; the other commands give the loader no progress callback.
    bool progress = false;
};

/// What a transfer works on; the pointers its command does not take stay null.
struct CDllDC46::STransfer
{
    // Callers fill this structure with designated initialisers, which must follow the order of
    // these fields; moving one breaks their compilation.
    int target = 0;
    uint8_t* buffer = nullptr;
    SProgImage* image = nullptr;
    SImageModuleComm* moduleImage = nullptr;
    uint8_t* header = nullptr;
    const SFirmware* firmware = nullptr;
    const SModeleControleur* model = nullptr;
};

/// One kind of long operation: its thread, its end and its outcome.
struct CDllDC46::SJob
{
    WorkerThread thread;
    // Manual reset, because the same end is waited for several times: WaitForJob may see it and
    // FinishJob waits on it again. StartJob resets it before the next run.
    Event ended{Event::Mode::ManualReset};
    bool started = false; ///< from its start until FinishJob collects it
    // Kept for FinishJob, which chooses between the module's error texts and the controller's by
    // it.
    int target = 0;
    // The worker writes the result and the success before it sets the ended event, and FinishJob
    // reads them after waiting for that event, so they need no lock.
    int result = 0;
    bool success = false;
};

// Each slot is allocated once and stays at its address for the life of the object, which the
// worker's reference to it relies on.
CDllDC46::CDllDC46() : m_values(std::make_unique<SValeursCible>())
{
    for (auto& job : m_jobs)
        job = std::make_unique<SJob>();
}

CDllDC46::~CDllDC46()
{
    // The workers use this object and its slots, so they must end before the members are
    // destroyed.
    JoinJobs();
}

bool CDllDC46::Load(const std::string& path)
{
    if (!LoadModule(path) || !BindEntry(m_entry, "J9DC46_CHARGEUR", kTextMissingEntry))
        return false;
    // Values read through an earlier library are dropped, so that CopyValues cannot hand them out
    // after a reload. The lock keeps the polling thread from reading a half-cleared image.
    std::lock_guard lock(DllLoaderCriticalSection());
    *m_values = SValeursCible{};
    return true;
}

void CDllDC46::Unload()
{
    // A transfer still running is inside the library: it must end before the library goes.
    JoinJobs();
    // Taken only after the join: a worker needs the loader lock inside Invoke, so waiting for it
    // while holding that lock would never end.
    const std::unique_lock<CriticalSection> lock = LockHandle();
    CDllBase::Unload();
    m_entry = nullptr;
}

// The identity is asked on the FBD simulator target. A "not applicable" answer also lets the
// library be used, but then no version is recorded.
bool CDllDC46::Init(SVersionDll* version)
{
    if (!Ready())
        return false;
    SArgs args(CHARGEUR_CIBLE_SIMU_FBD, CHARGEUR_VERSION);
    args.version = version;
    const int code = Invoke(args);
    if (code == CHARGEUR_OK)
        SetVersion(version);
    if (code == CHARGEUR_OK || code == CHARGEUR_NON_APPLICABLE)
        return true;
    ReportError(code, 0);
    return false;
}

// Used for the controller and the simulators. With reports off it returns 0 without building the
// text, which also skips the port check of ResultText.
int CDllDC46::ReportError(int result, unsigned additionalTextId)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, ResultText(result, false), result, additionalTextId,
                            MB_ICONERROR);
}

// The module's counterpart of ReportError: it uses the restricted table and adds a line saying
// that the failure came from the module link.
int CDllDC46::ModuleReportError(int result)
{
    if (!GetReportErrors())
        return 0;
    return ShowLibraryError(kTextFormat, ResultText(result, true), result, kTextModuleLine,
                            MB_ICONERROR);
}

int CDllDC46::Invoke(const SArgs& args)
{
    return Invoke(m_entry, args);
}

// The one place where the loader is entered. It takes the entry as an argument so that a worker
// can use the one checked at its start instead of reading m_entry. Callers such as ReadValueImage
// already hold the lock when they come here, so it must stay re-entrant for one thread.
int CDllDC46::Invoke(ChargeurEntry entry, const SArgs& a)
{
    std::lock_guard lock(DllLoaderCriticalSection());
    // The two literal nulls are arguments that this class has no use for. The four module handles
    // are fetched at each call and under the lock, so a library that was reloaded is passed with
    // its current handle.
    return entry(a.target, a.command, a.buffer, a.version, a.image, a.moduleImage, a.libraries,
                 a.targetLibraries, a.firmware, a.moduleFirmware, nullptr, a.values, nullptr,
                 a.header, a.clock, a.link, a.model, a.progress ? LoaderProgress : nullptr,
                 g_DllModLog.GetModule(), g_DllSimuFbd.GetModule(), g_DllSimuLd.GetModule(),
                 g_DllComm.GetModule());
}

// Turns a code into the caller's answer. The code is stored whether or not it counts as a success,
// and a code outside the success list is reported unless the thread is a transfer worker.
bool CDllDC46::Conclude(int target, int code, int* result, std::initializer_list<int> success)
{
    if (result != nullptr)
        *result = code;
    if (std::find(success.begin(), success.end(), code) != success.end())
        return true;
    if (!t_reportsDeferred)
    {
        if (target == CHARGEUR_CIBLE_MODULE)
            ModuleReportError(code);
        else
            ReportError(code, 0);
    }
    return false;
}

// The common path of the short commands. The parameter named eleven is the code that takes the
// place of "not applicable", and it is replaced before the success test. When the entry is missing
// or a required model is null, nothing is sent and result keeps its former value.
bool CDllDC46::Command(const SArgs& args, int eleven, std::initializer_list<int> success,
                       int* result, ModelUse modelUse)
{
    if (!(modelUse == ModelUse::Required ? Ready(args.model) : Ready()))
        return false;
    return Send(m_entry, args, eleven, success, result);
}

// Does the work of Command without its checks, so that a worker can use it: the entry was verified
// before the thread started.
bool CDllDC46::Send(ChargeurEntry entry, const SArgs& args, int eleven,
                    std::initializer_list<int> success, int* result)
{
    return Conclude(args.target, Replace11(Invoke(entry, args), eleven), result, success);
}

// For commands with a plain yes or no outcome: "not applicable" counts as done, and any code but
// CHARGEUR_OK is a failure.
bool CDllDC46::SimpleCommand(const SArgs& args, int* result, ModelUse modelUse)
{
    return Command(args, CHARGEUR_OK, {CHARGEUR_OK}, result, modelUse);
}

// Puts the bytes at the front of a zeroed buffer, so the rest of what the loader sees is 0. The
// arguments come by value because the buffer pointer is set on them, and the buffer lives only
// until Command returns. The list must fit in kSmallBufferSize.
bool CDllDC46::SendBytes(SArgs args, std::initializer_list<uint8_t> bytes, int eleven, int* result,
                         ModelUse modelUse)
{
    uint8_t buffer[kSmallBufferSize] = {};
    std::copy(bytes.begin(), bytes.end(), buffer);
    args.buffer = buffer;
    return Command(args, eleven, {CHARGEUR_OK}, result, modelUse);
}

// Common to the clock, summer-time and drift commands, which differ only in their command code. A
// target to which the command does not apply gives TRUE, so TRUE alone does not prove that the
// record was filled.
bool CDllDC46::ClockCommand(int target, int command, SHorlogeCible* clock, int* result,
                            const SModeleControleur* model)
{
    SArgs args(target, command, model);
    args.clock = clock;
    return SimpleCommand(args, result, ModelUse::Required);
}

bool CDllDC46::Ready()
{
    return CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry);
}

// A null model is refused silently, unlike a missing entry, which goes through CheckEntry.
bool CDllDC46::Ready(const SModeleControleur* model)
{
    return Ready() && model != nullptr;
}

// Running and stopped are both successes, so the caller must look at state to know which one it
// is. A target to which the command does not apply counts as stopped.
bool CDllDC46::GetState(int target, uint8_t* buffer, int* state, const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_LIT_ETAT, model);
    args.buffer = buffer;
    return Command(args, CHARGEUR_A_L_ARRET, {CHARGEUR_EN_MARCHE, CHARGEUR_A_L_ARRET}, state,
                   ModelUse::Required);
}

bool CDllDC46::ReadIdentity(int target, uint8_t* identity, int* result)
{
    SArgs args(target, CHARGEUR_LIT_IDENTITE);
    args.buffer = identity;
    return SimpleCommand(args, result, ModelUse::None);
}

// TRUE means only that the state is known: all four states, 30 to 33, are successes. A target to
// which the command does not apply counts as having no password.
bool CDllDC46::GetPasswordState(int target, uint8_t* buffer, int* result,
                                const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_ETAT_MOT_DE_PASSE, model);
    args.buffer = buffer;
    return Command(args, CHARGEUR_SANS_MOT_DE_PASSE,
                   {CHARGEUR_SANS_MOT_DE_PASSE, CHARGEUR_AVEC_MOT_DE_PASSE, kPasswordStateOther,
                    CHARGEUR_VERROUILLE},
                   result, ModelUse::Required);
}

// A wrong or locked password is a normal answer here, not an error: it gives TRUE and no message.
// The caller must therefore compare result with CHARGEUR_OK before going on as if the password
// were accepted.
bool CDllDC46::SubmitPassword(int target, uint8_t* buffer, int* result,
                              const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_SAISIE_MOT_DE_PASSE, model);
    args.buffer = buffer;
    return Command(args, CHARGEUR_OK,
                   {CHARGEUR_OK, CHARGEUR_VERROUILLE, CHARGEUR_MOT_DE_PASSE_FAUX_1,
                    CHARGEUR_MOT_DE_PASSE_FAUX_2, CHARGEUR_MOT_DE_PASSE_FAUX_3,
                    CHARGEUR_MOT_DE_PASSE_FAUX_4},
                   result, ModelUse::Required);
}

// Blocks the calling thread until the comparison ends; StartCompare runs the same transfer on a
// worker. Differences found are successes, told apart by result.
bool CDllDC46::CompareProgram(int target, uint8_t* buffer, SProgImage* image, int* result,
                              const SModeleControleur* model)
{
    return Ready(model) &&
           Transfer(m_entry, Job::Compare,
                    {.target = target, .buffer = buffer, .image = image, .model = model}, result);
}

bool CDllDC46::ReadProgram(int target, uint8_t* buffer, SProgImage* image, uint8_t* header,
                           int* result, const SModeleControleur* model)
{
    return Ready(model) && Transfer(m_entry, Job::ProgramRead,
                                    {.target = target,
                                     .buffer = buffer,
                                     .image = image,
                                     .header = header,
                                     .model = model},
                                    result);
}

// TRUE means that the comparison took place, and result tells whether the parameters or the
// programs differ. "Not applicable" is turned into identical.
bool CDllDC46::CompareWithLastRead(int target, SProgImage* image, int* result,
                                   const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_COMPARE_DERNIERE_LECTURE, model);
    args.image = image;
    return Command(
        args, CHARGEUR_IDENTIQUE,
        {CHARGEUR_IDENTIQUE, CHARGEUR_PARAMETRES_DIFFERENTS, CHARGEUR_PROGRAMMES_DIFFERENTS},
        result, ModelUse::Required);
}

bool CDllDC46::EraseProgram(int target, int* result, const SModeleControleur* model)
{
    return SimpleCommand(SArgs(target, CHARGEUR_EFFACE_PROGRAMME, model), result,
                         ModelUse::Required);
}

// Runs on the calling thread, so a failure is shown at once; StartProgramWrite does the same work
// with its report left to FinishJob.
bool CDllDC46::WriteProgram(int target, SProgImage* image, int* result,
                            const SModeleControleur* model)
{
    return Ready(model) && Transfer(m_entry, Job::ProgramWrite,
                                    {.target = target, .image = image, .model = model}, result);
}

bool CDllDC46::ReadLibraries(int target, SListeMetiersCible* libraries, int* result,
                             const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_LIT_METIERS, model);
    args.targetLibraries = libraries;
    return SimpleCommand(args, result, ModelUse::Required);
}

// A missing library and libraries to remove are findings, not failures: both give TRUE without a
// message, and result says which one was met.
bool CDllDC46::CompareLibraries(int target, SListeMetiers* libraries, int* result,
                                const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_COMPARE_METIERS, model);
    args.libraries = libraries;
    return Command(args, CHARGEUR_OK,
                   {CHARGEUR_OK, CHARGEUR_METIER_MANQUANT, CHARGEUR_METIERS_A_RETIRER}, result,
                   ModelUse::Required);
}

// TRUE also covers CHARGEUR_METIER_MANQUANT, so the caller must read result to know that the
// writing was complete.
bool CDllDC46::WriteLibraries(int target, SListeMetiers* libraries, int* result,
                              const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_ECRIT_METIERS, model);
    args.libraries = libraries;
    return Command(args, CHARGEUR_OK, {CHARGEUR_OK, CHARGEUR_METIER_MANQUANT}, result,
                   ModelUse::Required);
}

bool CDllDC46::StartMonitoring(int target, int* result, const SModeleControleur* model)
{
    return Ready(model) &&
           Transfer(m_entry, Job::Monitoring, {.target = target, .model = model}, result);
}

bool CDllDC46::StopMonitoring(int target, int* result, const SModeleControleur* model)
{
    return SimpleCommand(SArgs(target, CHARGEUR_FIN_MONITOR, model), result, ModelUse::Required);
}

// Shared by the three value readers, which differ in their command. The answer goes first into
// m_values, where CopyValues finds it later, then into the caller's copy if one is given.
bool CDllDC46::ReadValueImage(int target, int command, int* result, const SModeleControleur* model,
                              SValeursCible* values, uint8_t* outputs)
{
    if (!Ready(model))
        return false;
    uint8_t scratch[kSmallBufferSize];
    // A caller that does not want the outputs still needs a buffer for the loader, hence the
    // scratch one. A buffer given by the caller is cleared over kSmallBufferSize bytes and must be
    // at least that long.
    uint8_t* buffer = outputs != nullptr ? outputs : scratch;
    std::memset(buffer, 0, kSmallBufferSize);
    SArgs args(target, command);
    args.buffer = buffer;
    args.values = m_values.get();
    args.model = model;
    int code = 0;
    {
        // The buffer is shared by every reader (the polling thread and the user-interface
        // thread): it is cleared, filled and copied out under the one lock.
        std::lock_guard lock(DllLoaderCriticalSection());
        *m_values = SValeursCible{};
        // Invoke takes the same lock again on this thread. The copy below is made whatever the
        // code, so after a failure the caller gets the cleared image plus whatever the loader
        // wrote, not the values of an earlier read.
        code = Invoke(args);
        if (values != nullptr)
            *values = *m_values;
    }
    // Outside the lock on purpose: a failure may open a message box, and the other threads must
    // not wait for the user to close it.
    return Conclude(target, Replace11(code, CHARGEUR_OK), result, {CHARGEUR_OK});
}

bool CDllDC46::ReadParameters(int target, int* result, const SModeleControleur* model,
                              SValeursCible* values, uint8_t* outputs)
{
    return ReadValueImage(target, CHARGEUR_LIT_PARAMETRES, result, model, values, outputs);
}

bool CDllDC46::ReadValues(int target, int* result, const SModeleControleur* model,
                          SValeursCible* values, uint8_t* outputs)
{
    return ReadValueImage(target, CHARGEUR_LIT_VALEURS, result, model, values, outputs);
}

bool CDllDC46::ReadValuesOnly(int target, int* result, const SModeleControleur* model,
                              SValeursCible* values, uint8_t* outputs)
{
    return ReadValueImage(target, CHARGEUR_LIT_VALEURS_SEULES, result, model, values, outputs);
}

// Gives the image left by the last read, whichever thread made it, without talking to the target.
// The lock prevents a copy taken between the clearing and the filling.
void CDllDC46::CopyValues(SValeursCible& values) const
{
    std::lock_guard lock(DllLoaderCriticalSection());
    values = *m_values;
}

bool CDllDC46::WriteInputs(int target, int* result, const SModeleControleur* model)
{
    SSimulatedInputs inputs;
    // Copied first, under the record's own lock, so that the user-interface thread can go on
    // changing inputs while the loader works on this copy.
    g_DllMonitor.CopyStateRecord(inputs);
    uint8_t buffer[kSmallBufferSize];
    // The record goes out as raw bytes, so the two sizes must agree or the copy would overrun or
    // leave a part unset.
    static_assert(sizeof(inputs) == sizeof(buffer));
    std::memcpy(buffer, &inputs, sizeof(buffer));
    SArgs args(target, CHARGEUR_ECRIT_ENTREES, model);
    args.buffer = buffer;
    return SimpleCommand(args, result, ModelUse::Required);
}

// Byte 1 of the list holds the kind of request. When it is 4 and the command succeeded, the
// listener is told that no forcing is left; it runs on the calling thread, after the loader has
// answered.
bool CDllDC46::SendForcing(int target, uint8_t* forcingList, int* result,
                           const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_FORCAGE, model);
    args.buffer = forcingList;
    if (!SimpleCommand(args, result, ModelUse::Required))
        return false;
    if (forcingList != nullptr && forcingList[1] == kForcingRemoveAll && m_forcingsRemoved)
        m_forcingsRemoved();
    return true;
}

bool CDllDC46::SendKey(int target, uint8_t* key, int* result)
{
    SArgs args(target, CHARGEUR_TOUCHE);
    args.buffer = key;
    return SimpleCommand(args, result, ModelUse::None);
}

bool CDllDC46::WriteFirmware(int target, const SFirmware* firmware, int* result,
                             const SModeleControleur* model)
{
    return Ready(model) &&
           Transfer(m_entry, Job::FirmwareWrite,
                    {.target = target, .firmware = firmware, .model = model}, result);
}

// Like the other run commands and Stop, this needs no model, and a target to which it does not
// apply counts as done.
bool CDllDC46::RunWithInit(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_MARCHE_INIT), result, ModelUse::None);
}

bool CDllDC46::RunKeepRetained(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_MARCHE_REPRISE), result, ModelUse::None);
}

bool CDllDC46::Run(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_MARCHE), result, ModelUse::None);
}

bool CDllDC46::Stop(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_ARRET), result, ModelUse::None);
}

bool CDllDC46::ReadClock(int target, SHorlogeCible* clock, int* result,
                         const SModeleControleur* model)
{
    return ClockCommand(target, CHARGEUR_LIT_HORLOGE, clock, result, model);
}

bool CDllDC46::WriteClock(int target, SHorlogeCible* clock, int* result,
                          const SModeleControleur* model)
{
    return ClockCommand(target, CHARGEUR_ECRIT_HORLOGE, clock, result, model);
}

bool CDllDC46::ReadProgramHeader(int target, SProgImage* image, int* result,
                                 const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_LIT_ENTETE, model);
    args.image = image;
    return SimpleCommand(args, result, ModelUse::Required);
}

bool CDllDC46::SetSimulationTime(int target, u8 step, int* result)
{
    // Under the lock like every other call: the polling thread may be running a host tick.
    return SendBytes(SArgs(target, CHARGEUR_ECRIT_PAS_SIMU), {step}, CHARGEUR_OK, result,
                     ModelUse::None);
}

// Sends five bytes: the cycles per tick, then the acceleration with its high byte first. For 5
// cycles and an acceleration of 1000 (hexadecimal 3E8) the buffer starts with 5, 0, 0, 3, 232.
bool CDllDC46::SetSimulationRate(int target, u8 cyclesPerTick, u32 acceleration, int* result)
{
    return SendBytes(SArgs(target, CHARGEUR_ECRIT_CADENCE_SIMU),
                     {cyclesPerTick, static_cast<uint8_t>(acceleration >> 24),
                      static_cast<uint8_t>(acceleration >> 16),
                      static_cast<uint8_t>(acceleration >> 8), static_cast<uint8_t>(acceleration)},
                     CHARGEUR_OK, result, ModelUse::None);
}

bool CDllDC46::EraseLibraries(int target, int* result, const SModeleControleur* model)
{
    return SimpleCommand(SArgs(target, CHARGEUR_EFFACE_METIERS, model), result, ModelUse::Required);
}

// Byte 0 carries the first library and byte 1 the number to remove; neither is checked here.
bool CDllDC46::RemoveLibraries(int target, u8 first, u8 count, int* result,
                               const SModeleControleur* model)
{
    return SendBytes(SArgs(target, CHARGEUR_RETIRE_METIERS, model), {first, count}, CHARGEUR_OK,
                     result, ModelUse::Required);
}

// Succeeds only if the command does and the first identity byte is 2. On another identity it
// returns FALSE although result holds CHARGEUR_OK, so result alone is not enough.
bool CDllDC46::ReadIdentityInSession(int target, int* result)
{
    // Zeroed, so that a command that succeeds without filling it, "not applicable" included, is
    // taken for an unknown controller.
    uint8_t buffer[kSmallBufferSize] = {};
    SArgs args(target, CHARGEUR_LIT_IDENTITE_SESSION);
    args.buffer = buffer;
    if (!SimpleCommand(args, result, ModelUse::None))
        return false;
    if (buffer[0] == kKnownControllerIdentity)
        return true;
    if (GetReportErrors() && !t_reportsDeferred)
        IhmMessageBoxId(kTextUnknownController, MB_OK);
    return false;
}

bool CDllDC46::SetLanguage(int target, u8 language, int* result)
{
    return SendBytes(SArgs(target, CHARGEUR_ECRIT_LANGUE), {language}, CHARGEUR_OK, result,
                     ModelUse::None);
}

// Goes round Command for two reasons: no failure is shown, and result keeps the raw code, so the
// caller can tell "not applicable" from a language that is present.
bool CDllDC46::TestLanguage(int target, u8 language, int* result)
{
    if (!Ready())
        return false;
    uint8_t buffer[kSmallBufferSize] = {language};
    SArgs args(target, CHARGEUR_TESTE_LANGUE);
    args.buffer = buffer;
    const int code = Invoke(args);
    if (result != nullptr)
        *result = code;
    return code == CHARGEUR_OK || code == CHARGEUR_NON_APPLICABLE ||
           code == CHARGEUR_LANGUE_PRESENTE;
}

bool CDllDC46::NotifySimulationStart(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_DEBUT_SIMULATION), result, ModelUse::None);
}

bool CDllDC46::NotifySimulationStop(int target, int* result)
{
    return SimpleCommand(SArgs(target, CHARGEUR_FIN_SIMULATION), result, ModelUse::None);
}

// Stricter than ProbeWithRecovery in one way, since CHARGEUR_ERR_PAS_DE_CODE is a reported failure
// here, and looser in another, since "not applicable" counts as success.
bool CDllDC46::Probe(int target, uint8_t* buffer, int* result)
{
    SArgs args(target, CHARGEUR_SONDE);
    args.buffer = buffer;
    return SimpleCommand(args, result, ModelUse::None);
}

// Probes a target and, if asked, wakes the link and probes again, all without a message. On entry
// a nonzero answered asks for the recovery. On return it is 1 only if the second probe got the
// answer, so TRUE with 0 means that the target replied at once.
bool CDllDC46::ProbeWithRecovery(int target, int* result, int* answered, bool quickRetry)
{
    if (!Ready())
        return false;
    // Through a modem a single quick attempt would give up before the line answers.
    const bool oneAttemptAllowed = !g_AppSettings.connectThroughModem;
    // The one-attempt flag lives in the shared link context: the whole sequence holds the lock.
    std::lock_guard lock(DllLoaderCriticalSection());
    // The flag is raised for this call only and lowered straight after, so that later commands get
    // their normal retries. Invoke enters the lock already held by this function.
    const auto probe = [&](bool oneAttempt)
    {
        uint8_t buffer[kSmallBufferSize] = {};
        SArgs args(target, CHARGEUR_SONDE);
        args.buffer = buffer;
        g_LienComm.oneAttempt = oneAttempt && oneAttemptAllowed ? 1 : 0;
        const int code = Invoke(args);
        g_LienComm.oneAttempt = 0;
        return code;
    };
    // Stores the code of the latest probe, so result ends up describing the second one if there
    // was a second. An answer from the module is also remembered in m_moduleAnswered.
    const auto answeredNow = [&](int code)
    {
        if (result != nullptr)
            *result = code;
        if (IsAnswer(code) && target == CHARGEUR_CIBLE_MODULE)
            m_moduleAnswered.store(true);
        return IsAnswer(code);
    };

    int code = probe(true);
    // Read before the line below clears it: the same variable carries the request in and the
    // outcome out.
    const bool recoveryAsked = answered != nullptr && *answered != 0;
    if (answered != nullptr)
        *answered = 0;
    if (answeredNow(code))
        return true;
    // Waking a target to which the probe does not apply would change nothing, so it ends here with
    // code 11 left in result.
    if (code == CHARGEUR_NON_APPLICABLE || !recoveryAsked)
        return false;

    // Wake the module up, then try once more; the wake-up's own result tells nothing.
    if (target == CHARGEUR_CIBLE_CONTROLEUR)
    {
        // For a controller it is the module that gets the wake-up command, under the same
        // one-attempt rule as the first probe.
        g_LienComm.oneAttempt = oneAttemptAllowed ? 1 : 0;
        Invoke(SArgs(CHARGEUR_CIBLE_MODULE, CHARGEUR_MODULE_COMMANDE_51));
        g_LienComm.oneAttempt = 0;
    }
    else if (target == CHARGEUR_CIBLE_MODULE)
    {
        Invoke(SArgs(CHARGEUR_CIBLE_MODULE, CHARGEUR_MODULE_ECHAPPEMENT));
    }
    // A target that is neither the controller nor the module gets no wake-up but is still probed a
    // second time. With quickRetry false, or through a modem, this probe has its normal retries.
    code = probe(quickRetry);
    if (!answeredNow(code))
        return false;
    if (answered != nullptr)
        *answered = 1;
    return true;
}

bool CDllDC46::ReadBootVersion(int target, uint8_t* buffer, int* result)
{
    SArgs args(target, CHARGEUR_LIT_VERSION_BOOT);
    args.buffer = buffer;
    return SimpleCommand(args, result, ModelUse::None);
}

bool CDllDC46::WriteSummerTime(int target, SHorlogeCible* clock, int* result,
                               const SModeleControleur* model)
{
    return ClockCommand(target, CHARGEUR_ECRIT_HEURE_ETE, clock, result, model);
}

bool CDllDC46::WriteDrift(int target, SHorlogeCible* clock, int* result,
                          const SModeleControleur* model)
{
    return ClockCommand(target, CHARGEUR_ECRIT_DERIVE, clock, result, model);
}

// Always addressed to the controller, whatever target the program is working with.
bool CDllDC46::SendEraseCommand(int* result)
{
    return SimpleCommand(SArgs(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_COMMANDE_EFFACEMENT), result,
                         ModelUse::None);
}

bool CDllDC46::CheckImage(int target, SProgImage* image, int* result,
                          const SModeleControleur* model)
{
    SArgs args(target, CHARGEUR_VERIFIE_IMAGE, model);
    args.image = image;
    return SimpleCommand(args, result, ModelUse::Required);
}

// Here "not applicable" stays a failure and is reported, because a link that was not opened must
// not pass for an open one.
bool CDllDC46::OpenLink(u8 mark, int* result)
{
    return SendBytes(SArgs(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_OUVRE_LIEN), {mark},
                     kElevenIsFailure, result, ModelUse::None);
}

bool CDllDC46::CloseLink(u8 mark, int* result)
{
    return SendBytes(SArgs(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_FERME_LIEN), {mark},
                     kElevenIsFailure, result, ModelUse::None);
}

// Stops the target and checks that it has really stopped. The state comes back through result,
// which must not be null; on success it holds CHARGEUR_A_L_ARRET, not CHARGEUR_OK.
bool CDllDC46::StopTarget(int target, int* result, const SModeleControleur* model)
{
    if (!Ready(model))
        return false;
    if (!Stop(target, result))
        return false;
    for (int read = 1; read <= kStopStateReads; ++read)
    {
        uint8_t buffer[kSmallBufferSize] = {};
        if (!GetState(target, buffer, result, model))
            return false;
        if (*result == CHARGEUR_A_L_ARRET)
            return true;
        // The stop is sent again only if another read will follow. A target that keeps running is
        // stopped, read, stopped, read, stopped and read, then the message below appears.
        if (read < kStopStateReads && !Stop(target, result))
            return false;
    }
    if (GetReportErrors() && !t_reportsDeferred)
        IhmMessageBoxId(kTextCannotStop, MB_ICONERROR);
    return false;
}

// Same rules as GetState, but the module needs no controller model.
bool CDllDC46::ModuleGetState(uint8_t* buffer, int* state)
{
    SArgs args(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_ETAT);
    args.buffer = buffer;
    return Command(args, CHARGEUR_A_L_ARRET, {CHARGEUR_EN_MARCHE, CHARGEUR_A_L_ARRET}, state,
                   ModelUse::None);
}

bool CDllDC46::ModuleReadIdentity(uint8_t* identity, int* result)
{
    return ReadIdentity(CHARGEUR_CIBLE_MODULE, identity, result);
}

// Blocks until the read ends; StartModuleProgramRead is the form for a worker. No model is passed.
bool CDllDC46::ModuleReadProgram(uint8_t* buffer, SImageModuleComm* moduleImage, uint8_t* header,
                                 int* result)
{
    return Ready() && Transfer(m_entry, Job::ModuleProgramRead,
                               {.target = CHARGEUR_CIBLE_MODULE,
                                .buffer = buffer,
                                .moduleImage = moduleImage,
                                .header = header},
                               result);
}

bool CDllDC46::ModuleCompareWithLastRead(SImageModuleComm* moduleImage, int* result)
{
    SArgs args(CHARGEUR_CIBLE_MODULE, CHARGEUR_COMPARE_DERNIERE_LECTURE);
    args.moduleImage = moduleImage;
    // 11 becomes 40 as on the controller, so that a module that compared nothing is never
    // taken for a module found the same (83).
    return Command(args, CHARGEUR_IDENTIQUE,
                   {CHARGEUR_MODULE_IDENTIQUE, CHARGEUR_MODULE_DIFFERENT, CHARGEUR_IDENTIQUE},
                   result, ModelUse::None);
}

bool CDllDC46::ModuleErase(int* result)
{
    return SimpleCommand(SArgs(CHARGEUR_CIBLE_MODULE, CHARGEUR_EFFACE_PROGRAMME), result,
                         ModelUse::None);
}

// The module transfer takes both the controller's image and the module's own.
bool CDllDC46::ModuleWriteProgram(SProgImage* image, SImageModuleComm* moduleImage, int* result)
{
    return Ready() &&
           Transfer(m_entry, Job::ModuleProgramWrite,
                    {.target = CHARGEUR_CIBLE_MODULE, .image = image, .moduleImage = moduleImage},
                    result);
}

bool CDllDC46::ModuleWriteFirmware(const SFirmware* firmware, int* result)
{
    return Ready() && Transfer(m_entry, Job::ModuleFirmwareWrite,
                               {.target = CHARGEUR_CIBLE_MODULE, .firmware = firmware}, result);
}

bool CDllDC46::ModuleRunWithInit(int* result)
{
    return RunWithInit(CHARGEUR_CIBLE_MODULE, result);
}

bool CDllDC46::ModuleRun(int* result)
{
    return Run(CHARGEUR_CIBLE_MODULE, result);
}

bool CDllDC46::ModuleStop(int* result)
{
    return Stop(CHARGEUR_CIBLE_MODULE, result);
}

// The configuration travels in the link argument. A null record leaves the shared link context
// there, so it is that context the loader is given to work on.
bool CDllDC46::ModuleReadConfig(int* result, SLienComm* record)
{
    SArgs args(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_CONFIG_MODULE);
    if (record != nullptr)
        args.link = record;
    return SimpleCommand(args, result, ModelUse::None);
}

// As in ModuleReadConfig, a record replaces the shared link context for this call only, and null
// sends the shared one.
bool CDllDC46::ModuleWriteConfig(SLienComm* record, int* result)
{
    SArgs args(CHARGEUR_CIBLE_MODULE, CHARGEUR_ECRIT_CONFIG_MODULE);
    if (record != nullptr)
        args.link = record;
    return SimpleCommand(args, result, ModelUse::None);
}

bool CDllDC46::ModuleReadHeader(SImageModuleComm* moduleImage, int* result)
{
    SArgs args(CHARGEUR_CIBLE_MODULE, CHARGEUR_LIT_ENTETE);
    args.moduleImage = moduleImage;
    return SimpleCommand(args, result, ModelUse::None);
}

// Remembers in m_moduleAnswered that the module was reached; a failed probe leaves an earlier
// answer standing.
bool CDllDC46::ModuleProbe(uint8_t* buffer, int* result)
{
    if (!Probe(CHARGEUR_CIBLE_MODULE, buffer, result))
        return false;
    m_moduleAnswered.store(true);
    return true;
}

bool CDllDC46::ModuleReadBootVersion(uint8_t* buffer, int* result)
{
    return ReadBootVersion(CHARGEUR_CIBLE_MODULE, buffer, result);
}

bool CDllDC46::ModuleClearFault(int* result)
{
    return SimpleCommand(SArgs(CHARGEUR_CIBLE_MODULE, CHARGEUR_MODULE_EFFACE_DEFAUT), result,
                         ModelUse::None);
}

// Choice 1 sends command 59; any other value, not just 2, sends command 60.
bool CDllDC46::ModuleSpecialCommand(int choice, int* result)
{
    const int command = choice == 1 ? CHARGEUR_MODULE_COMMANDE_59 : CHARGEUR_MODULE_COMMANDE_60;
    return SimpleCommand(SArgs(CHARGEUR_CIBLE_MODULE, command), result, ModelUse::None);
}

// The one body of the long operations, run on the caller's thread or on a worker. It checks
// neither the entry nor the model: the callers do so beforehand. The call returns when the loader
// has finished, so the scratch buffer below lives long enough.
bool CDllDC46::Transfer(ChargeurEntry entry, Job job, const STransfer& transfer, int* result)
{
    SArgs args(transfer.target, kJobCommands[static_cast<int>(job)]);
    args.buffer = transfer.buffer;
    args.image = transfer.image;
    args.moduleImage = transfer.moduleImage;
    args.header = transfer.header;
    (job == Job::ModuleFirmwareWrite ? args.moduleFirmware : args.firmware) = transfer.firmware;
    args.model = transfer.model;
    args.progress = true;
    // The module's program write takes a small buffer that its caller never sees.
    uint8_t scratch[kSmallBufferSize] = {};
    if (job == Job::ModuleProgramWrite)
        args.buffer = scratch;
    // A simulation starts from inputs all off.
    if (job == Job::Monitoring && transfer.target != CHARGEUR_CIBLE_CONTROLEUR)
        g_DllMonitor.ClearStateRecord(true);
    // A comparison that finds differences has still succeeded, so three codes are accepted here
    // against one for the other jobs.
    if (job == Job::Compare)
        return Send(
            entry, args, CHARGEUR_IDENTIQUE,
            {CHARGEUR_IDENTIQUE, CHARGEUR_PARAMETRES_DIFFERENTS, CHARGEUR_PROGRAMMES_DIFFERENTS},
            result);
    return Send(entry, args, CHARGEUR_OK, {CHARGEUR_OK}, result);
}

// Returns FALSE without touching the slot when an operation of this kind is still under way. The
// structure is copied for the worker but what its pointers designate is not: buffers, images,
// firmware and model must stay valid until the operation has ended.
bool CDllDC46::StartJob(Job job, const STransfer& transfer)
{
    if (!Ready())
        return false;
    SJob& slot = *m_jobs[static_cast<int>(job)];
    // One operation of a kind at a time: a second start would take the first one's place while
    // its thread still uses the arguments.
    if (slot.thread.IsRunning() && !slot.ended.IsSet())
        return false;
    // The previous worker may have set its event and still be on its way out, so it is joined
    // before the slot is used again. A result that FinishJob had not collected is lost from here
    // on.
    slot.thread.Join();
    slot.ended.Reset();
    slot.target = transfer.target;
    slot.result = 0;
    slot.success = false;
    // The worker calls through the entry checked here and checks nothing itself: a check that
    // failed on the worker would show a box from it and unload, joining its own thread. Unload
    // waits for the worker before the library and its entry go.
    const ChargeurEntry entry = m_entry;
    const bool started = slot.thread.Start(
        [this, &slot, entry, job, transfer]
        {
            // The transfer ends for its waiters on every way out; FinishJob hands an exception
            // over to the waiting thread.
            const ScopeExit ended([&slot] { slot.ended.Set(); });
            // Set on the worker's own copy of the flag, so messages on the user-interface thread
            // are not affected.
            t_reportsDeferred = true;
            int code = 0;
            const bool success = Transfer(entry, job, transfer, &code);
            slot.result = code;
            slot.success = success;
            // A last report of 1 out of 1 tells the sink that the work is over, after success and
            // failure alike. It is posted before the event is set, so a receiver that must have
            // the result still has to go through FinishJob.
            LoaderProgress(1, 1, 0);
        });
    // If the thread could not start, the slot counts as empty: WaitForJob returns TRUE at once and
    // FinishJob returns FALSE.
    slot.started = started;
    return started;
}

// TRUE when the operation has ended or when there is none to wait for; it does not tell whether it
// succeeded. The slot is left as it is, so FinishJob is still needed.
bool CDllDC46::WaitForJob(Job job, int timeoutMs)
{
    SJob& slot = *m_jobs[static_cast<int>(job)];
    return !slot.started || slot.ended.Wait(timeoutMs);
}

// Blocks until the operation ends, then gives its outcome once: a second call finds the slot empty
// and returns FALSE without setting result. Call it from the thread that may show messages, since
// the failure that the worker kept back is reported here.
bool CDllDC46::FinishJob(Job job, int* result)
{
    SJob& slot = *m_jobs[static_cast<int>(job)];
    if (!slot.started)
        return false;
    slot.ended.Wait();
    // Cleared before the exception is passed on, so that the slot is released on that path too. In
    // that case result is not written.
    slot.started = false;
    if (const std::exception_ptr failure = slot.thread.TakeException())
        std::rethrow_exception(failure);
    if (result != nullptr)
        *result = slot.result;
    if (!slot.success)
    {
        if (slot.target == CHARGEUR_CIBLE_MODULE)
            ModuleReportError(slot.result);
        else
            ReportError(slot.result, 0);
    }
    return slot.success;
}

// Waits for each worker without collecting its outcome: a slot keeps its result for a later
// FinishJob.
void CDllDC46::JoinJobs()
{
    for (auto& job : m_jobs)
        job->thread.Join();
}

// Like the other starts for a controller or simulator, it refuses a null model silently, since
// Transfer no longer checks it on the worker.
bool CDllDC46::StartFirmwareWrite(int target, const SFirmware* firmware,
                                  const SModeleControleur* model)
{
    return model != nullptr &&
           StartJob(Job::FirmwareWrite, {.target = target, .firmware = firmware, .model = model});
}

bool CDllDC46::StartProgramWrite(int target, SProgImage* image, const SModeleControleur* model)
{
    return model != nullptr &&
           StartJob(Job::ProgramWrite, {.target = target, .image = image, .model = model});
}

// The buffer, image and header are filled by the worker, so they must not be read before the
// operation has ended.
bool CDllDC46::StartProgramRead(int target, uint8_t* buffer, SProgImage* image, uint8_t* header,
                                const SModeleControleur* model)
{
    return model != nullptr && StartJob(Job::ProgramRead, {.target = target,
                                                           .buffer = buffer,
                                                           .image = image,
                                                           .header = header,
                                                           .model = model});
}

bool CDllDC46::StartCompare(int target, uint8_t* buffer, SProgImage* image,
                            const SModeleControleur* model)
{
    return model != nullptr &&
           StartJob(Job::Compare,
                    {.target = target, .buffer = buffer, .image = image, .model = model});
}

// Runs the same transfer as StartMonitoring; for a target other than the controller, the simulated
// inputs are thus cleared from the worker's thread.
bool CDllDC46::StartMonitoringThread(int target, const SModeleControleur* model)
{
    return model != nullptr && StartJob(Job::Monitoring, {.target = target, .model = model});
}

// The module needs no model, so the entry check in StartJob is the only one made before the thread
// starts.
bool CDllDC46::StartModuleFirmwareWrite(const SFirmware* firmware)
{
    return StartJob(Job::ModuleFirmwareWrite,
                    {.target = CHARGEUR_CIBLE_MODULE, .firmware = firmware});
}

bool CDllDC46::StartModuleProgramWrite(SProgImage* image, SImageModuleComm* moduleImage)
{
    return StartJob(Job::ModuleProgramWrite,
                    {.target = CHARGEUR_CIBLE_MODULE, .image = image, .moduleImage = moduleImage});
}

bool CDllDC46::StartModuleProgramRead(uint8_t* buffer, SImageModuleComm* moduleImage,
                                      uint8_t* header)
{
    return StartJob(Job::ModuleProgramRead, {.target = CHARGEUR_CIBLE_MODULE,
                                             .buffer = buffer,
                                             .moduleImage = moduleImage,
                                             .header = header});
}

// Null turns the reports off. The sink is not owned, and a callback may have loaded its address
// just before a change, so it must outlive a transfer that is running.
void CDllDC46::SetProgressSink(IDllProgressSink* sink)
{
    s_progressSink.store(sink);
}

// Replaces the former listener; an empty function turns the notice off, which SendForcing tests
// before calling.
void CDllDC46::SetForcingsRemovedListener(std::function<void()> listener)
{
    m_forcingsRemoved = std::move(listener);
}
