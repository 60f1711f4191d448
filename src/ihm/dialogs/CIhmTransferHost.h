#pragma once

// The surroundings of the project document's controller operations in the running workbench:
// the dialogs (project colours, the controller's program password) run modally over the parent
// window, the workbench settings come from this run's settings. What belongs to the main frame
// (link session, controller commands, the station book, the simulation clock window, the refresh
// timer and the frames of a run) is done as the headless host does it until the main frame
// overrides it; so are the dialogs that are not built yet (compile progress and results, version
// differences).

#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/IDocumentTransferHost.h"

class QWidget;

class CIhmTransferHost : public IDocumentTransferHost
{
public:
    /// `parent` (may be null) is the window the dialogs open over.
    explicit CIhmTransferHost(QWidget* parent);

    bool BeginLinkSession(u32 operation) override;
    void EndLinkSession() override;
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override;
    bool UpdateControllerSoftware(bool ask, int language, const CDevJ9* model) override;
    bool HasFirmwareFor(int language, const CDevJ9* model) const override;
    int RunTarget(u32 runCommand, bool confirm) override;
    void StopTarget() override;
    void SendCommModuleCommand(u32 command) override;
    void ShowLibraryList(u32 command) override;

    std::string GetUserFolder() const override;
    bool IsModemMode() const override;
    bool HasStations() const override;
    const CBaseStation* FindStation(const std::string& name) const override;
    bool StartsSimulationStopped() const override;
    IIhmSimulationPacing* GetSimulationPacing() override;
    IIhmTickTimer* GetTickTimer() override;
    void SimulationClockCommand(int command) override;

    bool RunCompileAnimation(int style) override;
    IDllCompileWaitSink* GetSlowCompileSink() override;
    void ShowCompilationResult(const SIhmCompileSummary& summary, bool force) override;
    bool ShowLibraryDifferences(const std::vector<SIhmLibraryDifference>& list) override;
    bool EditProjectColours(IIhmProjectColourTarget& document, bool ladder) override;
    void BuildCommModuleImage(const std::string& station, const std::string& recipientsKey,
                              const std::string& maintenanceKey,
                              std::array<u8, 29300>& image) override;
    void WriteCommReport(const std::string& station) override;

    bool StartRefreshTimer(ERunView view) override;
    void StopRefreshTimer() override;
    void ShowFrontPanelFrame(bool show) override;
    void DrawFrontPanel(const SFaceAvant& panel) override;
    void ClearFrontPanel() override;
    bool FrontPanelNeedsFullRedraw() const override;
    void MarkFunctionsInError() override;
    void NotifySimulationRunning() override;
    void ToggleProgramFrameBar(u32 barId) override;

private:
    QWidget* m_parent;
    /// The operations that are not the workbench's own yet.
    CIhmHeadlessTransferHost m_unbuilt;
};
