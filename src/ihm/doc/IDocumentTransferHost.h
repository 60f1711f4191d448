#pragma once

// What the project document's controller operations (compile, write, compare, runs) ask of
// what lies above it: the main frame's link session and controller commands, the workbench
// settings they read, the dialogs they open and wait in, and the views and frames of a run
// (the refresh timer, the front panel, the marks of faulty blocks). The user interface
// implements it by forwarding to its main frame, dialogs and views; tests and the batch compile
// give the document a headless host.

#include "base/BaseTypes.h"
#include "ihm/doc/SIhmDiagnostics.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CBaseStation;
class CDevJ9;
class CIhmProjetDoc;
class IDllCompileWaitSink;
class IIhmProjectColourTarget;
class IIhmSimulationPacing;
class IIhmTickTimer;
struct SFaceAvant;

/// What the compile-result dialog shows.
struct SIhmCompileSummary
{
    /// The message blocks' problems the dialog lists, in this order.
    enum EMessageProblem
    {
        kNotConnected,
        kNoRecipient,
        kNoText,
        kNoAllowedRecipient,
        kMessageProblemCount,
    };

    int result = 0;
    u16 cycleFactor = 1;
    std::array<u8, 100> report{};
    bool hasTimeSwitch = false; ///< the program has time-switch blocks (type 29)
    u32 resetInitialSteps = 0;  ///< SFC reset-initial-step blocks (type 42)
    bool ladder = false;
    /// The names of the block types 29 and 42, for the warnings.
    std::string timeSwitchName;
    std::string resetInitName;
    /// Per problem, the labels of the message blocks that have it.
    std::array<std::vector<std::string>, kMessageProblemCount> messageProblems;
    /// The ladder program's rungs and components; none for FBD or when they cannot be counted.
    std::optional<SIhmLadderStatistics> ladderStatistics;
};

/// A block library the program uses that the write removes from the controller.
struct SIhmLibraryDifference
{
    u16 number = 0;
    std::string name;
    u8 controllerMajor = 0, controllerMinor = 0;
    u8 workbenchMajor = 0, workbenchMinor = 0;
};

class IDocumentTransferHost
{
public:
    /// Where the program view's refresh timer or a front-panel view is.
    enum class ERunView
    {
        kProgram,
        kFrontPanel,
        kLadderFrontPanel,
    };

    virtual ~IDocumentTransferHost() = default;

    // ---- Link session and controller commands of the main frame ----

    /// Opens the controller link for an operation (modem or serial port) and identifies
    /// controller and module; false when it cannot be opened (the session is then ended).
    virtual bool BeginLinkSession(u32 operation) = 0;
    virtual void EndLinkSession() = 0;
    /// Asks for the controller's program password when it has one; false when refused.
    virtual bool CheckControllerPassword(u32 operation, const CDevJ9* model) = 0;
    /// Replaces the controller's software for the program language; true when done.
    virtual bool UpdateControllerSoftware(bool ask, int language, const CDevJ9* model) = 0;
    /// The workbench holds a controller software of that program language for the model.
    virtual bool HasFirmwareFor(int language, const CDevJ9* model) const = 0;
    /// Runs the controller (24 with data initialisation) and confirms it (37544, 38036); true
    /// when it runs.
    virtual bool RunTarget(u32 runCommand, bool confirm) = 0;
    /// Stops the target of the active document's mode (the step request of 2).
    virtual void StopTarget() = 0;
    /// Command 24 or 26 to the communication module.
    virtual void SendCommModuleCommand(u32 command) = 0;
    /// The library list of the controller (32841) or of the workbench (32838).
    virtual void ShowLibraryList(u32 command) = 0;

    // ---- Workbench settings ----

    /// The user folder, with its trailing '/'.
    virtual std::string GetUserFolder() const = 0;
    /// The workbench reaches the controller through a modem.
    virtual bool IsModemMode() const = 0;
    /// The workbench's remote-station book has a station.
    virtual bool HasStations() const = 0;
    /// The station of that name in the book; null when it has none.
    virtual const CBaseStation* FindStation(const std::string& name) const = 0;
    /// Simulations start with the simulated controller stopped.
    virtual bool StartsSimulationStopped() const = 0;
    /// The simulation clock window's pacing, read by the polling thread; null: none.
    virtual IIhmSimulationPacing* GetSimulationPacing() = 0;
    /// The polling thread's time base; null: the steady clock.
    virtual IIhmTickTimer* GetTickTimer() = 0;
    /// Commands of the simulation clock window (3 rewind, 6 stop).
    virtual void SimulationClockCommand(int command) = 0;

    // ---- Dialogs ----

    /// The compile animation while the compiler runs: true when the compile ended, false when
    /// the user stopped it. A headless host waits for the compile's end.
    virtual bool RunCompileAnimation(int style) = 0;
    /// Where a slow compile asks its question; null: the compiler asks none.
    virtual IDllCompileWaitSink* GetSlowCompileSink() = 0;
    /// The compile-result dialog; shown when forced or when the user has not hidden it.
    virtual void ShowCompilationResult(const SIhmCompileSummary& summary, bool force) = 0;
    /// The libraries whose versions differ, before they are removed; true on OK.
    virtual bool ShowLibraryDifferences(const std::vector<SIhmLibraryDifference>& list) = 0;
    /// The project-colour dialog on the document; true on OK, the dialog having applied the
    /// change to it as one undoable action.
    virtual bool EditProjectColours(IIhmProjectColourTarget& document, bool ladder) = 0;
    /// The communication module's image of the document for that station (identification
    /// block, message area, command book, then the recipients' and the maintenance access keys
    /// of a write, 8 characters each; empty for a compare).
    virtual void BuildCommModuleImage(const std::string& station, const std::string& recipientsKey,
                                      const std::string& maintenanceKey,
                                      std::array<u8, 29300>& image) = 0;
    /// The text report of the module configuration for that station.
    virtual void WriteCommReport(const std::string& station) = 0;

    // ---- Views and frames of a run ----

    /// The 100 ms refresh timer on that view; false when it cannot be set (no view: true
    /// without a timer).
    virtual bool StartRefreshTimer(ERunView view) = 0;
    virtual void StopRefreshTimer() = 0;
    /// The front-panel frame shown without activation, or hidden.
    virtual void ShowFrontPanelFrame(bool show) = 0;
    /// The view redraws the LCD from the front-panel record; `full` when it asks for a whole
    /// redraw itself.
    virtual void DrawFrontPanel(const SFaceAvant& panel) = 0;
    virtual void ClearFrontPanel() = 0;
    /// The front-panel view asks for a whole redraw of the LCD.
    virtual bool FrontPanelNeedsFullRedraw() const = 0;
    /// The FBD view marks the blocks that the compiler found faulty.
    virtual void MarkFunctionsInError() = 0;
    /// The program frame is told that the simulated controller started running.
    virtual void NotifySimulationRunning() = 0;
    /// The program frame's bars: the frame bar (59628), the analogue-input bar (59627, its
    /// window refreshed first) and the function-list bar (59636, filled from the frame's blocks
    /// first); nothing without a program frame.
    virtual void ToggleProgramFrameBar(u32 barId) = 0;
};
