/*
 * Decides whether a simulation command is enabled, checkable and checked. The id is first reduced
 * to a kind, so that ids with the same rule share one case; the kind is then judged against the
 * simulation state and the target's run flag. Nothing is stored, so the answer depends on the
 * arguments alone.
 */
#include "ihm/frame/logic/IhmSimulationCommandUi.h"

namespace
{

constexpr int kPaused = 2;
constexpr int kMainsCut = 3;

enum class EKind
{
    kRun,
    kStop,
    kPause,
    kStep,
    kCut,
    kRestore,
    kBarPause,
    kBarCut,
};

std::optional<EKind> KindOf(uint32_t commandId)
{
    switch (commandId)
    {
    case 32926:
    case 32982:
    case 1293:
    case 33122:
        return EKind::kRun;
    case 32927:
    case 32986:
    case 1294:
        return EKind::kStop;
    case 32983:
        return EKind::kPause;
    case 1296:
        return EKind::kStep;
    case 32987:
        return EKind::kCut;
    case 32988:
        return EKind::kRestore;
    case 1295:
        return EKind::kBarPause;
    case 1298:
        return EKind::kBarCut;
    default:
        return std::nullopt;
    }
}

} // namespace

bool IhmIsSimulationCommand(uint32_t commandId)
{
    return KindOf(commandId).has_value();
}

std::optional<SCommandUi> IhmSimulationCommandUi(uint32_t commandId,
                                                 const SIhmSimulationSituation& simulation)
{
    const std::optional<EKind> kind = KindOf(commandId);
    if (!kind)
    {
        return std::nullopt;
    }
    SCommandUi ui;
    ui.enabled = false;
    // Outside simulation the given state is ignored and counts as 0, which leaves all these
    // commands disabled.
    const int state = simulation.inSimulation ? simulation.state : 0;
    if (state == 0)
    {
        return ui;
    }
    const bool runs = simulation.targetRuns;
    // Paused (2) with the target not running, for example, enables run, both pause kinds and a
    // step if none is pending, while stop, both cut kinds and restore stay disabled.
    switch (*kind)
    {
    case EKind::kRun:
        ui.enabled = !runs && state != kMainsCut;
        break;
    case EKind::kStop:
        ui.enabled = runs;
        break;
    case EKind::kPause:
    case EKind::kBarPause:
        ui.checkable = true;
        // Being paused is enough to enable the command, so the checked entry can still be used
        // when the target does not run.
        ui.enabled = runs || state == kPaused;
        ui.checked = state == kPaused;
        break;
    case EKind::kStep:
        // The one-step command works in simulation: enabled as the pause is, while no step is
        // under way.
        ui.enabled = (runs || state == kPaused) && !simulation.stepPending;
        break;
    case EKind::kCut:
        ui.enabled = runs;
        break;
    case EKind::kRestore:
        ui.enabled = state == kMainsCut && !runs;
        break;
    case EKind::kBarCut:
        ui.checkable = true;
        ui.enabled = runs || state == kMainsCut;
        ui.checked = state == kMainsCut;
        break;
    }
    return ui;
}
