#pragma once

#include "ihm/frame/CIhmFindDialog.h"
#include "ihm/frame/logic/CIhmFindState.h"
#include "ihm/frame/logic/IIhmModeFrame.h"
#include "ihm/frame/logic/IhmBuildMenuBar.h"
#include "ihm/frame/logic/SFrameSituation.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CIhmProjetDoc;
class CIhmRecentFileList;
class IIhmCommandTarget;
class IIhmFrameApplication;
class IIhmBarHost;
class IIhmFrameBars;
class IIhmFrameProject;
class IIhmFrameView;
class IIhmSearchMarkerHost;
class ISimulationRateTarget;
class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QShortcut;
class QToolBar;
class UserProfile;

/// The main window of the workbench: the MDI area of the program frames, the status bar, the
/// six bars, the menu bar built from the menu tables for the situation, and the routing of the
/// commands to the frame's own handlers, the active view, the project and the application.
class CIhmMainFrame : public QMainWindow, public IIhmModeFrame
{
public:
    /// The remembered run state after a mode switch: none.
    static constexpr int kRunStateNone = 11;
    static constexpr uint32_t kCommandWorkbenchLibraries = 32838;
    /// The profile key of the bar layout.
    static constexpr const char* kDockStateKey = "DockStateJ9";

    explicit CIhmMainFrame(QWidget* parent = nullptr);
    ~CIhmMainFrame() override;

    // ---- What lies around the frame (none of them owned; each must outlive the frame) ----

    void SetBars(IIhmFrameBars* bars);
    /// What the docking bars report to; null without bars.
    IIhmBarHost* GetBarHost() const;
    void SetApplication(IIhmFrameApplication* application) { m_application = application; }
    /// Where the read back and the software updates go (32843, 32922, 33117); null: nowhere.
    void SetControllerProgramCommands(IIhmCommandTarget* target) { m_controllerProgram = target; }
    /// Where the commands on the controller itself go (run, stop, erase, clock, connection
    /// settings); null: nowhere.
    void SetControllerLinkCommands(IIhmCommandTarget* target) { m_controllerLink = target; }
    /// Where the remote front panel's start and stop go (32954, 32955); null: nowhere.
    void SetRemotePanelCommands(IIhmCommandTarget* target) { m_remotePanel = target; }
    /// The project the frame treats as active; the menus and the mode buttons follow it.
    void SetActiveProject(IIhmFrameProject* project);
    IIhmFrameProject* GetActiveProject() const { return m_project; }
    /// The recent files the file menu lists in place of its "Fichier récent" entry.
    void SetRecentFiles(const CIhmRecentFileList* recentFiles) { m_recentFiles = recentFiles; }
    /// The user profile that keeps the bar layout (the application's when none is given).
    void SetProfile(std::unique_ptr<UserProfile> profile);

    // ---- Bars ----

    /// A bar of the bars' own making joins the frame under its control id, which names it in
    /// the saved layout.
    void AddBar(uint32_t controlId, QToolBar* bar, Qt::ToolBarArea area = Qt::TopToolBarArea);
    void AddDockBar(uint32_t controlId, QDockWidget* bar,
                    Qt::DockWidgetArea area = Qt::TopDockWidgetArea);
    /// A bar already placed in the frame by its maker joins it under its control id.
    void RegisterBar(uint32_t controlId, QWidget* bar);
    QWidget* FindBar(uint32_t controlId) const;
    void ShowBar(uint32_t controlId, bool show);
    bool IsBarVisible(uint32_t controlId) const;
    void ShowStandardBar(bool show) { ShowBar(59392, show); }

    /// The saved layout applied, a floating function bar left off the screen docked again and
    /// the repaired layout saved back; then the function bar hidden and the simulation bar too.
    void DockBars();
    /// The bar layout kept in the profile, under that key.
    void SaveBarLayout(const char* key = kDockStateKey);
    /// The bar layout saved under that key applied; false when none was saved or it does not
    /// apply.
    bool RestoreBarLayout(const char* key);

    // ---- Program frames ----

    /// A program frame holding that widget, its active view as the frame sees it.
    QMdiSubWindow* AddProgramFrame(QWidget* content, IIhmFrameView* view);
    /// A frame already in the working area (the macro frame, the front panel's) routes commands
    /// to that view while it is active (it keeps its place and visibility); registered again, it
    /// routes them to the new view.
    void RegisterProgramFrame(QMdiSubWindow& frame, IIhmFrameView* view);
    void RemoveProgramFrame(QMdiSubWindow* frame);
    /// The frame shows a view of that document: when it becomes the active frame, the
    /// activation listener hears of the document.
    void SetFrameOwner(QMdiSubWindow* frame, const CIhmProjetDoc* document);
    /// Told the document of each frame made active (null: nobody); it must outlive its setting.
    void SetFrameActivation(std::function<void(const CIhmProjetDoc*)> listener)
    {
        m_frameActivation = std::move(listener);
    }
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    IIhmFrameView* GetActiveView() const;

    // ---- Modes ----

    /// Handler of 32811, 32812, 32813: 1 when carried out, 0 when refused.
    int SwitchMode(uint32_t commandId);
    void SetModeButtons(int mode) override;
    void ShowSimulationBar(int mode, int delay) override;
    /// As a change of the simulation bar's fields.
    void ApplySimulationBar() override { OnSimulationBarChanged(); }
    void ShowFunctionBar(bool show, int language);
    void HideFunctionBarOutsideEdition(int oldMode, int newMode);
    void SetActivityAnimation(int state);
    void SetSlotGauge(uint32_t total, uint32_t used);
    /// The function palette lists the blocks again; the zoom box offers that language's zooms.
    void RefillFunctionPalette();
    void SetZoomBarLanguage(int language);
    void SetDrawingBarLanguage(int language);
    /// The zoom box selects the entry of that text; its index, -1 when it has none (or no bars).
    /// `changed` when that entry is not the zoom last applied, which it becomes.
    int SelectZoomEntry(const std::string& text, bool& changed);
    /// Command 32773, a zoom chosen in the zoom box: the active view takes the zoom at that
    /// index of its table, unless it is the zoom last applied.
    void OnZoomBoxSelected(int index);
    /// The simulation bar's step or period field changed (controls 1203, 1205): with a project,
    /// the period (100 ms when the bar gives none) is kept for the mode and language, the step
    /// kept and sent to both simulators, and the polling thread ticks at the new period.
    void OnSimulationBarChanged();
    /// Where the simulation step is sent (the loader); none: it is only kept.
    void SetSimulationRateTarget(ISimulationRateTarget* target) { m_rateTarget = target; }
    /// Rebuilds the menus for the active view and that mode, then the simulation bar.
    void UpdateMenusForView(int mode);
    bool IsLiveMode() const { return m_liveMode; }
    int GetRunState() const { return m_runState; }

    // ---- Menus and commands ----

    /// The menu bar built again for the situation of the moment.
    void RebuildMenuBar();
    /// The bars' buttons show their commands' states of the moment.
    void UpdateBarStates();
    const SMenuBarBuild& GetMenuBuild() const { return m_menuBuild; }
    /// The action of a command on the menu bar; null when the bar has none.
    QAction* FindMenuAction(uint32_t commandId) const;
    /// A command of the menus, the bars or the keyboard, routed to its handler: the frame's
    /// own, the active view, the project, the application. False when none took it.
    bool OnCommand(uint32_t commandId);
    /// The state the command shows now; disabled when nothing handles it.
    SCommandUi GetCommandUi(uint32_t commandId) const;
    /// The context pop-up of that kind at a screen point, with its entries' states.
    QMenu* BuildPopupMenu(uint32_t kind, uint32_t condition);
    /// The grid-spacing pop-up (kind 5) of the display bar's button 32780, one pixel below the
    /// button's bottom-left corner (screen coordinates); nothing for another button.
    QMenu* ShowGridSpacingPopup(uint32_t buttonId, const QPoint& bottomLeft);
    /// The tooltip of a control of the frame.
    std::string GetTooltip(uint32_t controlId) const;

    /// The keyboard sends the commands of that accelerator table (128 the menus' keys, 246
    /// those left during the remote front panel); a key whose command is disabled does nothing.
    void LoadAccelerators(uint32_t table);
    uint32_t GetAcceleratorTable() const { return m_acceleratorTable; }

    // ---- Status bar and title ----

    void UpdateConnectionPane();
    /// The modem link came up or went down (modem mode).
    void SetModemConnected(bool connected);
    bool IsModemConnected() const { return m_modemConnected; }
    void UpdateTitle();
    QLabel* GetConnectionPane() const { return m_connectionText; }
    QLabel* GetVersionPane() const { return m_versionPane; }

    /// Command 57670: the help topic of the menu entry the user last went over (the contents
    /// for none, for the idle prompt, About and Help).
    void OnHelp(uint32_t commandId);
    uint32_t GetHelpTopic() const;

    /// Commands 57650 (cascade) and 57651 (tile): the windows shown in the MDI area laid out
    /// again, so that each project's frames can be seen and turned to.
    void OnArrangeWindows(uint32_t commandId);

    /// Commands 57607 (print, through the print dialog), 57608 (print direct, on the default
    /// printer) and 57609 (print preview): the project's documentation printed from the
    /// program view of the active window; nothing for a window without a program view.
    void OnPrint(uint32_t commandId);

    /// Command 32838 ("Li&ste des fonctions métiers", in the workbench): the installed
    /// libraries listed, those the palette shows ticked; on OK (when `editable`) the ticks
    /// choose the libraries the palette shows, kept for the user.
    void ChooseVisibleLibraries(uint32_t commandId, bool editable);

    /// Command 57636: the modeless find dialog, with a project and none already open.
    void OnFind(uint32_t commandId);
    /// Find-next of the find dialog: the next hit shown by the views that hold it, or 37012
    /// after the last one, 37011 when nothing holds the text.
    void FindNext(const SFindQuery& query);
    CIhmFindDialog* GetFindDialog() const { return m_findDialog.data(); }

    /// Who holds the search marker of the open project (the ladder frame's element search);
    /// null: none.
    void SetSearchMarkerHost(IIhmSearchMarkerHost* host) { m_markerHost = host; }
    IIhmSearchMarkerHost* GetSearchMarkerHost() const { return m_markerHost; }
    /// With a program window active, the search marker is hidden, its area redrawn and the
    /// marker deleted, no view holds it any more and the active view forgets its found object
    /// (a bar that goes away takes the marker with it).
    void ClearFindMarker();

    /// Files dropped on the frame: the project back to edition and its changes saved when
    /// asked, then the first file opened. False when nothing was opened.
    bool OpenDroppedFiles(const std::vector<std::string>& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Handler = void (CIhmMainFrame::*)(uint32_t);
    struct SFrameCommand
    {
        uint32_t id;
        Handler handler;
    };
    static const SFrameCommand kFrameCommands[];

    void CreateStatusBar();
    UserProfile& Profile();
    SMenuState CurrentMenuState() const;
    SFrameSituation CurrentSituation() const;
    QMenu* BuildMenu(const SMenuNode& node, QWidget* parent);
    /// The zoom sub-menu and the zoom box list the active view's zooms, its own checked and
    /// selected; the grid sub-menu follows the edit-allowed flag.
    void FillZoomMenu();
    void FillMenu(QMenu& menu, const SMenuNode& node);
    QAction* AddCommand(QMenu& menu, uint32_t id, const QString& text, bool rowEnabled);
    void UpdateMenuStates(QMenu& menu);
    void OnActiveFrameChanged();

    void OnModeCommand(uint32_t commandId);
    void OnToggleBar(uint32_t commandId);
    void OnToggleSimulationBar(uint32_t commandId);
    void OnLibraryList(uint32_t commandId);

    QMdiArea* m_mdiArea = nullptr;
    QLabel* m_connectionIcon = nullptr;
    QLabel* m_connectionText = nullptr;
    QLabel* m_versionPane = nullptr;

    IIhmFrameBars* m_bars = nullptr;
    IIhmFrameApplication* m_application = nullptr;
    IIhmCommandTarget* m_controllerProgram = nullptr;
    IIhmCommandTarget* m_controllerLink = nullptr;
    IIhmCommandTarget* m_remotePanel = nullptr;
    IIhmFrameProject* m_project = nullptr;
    const CIhmRecentFileList* m_recentFiles = nullptr;
    ISimulationRateTarget* m_rateTarget = nullptr;
    IIhmSearchMarkerHost* m_markerHost = nullptr;
    std::unique_ptr<UserProfile> m_profile;
    std::map<uint32_t, QWidget*> m_barWidgets;
    std::map<QMdiSubWindow*, IIhmFrameView*> m_views;
    std::map<QMdiSubWindow*, const CIhmProjetDoc*> m_frameOwners;
    std::function<void(const CIhmProjetDoc*)> m_frameActivation;

    SMenuBarBuild m_menuBuild;
    std::map<uint32_t, QAction*> m_menuActions;
    /// Menus of earlier builds, deleted once the event loop has them (or with the frame).
    std::vector<QPointer<QMenu>> m_retiredMenus;

    QPointer<CIhmFindDialog> m_findDialog;
    std::vector<QShortcut*> m_shortcuts;
    uint32_t m_acceleratorTable = 0;
    uint32_t m_trackedCommand = 0; ///< the menu entry last gone over
    int m_appliedZoom = -1;        ///< index in the active view's zoom table, -1 none
    CIhmFindState m_findState;

    int m_runState = kRunStateNone;
    int m_animationState = 43;
    bool m_liveMode = false;
    bool m_simulationBarPreference = true;
    bool m_functionBarHiddenByMode = false;
    bool m_modemConnected = false;
};
