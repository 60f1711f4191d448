#pragma once

// The exported entry of the monitoring library (J9DC43_Monitoring.so): it stands between the
// diagram's blocks and the loader during simulation and monitoring, and calls the loader itself
// through the handle it receives, so its callers hold the loader lock for each call.

#include "shared/SLienComm.h"
#include "shared/SModeleControleur.h"
#include "shared/SSimulatedInputs.h"
#include "shared/SValeursCible.h"
#include "shared/SVersionDll.h"

struct SBlocDiagramme;
struct SFaceAvant;

/// File name of the library in the program folder.
inline constexpr const char* kMonitorFileName = "J9DC43_Monitoring.so";

/// Identity that command 0 reports.
inline constexpr SVersionDll kMonitorVersion = {43, 0, 1};

/// Number of block pointers of a diagram's block table.
inline constexpr int kMonitorBlockCount = 1024;

enum MonitorCommand : int
{
    MONITOR_VERSION = 0,
    MONITOR_RIEN = 1,
    MONITOR_ENVOIE_MODIFS = 2,  ///< sends the user-changed values of the first block that has any
    MONITOR_MAJ_SORTIES = 3,    ///< output and setpoint values of every block from the values
    MONITOR_MAJ_TOUT = 4,       ///< inputs, outputs and setpoints, with change states
    MONITOR_MAJ_ENTREES = 5,    ///< inputs only
    MONITOR_MAJ_FACE_AVANT = 6, ///< reads the front panel through the loader
};

enum MonitorResult : int
{
    MONITOR_OK = 0,
    MONITOR_ERR_COMM = 1,     ///< the target did not answer
    MONITOR_ERR_VALEUR = 2,   ///< a value was missing
    MONITOR_ERR_CHARGEUR = 3, ///< any other loader failure
    MONITOR_ERR_DLL = 4,      ///< the loader's handle or entry is missing
    MONITOR_ERR_COMMANDE = 5, ///< unknown command
};

extern "C"
{
    /// (target, command, version out, the diagram's 1024 block pointers, front panel, live
    /// values, link context, controller model, simulated inputs, module handles of the logic
    /// model library, the FBD simulator, the ladder simulator, the loader and the serial link).
    int J9DC43_MONITOR(int target, int command, SVersionDll* version, SBlocDiagramme** blocks,
                       SFaceAvant* frontPanel, SValeursCible* values, SLienComm* link,
                       const SModeleControleur* controller, const SSimulatedInputs* inputs,
                       void* modLogModule, void* simuFbdModule, void* simuLdModule,
                       void* loaderModule, void* commModule);
}

using MonitorEntry = decltype(&J9DC43_MONITOR);
