/*
 * Builds the ladder program's window and steers what it shows: title block, group bar and column
 * titles above a stack holding the split program view and the side views, with a column of
 * simulation panes beside it. SwitchView picks the page of the stack, and a side view has to be
 * registered before it can be shown. A group button leads to the palette in the program view and
 * to a scroll in the comments view. OnModeChanged fills and shows the panes for a run, and
 * remembers which were shown when edition returns. The document is fetched from the program view
 * at each use and may be null.
 */
#include "ihm/views/ladder/CIhmLdEditFrame.h"

#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/CGfxLdCellule.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IGfxDocument.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmParamBlocks.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/frame/bars/CIhmN7FctWnd.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/ladder/CIhmCloneLdView.h"
#include "ihm/views/ladder/CIhmLdColumnHeader.h"
#include "ihm/views/ladder/CIhmLdDocGroups.h"
#include "ihm/views/ladder/CIhmLdEditView.h"
#include "ihm/views/ladder/CIhmLdParamView.h"
#include "ihm/views/ladder/CIhmLdTextesView.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"
#include "ihm/views/panel/CIhmDocFrontPanelRun.h"
#include "ihm/views/panel/CIhmN7SimuWndBtn.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"
#include "shared/SDiagramme.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr u16 kTypeInput = 161;
constexpr u16 kTypeKey = 162;
constexpr u16 kTypeOutput = 166;
constexpr u16 kTypeMemory = 156;
/// Buttons to a row of a simulation pane.
constexpr int kPaneColumns = 4;

/// The panes in their order, with their titles.
struct SPaneRow
{
    u32 command;
    unsigned title;
    u16 type;
};
// This table drives the creation, filling, hiding and remembering of the panes; its order is their
// order from top to bottom.
constexpr SPaneRow kPaneRows[] = {
    {IhmLdPane::kInputs, 36359, kTypeInput},
    {IhmLdPane::kCoils, 36362, kTypeMemory},
    {IhmLdPane::kOutputs, 36363, kTypeOutput},
    {IhmLdPane::kButtons, 36360, kTypeKey},
};

} // namespace

CIhmLdEditFrame::CIhmLdEditFrame(CIhmLdEditView& view, QWidget* parent)
    : QMdiSubWindow(parent), m_view(view)
{
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    m_titleBlock = new CIhmJ9BarCartouche(body);
    m_titleBlock->Create();
    rows->addWidget(m_titleBlock);
    m_groupBar = new QToolBar(body);
    rows->addWidget(m_groupBar);
    m_header = new CIhmLdColumnHeader(view.GetSheet(), body);
    rows->addWidget(m_header);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    rows->addLayout(middle, 1);
    m_stack = new QStackedWidget(body);
    middle->addWidget(m_stack, 1);
    m_splitter = new QSplitter(Qt::Vertical, m_stack);
    m_canvas = new CIhmCanvasWidget(view, m_splitter);
    m_splitter->addWidget(m_canvas);
    // The second pane's view is made by this function on the same program view, so both panes work
    // on one program.
    m_split = std::make_unique<CIhmSplitPanes>(
        *m_splitter, *m_canvas, [this] { return std::make_unique<CIhmCloneLdView>(m_view); });
    m_stack->addWidget(m_splitter);

    m_paneColumn = new QWidget(body);
    auto* paneRows = new QVBoxLayout(m_paneColumn);
    paneRows->setContentsMargins(2, 2, 2, 2);
    for (const SPaneRow& row : kPaneRows)
    {
        auto* pane = new QGroupBox(IhmLoadQString(row.title), m_paneColumn);
        // The layout installs itself on the pane; FillSimulationPanes later casts the pane's
        // layout back to this type.
        new QGridLayout(pane);
        pane->setVisible(false);
        paneRows->addWidget(pane);
        m_panes[row.command] = pane;
    }
    paneRows->addStretch(1);
    m_paneColumn->setVisible(false);
    middle->addWidget(m_paneColumn);
    setWidget(body);

    m_palette = new CIhmN7FctWnd(this);
    m_palette->hide();
    // The program view now holds pointers to this frame and to its timer wizard; the destructor
    // takes both back, so the view must outlive the frame.
    m_view.SetTimerTypeAsker(&m_timerWizard);
    m_view.SetFrame(this);
}

CIhmLdEditFrame::~CIhmLdEditFrame()
{
    m_view.SetTimerTypeAsker(nullptr);
    m_view.SetFrame(nullptr);
    // The palette is also a Qt child of the frame; deleting it here takes it off the child list,
    // so Qt does not delete it again.
    delete m_palette;
}

// ---- Split ----

int CIhmLdEditFrame::CTimerWizard::AskTimerType()
{
    return static_cast<int>(IhmAskTimerTypes(&m_frame));
}

CIhmProjetDoc* CIhmLdEditFrame::Document() const
{
    return m_view.GetProjectDocument();
}

// ---- Views ----

void CIhmLdEditFrame::SetSideView(u32 viewType, QWidget* view)
{
    if (view == nullptr)
    {
        return;
    }
    // Recorded by type for SwitchView and GetViewType; the stack becomes the widget's parent and
    // so its owner.
    m_sideViews[viewType] = view;
    m_stack->addWidget(view);
}

void CIhmLdEditFrame::SetParamView(CIhmLdParamView* view)
{
    m_paramView = view;
    SetSideView(GfxViewType::kLadderParams, view);
}

void CIhmLdEditFrame::SetCommentsView(CIhmLdTextesView* view)
{
    m_commentsView = view;
    SetSideView(GfxViewType::kLadderTexts, view);
}

void CIhmLdEditFrame::RefreshParamView()
{
    CIhmProjetDoc* document = Document();
    if (m_paramView == nullptr || document == nullptr)
    {
        return;
    }
    m_paramView->FillList(IhmCollectParamBlocks(*document), IndexElementCells());
}

std::function<std::vector<u32>(CFctBase&)> CIhmLdEditFrame::IndexElementCells()
{
    // The index is rebuilt at each call and kept in the frame. The returned function reads it
    // through this, so it must not be used after the frame is gone, and a later rebuild changes
    // what it answers.
    CIhmLdDoc::BuildIoCellIndex(&m_view.GetSheet(), m_cellIndex);
    return [this](CFctBase& element)
    {
        std::vector<u32> positions;
        const auto found = m_cellIndex.find(&element);
        if (found != m_cellIndex.end())
        {
            for (const SGfxLdPlace& place : found->second)
            {
                // Row in the high half, column in the low half: row 3, column 5 gives 0x00030005,
                // or 196613. The column has to fit in 16 bits, or it would spill into the row.
                positions.push_back(static_cast<u32>(place.row) << 16 |
                                    static_cast<u32>(place.column));
            }
        }
        return positions;
    };
}

u32 CIhmLdEditFrame::GetViewType() const
{
    // The view type is not stored but deduced from the page on top of the stack; a page that is no
    // side view is the program.
    for (const auto& [type, widget] : m_sideViews)
    {
        if (m_stack->currentWidget() == widget)
        {
            return type;
        }
    }
    return GfxViewType::kLadder;
}

bool CIhmLdEditFrame::SwitchView(u32 command)
{
    // Returns false for a command that is no view command and for a side view that was not
    // registered, and in both cases nothing changes on screen.
    u32 wanted = 0;
    switch (command)
    {
    case kCommandFrontPanel:
        wanted = GfxViewType::kLadderFrontPanel;
        break;
    case kCommandParamsView:
        wanted = GfxViewType::kLadderParams;
        break;
    case kCommandCommentsView:
        wanted = GfxViewType::kLadderTexts;
        break;
    case kCommandProgramView:
        wanted = GfxViewType::kLadder;
        break;
    default:
        return false;
    }
    QWidget* shown = wanted == GfxViewType::kLadder ? m_splitter : nullptr;
    if (shown == nullptr)
    {
        const auto found = m_sideViews.find(wanted);
        if (found == m_sideViews.end())
        {
            return false;
        }
        shown = found->second;
    }
    // The side views are refreshed before the test for the current view, so asking again for the
    // view already shown brings its data up to date.
    if (wanted == GfxViewType::kLadderParams)
    {
        RefreshParamView();
    }
    if (wanted == GfxViewType::kLadderTexts && m_commentsView != nullptr)
    {
        m_commentsView->SetProjectDocument(Document());
        m_commentsView->SetElementGroups(m_groups);
        m_commentsView->RefreshComments();
    }
    if (wanted == GetViewType())
    {
        return true;
    }
    m_palette->hide();
    // The group bar stays with the comments view, where its buttons scroll to a group; the column
    // titles belong to the program alone.
    m_groupBar->setVisible(wanted == GfxViewType::kLadder || wanted == GfxViewType::kLadderTexts);
    m_header->setVisible(wanted == GfxViewType::kLadder);
    m_splitter->setEnabled(wanted == GfxViewType::kLadder);
    m_stack->setCurrentWidget(shown);
    return true;
}

// ---- Element groups ----

bool CIhmLdEditFrame::EnsureTitleBlock()
{
    CIhmProjetDoc* document = Document();
    if (document == nullptr)
    {
        return false;
    }
    m_palette->hide();
    // The groups are read when this object is made, so a new one is needed to follow a change of
    // the document's groups or extensions. The assignment destroys the former object, to which
    // m_groups may still point; the next line must follow at once to replace that pointer.
    m_documentGroups = std::make_unique<CIhmLdDocGroups>(*document);
    SetElementGroups(m_documentGroups.get());
    UpdateTitleBlock();
    return true;
}

void CIhmLdEditFrame::SetBarHost(IIhmBarHost* host)
{
    m_titleBlock->SetHost(host);
}

void CIhmLdEditFrame::UpdateTitleBlock()
{
    CIhmProjetDoc* document = Document();
    if (document == nullptr)
    {
        return;
    }
    m_titleBlock->SetTitle(document->GetTitle());
    m_titleBlock->SetAuthor(document->GetAuthor());
    const CFctGraphe* graph = document->GetGraphe();
    // The version is set only when the graph has a diagram; otherwise the title block keeps the
    // one it had.
    if (const SDiagramme* diagram = graph != nullptr ? graph->GetDiagramme() : nullptr)
    {
        m_titleBlock->SetVersion(diagram->versionMajor, diagram->versionMinor);
    }
    if (const CDevJ9* controller = document->GetController())
    {
        m_titleBlock->SetControllerRef(controller->GetName());
        const CDevExtension* extensions[] = {controller->GetExtensionPos1(),
                                             controller->GetExtensionPos2(),
                                             controller->GetExtensionPos3()};
        // Slots 0 to 2 are extension positions 1 to 3. An absent extension sends an empty text, so
        // that the name of one since removed does not stay.
        for (int i = 0; i < 3; ++i)
        {
            m_titleBlock->SetExtensionRef(i, extensions[i] != nullptr ? extensions[i]->GetName()
                                                                     : std::string());
        }
    }
}

void CIhmLdEditFrame::SetElementGroups(const IIhmLdElementGroups* groups)
{
    m_groups = groups;
    BuildGroupBar();
}

void CIhmLdEditFrame::BuildGroupBar()
{
    m_groupBar->clear();
    if (m_groups == nullptr)
    {
        return;
    }
    // Groups beyond the command range get no button: a range of 100 to 109, for example, would
    // carry ten groups. One action is added per group, in order, so a group's number is also the
    // index of its action, on which GetGroupButton relies.
    const int count = std::min<int>(m_groups->GetGroupCount(),
                                    static_cast<int>(kLastGroupCommand - kFirstGroupCommand + 1));
    for (int group = 0; group < count; ++group)
    {
        QAction* action = m_groupBar->addAction(IhmToQString(m_groups->GetGroupTitle(group)));
        action->setToolTip(IhmToQString(m_groups->GetGroupTitle(group)));
        action->setData(static_cast<int>(kFirstGroupCommand) + group);
        connect(action, &QAction::triggered, this,
                [this, group] { OnGroupCommand(kFirstGroupCommand + static_cast<u32>(group)); });
    }
}

QToolButton* CIhmLdEditFrame::GetGroupButton(int group) const
{
    const QList<QAction*> actions = m_groupBar->actions();
    if (group < 0 || group >= actions.size())
    {
        return nullptr;
    }
    return qobject_cast<QToolButton*>(m_groupBar->widgetForAction(actions[group]));
}

bool CIhmLdEditFrame::IsPaletteVisible() const
{
    return m_palette->isVisible();
}

bool CIhmLdEditFrame::OnGroupCommand(u32 command)
{
    if (command < kFirstGroupCommand || command > kLastGroupCommand)
    {
        return false;
    }
    const int group = static_cast<int>(command - kFirstGroupCommand);
    // The command range can be wider than the bar, so a command whose group has no button is left
    // unhandled.
    if (GetGroupButton(group) == nullptr)
    {
        return false;
    }
    if (GetViewType() == GfxViewType::kLadderTexts && m_commentsView != nullptr)
    {
        m_commentsView->ScrollToGroup(group);
        return true;
    }
    // In the other side views the command counts as handled but does nothing.
    if (GetViewType() != GfxViewType::kLadder)
    {
        return true;
    }
    // Queued, as a click's own handling ends before the palette moves over the button.
    QMetaObject::invokeMethod(
        this, [this, group] { ShowPalette(group); }, Qt::QueuedConnection);
    return true;
}

void CIhmLdEditFrame::ShowPalette(int group)
{
    // Read before the palette is hidden, as the palette state needs to know whether it was open at
    // the click.
    const bool wasVisible = m_palette->isVisible();
    m_palette->hide();
    if (m_paletteState.OnGroupClicked(group, wasVisible) == CIhmLdGroupPalette::EAction::kHide ||
        m_groups == nullptr)
    {
        return;
    }
    m_palette->ShowList(Document(), m_groups->GetGroupBlocks(group));
    QToolButton* button = GetGroupButton(group);
    // Global coordinates, the same system as the screen geometry used below.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    const RECT buttonRect{corner.x(), corner.y(), corner.x() + button->width(),
                          corner.y() + button->height()};
    const QSize size = m_palette->size();
    QScreen* screen = QGuiApplication::screenAt(corner);
    // No screen is found when the button's corner lies outside them all, as when the window is
    // partly dragged off; the primary screen then serves.
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen->availableGeometry();
    // QRect's right and bottom are the last pixels inside, while RECT's edges lie one past them: a
    // screen 1920 wide from 0 has right() 1919 and gives 1920 here.
    const RECT area{available.left(), available.top(), available.right() + 1,
                    available.bottom() + 1};
    const RECT placed = IhmLdPlacePalette(buttonRect, POINT{size.width(), size.height()}, area);
    m_palette->setGeometry(placed.left, placed.top, size.width(), size.height());
    m_palette->show();
    m_palette->raise();
}

// ---- Modes and panes ----

bool CIhmLdEditFrame::IsPaneVisible(u32 command) const
{
    const auto found = m_panes.find(command);
    // Tests the pane's own hidden flag, not isVisible, which would also be false whenever the
    // column or the whole frame is not on screen.
    return found != m_panes.end() && !found->second->isHidden();
}

void CIhmLdEditFrame::SetPaneVisible(u32 command, bool visible)
{
    const auto found = m_panes.find(command);
    if (found == m_panes.end())
    {
        return;
    }
    found->second->setVisible(visible);
    // The column goes away with its last pane and returns with the first, so the program gets the
    // full width when there is nothing beside it.
    bool any = false;
    for (const auto& [pane, box] : m_panes)
    {
        any = any || !box->isHidden();
    }
    m_paneColumn->setVisible(any);
}

bool CIhmLdEditFrame::TogglePane(u32 command)
{
    // Panes can be toggled during a run alone; in edition the command is refused and the
    // remembered choice stays untouched.
    if (!m_running || m_panes.find(command) == m_panes.end())
    {
        return false;
    }
    SetPaneVisible(command, !IsPaneVisible(command));
    return true;
}

std::vector<CIhmN7SimuWndBtn*> CIhmLdEditFrame::GetPaneButtons(u32 command) const
{
    const auto found = m_panes.find(command);
    if (found == m_panes.end())
    {
        return {};
    }
    // The buttons carry no meta-object of their own: they are told apart by type.
    std::vector<CIhmN7SimuWndBtn*> buttons;
    for (QWidget* child : found->second->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (auto* button = dynamic_cast<CIhmN7SimuWndBtn*>(child))
        {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void CIhmLdEditFrame::HidePanes()
{
    for (const SPaneRow& row : kPaneRows)
    {
        SetPaneVisible(row.command, false);
    }
}

void CIhmLdEditFrame::FillSimulationPanes()
{
    CIhmProjetDoc* document = Document();
    CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    if (graph == nullptr || document->IsImportDocument())
    {
        return;
    }
    // Made once and kept, since the buttons hold a plain pointer to it.
    if (!m_run)
    {
        m_run = std::make_unique<CIhmDocFrontPanelRun>(*document);
    }
    for (const SPaneRow& row : kPaneRows)
    {
        QGroupBox* pane = m_panes[row.command];
        // Former buttons go first, or each change of mode would add a second set. GetPaneButtons
        // returns its own list, so deleting while looping does not disturb it, and Qt takes a
        // deleted widget out of its layout, so the grid's count starts again from zero.
        for (CIhmN7SimuWndBtn* button : GetPaneButtons(row.command))
        {
            delete button;
        }
        for (POSITION position = graph->GetHeadPosition(); position != nullptr;)
        {
            auto* block = dynamic_cast<CFctBase*>(graph->GetNext(position));
            // Memory elements get a button only when they have a cell on the sheet; the other
            // types are listed wherever they stand in the graph.
            if (block == nullptr || block->GetType() != row.type ||
                (row.type == kTypeMemory && !m_view.FindElementCell(*block)))
            {
                continue;
            }
            // A click on the button switches the element in the running program.
            auto* button = new CIhmN7SimuWndBtn(pane);
            button->setFixedSize(button->size());
            button->SetBlock(block);
            button->SetRun(m_run.get());
            // The buttons fill rows of a few each, so that a pane of many stays readable.
            auto* grid = static_cast<QGridLayout*>(pane->layout());
            // The count before adding gives the place: the sixth button finds 5, so it goes to row
            // 1, column 1, both counted from 0.
            const int placed = grid->count();
            grid->addWidget(button, placed / kPaneColumns, placed % kPaneColumns);
        }
    }
}

void CIhmLdEditFrame::OnModeChanged(int mode)
{
    m_palette->hide();
    // The coherence of the program is a matter of its edition.
    if (CIhmN7Button* coherence = m_titleBlock->FindItemButton(CIhmJ9BarCartouche::kCoherence))
    {
        coherence->setEnabled(mode == IGfxDocument::kModeEdition);
    }
    // The listener is called last, when the panes already match the new mode.
    UpdatePanes(mode);
    if (m_modeListener)
    {
        m_modeListener(mode);
    }
}

void CIhmLdEditFrame::UpdatePanes(int mode)
{
    if (mode == IGfxDocument::kModeEdition)
    {
        // The panes the person left shown or hidden come back so at the next run, as a saved
        // layout does; a pane hidden for having nothing to show keeps its earlier choice.
        if (m_running)
        {
            for (const SPaneRow& row : kPaneRows)
            {
                if (m_runPanesUseful[row.command])
                {
                    m_runPanesShown[row.command] = IsPaneVisible(row.command);
                }
            }
        }
        m_running = false;
        HidePanes();
        m_groupBar->setEnabled(true);
        return;
    }
    m_groupBar->setEnabled(false);
    FillSimulationPanes();
    CIhmProjetDoc* document = Document();
    const CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    for (const SPaneRow& row : kPaneRows)
    {
        // Coming from edition, a pane takes its remembered state, or is shown if it has none yet.
        // Between two running modes its present state counts. If the coils pane was hidden by hand
        // in the last run, false was kept for it and it stays hidden in the next.
        const auto kept = m_runPanesShown.find(row.command);
        const bool shown =
            m_running ? IsPaneVisible(row.command) : kept == m_runPanesShown.end() || kept->second;
        const bool useful = IhmLdIsPaneUseful(graph, row.command, mode);
        // Kept for the return to edition, where a pane that had nothing to show must not have its
        // hidden state taken for a choice.
        m_runPanesUseful[row.command] = useful;
        SetPaneVisible(row.command, shown && useful);
    }
    // Set after the loop, which still needs the former value to tell a start from a change between
    // running modes.
    m_running = true;
}
