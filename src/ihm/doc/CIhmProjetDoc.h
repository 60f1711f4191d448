#pragma once

// The open project: one program for one controller model, with everything the project file
// saves (communication-module settings, history, print settings, pictures, colours, comment,
// summer-time rule, controller, views, program graph) and what lives only while it is open
// (mode, undo history, macro lock). Plain C++: it reaches its views, the main frame and the
// dialogs through IDocumentViews, IDocumentHost and IDocumentDialogs. The ladder program is
// the derived CIhmLdDoc.

#include "app/IActiveDocument.h"
#include "base/CBaseGestHisto.h"
#include "fct/core/IFctDocumentServices.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/macro/IFctMacroServices.h"
#include "fct/registry/CFctModeFonc.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctLadderProject.h"
#include "gfx/IGfxDocument.h"
#include "ihm/doc/CIhmLdModeRebuild.h"
#include "ihm/doc/CIhmMonitorThread.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmUndoHistory.h"
#include "ihm/doc/IIhmMonitorLink.h"
#include "ihm/doc/IIhmSnapshotSource.h"
#include "ihm/doc/SIhmCommSettings.h"
#include "shared/SDiagramme.h"
#include "shared/SValeursCible.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CBaseBuffer;
class CBaseFile;
class CDevCatalogue;
class CDevExtension;
class CDevJ9;
class CDevModeFonc;
class CDllMetier;
class CFctMacro;
class CFctMacroDef;
class CGfxFonction;
class CIhmLoaderIdentity;
class CIhmViewObject;
class IDocumentDialogs;
class IDocumentHost;
class IDocumentTransferHost;
class IDocumentViews;
struct SBlocDiagramme;
struct SIhmProgramWrite;
struct SModeleControleur;
struct SProgImage;

class CIhmProjetDoc : public IFctProjectDocument,
                      public IFctEditingDocument,
                      public IFctDocumentServices,
                      public IFctActiveProject,
                      public IIhmSnapshotSource,
                      public IGfxDocument,
                      public IFctMacroServices,
                      public IFctLadderProject
{
public:
    /// Modes of the project.
    static constexpr int kModeMonitoring = 1;
    static constexpr int kModeSimulation = 2;
    static constexpr int kModeEdition = 3;
    /// Size of the communication-module image.
    static constexpr std::size_t kCommImageSize = 29300;
    /// Size of the compile result record.
    static constexpr std::size_t kCompileResultSize = 100;
    /// The summer-time rule of a new project: shift, enabled, start month, start week, end
    /// month, end week.
    static constexpr std::array<u8, 6> kInitialRule = {0, 0, 3, 5, 10, 5};

    /// A project without views, host or dialogs of its own: `Attach` gives them.
    CIhmProjetDoc();
    ~CIhmProjetDoc() override;
    CIhmProjetDoc(const CIhmProjetDoc&) = delete;
    CIhmProjetDoc& operator=(const CIhmProjetDoc&) = delete;

    /// What lies above the document. The three must outlive it.
    void Attach(IDocumentViews& views, IDocumentHost& host, IDocumentDialogs& dialogs);
    IDocumentViews& Views() const { return *m_views; }
    bool HasViews() const { return m_views != nullptr; }
    IDocumentHost& Host() const { return *m_host; }
    IDocumentDialogs& Dialogs() const { return *m_dialogs; }

    // ---- Life of the document (CIhmProjetDocLifecycle.cpp) ----

    /// Creates the controller model, the zeroed program image and compile result when absent
    /// and the undo spill files; true when the three buffers exist.
    bool EnsureAllocated();
    bool OnNewDocument();
    /// Lays out the views of a new project.
    void InitialiseViews();
    bool OnOpenDocument(const std::string& path);
    /// Ends text edits, saves through a temporary file renamed over the path, redraws; false,
    /// the old file untouched, on failure (37222 or the error shown).
    bool OnSaveDocument(const std::string& path);
    /// Command 57603: Save As while a version warning is pending. Gives the path saved to, or
    /// empty when nothing was saved. `askPath` asks the user for a path (empty: cancelled).
    template <typename AskPath> std::string OnFileSave(AskPath askPath)
    {
        if (m_pendingVersionWarning != 0 || m_pathName.empty())
        {
            return OnFileSaveAs(askPath);
        }
        return OnSaveDocument(m_pathName) ? m_pathName : std::string();
    }
    /// Command 57604: with a pending version warning asks 38021 first; No ends the command.
    template <typename AskPath> std::string OnFileSaveAs(AskPath askPath)
    {
        if (!ConfirmPendingVersionWarning())
        {
            return {};
        }
        const std::string path = askPath(m_pathName.empty() ? m_title : m_pathName);
        if (path.empty() || !SaveUnderWaitCursor(path))
        {
            return {};
        }
        return path;
    }
    /// Command 57602: leaves any run, then closes when `saveModified` agrees.
    template <typename SaveModified> bool OnFileClose(SaveModified saveModified)
    {
        LeaveFrontPanelOnClose();
        if (!saveModified())
        {
            return false;
        }
        OnCloseDocument();
        return true;
    }
    void OnCloseDocument();
    /// Empties the document before a snapshot is reloaded.
    void ResetForReload();
    void SetMode(int mode);
    /// 2 or 3 pause, 4 runs, anything else stops.
    void SetSimulationState(int state);

    // ---- File (CIhmProjetDocFile.cpp) ----

    /// Writes or reads the whole project: a file stream with its header and its pictures, a
    /// snapshot without either. True on success; a read failure has been shown.
    bool SerializeProject(CBaseFile& stream, bool interactive, bool snapshot);
    /// The program language of a project file's header; 0 when it cannot be read.
    static int ImportProgramKind(const std::string& path);
    /// Reads a project file up to its controller only, for its recipient books.
    bool ReadRecipientsOnly(const std::string& path);
    /// The cycle factor after the controller's base cycle changed from the old one.
    void RescaleCycleFactor(u32 oldBaseCycleMs);

    // ---- Undo (CIhmProjetDocUndo.cpp) ----

    /// Opens an undoable action labelled with that text; 0 when none may start.
    int BeginUndoableAction(const std::string& label);
    /// Closes the action: commit or cancel.
    virtual void EndUndoableAction(int handle, bool cancel);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return m_undo.CanUndo(); }
    bool CanRedo() const { return m_undo.CanRedo(); }
    std::string GetUndoLabel() const { return m_undo.GetUndoLabel(); }
    std::string GetRedoLabel() const { return m_undo.GetRedoLabel(); }
    void DropRedo();
    const CIhmUndoHistory& GetUndoHistory() const { return m_undo; }

    // ---- Controller model (CIhmProjetDocController.cpp) ----

    bool ApplyControllerChoice(const CDevJ9& model, bool withExtensions);
    /// Takes the new model (with its extensions when asked); false, nothing changed, when the
    /// program uses more library slots than it has (37112) or the user keeps blocks its mode
    /// forbids.
    bool ChangeControllerModel(const CDevJ9& model, bool withExtensions);
    /// The blocks the mode does not allow, listed and deleted on OK; false on Cancel or
    /// without mode. A ladder program's elements are first rebuilt for the mode, and applied
    /// only on OK.
    bool RemoveBlocksNotInMode(const CDevModeFonc* mode);
    /// The controller's identity in the diagram header; the diagram, or null.
    SDiagramme* WriteModelToDiagramme();
    /// After a load: the extension blocks without their extension leave the graph; each
    /// extension with a sub-key is bound to its block, made from the extension libraries
    /// when the graph has none.
    void BindExtensionBlocks();
    CDevExtension* FindExtensionByKey(u16 key, u8 position) const;
    CDevExtension* FindCommExtension() const;
    u32 GetModelLibrarySlots() const;
    bool ReserveLibrarySlots(u32 count);
    bool ReleaseLibrarySlots(u32 count);
    void UpdateLibraryGauge();
    u8 GetModelLibraryFlag() const;
    /// True for a block in a number range that a limit of the current mode gives an extension
    /// and, for a ladder input or output, whose label is none of that extension's.
    bool IsUnmatchedExtensionElement(const CFctBase& block, const CDevJ9* model) const;
    /// The print settings' communication-report options off when the model has no module.
    void ClearCommPrintSettings();

    // ---- Configuration and macro password (CIhmProjetDocConfig.cpp) ----

    /// Commands 32915, 33111, 33134, 33135, 32977-32979; true when handled.
    bool OnProgramConfiguration(u32 commandId);
    /// Whether the command is enabled; for 32977-32979 the title block's button is set.
    bool OnUpdateProgramConfiguration(u32 commandId);
    /// Values above 2 become 0; 0 without diagram.
    u8 SetDateFormat(u8 format);
    u16 GetMacroPasswordWord() const;
    void SetMacroPasswordWord(u16 word);
    /// The macro-password prompt for the stored word; nothing, the password left unchecked,
    /// while the read-back opens the project only to compare it.
    void AskMacroPassword(u16 storedWord);
    /// Pairs {old recipient, new recipient} that the configuration sheet collected.
    std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>>& GetRecipientChanges()
    {
        return m_recipientChanges;
    }
    void ApplyRecipientChanges();
    /// Writes back what the sheet changed, as one undoable action (39020); false, with no
    /// undo step, when nothing changed.
    bool ApplyConfiguration(const struct SIhmProgramSettings& settings);

    // ---- Macros (CIhmProjetDocMacros.cpp) ----

    void ShowMacro(CFctMacro* macro);
    void UpdateMacroFrameState();
    void SetMacroFrameState(int showCommand);
    CIhmViewObject* FindMacroView() const;
    /// A definition of that type without view, owned by the document, its icon built.
    CFctMacroDef* NewMacroDefinition(u16 type);
    /// A macro view in the macro frame with that control id; null without views.
    CIhmViewObject* CreateMacroView(u32 controlId);
    /// The document's part of making a macro of blocks of the sheet: a free macro type (37669
    /// when none is), no macro among the blocks, a view in the macro frame, a definition that
    /// takes the blocks and the pins, and its instance numbered `number` on the sheet, shown.
    /// Null when any step fails; the blocks are then back on the sheet and the definition and
    /// its view gone. `newDefinition` tells whether the instance uses this new definition.
    CFctMacro* CreateMacroFromBlocks(const std::vector<CFctBase*>& blocks,
                                     const std::vector<SDescES>& pins, u8 number,
                                     bool& newDefinition);
    /// The document's part of making a macro of the selected graphics: the blocks of its
    /// block frames make the macro as CreateMacroFromBlocks does, the graphics go into the
    /// new macro view and the instance gets its frame, which is returned. Null when any step
    /// fails, the instance's frame included: the program is as it was and the graphics are
    /// the selection's again.
    CGfxFonction* CreateMacroFromSelection(CBaseGestObjet& selection,
                                           const std::vector<SDescES>& pins, u8 number,
                                           bool& newDefinition);
    /// The inner blocks of the macro the macro view shows; null when it shows none.
    CFctGestFonction* GetShownMacroContents() const;
    void ResyncMacroView(CFctMacro* macro);
    void SyncAllMacros();
    bool AreMacrosLocked() const override { return m_macrosLocked; }
    bool IsMacroPasswordChecked() const { return m_macroPasswordChecked; }

    // ---- Controller operations (CIhmProjetDocCompile.cpp, CIhmProjetDocRun.cpp,
    //      CIhmProjetDocCompare.cpp, CIhmProjetDocWrite.cpp) ----

    /// What the controller operations reach above the document; it must outlive it.
    void AttachTransfer(IDocumentTransferHost& transfer);
    IDocumentTransferHost& Transfer() const { return *m_transfer; }

    /// Compiles the program into the image and the compile result: the diagram rebuilt first
    /// when asked, the FBD check pass, then the generation pass repeated while a cycle
    /// adjustment is accepted. `detailTextId` is added to the message of result 90 (38021
    /// makes it a question), `ask` makes results 70-74 use 38021, `presetAnswer` is 13 to ask
    /// before a cycle adjustment or the answer given in advance (6 yes, 7 no), and the
    /// animation has that style. True unless the compile failed or a resource is exceeded.
    bool Compile(int* result, bool rebuild, unsigned detailTextId, bool ask, int presetAnswer,
                 int animationStyle);
    bool CompileWithStyle(int animationStyle, int* result, bool rebuild, unsigned detailTextId,
                          bool ask, int presetAnswer);
    /// Posts the current command again when a re-post is pending (then forgets it).
    void ReplayPendingCommand();
    /// The slow-compile dialog's choice of the accelerated compile: the option becomes 2, the
    /// document modified, the command re-posted when the compile it interrupts has ended.
    void SwitchToAcceleratedCompile();
    /// Command 32916.
    void OnCheckProgram();
    /// Command 32828.
    void OnRenumberBlocks();
    /// Command 32907: the link labels of the FBD and macro views numbered again from 1, in
    /// the views' order, as one undoable action.
    void OnRenumberLinks();
    /// Command 32932.
    void OnProjectColours();
    /// The program frame's bars 59628, 59627 and 59636.
    void ToggleFrameBar();
    void ToggleAnalogInputBar();
    void ToggleFunctionListBar();
    /// Enabled outside simulation.
    bool OnUpdateOutsideSimulation() const { return m_mode != kModeSimulation; }
    /// The compile-result dialog, forced or as the user's setting says.
    virtual void ShowCompilationResult(int result, bool force);
    /// The 100-byte result record of the last compile; null before EnsureAllocated.
    const u8* GetCompileResult() const
    {
        return m_compileResult != nullptr ? m_compileResult->data() : nullptr;
    }
    u32 GetCurrentCommand() const { return m_currentCommand; }
    void SetCurrentCommand(u32 command) { m_currentCommand = command; }
    bool IsRepostPending() const { return m_repostPending; }

    // ---- Compare and read-back support (CIhmProjetDocCompare.cpp) ----

    /// Command 32928.
    void OnCompare();
    /// True when the target (0, the controller) holds this very program; the differences are
    /// told, the identity only when `interactive`.
    bool CompareWithController(bool interactive, int target);
    /// 2 without diagram, else IhmCompareProgramHeaders of the header read and the document's.
    int CompareProgramHeaders(const u8* readHeader) const;
    /// The read-back of parameters only: the header fields and the extensions' settings.
    void CopyHeaderFromReadProgram(const u8* readHeader);
    /// True when the communication module holds the document's module image.
    bool CompareCommModule(bool interactive);

    // ---- Write to the controller (CIhmProjetDocWrite.cpp) ----

    /// Command 32842: compiles, brings the controller's software and block libraries in line
    /// with the program, asks the write options, writes the program and applies the options.
    /// Every question and read comes before the first change to the controller.
    void OnWriteToController();
    /// A ladder controller software of version x.2.0 is replaced at once; false when the
    /// update was refused or failed.
    bool CheckLadderFirmware(const CIhmLoaderIdentity& identity, bool& updated);
    /// A controller software of the program's language whose version has no minor is replaced
    /// by the workbench's when it has one for the model; false when that update failed.
    bool CheckFirmwareAgainstWorkbench(const CIhmLoaderIdentity& identity, bool& updated);
    /// Software of another language, or none (20), is replaced when the user agrees (41018);
    /// false when the user refuses, the update fails or the state cannot be read.
    bool CheckControllerSoftwareLanguage(const CDevJ9* model, bool& updated);
    /// Writes the empty program of the connected controller's language, so that a controller
    /// whose software was just replaced never stays without a program.
    void WriteEmptyProgram();
    /// The main frame asks the controller's program password for the operation (5 compare, 9
    /// write, 13 monitoring) when it has one; false when refused.
    bool CheckControllerPassword(u32 operation, const CDevJ9* model);

    // ---- Runs (CIhmProjetDocRun.cpp) ----

    /// Main frame's mode commands 32811 (edition), 32812 (simulation), 32813 (monitoring).
    void OnModeCommand(u32 command);
    /// Loads the program into the simulator and starts the refresh timer and the polling
    /// thread; true when the run started.
    bool StartSimulation(bool report);
    /// Opens a link session, checks that the controller holds this very program and starts
    /// monitoring it; true when the run started.
    bool StartMonitoring();
    bool StartMonitoringRun(const CDevJ9* model);
    /// Ends the run on the target: forcings released (unless a failed poll ended it), timer
    /// and thread stopped, the live parameters offered as initial values (38096); true.
    bool LeaveRun(int target);
    /// The refresh timer on that view (an IDocumentTransferHost::ERunView; the program view
    /// when none is said).
    bool StartRefreshTimer(int view = -1);
    /// Stops the timer and the polling thread; the wrappers report their errors again.
    void StopRefreshTimer();
    // ---- The remote front panel (CIhmProjetDocRun.cpp) ----

    /// A front-panel document's run on the connected controller, whose catalogue controller it
    /// takes: the refresh timer on the front-panel view (37156 when there is none) and the
    /// polling thread on the controller, values frozen; true when it runs.
    bool StartRemotePanelRun(const CDevJ9& controller);
    /// Timer and thread stopped, the document back to edition.
    void StopRemotePanelRun();
    /// The refresh timer's consumer for the remote front panel: the poll, the run state and the
    /// face; when one failed (told to the user) the main window is asked to end the remote front
    /// panel (32955) and the result is false.
    bool RefreshRemotePanel();
    // The refresh timer's consumer, in this order; RefreshLiveValues when all three are true.
    bool CheckPollResults(bool report);
    bool TrackRunState(bool report);
    bool RefreshFrontPanel(bool report);
    void RefreshLiveValues() override;
    /// A block's pin (kind 0 input, 2 output) or the whole block (255) redraws its live value.
    void RefreshPin(SBlocDiagramme* record, int kind, int index, int state);
    /// Every forced value of the program is released, in the target when the thread runs.
    void ReleaseAllForcings(int target);
    /// Command 32893 (38022).
    void OnReleaseAllForcings();
    /// The ladder editor's front-panel pane runs on the ladder simulator while it is active.
    bool StartLadderPanelRun();
    bool StopLadderPanelRun();
    /// The ladder editor's front-panel pane runs.
    bool IsLadderPanelActive() const { return m_ladderPanelActive; }
    /// While raised, an undo refresh leaves the palette and the library gauge alone, so that
    /// the blocks a wizard makes and deletes do not reach them.
    void SetReloadFlag(bool raised) { m_reloadFlag = raised; }
    bool GetReloadFlag() const { return m_reloadFlag; }
    void AfterRunRefresh();
    /// The simulator of the program language: 2 FBD, 3 ladder.
    int GetSimulatorTarget() const;
    CIhmMonitorThread& GetMonitorThread() { return *m_monitorThread; }

    // ---- Accessors ----

    CFctGraphe* GetGraphe() override { return m_graphe.get(); }
    const CFctGraphe* GetGraphe() const { return m_graphe.get(); }
    CBaseGestHisto& GetHistory() { return m_history; }
    CIhmPrintInfo& GetPrintInfo() { return m_printInfo; }
    int GetMode() const override { return m_mode; }
    int GetLanguage() const { return m_programLanguage; }
    void SetLanguage(int language) { m_programLanguage = language; }
    /// The dependency display of the program's sheets, one for all of them: the blocks feeding
    /// the one pressed are drawn lit.
    bool IsDependencyModeOn() const { return m_dependencyMode; }
    void SetDependencyMode(bool on) { m_dependencyMode = on; }
    u8 GetDateFormat() const override;
    u16 GetCycleFactor() const override;
    bool UsesCommModule() const;
    std::string GetTitle() const;
    std::string GetAuthor() const;
    std::string GetVersionText() const;
    std::string GetProgramCaption() const;
    const std::string& GetComment() const { return m_comment; }
    void SetComment(std::string comment) { m_comment = std::move(comment); }
    SIhmCommSettings& GetCommSettings() { return m_comm; }
    const std::array<u8, 6>& GetSummerTimeRule() const { return m_summerTimeRule; }
    void SetSummerTimeRule(const std::array<u8, 6>& rule) { m_summerTimeRule = rule; }

    // ---- IFctLadderProject: what the ladder elements' checks read of the project ----

    /// The controller's inputs that accept "S16"; false without controller model.
    bool CollectS16Inputs(std::vector<std::string>& names) const override;
    u8 GetSummerTimeMode() const override { return m_summerTimeRule[1]; }
    const std::array<u32, 6>& GetProjectColours() const { return m_colours; }
    void SetColours(const std::array<u32, 6>& colours) { m_colours = colours; }
    int GetCompileOption() const { return m_compileOption; }
    void SetCompileOption(int option) { m_compileOption = option; }
    CDevJ9* GetController() const { return m_controller.get(); }
    SProgImage* GetProgramImage() const { return m_programImage.get(); }
    CFctModeFonc& GetModeRestrictions() { return m_modeRestrictions; }
    bool IsImportDocument() const { return m_importDocument; }
    /// A mouse gesture is under way in one of its views (a drag, a trace, a rubber band): the
    /// ladder frame's lists wait for its end.
    bool IsMouseOperation() const { return m_mouseOperation; }
    void SetMouseOperation(bool underWay) { m_mouseOperation = underWay; }
    void SetImportDocument(bool import) { m_importDocument = import; }
    bool IsFrontPanelDocument() const { return m_frontPanelDocument; }
    void SetFrontPanelDocument(bool frontPanel) { m_frontPanelDocument = frontPanel; }
    int GetSimulationState() const { return m_simulationState; }
    bool IsSimulationPaused() const { return m_simulationPaused; }
    bool IsSimulationStopped() const { return m_simulationStopped; }
    /// 0, 37648 or 37223.
    unsigned GetPendingVersionWarning() const { return m_pendingVersionWarning; }
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified) { m_modified = modified; }
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(std::string path) { m_pathName = std::move(path); }
    /// The title of a project that has no file yet.
    void SetDocumentTitle(std::string title) { m_title = std::move(title); }
    const std::string& GetDocumentTitle() const { return m_title; }
    /// The file's modification time at the last open or save; false when it is not valid.
    bool GetFileDate(std::time_t& date) const;

    // ---- Views by type id ----

    /// Every view of the document; none without views.
    std::vector<CIhmViewObject*> GetViews() const;
    CIhmViewObject* FindViewOfType(u32 viewType) const;
    CIhmViewObject* FindEditView() const;
    CIhmViewObject* FindLdEditView() const;
    CIhmViewObject* FindSupervisionView() const;
    CIhmViewObject* FindFrontPanelView() const;
    CIhmViewObject* FindLdFrontPanelView() const;
    CIhmViewObject* FindLdParamView() const;
    CIhmViewObject* FindLdTextesView() const;
    /// The FBD view for an FBD program, else the ladder view: what the program frame holds.
    CIhmViewObject* GetEditView() const;
    void UpdateProgramTitle();
    void RedrawViews(bool invalidate, bool recompute);

    // ---- Virtual operations of the ladder document ----

    virtual bool RefreshFrameLayout();
    virtual void OnLiveValuesUpdated() {}
    /// The mode has just changed (a document of one language keeps its own run state).
    virtual void OnModeSwitched(int /*oldMode*/, int /*newMode*/) {}

    // ---- IFctProjectDocument ----

    u8 GetProgramLanguage() const override { return static_cast<u8>(m_programLanguage); }
    CFctModeFonc* GetModeLimits() override { return &m_modeRestrictions; }
    bool HasController() const override { return m_controller != nullptr; }
    bool HasHardwareClock() const override;
    u8 GetHardwareFamily() const override;
    u8 GetPerformanceCategory() const override;
    u32 GetLibrarySlots() const override;
    void SetLibrarySlots(u32 slots) override;
    u32 GetMaxLibrarySlots() const override { return GetModelLibrarySlots(); }
    bool HasCommExtension() const override { return FindCommExtension() != nullptr; }
    u16 GetMaxStationNameLength() const override { return m_comm.maxStationNameLength; }
    bool SupportsInstanceBlock(const CFctBase& block) override;
    /// The definition whose view the macro frame shows (CIhmProjetDocMacros.cpp).
    CFctGestFonction* GetEditedMacroBlocks() override;
    void RefreshAfterUndo() override;
    void MarkModified() override { m_modified = true; }

    // ---- IFctEditingDocument ----

    int GetUndoDepth() const override { return m_undo.GetDepth(); }
    void BeginUndoAction(const std::string& label) override;
    void EndUndoAction() override;
    void RedrawViews() override { RedrawViews(false, false); }
    void RedrawBlock(CFctBase& block, int a, int b) override;
    void RefreshLadderParamsView() override;
    void RebuildAnalogueSliders() override;
    CFctBase* FindMacroInstanceBlock(const CFctBase& block) override;
    // The blocks' writes during a run (CIhmProjetDocRun.cpp).
    void SetSending(bool sending) override { m_sending = sending; }
    void TakeNewestValues() override;
    void SendChangesAndReadBack() override;
    bool IsPollingRunning() const override;
    bool QueueWrite(const SFctWriteRequest& request) override;
    bool SetStateValue(int code, int index, u32 dataType, s32 value) override;
    bool GetStateValue(int code, int index, u32 dataType, s32& value) override;

    // ---- IFctDocumentServices ----

    bool MacroPinStillLinked(const CFctBase& block, int pinKind, int index) override;
    void RefreshLadderBlock(const CFctBase& block) override;

    // ---- IFctActiveProject ----

    u32 GetBaseCycleMs() const override;

    // ---- IGfxDocument ----

    SGfxProjectColours GetColours() const override;
    void SetForcing(bool forcing) override { m_forcing = forcing; }
    void SetRunPaused(bool paused) override { m_runPaused = paused; }
    void ResyncAnalogueSliders() override {}
    /// The project's pictures: the sheets' pictures and the blocks' own, saved with the file.
    CGfxGestBitmap* GetImageStore() override { return m_imageStore.get(); }
    IGfxView* FindView(u32 viewType) override;
    int GetRunState() const override { return m_previousRunState; }
    /// The live state of a ladder code: the run's values the graph holds (0 past the table).
    u8 GetCoilValue(u16 code) const override { return m_graphe->GetBitValue(code); }
    bool IsElementAllowed(const CFctBase& element) override
    {
        return SupportsInstanceBlock(element);
    }
    void SetElementsChanged() override { m_elementsChanged = true; }
    /// The ladder elements changed since the find-element list was last built; cleared by it.
    bool TakeElementsChanged() { return std::exchange(m_elementsChanged, false); }
    bool IsForcing() const { return m_forcing; }
    bool IsRunPaused() const { return m_runPaused; }

    /// The document becomes the one the blocks, the graphics and the model's services reach;
    /// the destructor unregisters it when it still is.
    void RegisterAsActive();

    // ---- IFctMacroServices (CIhmProjetDocMacroServices.cpp) ----

    /// This document: RegisterAsActive makes it the macros' services.
    IFctProjectDocument* GetActiveDocument() override;
    bool GetCompileTarget(IFctProjectDocument& document, SMacroCompileTarget& target) override;
    bool RunCheckProgress(const std::string& text, CDllDC42& compiler) override;
    void RunDeferredCommand(IFctProjectDocument& document) override;
    void ShowFaultyBlocks(CFctMacroDef& definition, CFctMacro& instance) override;
    std::unique_ptr<IFctBitmap> DrawMacroIcon(const std::string& identifier) override;
    bool IsUndoActionInProgress(IFctProjectDocument& document) override;
    void SetUndoActionInProgress(IFctProjectDocument& document, bool inProgress) override;

    // ---- IIhmSnapshotSource ----

    void WriteSnapshot(CBaseFile& stream) override;
    bool ReadSnapshot(CBaseFile& stream, bool interactive) override;

    /// Whether the object loader read the program graph's record since the flag was cleared.
    void SetGraphRead(bool read) { m_graphRead = read; }
    bool WasGraphRead() const { return m_graphRead; }

    /// The document as the application core sees it.
    const IActiveDocument& AsActiveDocument() const { return m_activeDocument; }

private:
    friend class CIhmProjectBodyAccess;

    /// IActiveDocument: its program language is an int, the model's a byte.
    class CActiveDocument : public IActiveDocument
    {
    public:
        explicit CActiveDocument(const CIhmProjetDoc& document) : m_document(document) {}
        int GetMode() const override { return m_document.m_mode; }
        int GetProgramLanguage() const override { return m_document.m_programLanguage; }
        const CDevJ9* GetController() const override { return m_document.GetController(); }

    private:
        const CIhmProjetDoc& m_document;
    };

    /// How a compile pass ended.
    enum class ECompilePass
    {
        kEnded,
        kCancelled,
        kNotStarted,
    };
    ECompilePass RunCompilePass(int command, bool slowQuestion, int animationStyle, int* result);
    /// The message blocks take their numbers 1, 2, ... in the program's order.
    void NumberMessageBlocks();
    /// The catalogue controller of the connected controller's identity; null (37105) when the
    /// catalogue has none.
    CDevJ9* FindCatalogueController(const class IDevIdentity& identity) const;
    /// The controller model handed to the loader during a run; null without one.
    const SModeleControleur* RunModel() const;
    /// A simulated controller that stopped by itself starts again from its data
    /// initialisation, its clock kept.
    bool RestartSimulatedController();
    /// A failed poll ends the run: a front-panel document goes back to edition itself, any
    /// other asks the main frame to.
    void LeaveRunOnClose();
    // The steps of a program write (CIhmProjetDocWrite.cpp), on the write's own state.
    bool CheckControllerSoftware(std::unique_ptr<CIhmLoaderIdentity>& identity, bool& updated);
    bool PrepareLibraries(SIhmProgramWrite& write, const CIhmLoaderIdentity& identity);
    bool CheckCommModule(SIhmProgramWrite& write);
    bool AskWriteOptions(SIhmProgramWrite& write);
    bool TransferLibraries(SIhmProgramWrite& write);
    bool TransferProgram(SIhmProgramWrite& write);
    bool ApplyWriteOptions(SIhmProgramWrite& write);

    bool ConfirmPendingVersionWarning();
    bool SaveUnderWaitCursor(const std::string& path);
    void LeaveFrontPanelOnClose();
    /// The bytes of the whole project file; throws the stream's exceptions.
    std::string WriteProjectFile();
    /// Reads a project file's stream; a failure is shown with the path and the byte offset.
    bool ReadProjectFile(CBaseFile& stream, bool interactive, const std::string& path);
    /// The body of a file of that kind and version, or of a snapshot; throws the stream's
    /// errors, false for a refused version.
    bool ReadBody(CBaseFile& stream, u8 kind, u8 version, bool snapshot);
    bool AfterBodyRead(u8 kind, u8 version, bool interactive);
    /// Steps 3 to 7 after a file's body: the controller against the catalogue, the cycle
    /// factor, the extensions, the blocks the mode forbids, the identity in the header.
    bool CheckControllerAfterLoad(u8 kind, bool interactive);
    /// After a snapshot: the controller refreshed from the catalogue and the blocks its mode
    /// forbids offered for removal.
    bool AfterSnapshotRead();
    /// After an undo or a redo: the FBD sheet's terminals labelled again, every view redrawn.
    void RedrawAfterUndoStep();
    /// CreateMacroFromBlocks, and with a selection CreateMacroFromSelection (its graphics
    /// moved to the macro view and the instance's frame made into `graphics`).
    CFctMacro* BuildMacro(const std::vector<CFctBase*>& blocks, const std::vector<SDescES>& pins,
                          u8 number, bool& newDefinition, CBaseGestObjet* selection,
                          CGfxFonction** graphics);
    /// The mode restrictions of the program from the block limits of the mode.
    void ApplyModeRestrictions(const CDevModeFonc* mode);
    /// A new block of the extension library at that position, in the graph's instance blocks;
    /// null when it cannot be made.
    CFctBase* AddExtensionBlock(CDllMetier& library, u8 position);
    /// RemoveBlocksNotInMode for the controller model that will hold the mode; a ladder
    /// program's blocks go in that order.
    bool RemoveBlocksNotInMode(const CDevModeFonc* mode, const CDevJ9* model,
                               CIhmLdModeRebuild::EOrder order);
    /// The ladder form: the elements of the mode rebuilt aside, applied once the user agreed
    /// to lose the blocks it does not keep.
    bool RebuildLadderElements(const CDevModeFonc& mode, CIhmLdModeRebuild::EOrder order);
    /// The list of blocks the mode does not allow (37226, 37225); true on OK or when empty.
    bool ConfirmIncompatibleBlocks(const std::vector<CFctBase*>& blocks);
    /// The parts of the document that the body holds.
    struct SIhmProjectContent MakeContent(bool snapshot);
    void ReadFileDate(const std::string& path);
    void RegisterObjectRows();

    // Members in the order of the project document's description.
    int m_programLanguage = IFctProjectDocument::kLanguageFbd;
    int m_simulationState = 0;
    bool m_simulationPaused = false;
    bool m_dependencyMode = false;
    bool m_simulationStopped = true;
    SIhmCommSettings m_comm;
    std::array<u8, kCommImageSize> m_commImage{};
    std::string m_comment;
    u32 m_refreshTimer = 0;
    std::unique_ptr<CGfxGestBitmap> m_imageStore;
    std::array<u8, 6> m_summerTimeRule = kInitialRule;
    std::unique_ptr<CFctGraphe> m_graphe;
    std::unique_ptr<SProgImage> m_programImage;
    std::unique_ptr<std::array<u8, kCompileResultSize>> m_compileResult;
    std::unique_ptr<CDevJ9> m_controller;
    int m_mode = kModeEdition;
    bool m_mouseOperation = false;
    bool m_importDocument = false;
    bool m_frontPanelDocument = false;
    bool m_partialLoad = false;
    CIhmUndoHistory m_undo;
    std::time_t m_fileDate = 0;
    bool m_fileDateValid = false;
    unsigned m_pendingVersionWarning = 0;
    CIhmPrintInfo m_printInfo;
    CBaseGestHisto m_history;
    int m_compileOption = 2;
    u32 m_currentCommand = 0;
    bool m_repostPending = false;
    bool m_macrosLocked = false;
    bool m_macroPasswordChecked = false;
    bool m_closing = false;
    CFctModeFonc m_modeRestrictions;
    std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>> m_recipientChanges;
    std::array<u32, 6> m_colours{};

    // What the document needs beyond the saved project.
    IDocumentViews* m_views = nullptr;
    IDocumentHost* m_host = nullptr;
    IDocumentDialogs* m_dialogs = nullptr;
    IDocumentTransferHost* m_transfer = nullptr;
    // A run.
    std::unique_ptr<IIhmMonitorLink> m_monitorLink;
    std::unique_ptr<CIhmMonitorThread> m_monitorThread;
    std::unique_ptr<SValeursCible> m_runValues; ///< the snapshot taken by the consumer
    int m_previousRunState = 22;
    bool m_liveValuesTaken = false; ///< the blocks have taken live values read in this run
    bool m_elementsChanged = false;
    int m_refreshView = 0;
    bool m_ladderPanelActive = false;
    bool m_reloadFlag = false;
    bool m_sending = false;
    std::string m_pathName;
    std::string m_title;
    bool m_modified = false;
    bool m_graphRead = false;
    bool m_forcing = false;
    bool m_runPaused = false;
    int m_openUndoAction = 0;
    bool m_undoActionInProgress = false; ///< the blocks' changes record no undo step
    CActiveDocument m_activeDocument{*this};
};
