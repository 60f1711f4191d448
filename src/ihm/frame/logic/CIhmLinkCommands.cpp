#include "ihm/frame/logic/CIhmLinkCommands.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dev/DevFindConnectedController.h"
#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/frame/logic/IIhmLinkContext.h"
#include "shared/ChargeurEntry.h"

namespace
{

constexpr unsigned kTextModuleNotReady = 37640;
constexpr unsigned kTextEraseRunning = 37073;
constexpr unsigned kTextEraseWarning = 38029;
constexpr unsigned kTextContinue = 38021;
constexpr unsigned kTextErased = 38030;
constexpr unsigned kErasedSplashMs = 2000;

/// Keeps the wrapper's error reporting as it found it.
class CReportSwitch
{
public:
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

bool CIhmLinkCommands::BeginLinkSession(int target, bool report, u8 reason, bool* identified)
{
    if (!m_context.IsMonitoring())
    {
        g_DllLoader.ClearModuleAnswered();
    }
    if (reason == 0)
    {
        reason = kReasonOperation;
    }
    if (m_context.IsModemMode())
    {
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
    bool ok = probed && !(report && Unidentified(answer));
    if (!ok)
    {
        ReportProbe(target, answer);
    }
    else if (target == kModule)
    {
        if (Unidentified(answer))
        {
            return true;
        }
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int state = 0;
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
    if (!g_DllLoader.ProbeWithRecovery(kModule, &answer, &recovered, false))
    {
        return false;
    }
    reporting.Off();
    int result = 0;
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
    if (!failed)
    {
        FinishOperation(kModuleRunWithInit, true);
    }
    EndLinkSession();
}
