/*
 * Carries out the controller operations without windows: sessions, runs, password state reads and
 * compile waits go to the global loader and compiler wrappers, while the remaining answers come
 * from fields or replaceable functions. Requests are recorded before they are acted on, so a
 * refused or failed one still shows. Each successful BeginLinkSession needs one EndLinkSession,
 * with openSessions counting those still open.
 */
#include "ihm/doc/CIhmHeadlessTransferHost.h"

#include "dev/CDevJ9.h"
#include "dll/CDllDC42.h"
#include "dll/CDllDC46.h"
#include "ihm/commmodule/CBaseStation.h"
#include "platform/Event.h"
#include "shared/ChargeurEntry.h"
#include "shared/SFaceAvant.h"

bool CIhmHeadlessTransferHost::BeginLinkSession(u32 operation)
{
    sessions.push_back(operation);
    int result = 0;
    if (!g_DllLoader.OpenLink(kSessionMark, &result))
    {
        // A failed opening counts as ended at once and leaves openSessions alone, so no later
        // close is owed for it.
        ++sessionsEnded;
        return false;
    }
    ++openSessions;
    return true;
}

void CIhmHeadlessTransferHost::EndLinkSession()
{
    ++sessionsEnded;
    // Without an open session the call is still counted, but the loader is not asked to close a
    // link.
    if (openSessions == 0)
    {
        return;
    }
    --openSessions;
    int result = 0;
    g_DllLoader.CloseLink(kSessionMark, &result);
}

bool CIhmHeadlessTransferHost::CheckControllerPassword(u32 operation, const CDevJ9* model)
{
    passwordChecks.push_back(operation);
    // The answer is the script's, whatever the state read.
    if (readsPasswordState && model != nullptr)
    {
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int result = 0;
        const bool reports = g_DllLoader.GetReportErrors();
        // Error reporting is switched off for this read, as its outcome does not affect the
        // answer, and the previous setting is restored afterwards.
        g_DllLoader.SetReportErrors(false);
        g_DllLoader.GetPasswordState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &result,
                                     &model->GetModel());
        g_DllLoader.SetReportErrors(reports);
    }
    return passwordAccepted;
}

bool CIhmHeadlessTransferHost::UpdateControllerSoftware(bool, int language, const CDevJ9*)
{
    softwareUpdates.push_back(language);
    return softwareUpdate ? softwareUpdate(language) : false;
}

bool CIhmHeadlessTransferHost::RunTarget(u32 runCommand, bool)
{
    runs.push_back(runCommand);
    int result = 0;
    // The command is only recorded; whatever its value, the controller is started with the same
    // initialising run.
    return g_DllLoader.RunWithInit(CHARGEUR_CIBLE_CONTROLEUR, &result);
}

const CBaseStation* CIhmHeadlessTransferHost::FindStation(const std::string& name) const
{
    for (const CBaseStation* station : stations)
    {
        // Names must match exactly, and the first match wins when two stations share one. Entries
        // must not be null.
        if (station->name == name)
        {
            return station;
        }
    }
    return nullptr;
}

bool CIhmHeadlessTransferHost::RunCompileAnimation(int style)
{
    // A supplied function replaces the wait entirely; without one the call blocks until the
    // compiler wrapper reports the end.
    if (compileAnimation)
    {
        return compileAnimation(style);
    }
    int result = 0;
    return g_DllCompiler.WaitForCompile(Event::kWaitForever, &result);
}

void CIhmHeadlessTransferHost::ShowCompilationResult(const SIhmCompileSummary& summary, bool force)
{
    compileResults.push_back(summary);
    compileResultsForced.push_back(force);
}

bool CIhmHeadlessTransferHost::ShowLibraryDifferences(
    const std::vector<SIhmLibraryDifference>& list)
{
    differencesShown.push_back(list);
    return libraryDifferencesAccepted;
}

bool CIhmHeadlessTransferHost::EditProjectColours(IIhmProjectColourTarget& document, bool)
{
    return colourDialog ? colourDialog(document) : false;
}

bool CIhmHeadlessTransferHost::StartRefreshTimer(ERunView view)
{
    // No timer is started: the view is only remembered, until StopRefreshTimer clears it.
    timerView = view;
    return true;
}

void CIhmHeadlessTransferHost::DrawFrontPanel(const SFaceAvant& panel)
{
    ++frontPanelDraws;
    // The copy goes by the array's size, not up to a terminator, so zero bytes are kept and the
    // string's length is the same after each draw.
    frontPanelScreen.assign(panel.screen, sizeof panel.screen);
}

void CIhmHeadlessTransferHost::BuildCommModuleImage(const std::string& station, const std::string&,
                                                    const std::string&,
                                                    std::array<u8, 29300>& image)
{
    // The station is recorded even when no builder is set.
    moduleImagesBuilt.push_back(station);
    if (moduleImageBuilder)
    {
        moduleImageBuilder(station, image);
    }
}
