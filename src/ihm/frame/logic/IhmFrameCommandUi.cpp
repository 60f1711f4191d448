/*
 * Decides whether frame commands are enabled and checked, from a snapshot of the situation alone.
 * The main function sends a command number to the rule of its group, and the rules build their
 * answers through two small helpers, one for plain commands and one for toggles. Nothing is stored
 * between calls, so a caller must ask again when the situation changes.
 */
#include "ihm/frame/logic/IhmFrameCommandUi.h"

namespace
{

constexpr uint32_t kModeMonitoring = 1;
constexpr uint32_t kModeEdition = 3;

constexpr uint32_t kCommandEdition = 32811;
constexpr uint32_t kCommandSimulation = 32812;
constexpr uint32_t kCommandMonitoring = 32813;

SCommandUi Enabled(bool enabled)
{
    SCommandUi ui;
    ui.enabled = enabled;
    return ui;
}

// Sets checkable even when the command is off, so a disabled toggle still counts as a toggle.
SCommandUi Toggle(bool enabled, bool checked)
{
    SCommandUi ui;
    ui.enabled = enabled;
    ui.checked = checked;
    ui.checkable = true;
    return ui;
}

// Expects one of the three mode commands; any other number would be taken for monitoring.
uint32_t ModeOfButton(uint32_t commandId)
{
    switch (commandId)
    {
    case kCommandEdition:
        return kModeEdition;
    case kCommandSimulation:
        return 2;
    default:
        return kModeMonitoring;
    }
}

// No direct switch between simulation and monitoring from the buttons: a live mode offers
// the edition button only.
SCommandUi ModeButton(uint32_t commandId, const SFrameSituation& s)
{
    if (!s.hasDocument || s.importDocument || s.frontPanelDocument)
        return Toggle(false, false);
    const uint32_t buttonMode = ModeOfButton(commandId);
    // The current mode's button stays enabled and checked, so this test must precede the rule
    // below, which would disable it in a live mode.
    if (buttonMode == s.mode)
        return Toggle(true, true);
    // In mode 1 the edition button is enabled and the simulation button is not; in mode 3 both
    // live buttons are enabled.
    return Toggle(s.mode == kModeEdition || commandId == kCommandEdition, false);
}

SCommandUi FileCommand(uint32_t commandId, const SFrameSituation& s)
{
    // These two commands need edition mode once a project is open, while the rest of the group
    // works in any mode. Without a document, 32900 is the one command left enabled.
    const bool outsideEditionOff = commandId == 32898 || commandId == 32900;
    if (!s.hasDocument)
        return Enabled(commandId == 32900);
    if (s.frontPanelDocument)
        return Enabled(false);
    return Enabled(!outsideEditionOff || s.mode == kModeEdition);
}

SCommandUi EditCommand(uint32_t commandId, const SFrameSituation& s)
{
    bool enabled = true;
    switch (commandId)
    {
    case 57632:
    case 57634:
    case 57635:
        enabled = s.hasView && s.editMenu && s.viewHasSelection;
        break;
    case 57637:
        enabled = s.hasView && s.viewCanPaste;
        break;
    // With no view at all these stay enabled; the edit menu counts only once a view exists.
    case 57642:
    case 32917:
    case 32981:
    case 32915:
        enabled = !s.hasView || s.editMenu;
        break;
    default: // 57636, find
        break;
    }
    // Comes after the switch because it overrides the result there: 57642 is off in a live mode
    // even when the edit menu is present.
    if (commandId == 57642 && s.hasDocument && s.mode != kModeEdition)
        enabled = false;
    return Enabled(enabled);
}

} // namespace

SCommandUi IhmOwnSessionCommandUi(const SFrameSituation& s)
{
    return Enabled(!s.hasDocument ||
                   (s.mode == kModeEdition && !s.importDocument && !s.frontPanelDocument));
}

// A command added here also needs a case in its group's rule, since a rule's default branch would
// otherwise answer for it.
std::optional<SCommandUi> IhmFrameCommandUi(uint32_t commandId, const SFrameSituation& s)
{
    switch (commandId)
    {
    case kCommandEdition:
    case kCommandSimulation:
    case kCommandMonitoring:
        return ModeButton(commandId, s);
    case 57603:
    case 57604:
    case 57606:
    case 57607:
    case 57608:
    case 57609:
    case 32898:
    case 32900:
        return FileCommand(commandId, s);
    case 57632:
    case 57634:
    case 57635:
    case 57636:
    case 57637:
    case 57642:
    case 32917:
    case 32981:
    case 32915:
        return EditCommand(commandId, s);
    case 32828:
    case 32907:
        return Enabled(s.toolsMenu && s.hasDocument);
    case 32838: // the workbench's library list
    case 32920: // the controller choice
        return IhmOwnSessionCommandUi(s);
    case 32790:
        return Toggle(s.editAllowed, s.functionBarVisible);
    case 32777:
        return Toggle(true, s.displayBarVisible);
    case 32774:
        return Toggle(true, s.drawingBarVisible);
    case 32814:
        return Toggle(true, s.controllerBarVisible);
    case 57650: // cascade the windows
    case 57651: // tile them
        return Enabled(true);
    case 32911:
        // The preference affects the check mark alone. In edition the command is disabled and
        // unchecked even if the preference is set, and the check returns with a live mode.
        return Toggle(s.hasDocument && s.mode != kModeEdition,
                      s.simulationBarPreference && s.hasDocument && s.mode != kModeEdition);
    default:
        // No value differs from a disabled state: it tells the caller that this frame has no rule
        // for the command.
        return std::nullopt;
    }
}
