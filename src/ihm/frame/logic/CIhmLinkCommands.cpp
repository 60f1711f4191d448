/*
 * Carries out the main frame's operations on a controller, its communication module or the
 * simulator, all through the shared g_DllLoader. BeginLinkSession opens the link, probes the
 * target and reads its identity; a caller that gets true must later call EndLinkSession. Between
 * the two, an operation finds the model with DevFindConnectedController, sends its orders, and may
 * call FinishOperation, which restarts the module and so has to run while the link is still up.
 * StartTarget and StopTarget get their target from ChooseTarget, which opens no session for a
 * simulating document. The mode, the modem line and the catalogue come from the context.
 */
#include "ihm/frame/logic/CIhmLinkCommands.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dev/DevFindConnectedController.h"
#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/frame/logic/IIhmLinkContext.h"
#include "shared/ChargeurEntry.h"
#include "shared/SHorlogeCible.h"

namespace
{

constexpr unsigned kTextModuleNotReady = 37640;
constexpr unsigned kTextEraseRunning = 37073;
constexpr unsigned kTextEraseWarning = 38029;
constexpr unsigned kTextContinue = 38021;
constexpr unsigned kTextErased = 38030;
constexpr unsigned kErasedSplashMs = 2000;
constexpr unsigned kTextRetryStart = 37544;
constexpr unsigned kTextStarted = 38036;
constexpr unsigned kStartedSplashMs = 1000;
constexpr unsigned kTextStopped = 38037;
constexpr unsigned kStoppedSplashMs = 1500;
constexpr unsigned kTextNoClock = 37546;
/// The target is given that long to start before its state is read.
constexpr unsigned kStartWaitMs = 500;

/// Keeps the wrapper's error reporting as it found it.
class CReportSwitch
{
public:
    // The setting is saved here and put back by the destructor, so an early return cannot leave
    // reporting off. Copying is barred because a copy would restore the setting a second time, at
    // a moment of its own.
    CReportSwitch() : m_saved(g_DllLoader.GetReportErrors()) {}
    ~CReportSwitch() { g_DllLoader.SetReportErrors(m_saved); }
    CReportSwitch(const CReportSwitch&) = delete;
    CReportSwitch& operator=(const CReportSwitch&) = delete;

    void Off() { g_DllLoader.SetReportErrors(false); }
    void Restore() { g_DllLoader.SetReportErrors(m_saved); }

private:
    bool m_saved;
};

/// The target answered without being identified (no program code behind it yet).
bool Unidentified(int answer)
{
    return answer == CHARGEUR_ERR_PAS_DE_CODE;
}

/// Shows a failed call or an unidentified target through the wrapper's messages.
void ReportProbe(int target, int result)
{
    if (target == CIhmLinkCommands::kModule)
    {
        g_DllLoader.ModuleReportError(result);
    }
    else
    {
        g_DllLoader.ReportError(result, 0);
    }
}

} // namespace

// Each failing path closes the session itself, so a caller that gets false has nothing to end. On
// success the link stays open and closing it is the caller's duty.
bool CIhmLinkCommands::BeginLinkSession(int target, bool report, u8 reason, bool* identified)
{
    if (!m_context.IsMonitoring())
    {
        // FinishOperation tests this mark at the end of an operation; one left by an earlier
        // operation would make it restart a module this one never reached. While monitoring, the
        // mark is kept.
        g_DllLoader.ClearModuleAnswered();
    }
    if (reason == 0)
    {
        reason = kReasonOperation;
    }
    if (m_context.IsModemMode())
    {
        // A line that is already connected is used again, since EndLinkSession leaves it up; Dial
        // is tried only when it is down.
        if (!m_context.IsModemConnected() && !m_context.Dial())
        {
            EndLinkSession(reason);
            return false;
        }
    }
    else
    {
        int result = 0;
        if (!g_DllLoader.OpenLink(reason, &result))
        {
            EndLinkSession(reason);
            return false;
        }
    }

    int answer = 0;
    int recovered = 1;
    const bool probed = g_DllLoader.ProbeWithRecovery(target, &answer, &recovered, false);
    if (identified != nullptr)
    {
        *identified = recovered != 0;
    }
    // With an answer of CHARGEUR_ERR_PAS_DE_CODE, `report` true makes the session fail and shows
    // the answer, while `report` false accepts it and skips the identity read below, so the caller
    // gets true without an identity.
    bool ok = probed && !(report && Unidentified(answer));
    if (!ok)
    {
        ReportProbe(target, answer);
    }
    else if (target == kModule)
    {
        // Without code behind it the module is asked neither for its state nor for its identity,
        // and the open session is handed over as it is.
        if (Unidentified(answer))
        {
            return true;
        }
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int state = 0;
        // A running module is stopped before its identity is read. Failing to read the state or to
        // stop it does not end the session; only the identity read decides.
        if (g_DllLoader.ModuleGetState(buffer, &state) && state == CHARGEUR_EN_MARCHE)
        {
            int result = 0;
            g_DllLoader.ModuleStop(&result);
        }
    }
    if (ok && !Unidentified(answer))
    {
        int result = 0;
        ok = g_DllLoader.ReadIdentityInSession(target, &result);
    }
    if (!ok)
    {
        EndLinkSession(reason);
    }
    return ok;
}

void CIhmLinkCommands::EndLinkSession(u8 reason)
{
    if (m_context.IsModemMode())
    {
        // The line stays up for the next operation; hanging up is its own command.
        return;
    }
    int result = 0;
    g_DllLoader.CloseLink(reason == 0 ? kReasonOperation : reason, &result);
}

bool CIhmLinkCommands::SendCommModuleCommand(u32 command, bool quiet)
{
    // Refused before anything is sent, so FinishOperation may be called during monitoring without
    // disturbing the module.
    if (m_context.IsMonitoring())
    {
        return false;
    }
    CReportSwitch reporting;
    if (quiet)
    {
        reporting.Off();
    }
    int answer = 0;
    int recovered = 0;
    // A module that does not answer ends the restart here. The message further down is kept for
    // one that answered but is not running afterwards.
    if (!g_DllLoader.ProbeWithRecovery(kModule, &answer, &recovered, false))
    {
        return false;
    }
    // Reporting goes off even when `quiet` is false: a failed order or state read then leads to
    // the single message below instead of one from each call.
    reporting.Off();
    int result = 0;
    // Any command other than kModuleRun restarts with initialisation.
    const bool ran = command == kModuleRun ? g_DllLoader.ModuleRun(&result)
                                           : g_DllLoader.ModuleRunWithInit(&result);
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    int state = 0;
    const bool stateRead = g_DllLoader.ModuleGetState(buffer, &state);
    reporting.Restore();
    if (ran && stateRead && state == CHARGEUR_EN_MARCHE)
    {
        return true;
    }
    IhmMessageBoxId(kTextModuleNotReady, MB_ICONWARNING);
    return false;
}

void CIhmLinkCommands::FinishOperation(u32 command, bool checksProgram)
{
    // An answering module is restarted with its failures shown, whatever `checksProgram` says.
    // Failing that, the program's use of the module is only a hint that one is there, so its
    // silence is not reported.
    if (g_DllLoader.HasModuleAnswered())
    {
        SendCommModuleCommand(command, false);
    }
    else if (checksProgram && m_context.UsesCommModule())
    {
        SendCommModuleCommand(command, true);
    }
}

void CIhmLinkCommands::Erase()
{
    if (!BeginLinkSession(kController, true))
    {
        return;
    }
    bool failed = false;
    CIhmLoaderIdentityReader reader;
    const CDevJ9* controller = DevFindConnectedController(m_context.GetCatalogue(), reader);
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    int state = 0;
    // The state decides what follows, and reading it takes the model, so an unknown controller
    // counts as a failure.
    if (controller == nullptr ||
        !g_DllLoader.GetState(kController, buffer, &state, &controller->GetModel()))
    {
        failed = true;
    }
    else if (state == CHARGEUR_A_L_ARRET)
    {
        const std::string question =
            IhmLoadString(kTextEraseWarning) + "\n\n" + IhmLoadString(kTextContinue);
        if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        {
            int result = 0;
            // The second order goes out only if the first succeeded; the module is erased only
            // after both, and only if it answered in this session.
            failed = !g_DllLoader.EraseProgram(kController, &result, &controller->GetModel()) ||
                     !g_DllLoader.SendEraseCommand(&result);
            if (!failed && g_DllLoader.HasModuleAnswered())
            {
                int answer = 0;
                int recovered = 0;
                failed = !g_DllLoader.ProbeWithRecovery(kModule, &answer, &recovered, false) ||
                         !g_DllLoader.ModuleErase(&result);
            }
            if (!failed)
            {
                IhmShowSplash(kTextErased, kErasedSplashMs);
            }
        }
    }
    else if (state == CHARGEUR_EN_MARCHE)
    {
        IhmMessageBoxId(kTextEraseRunning, MB_ICONERROR);
    }
    // A refusal by the user or a controller found running is not a failure, so the module is
    // restarted then too. After a failure the restart is skipped, but the session is still closed.
    if (!failed)
    {
        FinishOperation(kModuleRunWithInit, true);
    }
    EndLinkSession();
}

// On success `session` tells the caller whether it has a link to close: false for the simulator,
// true for the controller. On failure nothing is left open.
bool CIhmLinkCommands::ChooseTarget(int& target, const CDevJ9*& model, bool& session)
{
    session = false;
    if (m_context.IsSimulating())
    {
        target = m_context.IsLadderProgram() ? CHARGEUR_CIBLE_SIMU_LD : CHARGEUR_CIBLE_SIMU_FBD;
        model = m_context.GetDocumentController();
        return model != nullptr;
    }
    target = kController;
    if (!BeginLinkSession(kController, true))
    {
        return false;
    }
    session = true;
    CIhmLoaderIdentityReader reader;
    model = DevFindConnectedController(m_context.GetCatalogue(), reader);
    if (model == nullptr)
    {
        EndLinkSession();
        session = false;
        return false;
    }
    return true;
}

bool CIhmLinkCommands::StartTarget(u32 runCommand, bool splash)
{
    int target = kController;
    const CDevJ9* model = nullptr;
    bool session = false;
    if (!ChooseTarget(target, model, session))
    {
        return false;
    }
    // The simulator takes the order before the call returns: its state is read at once. A
    // controller is given time to start. Waiting in simulation would also let the polling
    // thread end a single step meanwhile (it stops the simulator after it), read as a start
    // that failed.
    const bool simulating = m_context.IsSimulating();
    splash = splash && !simulating;
    bool running = false;
    for (;;)
    {
        // Each yes to the question sends the whole order again. The loop ends on a refusal, a
        // failed call, or a state other than CHARGEUR_A_L_ARRET, which counts as running.
        int result = 0;
        const bool sent = runCommand == CHARGEUR_MARCHE ? g_DllLoader.Run(target, &result)
                          : runCommand == CHARGEUR_MARCHE_REPRISE
                              ? g_DllLoader.RunKeepRetained(target, &result)
                              : g_DllLoader.RunWithInit(target, &result);
        if (!sent)
        {
            break;
        }
        if (!simulating)
        {
            m_context.Wait(kStartWaitMs);
        }
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int state = 0;
        if (!g_DllLoader.GetState(target, buffer, &state, &model->GetModel()))
        {
            break;
        }
        if (state == CHARGEUR_A_L_ARRET)
        {
            if (IhmMessageBoxId(kTextRetryStart, MB_YESNO | MB_ICONQUESTION) == IDYES)
            {
                continue;
            }
            break;
        }
        running = true;
        if (splash)
        {
            IhmShowSplash(kTextStarted, kStartedSplashMs);
        }
        break;
    }
    // Reached from each way out of the loop, so a failed start closes its session as well.
    if (session)
    {
        EndLinkSession();
    }
    return running;
}

bool CIhmLinkCommands::StopTarget(bool splash)
{
    int target = kController;
    const CDevJ9* model = nullptr;
    bool session = false;
    if (!ChooseTarget(target, model, session))
    {
        return false;
    }
    int result = 0;
    const bool stopped = g_DllLoader.StopTarget(target, &result, &model->GetModel());
    if (stopped && splash && !m_context.IsSimulating())
    {
        IhmShowSplash(kTextStopped, kStoppedSplashMs);
    }
    if (session)
    {
        EndLinkSession();
    }
    return stopped;
}

void CIhmLinkCommands::ClockCommand(const ClockDialog& dialog)
{
    // Three cases follow: the simulator needs no link, monitoring already holds one that must stay
    // open, and otherwise a session is opened and closed here.
    const bool simulating = m_context.IsSimulating();
    const bool monitoring = m_context.IsMonitoring();
    const bool session = !simulating && !monitoring;
    int target = kController;
    const CDevJ9* model = nullptr;
    if (simulating)
    {
        target = m_context.IsLadderProgram() ? CHARGEUR_CIBLE_SIMU_LD : CHARGEUR_CIBLE_SIMU_FBD;
        model = m_context.GetDocumentController();
    }
    else
    {
        if (session && !BeginLinkSession(kController, true))
        {
            return;
        }
        CIhmLoaderIdentityReader reader;
        model = DevFindConnectedController(m_context.GetCatalogue(), reader);
    }
    if (model != nullptr)
    {
        // Only the real controller is refused for lack of a clock; the simulator's is read
        // whatever the model.
        if (target == kController && !model->HasClock())
        {
            IhmMessageBoxId(kTextNoClock, MB_ICONERROR);
        }
        else
        {
            SHorlogeCible clock{};
            int result = 0;
            if (g_DllLoader.ReadClock(target, &clock, &result, &model->GetModel()))
            {
                dialog(target, *model, clock);
            }
        }
    }
    // The module is restarted even when there was no clock or the read failed, because opening the
    // session may have stopped it. It comes before EndLinkSession since it needs the link.
    if (target == kController)
    {
        FinishOperation(kModuleRun, true);
    }
    if (session)
    {
        EndLinkSession();
    }
}
