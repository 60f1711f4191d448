#pragma once

// The surroundings of the project document's controller operations in the running workbench:
// the dialogs (project colours, the controller's program password) run modally over the parent
// window, the workbench settings come from this run's settings. What belongs to the main frame
// (link session, controller commands, the station book, the simulation clock window, the refresh
// timer and the frames of a run) is done as the headless host does it until the main frame
// overrides it. The compile's progress box, slow-compile question and results, and the version
// differences, are the program's dialogs over the project the workbench has open.

#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/doc/IDocumentTransferHost.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/CIhmProjectLinkContext.h"

#include <functional>
#include <memory>

class CIhmCompileDialogs;
class CIhmProjetDoc;
class QWidget;

class CIhmTransferHost : public IDocumentTransferHost
{
public:
    /// `parent` (may be null) is the window the dialogs open over.
    explicit CIhmTransferHost(QWidget* parent);
    ~CIhmTransferHost() override;

    /// The project the compile dialogs are about: the workbench's open one (null: none).
    void SetProjectSource(std::function<CIhmProjetDoc*()> source) { m_project = std::move(source); }
    /// How the link commands let the controller settle: on the event loop, the window alive
    /// (IhmWaitOnEventLoop), unless a test gives its own wait (null: the event loop's again).
    /// The workbench's other link command hosts wait through WaitOnLink too.
    void SetLinkWait(std::function<void(unsigned milliseconds)> wait);
    void WaitOnLink(unsigned milliseconds) const;

    bool BeginLinkSession(u32 operation) override;
    void EndLinkSession() override;
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override;
    bool UpdateControllerSoftware(bool ask, int language, const CDevJ9* model) override;
    bool HasFirmwareFor(int language, const CDevJ9* model) const override;
    /// The run command as the Controller menu's: the controller in a session of its own (the
    /// simulator of a simulating project), its state read after it was given time to start.
    bool RunTarget(u32 runCommand, bool confirm) override;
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

protected:
    /// The open project the workbench runs; null: none.
    CIhmProjetDoc* Project() const { return m_project ? m_project() : nullptr; }
    /// The link commands on the open project's target.
    CIhmLinkCommands& Link() { return m_link; }

private:
    QWidget* m_parent;
    /// The compile dialogs of the open project, made again when another project is open.
    CIhmCompileDialogs* CompileDialogs();

    /// The operations that are not the workbench's own yet.
    CIhmHeadlessTransferHost m_unbuilt;
    std::function<CIhmProjetDoc*()> m_project;
    std::function<void(unsigned)> m_linkWait;
    /// The link session of the open project's operations.
    CIhmProjectLinkContext m_linkContext;
    CIhmLinkCommands m_link;
    std::unique_ptr<CIhmCompileDialogs> m_compile;
    CIhmProjetDoc* m_compileProject = nullptr;
    /// The results box was hidden by the user ("do not show again") for this run.
    bool m_hideCompileResult = false;
};
