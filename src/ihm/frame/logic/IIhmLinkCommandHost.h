#pragma once

// What the main frame's controller link commands ask of the window around them: the open
// project, the clock dialog over a clock read from its target, the connection settings dialog,
// the diagnostics sheet, the controller's library list, and the run state of the controller a
// monitoring session watches.

class CDevJ9;
class CIhmProjetDoc;
struct SHorlogeCible;

class IIhmLinkCommandHost
{
public:
    virtual ~IIhmLinkCommandHost() = default;

    /// The open project; null when none is open.
    virtual CIhmProjetDoc* GetActiveDocument() = 0;
    /// The clock dialog on the clock read from `target` (0 the controller, 2 or 3 a simulator)
    /// of that model; it writes the clock itself.
    virtual void RunClockDialog(int target, const CDevJ9& model, SHorlogeCible& clock) = 0;
    /// The connection settings dialog; on OK the workbench reaches the controller as chosen.
    virtual void RunConnectionSettings() = 0;
    /// Calls the remote station of the settings, found by name in the station book, through the
    /// modem; true once connected. A station the book lacks is named in a message.
    virtual bool Dial() = 0;
    /// Hangs up the modem's call; the line then reports the drop.
    virtual void HangUp() = 0;
    /// The diagnostics sheet over the open session: the controller's pages, or the
    /// communication module's page alone.
    virtual void RunDiagnostics(bool module) = 0;
    /// Reads the libraries the controller holds over the open session and, when the read
    /// succeeded, lists them.
    virtual void ShowControllerLibraries() = 0;
    /// The controller that the active project monitors runs.
    virtual bool IsMonitoredTargetRunning() const = 0;
};
