#pragma once

// The program frame of a ladder project in the main window's MDI area: the title block with its
// coherence button, the element-group bar with its popup palette, the column-header bar, the
// splitter holding the ladder program view, the side views it switches to (front panel,
// parameters, comments) and the simulation panes of inputs, coils, outputs and buttons, shown
// by mode and by what the program holds.

#include "gfx/CGfxLdFond.h"
#include "ihm/views/CIhmSplitPanes.h"
#include "ihm/views/ladder/IIhmTimerTypeAsker.h"
#include "ihm/views/ladder/IhmLdPanes.h"

#include <QMdiSubWindow>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFctBase;
class CIhmCanvasWidget;
class CIhmDocFrontPanelRun;
class CIhmJ9BarCartouche;
class CIhmN7SimuWndBtn;
class CIhmLdColumnHeader;
class CIhmN7FctWnd;
class CIhmLdEditView;
class CIhmLdParamView;
class CIhmLdTextesView;
class CIhmProjetDoc;
class IIhmBarHost;
class IIhmLdElementGroups;
class QGroupBox;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QToolButton;

class CIhmLdEditFrame : public QMdiSubWindow
{
public:
    /// The view-switch commands.
    static constexpr u32 kCommandFrontPanel = 32919;
    static constexpr u32 kCommandParamsView = 33113;
    static constexpr u32 kCommandCommentsView = 33114;
    static constexpr u32 kCommandProgramView = 36137;
    /// The element-group commands: 32960 + group index.
    static constexpr u32 kFirstGroupCommand = 32960;
    static constexpr u32 kLastGroupCommand = 32975;

    /// Shows the program view (not owned) in its splitter.
    CIhmLdEditFrame(CIhmLdEditView& view, QWidget* parent = nullptr);
    ~CIhmLdEditFrame() override;

    CIhmLdEditView& GetProgramView() const { return m_view; }
    CIhmCanvasWidget& GetCanvas() const { return *m_canvas; }

    // ---- Split ----

    /// A lower pane below the program pane showing the ladder program view's rungs a second
    /// time (a clone view), half the height each; false when there is one.
    bool Split() { return m_split->Split(); }
    void RemoveLowerPane() { m_split->RemoveLowerPane(); }
    bool IsSplit() const { return m_split->IsSplit(); }
    /// The lower pane; null when there is none.
    CIhmCanvasWidget* GetLowerPane() const { return m_split->GetLowerPane(); }
    QSplitter& GetSplitter() const { return *m_splitter; }
    /// The split command's menu text: 35124 with one pane, 35206 with two.
    std::string GetSplitCommandText() const { return m_split->GetSplitCommandText(); }
    /// With one pane the command splits the frame, with two it removes the lower pane.
    void OnSplitCommand() { m_split->OnSplitCommand(); }

    // ---- Views ----

    /// A side view of that type (0x10000080 front panel, 0x10000100 parameters, 0x10000200
    /// comments), shown in place of the splitter by its command; not owned.
    void SetSideView(u32 viewType, QWidget* view);
    /// The parameters view (33113) and the comments view (33114), taken (owned) as side
    /// views: each shows what the document holds when the frame switches to it.
    void SetParamView(CIhmLdParamView* view);
    void SetCommentsView(CIhmLdTextesView* view);
    CIhmLdParamView* GetParamView() const { return m_paramView; }
    CIhmLdTextesView* GetCommentsView() const { return m_commentsView; }
    /// The parameters view lists the placed elements with parameters again, with the cells
    /// that show each.
    void RefreshParamView();
    /// The frame's index of the cells that show each element, made again from the sheet; the
    /// function answers an element's cells (line << 16 | column) from it.
    std::function<std::vector<u32>(CFctBase&)> IndexElementCells();
    /// The type of the view shown; the program view's when no side view is.
    u32 GetViewType() const;
    /// Commands 32919, 33113, 33114 and 36137; false for another command or a view the frame
    /// does not hold.
    bool SwitchView(u32 command);

    // ---- Element groups ----

    /// The groups of the document's operating mode (not owned): one button each.
    void SetElementGroups(const IIhmLdElementGroups* groups);
    const IIhmLdElementGroups* GetElementGroups() const { return m_groups; }
    /// The bars that follow the document: its controller's element groups on the group bar,
    /// the title block's texts. False without document.
    bool EnsureTitleBlock();
    /// The title block at the top of the frame: the program's title, author and version, the
    /// controller's and extensions' references, and the coherence button (32980, usable in
    /// edition) whose bar turns red while the program is not coherent.
    CIhmJ9BarCartouche& GetTitleBlock() const { return *m_titleBlock; }
    /// The title block's buttons send their commands to the host (the main window's).
    void SetBarHost(IIhmBarHost* host);
    /// The title block shows the document's header and controller again.
    void UpdateTitleBlock();
    /// A group command (32960 + index): with the program view shown, the palette shows the
    /// group's elements under its button or hides on a second click; with the comments view
    /// shown, the view scrolls to the group; false when the bar holds no button of that
    /// command.
    bool OnGroupCommand(u32 command);
    /// The popup the elements are dragged from onto the cells.
    CIhmN7FctWnd& GetPalette() const { return *m_palette; }
    bool IsPaletteVisible() const;
    QToolButton* GetGroupButton(int group) const;

    // ---- Modes and panes ----

    /// Panes by mode: in edition all hidden; in monitoring and simulation filled, and each
    /// hidden that has nothing to show.
    void OnModeChanged(int mode);
    /// Told the document's mode each time it changes (the frame's simulation windows).
    void SetModeListener(std::function<void(int mode)> listener)
    {
        m_modeListener = std::move(listener);
    }
    bool IsPaneVisible(u32 command) const;
    void SetPaneVisible(u32 command, bool visible);
    /// The pane of that command (32995-32998) shown or hidden, in a run; false in edition,
    /// where the panes hold nothing, and for another command.
    bool TogglePane(u32 command);
    /// One button per input, output, key and placed memory element of the program; a click
    /// on one switches its element in the run.
    void FillSimulationPanes();
    /// The buttons of a pane, in their order.
    std::vector<CIhmN7SimuWndBtn*> GetPaneButtons(u32 command) const;
    void HidePanes();

private:
    /// A new timer's type, asked by the timer wizard over the frame.
    class CTimerWizard : public IIhmTimerTypeAsker
    {
    public:
        explicit CTimerWizard(QWidget& frame) : m_frame(frame) {}
        int AskTimerType() override;

    private:
        QWidget& m_frame;
    };

    /// The panes shown or hidden for the mode.
    void UpdatePanes(int mode);
    void BuildGroupBar();
    void ShowPalette(int group);
    CIhmProjetDoc* Document() const;

    CIhmLdEditView& m_view;
    CTimerWizard m_timerWizard{*this};
    const IIhmLdElementGroups* m_groups = nullptr;
    /// The document's groups, when the frame took them from its document.
    std::unique_ptr<IIhmLdElementGroups> m_documentGroups;
    CIhmJ9BarCartouche* m_titleBlock = nullptr;
    QToolBar* m_groupBar = nullptr;
    CIhmLdColumnHeader* m_header = nullptr;
    QStackedWidget* m_stack = nullptr;
    QSplitter* m_splitter = nullptr;
    CIhmCanvasWidget* m_canvas = nullptr;
    std::unique_ptr<CIhmSplitPanes> m_split;
    QWidget* m_paneColumn = nullptr;
    std::map<u32, QGroupBox*> m_panes;
    std::map<u32, QWidget*> m_sideViews;
    CIhmLdParamView* m_paramView = nullptr;
    CIhmLdTextesView* m_commentsView = nullptr;
    /// The cells of the sheet that show each element, as the parameters view last read them.
    std::map<const CFctBase*, std::vector<SGfxLdPlace>> m_cellIndex;
    CIhmN7FctWnd* m_palette = nullptr;
    CIhmLdGroupPalette m_paletteState;
    /// Monitoring or simulation, and the panes shown when the last run ended.
    bool m_running = false;
    std::map<u32, bool> m_runPanesShown;
    std::map<u32, bool> m_runPanesUseful;
    /// What the panes' buttons write through.
    std::unique_ptr<CIhmDocFrontPanelRun> m_run;
    std::function<void(int mode)> m_modeListener;
};
