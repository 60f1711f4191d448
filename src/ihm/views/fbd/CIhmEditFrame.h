#pragma once

// The sub-window of an FBD program: a vertical splitter whose upper pane shows the program view
// and whose optional lower pane shows a second view of the same sheet; dragging the split bar
// to an edge removes the lower pane, never the program's. In the splitter's place it can show
// the parameters view, the program's blocks with parameters in a list. It builds its title,
// closes the project when it closes, and answers the enable state of the split and macro
// commands.

#include "ihm/views/CIhmSplitPanes.h"
#include "ihm/views/fbd/IIhmEditFrameLink.h"

#include <QMdiSubWindow>

#include <functional>
#include <memory>
#include <string>

class CIhmCanvasWidget;
class CIhmEditView;
class CIhmLdParamView;
class CIhmProjetDoc;
class QSplitter;
class QStackedWidget;

class CIhmEditFrame : public QMdiSubWindow, public IIhmEditFrameLink
{
public:
    static constexpr unsigned kCmdSplit = 36140;
    static constexpr unsigned kCmdCreateMacro = 42000;
    static constexpr unsigned kCmdShowMacro = 42002;
    /// The view switches: the program view, the parameters view.
    static constexpr unsigned kCmdProgramView = 36137;
    static constexpr unsigned kCmdParamsView = 33113;

    /// The frame of the document's FBD view; null when the document has none.
    static CIhmEditFrame* Create(CIhmProjetDoc& document, QWidget* parent = nullptr);
    /// A frame showing the view (not owned), which gets this frame as its frame.
    CIhmEditFrame(CIhmProjetDoc& document, CIhmEditView& view, QWidget* parent = nullptr);
    ~CIhmEditFrame() override;

    CIhmEditView& GetView() const { return m_view; }
    CIhmCanvasWidget& GetProgramPane() const { return *m_programPane; }
    QSplitter& GetSplitter() const { return *m_splitter; }

    // ---- Split ----

    /// A lower pane below the program pane showing the program view's sheet a second time (a
    /// clone view), half the height each; false when there is one.
    bool Split() { return m_panes->Split(); }
    /// The lower pane goes; the program pane gets the focus.
    void RemoveLowerPane() { m_panes->RemoveLowerPane(); }
    /// Both panes are shown.
    bool IsSplit() const { return m_panes->IsSplit(); }
    /// The lower pane; null when there is none.
    CIhmCanvasWidget* GetLowerPane() const { return m_panes->GetLowerPane(); }
    /// The split command's menu text: 35124 with one pane, 35206 with two.
    std::string GetSplitCommandText() const { return m_panes->GetSplitCommandText(); }
    /// With one pane the command splits the frame, with two it removes the lower pane.
    void OnSplitCommand() { m_panes->OnSplitCommand(); }

    // ---- Views ----

    /// 0x10000100 while the parameters view shows, else 0x10000001.
    unsigned GetViewType() const;
    /// 33113 shows the parameters view, listed again, in the splitter's place; 36137 brings
    /// the splitter back with both its panes. A switch to the other view rebuilds the main
    /// window's menus. False for another command.
    bool SwitchView(unsigned command);
    CIhmLdParamView& GetParamView() const { return *m_paramView; }
    /// The parameters view lists the program's blocks with parameters again.
    void RefreshParamView();
    /// What rebuilds the main window's menus for the view shown.
    void SetMenuRefresh(std::function<void()> refresh) { m_menuRefresh = std::move(refresh); }

    // ---- Commands ----

    bool IsCreateMacroEnabled() const;
    /// One macro block selected, while the program pane (not the lower pane) is the active one.
    bool IsShowMacroEnabled() const;

    // ---- Title and closing ----

    /// "<title>[ (en import)] - Edition[*]".
    std::string BuildTitle() const;
    void UpdateTitle();
    /// Asked before a modified project closes: true to go on (after saving or not). Without
    /// it a modified project keeps its frame open.
    void SetSaveModified(std::function<bool()> saveModified)
    {
        m_saveModified = std::move(saveModified);
    }
    /// When set, closing the frame hands the close to the workbench, which closes the project
    /// (and this frame with it) once the event is over; without it the frame closes the
    /// document itself.
    void SetCloseProject(std::function<void()> closeProject)
    {
        m_closeProject = std::move(closeProject);
    }
    /// The frame the macro commands bring forward (not owned).
    void SetMacroFrame(QMdiSubWindow* frame) { m_macroFrame = frame; }
    /// Told the document's mode each time it changes (the frame's simulation windows).
    void SetModeListener(std::function<void(int mode)> listener)
    {
        m_modeListener = std::move(listener);
    }

    // ---- IIhmEditFrameLink ----

    void OnModeChanged(int mode) override;
    bool IsMaximised() const override { return isMaximized(); }
    /// Shown maximised (3), minimised (2) or normal (1), and the rectangle in the work area
    /// it has when restored; -1 for the minimised and maximised positions.
    SWindowPlacement GetPlacement() const override;
    void ActivateMacroFrame(bool maximised) override;

    /// Takes a placement read from a project: the restored rectangle when it is not empty, then
    /// the state it names (another show command keeps the frame's state).
    void ApplyPlacement(const SWindowPlacement& placement);

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Keep the rectangle of the normal state while the frame is in it.
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CIhmProjetDoc& m_document;
    CIhmEditView& m_view;
    QStackedWidget* m_stack;
    QSplitter* m_splitter;
    CIhmLdParamView* m_paramView;
    CIhmCanvasWidget* m_programPane;
    std::unique_ptr<CIhmSplitPanes> m_panes;
    /// The rectangle of the normal state, while the frame is maximised or minimised.
    QRect m_restored;
    QMdiSubWindow* m_macroFrame = nullptr;
    std::function<bool()> m_saveModified;
    std::function<void()> m_closeProject;
    std::function<void(int mode)> m_modeListener;
    std::function<void()> m_menuRefresh;
};
