/*
 * Turns a mode and a language into show and hide orders for eight controls. Each one is listed
 * whether shown or hidden, so the result does not depend on what was visible before.
 */
#include "ihm/frame/bars/logic/IhmSimulationBarState.h"

using namespace IhmSimuBar;

SIhmSimulationBarState IhmSimulationBarState(int mode, int programLanguage)
{
    SIhmSimulationBarState state;
    const bool fbd = programLanguage == kLanguageFbd;
    for (u32 ladderBar : {kInputs, kKeys, kCoils, kOutputs})
    {
        state.shown.push_back({ladderBar, !fbd});
    }
    state.shown.push_back({kAnalogue, fbd});
    const bool monitoring = mode == kModeMonitoring;
    for (u32 step : {kStepSpin, kStepLabel, kStepEdit})
    {
        state.shown.push_back({step, !monitoring});
    }
    state.pauseAndMainsEnabled = !monitoring;
    state.uncheckPause = !monitoring;
    return state;
}
