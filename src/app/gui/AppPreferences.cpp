/*
 * Turns the global settings into a value set for the preferences dialog and, once it is accepted,
 * copies the edited set back. The set taken before the dialog opens serves as the reference for
 * spotting language changes, the two cases with effects beyond a stored value. Changes stay in
 * g_AppSettings until CAppRuntime::WriteBack saves them; cancelling leaves them all untouched.
 */
#include "app/gui/AppPreferences.h"

#include "app/CAppLanguage.h"
#include "app/IActiveDocument.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "app/SAppSettings.h"
#include "app/core/CAppRuntime.h"
#include "ihm/dialogs/CIhmDlgPreferences.h"
#include "platform/ProgramFolders.h"

#include <unistd.h>

namespace
{

/// "Vous devez fermer l'application et la relancer pour l'utiliser dans la nouvelle langue."
constexpr unsigned kTextRestartForLanguage = 38126;

SIhmPreferences CurrentPreferences()
{
    SIhmPreferences values;
    values.uiLanguage = g_AppLanguage.GetUiLanguage();
    values.controllerLanguage = static_cast<int>(g_AppSettings.controllerLanguage);
    values.simulationLanguage = static_cast<int>(g_AppSettings.simulationLanguage);
    values.workingFolder = g_AppSettings.userFolder;
    // Stored as "show" but edited as "hide", so it is inverted here and again on the way back.
    values.hideBeginnerDialog = !g_AppSettings.showBeginnerDialog;
    values.showCompileResults = g_AppSettings.showCompileResults;
    values.startPaused = g_AppSettings.startPaused;
    values.showRefreshPeriod = g_AppSettings.showRefreshPeriod;
    return values;
}

} // namespace

void AppRunPreferences(QWidget* parent, CAppRuntime& runtime)
{
    const SIhmPreferences before = CurrentPreferences();
    CIhmDlgPreferences dialog(parent);
    dialog.SetValues(before);
    dialog.SetProgramFolder(ProgramFolders::ProgramFolder());
    const IActiveDocument* document = IhmGetActiveDocument();
    dialog.SetLadder(document != nullptr &&
                     document->GetProgramLanguage() == IActiveDocument::kLanguageLadder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SIhmPreferences& after = dialog.GetValues();

    std::string folder = after.workingFolder;
    // "/data/fbd" becomes "/data/fbd/", while "/" stays as it is.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    // An empty folder keeps both the previous user folder and the current directory.
    if (!folder.empty())
    {
        g_AppSettings.userFolder = folder;
        if (::chdir(folder.c_str()) != 0)
        {
            // A folder that cannot be reached stays the user folder; the current one stays.
        }
    }
    if (after.uiLanguage != before.uiLanguage)
    {
        g_AppLanguage.ExchangeLanguageSetting(true, static_cast<unsigned>(after.uiLanguage));
        IhmMessageBoxId(kTextRestartForLanguage, MB_OK | MB_ICONINFORMATION);
    }
    if (after.controllerLanguage != before.controllerLanguage)
    {
        // Must be set before the reload, because LoadSimulators picks the build from this setting.
        g_AppSettings.controllerLanguage = static_cast<uint32_t>(after.controllerLanguage);
        runtime.ReloadSimulators();
    }
    // Plain values need no comparison: rewriting an unchanged one has no effect.
    g_AppSettings.simulationLanguage = static_cast<uint32_t>(after.simulationLanguage);
    g_AppSettings.showBeginnerDialog = !after.hideBeginnerDialog;
    g_AppSettings.showCompileResults = after.showCompileResults;
    g_AppSettings.startPaused = after.startPaused;
    g_AppSettings.showRefreshPeriod = after.showRefreshPeriod;
}
