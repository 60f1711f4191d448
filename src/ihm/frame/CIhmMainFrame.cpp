/*
 * Runs the main window: an MDI area of program frames, menus, shortcuts, dockable bars and a
 * status bar. Menu rows and shortcuts end in OnCommand, which tries the frame's own table and then
 * a chain of targets; GetCommandUi asks those targets in the same order for the state to show.
 * Turning to another frame or setting another project leads to RebuildMenuBar, whose stored result
 * m_menuBuild is read back when command states are worked out. The bars, the project and the
 * application are plugged in from outside and may be null.
 */
#include "ihm/frame/CIhmMainFrame.h"

#include "app/CAppLanguage.h"
#include "app/CBaseRessources.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "app/SAppSettings.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/dialogs/IhmDialogServices.h"
#include "ihm/frame/IIhmFrameBars.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/logic/CIhmRecentFileList.h"
#include "ihm/frame/logic/IIhmFrameApplication.h"
#include "ihm/frame/logic/IIhmFrameProject.h"
#include "ihm/frame/logic/IIhmFrameView.h"
#include "ihm/frame/logic/IhmAcceleratorTables.h"
#include "ihm/frame/logic/IhmBuildPopup.h"
#include "ihm/frame/logic/IhmFrameCommandUi.h"
#include "ihm/frame/logic/IhmFrameTooltip.h"
#include "ihm/frame/logic/IhmModeButtonImages.h"
#include "ihm/frame/logic/IhmOffScreen.h"
#include "ihm/frame/logic/IhmSwitchMode.h"
#include "ihm/frame/logic/IhmZoomMenu.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"
#include "platform/UserProfile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

namespace
{

constexpr int kModeMonitoring = 1;
constexpr int kModeSimulation = 2;
constexpr int kModeEdition = 3;
constexpr int kLanguageFbd = 2;

constexpr uint32_t kCommandCascade = 57650;
constexpr uint32_t kFirstRecentFile = 57616;
constexpr uint32_t kMenuEdition = 35093; // "&Edition"
constexpr uint32_t kMenuTools = 35096;   // "&Outils"
constexpr uint32_t kMenuDisplay = 35084; // "&Affichage"
constexpr uint32_t kMenuGrid = 35085;    // "&Grille"

constexpr unsigned kTextTitle = 128;
constexpr unsigned kTextNoBlockFound = 37011;
constexpr unsigned kTextNoOtherBlock = 37012;
constexpr unsigned kTextVersion = 41261;
constexpr unsigned kTextConnected = 38094;
constexpr unsigned kTextDisconnected = 38095;
constexpr uint32_t kIconModem = 1000;
constexpr uint32_t kIconSerialPort = 1001;
/// The connection pane's text starts this far from its left edge, after the icon.
constexpr int kConnectionPaneMargin = 26;

constexpr uint32_t kMainAccelerators = 128;
/// The refresh period when the simulation bar gives none, and a polling tick, in ms.
constexpr uint16_t kDefaultRefreshPeriod = 100;
constexpr uint16_t kTickLength = 100;
/// The status bar's idle message, tracked like a command; it has no help topic.
constexpr uint32_t kIdleMessageCommand = 0xE001;
constexpr uint32_t kGridButton = 32780;
constexpr uint32_t kGridSpacingPopup = 5;
constexpr uint32_t kCommandAbout = 57664;
constexpr uint32_t kCommandHelp = 57670;

constexpr int kAnimationStopped = 22;
constexpr int kAnimationRunning = 21;

/// The bar a toggle command shows or hides.
uint32_t BarOfToggle(uint32_t commandId)
{
    switch (commandId)
    {
    case 32790:
        return IIhmFrameBars::kFunctionBar;
    case 32777:
        return IIhmFrameBars::kDisplayBar;
    case 32774:
        return IIhmFrameBars::kDrawingBar;
    // Of the numbers kFrameCommands sends to OnToggleBar, 32814 is the one that ends here. A new
    // toggle command needs its own case above, or it would move the controller bar.
    default:
        return IIhmFrameBars::kControllerBar;
    }
}

// QMainWindow's saveState and restoreState recognise bars by object name, so this pattern is part
// of the saved layout: changing it would make stored layouts miss their bars.
QString BarName(uint32_t controlId)
{
    return QStringLiteral("Bar%1").arg(controlId);
}

/// The icon file of that number, else the program's picture of that number (its key colour
/// cut out), else the style's icon.
QIcon PaneIcon(uint32_t id, QStyle::StandardPixmap fallback, const QStyle& style)
{
    if (const auto file = g_Ressources.FindIconFile(id))
    {
        QIcon icon(QString::fromStdString(*file));
        if (!icon.isNull())
            return icon;
    }
    if (QIcon picture = IhmLoadBarIcon(id); !picture.isNull())
        return picture;
    return style.standardIcon(fallback);
}

} // namespace

// OnCommand scans this table before it asks anyone else, so a number listed here never reaches the
// view, the project or the application. The handler gets the number because several commands share
// one handler.
const CIhmMainFrame::SFrameCommand CIhmMainFrame::kFrameCommands[] = {
    {32811, &CIhmMainFrame::OnModeCommand}, {32812, &CIhmMainFrame::OnModeCommand},
    {32813, &CIhmMainFrame::OnModeCommand}, {32790, &CIhmMainFrame::OnToggleBar},
    {32777, &CIhmMainFrame::OnToggleBar},   {32774, &CIhmMainFrame::OnToggleBar},
    {32814, &CIhmMainFrame::OnToggleBar},   {32911, &CIhmMainFrame::OnToggleSimulationBar},
    {57636, &CIhmMainFrame::OnFind},        {57670, &CIhmMainFrame::OnHelp},
    {57607, &CIhmMainFrame::OnPrint},       {57608, &CIhmMainFrame::OnPrint},
    {57609, &CIhmMainFrame::OnPrint},       {32838, &CIhmMainFrame::OnLibraryList},
    {57650, &CIhmMainFrame::OnArrangeWindows}, {57651, &CIhmMainFrame::OnArrangeWindows},
};

// The MDI area must exist before RebuildMenuBar runs: filling the menus asks for command states,
// and these ask GetActiveView, which reads m_mdiArea.
CIhmMainFrame::CIhmMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainFrame"));
    resize(1024, 768);
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    QObject::connect(m_mdiArea, &QMdiArea::subWindowActivated, this,
                     [this](QMdiSubWindow*) { OnActiveFrameChanged(); });
    setDockNestingEnabled(true);
    setAcceptDrops(true);
    CreateStatusBar();
    RebuildMenuBar();
    LoadAccelerators(kMainAccelerators);
    UpdateTitle();
}

CIhmMainFrame::~CIhmMainFrame()
{
    // The program frames and the MDI area go with the base window: nothing of theirs may reach
    // this frame's members any more.
    QObject::disconnect(m_mdiArea, nullptr, this, nullptr);
    for (const auto& [frame, view] : m_views)
        QObject::disconnect(frame, nullptr, this, nullptr);
    for (const auto& [frame, owner] : m_frameOwners)
        QObject::disconnect(frame, nullptr, this, nullptr);
    // RebuildMenuBar took the parent away from these menus, so the base window would not delete
    // them. The pointer is null for a menu the event loop has already deleted, and deleting null
    // does nothing.
    for (const QPointer<QMenu>& menu : m_retiredMenus)
        delete menu.data();
}

void CIhmMainFrame::SetBars(IIhmFrameBars* bars)
{
    m_bars = bars;
    if (m_bars != nullptr)
    {
        SetSlotGauge(64, 0);
        // Played directly and not through SetActivityAnimation, which would return early because
        // the state equals the stored one, and the new bars would never receive it.
        m_bars->PlayActivityAnimation(m_animationState);
        m_bars->ShowActivityAnimation(false);
        m_bars->SetZoomBarLanguage(kLanguageFbd);
    }
}

IIhmBarHost* CIhmMainFrame::GetBarHost() const
{
    return m_bars != nullptr ? m_bars->GetBarHost() : nullptr;
}

void CIhmMainFrame::SetActiveProject(IIhmFrameProject* project)
{
    // Stored first, since the menu and bar updates below read m_project. With no project, or with
    // an import document, the buttons get mode 0; the menus and the simulation bar take the
    // project's own mode, or edition when there is none.
    m_project = project;
    SetModeButtons(project == nullptr || project->IsImportDocument() ? 0 : project->GetMode());
    UpdateMenusForView(project != nullptr ? project->GetMode() : kModeEdition);
}

void CIhmMainFrame::SetProfile(std::unique_ptr<UserProfile> profile)
{
    m_profile = std::move(profile);
}

// ---- Status bar and title ----

void CIhmMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Bar59393"));

    auto* connection = new QWidget(bar);
    connection->setObjectName(QStringLiteral("ConnectionPane"));
    auto* layout = new QHBoxLayout(connection);
    layout->setContentsMargins(5, 0, 0, 0);
    // The text starts 26 pixels from the left: 5 of margin, 16 of icon, and the spacing of 26 - 5
    // - 16 = 5. A change to the margin or to the icon size must be made here too.
    layout->setSpacing(kConnectionPaneMargin - 5 - 16);
    m_connectionIcon = new QLabel(connection);
    m_connectionIcon->setFixedSize(16, 16);
    m_connectionText = new QLabel(connection);
    layout->addWidget(m_connectionIcon);
    layout->addWidget(m_connectionText);
    bar->addPermanentWidget(connection);

    m_versionPane = new QLabel(IhmToQString(IhmFormat(kTextVersion, {2, 3})), bar);
    m_versionPane->setObjectName(QStringLiteral("VersionPane"));
    bar->addPermanentWidget(m_versionPane);
    UpdateConnectionPane();
}

void CIhmMainFrame::UpdateConnectionPane()
{
    std::string text;
    QIcon icon;
    if (g_AppSettings.connectThroughModem)
    {
        text = g_AppSettings.stationName + " " +
               IhmLoadString(m_modemConnected ? kTextConnected : kTextDisconnected);
        icon = PaneIcon(kIconModem, QStyle::SP_DriveNetIcon, *style());
    }
    else
    {
        text = g_AppSettings.portName;
        icon = PaneIcon(kIconSerialPort, QStyle::SP_ComputerIcon, *style());
    }
    m_connectionText->setText(IhmToQString(text));
    m_connectionIcon->setPixmap(icon.pixmap(16, 16));
    const QFontMetrics metrics(statusBar()->font());
    // The width is fixed anew at each update, so the pane follows its text: a text 60 pixels wide
    // gives a pane of 60 + 26 = 86.
    m_connectionText->parentWidget()->setFixedWidth(
        metrics.horizontalAdvance(m_connectionText->text()) + kConnectionPaneMargin);
}

void CIhmMainFrame::SetModemConnected(bool connected)
{
    m_modemConnected = connected;
    UpdateConnectionPane();
}

void CIhmMainFrame::UpdateTitle()
{
    // Before the texts are read the application's own name stands for the product name.
    const QString title = IhmLoadQString(kTextTitle);
    setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
}

// ---- Bars ----

void CIhmMainFrame::AddBar(uint32_t controlId, QToolBar* bar, Qt::ToolBarArea area)
{
    bar->setObjectName(BarName(controlId));
    addToolBar(area, bar);
    m_barWidgets[controlId] = bar;
}

void CIhmMainFrame::AddDockBar(uint32_t controlId, QDockWidget* bar, Qt::DockWidgetArea area)
{
    bar->setObjectName(BarName(controlId));
    addDockWidget(area, bar);
    m_barWidgets[controlId] = bar;
}

// Only names and records a bar that is already placed elsewhere, where AddBar and AddDockBar also
// add it to this window. Afterwards ShowBar and IsBarVisible work on it as on the others.
// Registering a number again replaces its widget.
void CIhmMainFrame::RegisterBar(uint32_t controlId, QWidget* bar)
{
    if (bar == nullptr)
        return;
    bar->setObjectName(BarName(controlId));
    m_barWidgets[controlId] = bar;
}

QWidget* CIhmMainFrame::FindBar(uint32_t controlId) const
{
    const auto it = m_barWidgets.find(controlId);
    return it != m_barWidgets.end() ? it->second : nullptr;
}

void CIhmMainFrame::ShowBar(uint32_t controlId, bool show)
{
    if (QWidget* bar = FindBar(controlId))
        bar->setVisible(show);
}

bool CIhmMainFrame::IsBarVisible(uint32_t controlId) const
{
    const QWidget* bar = FindBar(controlId);
    // isHidden tells whether the bar itself was hidden, not whether it is on the screen now. A bar
    // therefore counts as visible even before the main window is shown, and the toggles and
    // HideFunctionBarOutsideEdition rely on that. An unregistered bar counts as not visible.
    return bar != nullptr && !bar->isHidden();
}

// Created on first use with the company and product names known at that moment, unless SetProfile
// has supplied one. The names must therefore be loaded before the first layout is saved or
// restored.
UserProfile& CIhmMainFrame::Profile()
{
    if (!m_profile)
    {
        m_profile = std::make_unique<UserProfile>(g_Ressources.GetCompanyName(),
                                                  g_Ressources.GetProductName(),
                                                  CAppLanguage::kProfileVersion);
    }
    return *m_profile;
}

void CIhmMainFrame::SaveBarLayout(const char* key)
{
    // saveState returns binary data; base64 turns it into text the profile can hold as a string,
    // and RestoreBarLayout undoes it.
    Profile().WriteString("", key, saveState().toBase64().toStdString());
}

bool CIhmMainFrame::RestoreBarLayout(const char* key)
{
    const std::string saved = Profile().ReadString("", key, "");
    // An empty entry and a state that restoreState refuses both give false, which tells DockBars
    // to place the function bar itself.
    const bool applied =
        !saved.empty() && restoreState(QByteArray::fromBase64(QByteArray::fromStdString(saved)));
    // The places the saved layout gave the floating bars stay theirs.
    for (QObject* child : applied ? children() : QObjectList())
    {
        if (auto* bar = dynamic_cast<CIhmDialogBar*>(child))
            bar->KeepPlace();
    }
    return applied;
}

void CIhmMainFrame::DockBars()
{
    // Restoring comes first because it also brings back which bars were visible. The calls after
    // it then hide the function bar and the simulation bar whatever the layout said.
    const bool applied = RestoreBarLayout(kDockStateKey);
    ShowFunctionBar(false, 0);
    auto* functionBar = qobject_cast<QDockWidget*>(FindBar(IIhmFrameBars::kFunctionBar));
    if (functionBar != nullptr && !applied)
        addDockWidget(Qt::TopDockWidgetArea, functionBar);
    ShowSimulationBar(kModeEdition, 0);
    UpdateConnectionPane();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only a floating bar can lie outside the screen, for instance after the layout was saved with
    // a larger one; a docked bar moves with the window.
    if (functionBar == nullptr || !functionBar->isFloating() || screen == nullptr)
        return;
    const QRect window = functionBar->frameGeometry();
    const QSize size = screen->geometry().size();
    // QRect's right and bottom name the last pixel inside, so 1 is added to get the edge: a bar at
    // left 100 and 200 wide has right() 299 and passes 300.
    if (IhmIsOffScreen(window.left(), window.top(), window.right() + 1, window.bottom() + 1,
                       size.width(), size.height()))
    {
        functionBar->setFloating(false);
        addDockWidget(Qt::TopDockWidgetArea, functionBar);
        SaveBarLayout();
    }
}

// ---- Program frames ----

QMdiSubWindow* CIhmMainFrame::AddProgramFrame(QWidget* content, IIhmFrameView* view)
{
    QMdiSubWindow* frame = m_mdiArea->addSubWindow(content);
    // Registered before it is shown or activated, so that GetActiveView already finds the view if
    // the activation signal comes during these calls. The closing OnActiveFrameChanged rebuilds
    // the menus even when no signal came.
    RegisterProgramFrame(*frame, view);
    frame->show();
    m_mdiArea->setActiveSubWindow(frame);
    OnActiveFrameChanged();
    return frame;
}

// Registering a known frame only replaces its view; the connection to destroyed is made once. That
// connection drops the entry when the frame goes by any other way than RemoveProgramFrame, so that
// m_views keeps no deleted frame. The view may be null and is not deleted here.
void CIhmMainFrame::RegisterProgramFrame(QMdiSubWindow& frame, IIhmFrameView* view)
{
    const bool known = m_views.count(&frame) != 0;
    m_views[&frame] = view;
    if (known)
    {
        return;
    }
    QObject::connect(&frame, &QObject::destroyed, this,
                     [this, at = &frame]
                     {
                         m_views.erase(at);
                         OnActiveFrameChanged();
                     });
}

void CIhmMainFrame::RemoveProgramFrame(QMdiSubWindow* frame)
{
    // The entry goes before the frame, so nothing that runs during the removal can reach the view
    // through GetActiveView. The destroyed handler erases the same key again, which has no effect.
    // The frame is deleted here, and the caller's pointer is no longer valid afterwards.
    m_views.erase(frame);
    m_mdiArea->removeSubWindow(frame);
    delete frame;
    OnActiveFrameChanged();
}

void CIhmMainFrame::SetFrameOwner(QMdiSubWindow* frame, const CIhmProjetDoc* document)
{
    if (frame == nullptr)
        return;
    // emplace inserts only a frame not yet known, so a second call for the same frame keeps its
    // first document and adds no second connection.
    if (m_frameOwners.emplace(frame, document).second)
        QObject::connect(frame, &QObject::destroyed, this,
                         [this, frame] { m_frameOwners.erase(frame); });
}

// Null in three cases: no frame is active, the active frame was never registered, or it was
// registered without a view. Callers must test the result.
IIhmFrameView* CIhmMainFrame::GetActiveView() const
{
    const auto it = m_views.find(m_mdiArea->activeSubWindow());
    return it != m_views.end() ? it->second : nullptr;
}

void CIhmMainFrame::OnActiveFrameChanged()
{
    // The document of the frame the user turned to becomes the active one.
    const auto owner = m_frameOwners.find(m_mdiArea->activeSubWindow());
    if (owner != m_frameOwners.end() && m_frameActivation)
        m_frameActivation(owner->second);
    // Built after the activation callback, so that the menus reflect a project the callback may
    // have set.
    RebuildMenuBar();
}

// ---- Modes ----

int CIhmMainFrame::SwitchMode(uint32_t commandId)
{
    // Cleared before the switch and whatever its result. IhmSwitchMode then works back on this
    // frame through the reference it is given, and m_project may be null.
    m_runState = kRunStateNone;
    return IhmSwitchMode(commandId, m_project, *this);
}

void CIhmMainFrame::OnModeCommand(uint32_t commandId)
{
    SwitchMode(commandId);
}

void CIhmMainFrame::SetModeButtons(int mode)
{
    if (m_bars == nullptr)
        return;
    m_bars->SetModeButtonImages(IhmModeButtonImages(mode));
    m_bars->ShowActivityAnimation(mode == kModeMonitoring);
}

// Monitoring and simulation are the live modes: stepping is enabled and the bar shown, but only if
// the user's preference allows it. In any other mode stepping is off and the bar hidden, while the
// preference stays as it was for the next live mode.
void CIhmMainFrame::ShowSimulationBar(int mode, int /*delay*/)
{
    if (mode == kModeMonitoring || mode == kModeSimulation)
    {
        m_liveMode = true;
        IhmSetSteppingEnabled(true);
        if (m_bars != nullptr)
            m_bars->SetSimulationBarState(mode, m_project != nullptr ? m_project->GetLanguage()
                                                                     : kLanguageFbd);
        ShowBar(IIhmFrameBars::kSimulationBar, m_simulationBarPreference);
        return;
    }
    m_liveMode = false;
    IhmSetSteppingEnabled(false);
    ShowBar(IIhmFrameBars::kSimulationBar, false);
}

void CIhmMainFrame::ShowFunctionBar(bool show, int /*language*/)
{
    // The ladder program frame's own function bar belongs to that frame.
    ShowBar(IIhmFrameBars::kFunctionBar, show);
}

void CIhmMainFrame::HideFunctionBarOutsideEdition(int oldMode, int newMode)
{
    // The flag records that the mode, not the user, hid the bar. Going from edition (3) to
    // monitoring (1) with the bar visible hides it and sets the flag; back from 1 to 3 shows it
    // and clears the flag. If the user had hidden it before, the flag stays false and the return
    // to edition leaves it hidden.
    if (oldMode == kModeEdition && newMode != kModeEdition &&
        IsBarVisible(IIhmFrameBars::kFunctionBar))
    {
        ShowFunctionBar(false, 0);
        m_functionBarHiddenByMode = true;
    }
    else if (newMode == kModeEdition && m_functionBarHiddenByMode)
    {
        ShowFunctionBar(true, 0);
        m_functionBarHiddenByMode = false;
    }
}

void CIhmMainFrame::SetActivityAnimation(int state)
{
    // Only the stopped and running states are skipped when repeated, so a running animation does
    // not start again. Any other state is played each time it is set.
    if ((state == kAnimationStopped || state == kAnimationRunning) && state == m_animationState)
        return;
    m_animationState = state;
    if (m_bars != nullptr)
        m_bars->PlayActivityAnimation(state);
}

void CIhmMainFrame::SetSlotGauge(uint32_t total, uint32_t used)
{
    if (m_bars != nullptr)
        m_bars->SetSlotGauge(total, used);
}

void CIhmMainFrame::RefillFunctionPalette()
{
    if (m_bars != nullptr)
        m_bars->RefillFunctionPalette();
}

void CIhmMainFrame::SetZoomBarLanguage(int language)
{
    if (m_bars != nullptr)
        m_bars->SetZoomBarLanguage(language);
}

void CIhmMainFrame::SetDrawingBarLanguage(int language)
{
    if (m_bars != nullptr)
        m_bars->SetDrawingBarLanguage(language);
}

int CIhmMainFrame::SelectZoomEntry(const std::string& text, bool& changed)
{
    changed = false;
    if (m_bars == nullptr)
        return -1;
    bool boxChanged = false;
    const int index = m_bars->SelectZoomEntry(text, boxChanged);
    // The change is measured against m_appliedZoom, and what the box itself reports is not used.
    // With 3 applied, a text found at 3 gives false, one found at 5 gives true and makes 5 the
    // applied zoom, and a text not found (-1) gives false and keeps 3.
    changed = index >= 0 && index != m_appliedZoom;
    if (changed)
        m_appliedZoom = index;
    return index;
}

void CIhmMainFrame::OnZoomBoxSelected(int index)
{
    IIhmFrameView* view = GetActiveView();
    if (view == nullptr || index == m_appliedZoom)
        return;
    // The box was filled by FillZoomMenu from this same list, so a position in the box is also the
    // position of its command here. The bounds are checked because the index comes from the box
    // and the list depends on the active view's type.
    const std::vector<SZoomMenuEntry> entries = IhmZoomMenuEntries(view->GetViewType());
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    // The view's zoom command applies it, as the zoom sub-menu's entry does.
    view->OnCommand(entries[static_cast<std::size_t>(index)].commandId);
}

// Fills the zoom sub-menu and the zoom box from one list, so that both offer the same zooms in the
// same order. It needs menus already built, because it finds them by the object names BuildMenu
// gives. Without an active frame the box is emptied; with a frame that has no view, everything
// stays as it is.
void CIhmMainFrame::FillZoomMenu()
{
    if (m_mdiArea->activeSubWindow() == nullptr)
    {
        m_appliedZoom = -1;
        if (m_bars != nullptr)
            m_bars->FillZoomBox({}, -1);
        return;
    }
    const IIhmFrameView* view = GetActiveView();
    if (view == nullptr)
        return;
    QMenu* display = menuBar()->findChild<QMenu*>(QStringLiteral("Menu%1").arg(kMenuDisplay),
                                                  Qt::FindDirectChildrenOnly);
    if (display != nullptr)
    {
        if (QMenu* grid = display->findChild<QMenu*>(QStringLiteral("Menu%1").arg(kMenuGrid)))
            grid->setEnabled(m_menuBuild.editAllowed);
    }
    QMenu* zoom = display != nullptr ? display->findChild<QMenu*>(QStringLiteral("Menu%1").arg(
                                           IhmZoomMenuTextId(view->GetViewType())))
                                     : nullptr;
    if (zoom != nullptr)
    {
        // The numbers leave m_menuActions before clear() deletes the actions, so FindMenuAction
        // cannot return a deleted one. It also lets AddCommand enter the new actions, as emplace
        // would not overwrite the old entries.
        for (QAction* action : zoom->actions())
            m_menuActions.erase(action->data().toUInt());
        zoom->clear();
    }
    std::vector<std::string> texts;
    int selected = -1;
    for (const SZoomMenuEntry& entry : IhmZoomMenuEntries(view->GetViewType()))
    {
        // texts does not hold this entry yet, so its size is the entry's position. The first
        // checked entry wins, and -1 remains when none is checked.
        if (selected < 0 && GetCommandUi(entry.commandId).checked)
            selected = static_cast<int>(texts.size());
        texts.push_back(IhmLoadString(entry.textId));
        if (zoom != nullptr)
            AddCommand(*zoom, entry.commandId, IhmLoadQString(entry.textId), true);
    }
    if (zoom != nullptr)
        UpdateMenuStates(*zoom);
    m_appliedZoom = selected;
    if (m_bars != nullptr)
        m_bars->FillZoomBox(texts, selected);
}

void CIhmMainFrame::OnSimulationBarChanged()
{
    if (m_project == nullptr || m_bars == nullptr)
        return;
    uint16_t step = 0;
    uint16_t period = 0;
    m_bars->GetSimulationBarValues(step, period);
    // Zero means the bar gives no period. The default of 100 ms then applies, which also makes the
    // poll period below one tick.
    if (period == 0)
        period = kDefaultRefreshPeriod;
    IhmSetRefreshPeriod(period);
    IhmSetSimulationStep(step);
    if (m_rateTarget != nullptr)
        IhmSendSimulationStep(*m_rateTarget);
    // Counted in whole ticks of 100 ms and rounded down: 100 gives 1, 250 gives 2.
    m_project->SetPollPeriod(period / kTickLength);
}

void CIhmMainFrame::UpdateMenusForView(int mode)
{
    RebuildMenuBar();
    ShowSimulationBar(mode, 0);
}

void CIhmMainFrame::OnToggleBar(uint32_t commandId)
{
    const uint32_t bar = BarOfToggle(commandId);
    ShowBar(bar, !IsBarVisible(bar));
}

void CIhmMainFrame::OnToggleSimulationBar(uint32_t)
{
    // The preference flips in any mode, but ShowSimulationBar acts on it only in a live mode.
    // Outside one the bar stays hidden, and the new choice shows at the next switch to monitoring
    // or simulation.
    m_simulationBarPreference = !m_simulationBarPreference;
    ShowSimulationBar(m_project != nullptr ? m_project->GetMode() : kModeEdition, 0);
}

// ---- Menus ----

SMenuState CIhmMainFrame::CurrentMenuState() const
{
    SMenuState state;
    if (m_project == nullptr)
        return state;
    // The front panel is tested before import, so a document that answers yes to both counts as a
    // front panel.
    if (m_project->IsFrontPanelDocument())
        state.document = SMenuState::EDocument::FrontPanel;
    else if (m_project->IsImportDocument())
        state.document = SMenuState::EDocument::Import;
    else
        state.document = SMenuState::EDocument::Project;
    if (const IIhmFrameView* view = GetActiveView())
        state.objectKind = view->GetViewType();
    state.mode = static_cast<uint32_t>(m_project->GetMode());
    state.language = static_cast<uint32_t>(m_project->GetLanguage());
    state.commExtension = m_project->HasCommExtension();
    return state;
}

SFrameSituation CIhmMainFrame::CurrentSituation() const
{
    SFrameSituation s;
    if (m_project != nullptr)
    {
        s.hasDocument = true;
        s.importDocument = m_project->IsImportDocument();
        s.frontPanelDocument = m_project->IsFrontPanelDocument();
        s.mode = static_cast<uint32_t>(m_project->GetMode());
    }
    if (const IIhmFrameView* view = GetActiveView())
    {
        s.hasView = true;
        s.viewType = view->GetViewType();
        s.viewHasSelection = view->HasSelection();
        s.viewCanPaste = view->CanPaste();
    }
    // These flags and editAllowed come from the last menu build, not from the project. Command
    // states asked for before RebuildMenuBar has stored a new build still describe the old menus.
    for (const SMenuNode& menu : m_menuBuild.menus)
    {
        s.editMenu = s.editMenu || menu.textId == kMenuEdition;
        s.toolsMenu = s.toolsMenu || menu.textId == kMenuTools;
    }
    s.editAllowed = m_menuBuild.editAllowed;
    s.functionBarVisible = IsBarVisible(IIhmFrameBars::kFunctionBar);
    s.displayBarVisible = IsBarVisible(IIhmFrameBars::kDisplayBar);
    s.drawingBarVisible = IsBarVisible(IIhmFrameBars::kDrawingBar);
    s.controllerBarVisible = IsBarVisible(IIhmFrameBars::kControllerBar);
    s.simulationBarPreference = m_simulationBarPreference;
    return s;
}

void CIhmMainFrame::RebuildMenuBar()
{
    // Stored before any menu is made: FillMenu asks GetCommandUi for each row, and
    // CurrentSituation reads m_menuBuild to answer.
    m_menuBuild = IhmBuildMenuBar(CurrentMenuState());
    // The actions in this map go with the old menus, so the entries must not outlast them.
    m_menuActions.clear();
    QMenuBar* bar = menuBar();
    // A rebuild may come from a command of one of these menus: they go once it has returned.
    std::erase_if(m_retiredMenus, [](const QPointer<QMenu>& menu) { return menu.isNull(); });
    // Direct children are enough, since a sub-menu is the child of its menu and is deleted with
    // it.
    for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
    {
        // Without a parent the old menu no longer turns up when FillZoomMenu looks under the menu
        // bar by name; otherwise the search could return the retired menu in place of the new one
        // with the same name. deleteLater waits for the event loop, so a command started from that
        // menu can finish first.
        menu->setParent(nullptr);
        menu->deleteLater();
        m_retiredMenus.emplace_back(menu);
    }
    bar->clear();
    for (const SMenuNode& node : m_menuBuild.menus)
        bar->addMenu(BuildMenu(node, bar));
    // Comes after the menus are in the bar, because it searches them there, and after
    // m_menuActions is refilled, because it replaces the zoom entries in it.
    FillZoomMenu();
    UpdateBarStates();
}

void CIhmMainFrame::UpdateBarStates()
{
    if (m_bars != nullptr)
        m_bars->UpdateCommandStates();
}

QMenu* CIhmMainFrame::BuildMenu(const SMenuNode& node, QWidget* parent)
{
    auto* menu = new QMenu(IhmLoadQString(node.textId), parent);
    menu->setObjectName(QStringLiteral("Menu%1").arg(node.textId));
    menu->setEnabled(node.enabled);
    FillMenu(*menu, node);
    // States are worked out again each time the menu opens, as the selection or the clipboard may
    // have changed since the build.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenuStates(*menu); });
    QObject::connect(menu, &QMenu::hovered, this,
                     [this](QAction* action) { m_trackedCommand = action->data().toUInt(); });
    return menu;
}

void CIhmMainFrame::FillMenu(QMenu& menu, const SMenuNode& node)
{
    for (const SMenuNode& child : node.children)
    {
        switch (child.type)
        {
        case EMenuRowType::Separator:
            menu.addSeparator();
            break;
        case EMenuRowType::SubMenu:
            menu.addMenu(BuildMenu(child, &menu));
            break;
        case EMenuRowType::Item:
            // The single row of the menu description stands for the whole list. Two recent files
            // give the rows "&1 ..." with 57616 and "&2 ..." with 57617, so the number less 57616
            // is the index in the list. With no list or an empty one, the row keeps its own text.
            if (child.id == kFirstRecentFile && m_recentFiles != nullptr &&
                !m_recentFiles->Entries().empty())
            {
                const auto& entries = m_recentFiles->Entries();
                for (std::size_t i = 0; i < entries.size(); ++i)
                {
                    AddCommand(menu, kFirstRecentFile + static_cast<uint32_t>(i),
                               QStringLiteral("&%1 %2").arg(i + 1).arg(IhmToQString(entries[i])),
                               child.enabled);
                }
            }
            else
            {
                // The text after the tab shows the command's key, as the menu draws it.
                AddCommand(menu, child.id, IhmLoadQString(child.textId), child.enabled);
            }
            break;
        case EMenuRowType::End:
            break;
        }
    }
    UpdateMenuStates(menu);
}

QAction* CIhmMainFrame::AddCommand(QMenu& menu, uint32_t id, const QString& text, bool rowEnabled)
{
    QAction* action = menu.addAction(text);
    action->setData(id);
    // Kept on the action because the menu description is not consulted again: UpdateMenuStates
    // enables a row only if both this value and the command's current state allow it.
    action->setProperty("rowEnabled", rowEnabled);
    const QString tip = IhmToQString(IhmFrameTooltip(id, m_project));
    if (!tip.isEmpty())
        action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    // emplace keeps the first action when several rows carry the same number, and that is the one
    // FindMenuAction returns.
    m_menuActions.emplace(id, action);
    return action;
}

void CIhmMainFrame::UpdateMenuStates(QMenu& menu)
{
    for (QAction* action : menu.actions())
    {
        // Separators and sub-menu rows carry no command. Asking for their state would find no
        // handler and grey out the sub-menus.
        if (action->isSeparator() || action->menu() != nullptr)
            continue;
        const SCommandUi ui = GetCommandUi(action->data().toUInt());
        action->setEnabled(ui.enabled && action->property("rowEnabled").toBool());
        action->setCheckable(ui.checkable);
        action->setChecked(ui.checked);
        // An empty text means the handler has no wording of its own, so the row keeps the one it
        // was built with.
        if (!ui.text.empty())
            action->setText(IhmToQString(ui.text));
    }
}

QAction* CIhmMainFrame::FindMenuAction(uint32_t commandId) const
{
    const auto it = m_menuActions.find(commandId);
    return it != m_menuActions.end() ? it->second : nullptr;
}

QMenu* CIhmMainFrame::BuildPopupMenu(uint32_t kind, uint32_t condition)
{
    const SMenuNode popup = IhmBuildPopup(kind, condition, m_menuBuild);
    // The menu deletes itself when it closes, so the caller must not keep the pointer beyond that.
    // Its rows run through AddCommand like those of the menu bar.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    FillMenu(*menu, popup);
    return menu;
}

QMenu* CIhmMainFrame::ShowGridSpacingPopup(uint32_t buttonId, const QPoint& bottomLeft)
{
    if (buttonId != kGridButton)
        return nullptr;
    QMenu* menu = BuildPopupMenu(kGridSpacingPopup, 0);
    menu->popup(bottomLeft + QPoint(0, 1));
    return menu;
}

std::string CIhmMainFrame::GetTooltip(uint32_t controlId) const
{
    return IhmFrameTooltip(controlId, m_project);
}

// ---- Commands ----

bool CIhmMainFrame::OnCommand(uint32_t commandId)
{
    // Targets are asked from the most specific to the most general and the first that returns true
    // ends the search. A command in the table counts as handled whatever its handler did. False
    // means that no target took it.
    for (const SFrameCommand& command : kFrameCommands)
    {
        if (command.id == commandId)
        {
            (this->*command.handler)(commandId);
            return true;
        }
    }
    if (m_controllerProgram != nullptr && m_controllerProgram->OnCommand(commandId))
        return true;
    if (m_controllerLink != nullptr && m_controllerLink->OnCommand(commandId))
        return true;
    if (m_remotePanel != nullptr && m_remotePanel->OnCommand(commandId))
        return true;
    if (IIhmFrameView* view = GetActiveView(); view != nullptr && view->OnCommand(commandId))
        return true;
    if (m_project != nullptr && m_project->OnCommand(commandId))
        return true;
    return m_application != nullptr && m_application->OnCommand(commandId);
}

SCommandUi CIhmMainFrame::GetCommandUi(uint32_t commandId) const
{
    // One snapshot is taken for the whole chain, so each target judges by the same situation. The
    // first target that returns a value decides, even if that value says disabled; only an empty
    // answer goes on to the next. Keep the order equal to OnCommand's, or a row could show the
    // state of one target and run another.
    const SFrameSituation situation = CurrentSituation();
    std::optional<SCommandUi> ui = IhmFrameCommandUi(commandId, situation);
    if (!ui && m_controllerProgram != nullptr)
        ui = m_controllerProgram->OnUpdateCommand(commandId, situation);
    if (!ui && m_controllerLink != nullptr)
        ui = m_controllerLink->OnUpdateCommand(commandId, situation);
    if (!ui && m_remotePanel != nullptr)
        ui = m_remotePanel->OnUpdateCommand(commandId, situation);
    if (IIhmFrameView* view = GetActiveView(); !ui && view != nullptr)
        ui = view->OnUpdateCommand(commandId, situation);
    if (!ui && m_project != nullptr)
        ui = m_project->OnUpdateCommand(commandId, situation);
    if (!ui && m_application != nullptr)
        ui = m_application->OnUpdateCommand(commandId, situation);
    if (!ui)
    {
        // Nothing handles it: shown greyed, as a command without a handler is.
        SCommandUi none;
        none.enabled = false;
        return none;
    }
    return *ui;
}

// ---- Keyboard ----

void CIhmMainFrame::LoadAccelerators(uint32_t table)
{
    // The old shortcuts go first: two QShortcuts on one key in the same window are ambiguous to
    // Qt, and neither would send activated.
    for (QShortcut* shortcut : m_shortcuts)
        delete shortcut;
    m_shortcuts.clear();
    m_acceleratorTable = table;
    for (const SAccelerator& accelerator : IhmAcceleratorTable(table))
    {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accelerator.key)), this);
        shortcut->setContext(Qt::WindowShortcut);
        const uint32_t command = accelerator.command;
        QObject::connect(shortcut, &QShortcut::activated, this,
                         [this, command]
                         {
                             // A shortcut does not pass through a menu row, so a greyed command
                             // has to be stopped here. The state is asked at the key press, not
                             // when the table is loaded.
                             if (GetCommandUi(command).enabled)
                                 OnCommand(command);
                         });
        m_shortcuts.push_back(shortcut);
    }
}

// ---- Help ----

uint32_t CIhmMainFrame::GetHelpTopic() const
{
    // The last row hovered is the topic. The idle message, About and Help itself give 0 in place
    // of a topic of their own.
    switch (m_trackedCommand)
    {
    case kIdleMessageCommand:
    case kCommandAbout:
    case kCommandHelp:
        return 0;
    default:
        return m_trackedCommand;
    }
}

void CIhmMainFrame::OnHelp(uint32_t)
{
    IhmShowHelp(GetHelpTopic());
}

void CIhmMainFrame::OnArrangeWindows(uint32_t commandId)
{
    if (commandId == kCommandCascade)
        m_mdiArea->cascadeSubWindows();
    else
        m_mdiArea->tileSubWindows();
}

// ---- Find ----

void CIhmMainFrame::OnFind(uint32_t)
{
    // A search needs a project, and a dialog that is already there is kept, so repeating the
    // command opens no second one.
    if (m_project == nullptr || m_findDialog != nullptr)
        return;
    m_findDialog = new CIhmFindDialog(
        this, [this](const SFindQuery& query) { FindNext(query); },
        [this] { m_findState.Reset(); });
    m_findDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_findDialog->show();
}

void CIhmMainFrame::FindNext(const SFindQuery& query)
{
    if (m_project == nullptr)
        return;
    SFindHit hit;
    // m_findState decides which queries to run and calls this to run them on the project; the null
    // test above covers those calls as well. Only a kHit result is passed on to the views.
    const auto search = [this](const SFindQuery& q) { return m_project->FindText(q); };
    switch (m_findState.FindNext(query, search, hit))
    {
    case CIhmFindState::EResult::kHit:
        // Each registered frame is told, not just the active one, since the hit may lie in a
        // program shown by another. Frames registered without a view are skipped.
        for (const auto& [frame, view] : m_views)
        {
            if (view != nullptr)
                view->ShowFoundObject(hit);
        }
        break;
    case CIhmFindState::EResult::kNoOther:
        IhmMessageBoxId(kTextNoOtherBlock, MB_OK | MB_ICONINFORMATION);
        break;
    case CIhmFindState::EResult::kNotFound:
        IhmMessageBoxId(kTextNoBlockFound, MB_OK | MB_ICONINFORMATION);
        break;
    }
}

void CIhmMainFrame::ClearFindMarker()
{
    if (m_markerHost == nullptr || m_mdiArea->activeSubWindow() == nullptr)
        return;
    // There may be no marker yet. The host and the active view are still told to forget what was
    // found.
    if (CGfxObjFound* marker = m_markerHost->GetSearchMarker())
        marker->SetVisible(false);
    m_markerHost->ClearFindMarker();
    if (IIhmFrameView* view = GetActiveView())
        view->ForgetFoundObject();
}

// ---- Closing and drops ----

void CIhmMainFrame::closeEvent(QCloseEvent* event)
{
    // Shown again before the layout is saved, because saveState also records visibility; otherwise
    // a bar hidden only by the mode would be stored as hidden. Clearing the flag keeps a later
    // return to edition from showing it a second time.
    if (m_functionBarHiddenByMode)
    {
        ShowFunctionBar(true, 0);
        m_functionBarHiddenByMode = false;
    }
    SaveBarLayout();
    SwitchMode(32811);
    if (m_project != nullptr && !m_project->SaveModified())
    {
        // SaveModified returning false keeps the window open. The layout is already saved and the
        // mode command already run by then, and neither is undone.
        event->ignore();
        return;
    }
    event->accept();
}

void CIhmMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CIhmMainFrame::dropEvent(QDropEvent* event)
{
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls())
    {
        // dragEnterEvent accepts a drag with any URL, so those that are not local files are sorted
        // out only here. If none is left, OpenDroppedFiles returns false and the drop is not
        // accepted.
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    }
    activateWindow();
    if (OpenDroppedFiles(paths))
        event->acceptProposedAction();
}

bool CIhmMainFrame::OpenDroppedFiles(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return false;
    if (m_project != nullptr)
    {
        // A project document leaves its current mode before it is asked to save; import and front
        // panel documents skip that step. A false from SaveModified gives up the drop and keeps
        // the current document.
        if (!m_project->IsImportDocument() && !m_project->IsFrontPanelDocument())
            SwitchMode(32811);
        if (!m_project->SaveModified())
            return false;
    }
    if (m_application == nullptr)
        return false;
    // Only the first file is opened, however many were dropped. True says that the application was
    // asked to open it, not that it succeeded.
    m_application->OpenDocumentFile(paths.front());
    return true;
}
