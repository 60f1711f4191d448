#pragma once

// The controller operations' surroundings without a display (tests, the batch compile): the
// link session opened through the loader wrapper on the workbench's link context, dialogs
// answered at once (a compile or a transfer is waited for to its end, the write options
// accepted as they are), and a record of what the document asked for. Tests set other answers.

#include "ihm/doc/IDocumentTransferHost.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CIhmHeadlessTransferHost : public IDocumentTransferHost
{
public:
    /// The mark under which the headless session keeps the port open.
    static constexpr u8 kSessionMark = 7;

    bool BeginLinkSession(u32 operation) override;
    void EndLinkSession() override;
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override;
    bool UpdateControllerSoftware(bool ask, int language, const CDevJ9* model) override;
    bool HasFirmwareFor(int, const CDevJ9*) const override { return firmwareAvailable; }
    bool RunTarget(u32 runCommand, bool confirm) override;
    void StopTarget() override { ++stopsAsked; }
    void SendCommModuleCommand(u32 command) override { moduleCommands.push_back(command); }
    void ShowLibraryList(u32 command) override { libraryLists.push_back(command); }

    std::string GetUserFolder() const override { return userFolder; }
    bool IsModemMode() const override { return false; }
    bool HasStations() const override { return !stations.empty(); }
    const CBaseStation* FindStation(const std::string& name) const override;
    bool StartsSimulationStopped() const override { return startStopped; }
    IIhmSimulationPacing* GetSimulationPacing() override { return pacing; }
    IIhmTickTimer* GetTickTimer() override { return tickTimer; }
    void SimulationClockCommand(int command) override { clockCommands.push_back(command); }

    bool RunCompileAnimation(int style) override;
    IDllCompileWaitSink* GetSlowCompileSink() override { return slowCompileSink; }
    void ShowCompilationResult(const SIhmCompileSummary& summary, bool force) override;
    bool ShowLibraryDifferences(const std::vector<SIhmLibraryDifference>& list) override;
    bool EditProjectColours(IIhmProjectColourTarget& document, bool ladder) override;
    void BuildCommModuleImage(const std::string& station, const std::string& recipientsKey,
                              const std::string& maintenanceKey,
                              std::array<u8, 29300>& image) override;
    void WriteCommReport(const std::string& station) override { reports.push_back(station); }

    bool StartRefreshTimer(ERunView view) override;
    void StopRefreshTimer() override { timerView.reset(); }
    void ShowFrontPanelFrame(bool show) override { frontPanelShown = show; }
    void DrawFrontPanel(const SFaceAvant& panel) override;
    void ClearFrontPanel() override { frontPanelScreen.clear(); }
    bool FrontPanelNeedsFullRedraw() const override { return false; }
    void MarkFunctionsInError() override { ++faultMarks; }
    void NotifySimulationRunning() override { ++runningNotices; }
    void ToggleProgramFrameBar(u32 barId) override { barsToggled.push_back(barId); }

    // ---- Answers ----

    /// The compile animation: null waits for the compile's end; else its answer (false: the
    /// user stopped the compile).
    std::function<bool(int style)> compileAnimation;
    IDllCompileWaitSink* slowCompileSink = nullptr;
    bool passwordAccepted = true;
    /// The password check begins as the main frame's does, with the controller's password
    /// state (command 3), which a real loader wants before it writes.
    bool readsPasswordState = false;
    /// What the software update does; null: refused.
    std::function<bool(int language)> softwareUpdate;
    /// The workbench holds a controller software for the model.
    bool firmwareAvailable = false;
    /// The module image builder: null leaves the image as it is.
    std::function<void(const std::string&, std::array<u8, 29300>&)> moduleImageBuilder;
    bool libraryDifferencesAccepted = true;
    /// The colour dialog: null cancels.
    std::function<bool(IIhmProjectColourTarget&)> colourDialog;
    std::string userFolder;
    /// The remote-station book.
    std::vector<const CBaseStation*> stations;
    bool startStopped = false;
    IIhmSimulationPacing* pacing = nullptr;
    IIhmTickTimer* tickTimer = nullptr;

    // ---- What the document asked for ----

    std::vector<u32> sessions;
    int sessionsEnded = 0;
    int openSessions = 0;
    std::vector<u32> passwordChecks;
    std::vector<int> softwareUpdates;
    std::vector<u32> runs;
    int stopsAsked = 0;
    std::vector<u32> moduleCommands;
    std::vector<u32> libraryLists;
    std::vector<int> clockCommands;
    std::vector<SIhmCompileSummary> compileResults;
    std::vector<bool> compileResultsForced;
    std::vector<std::vector<SIhmLibraryDifference>> differencesShown;
    std::vector<std::string> reports;
    std::vector<std::string> moduleImagesBuilt;
    std::optional<ERunView> timerView;
    bool frontPanelShown = false;
    std::string frontPanelScreen;
    int frontPanelDraws = 0;
    int faultMarks = 0;
    int runningNotices = 0;
    std::vector<u32> barsToggled;
};
