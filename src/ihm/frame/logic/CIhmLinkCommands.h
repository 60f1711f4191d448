#pragma once

// The main frame's commands that talk to a controller or to its communication module through
// the loader wrapper: the link session, the module's restart and the rule that restarts it at
// the end of an operation, erasing, running and stopping the target and reading its clock.

#include "base/BaseTypes.h"

#include <functional>

class CDevJ9;
class IIhmLinkContext;
struct SHorlogeCible;

class CIhmLinkCommands
{
public:
    /// The loader's targets.
    static constexpr int kController = 0;
    static constexpr int kModule = 1;
    /// Session reasons: ordinary operations, the remote front panel.
    static constexpr u8 kReasonOperation = 4;
    static constexpr u8 kReasonFrontPanel = 5;
    /// Module restarts: with initialisation (after erase, run, software update), plain (after
    /// diagnostics, clock, language, stop).
    static constexpr u32 kModuleRunWithInit = 24;
    static constexpr u32 kModuleRun = 26;

    explicit CIhmLinkCommands(IIhmLinkContext& context) : m_context(context) {}

    /// Opens the link (dialling first through a modem) and identifies the target; true when
    /// the session is open and the target identified, else the session is closed again.
    /// `identified` tells whether the target had to be reached by switching the module over.
    /// `report` shows an unidentified target; a failure always shows the wrapper's message.
    bool BeginLinkSession(int target, bool report, u8 reason = kReasonOperation,
                          bool* identified = nullptr);
    /// Closes the session (reason 0 is sent as an ordinary operation).
    void EndLinkSession(u8 reason = kReasonOperation);

    /// Restarts the communication module (24 or 26): refused while monitoring; true when the
    /// module runs afterwards, else 37640 unless the module did not answer the probe. `quiet`
    /// also keeps the probe's failures unsaid.
    bool SendCommModuleCommand(u32 command, bool quiet);
    /// After an operation on the controller: restarts the module when the operation reached
    /// the controller through it, or quietly when `checksProgram` and the program uses it.
    void FinishOperation(u32 command, bool checksProgram);

    /// Erases the controller's program when it is stopped and the user agrees.
    void Erase();

    /// Runs the target (loader command 24, 25 or 26), asking 37544 again while it stays
    /// stopped: the controller in its own session (its state read 500 ms after the order,
    /// 38036 shown with `splash`), or the simulator of a simulating document (read at once, no
    /// splash); true when it runs.
    bool StartTarget(u32 runCommand, bool splash);
    /// Stops the target chosen as for StartTarget; true when it stopped.
    bool StopTarget(bool splash);

    /// What the clock dialog is given: the target, its model and the clock read.
    using ClockDialog = std::function<void(int target, const CDevJ9& model, SHorlogeCible& clock)>;
    /// Reads the clock of the mode's target (the controller within the monitoring session, the
    /// simulator of a simulating document, else the controller in a session of its own) and
    /// runs the dialog on it with the session still open.
    void ClockCommand(const ClockDialog& dialog);

private:
    /// The target and model of a run or stop; false when the session could not be opened.
    bool ChooseTarget(int& target, const CDevJ9*& model, bool& session);

    IIhmLinkContext& m_context;
};
