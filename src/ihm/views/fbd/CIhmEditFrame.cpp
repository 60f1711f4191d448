/*
 * Hosts an FBD program view in an MDI sub-window, with a stack that shows either the splitter of
 * panes or the parameters view. The frame registers itself with the view as its link, through
 * which the view reports mode changes, asks for the placement and brings the macro frame forward.
 * Closing is handed to the callback set by the workbench when there is one, otherwise to the
 * document. The view and document are held by reference and must outlive the frame.
 */
#include "ihm/views/fbd/CIhmEditFrame.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGestFonction.h"
#include "gfx/CGfxFonction.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmParamBlocks.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmCloneView.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/ladder/CIhmLdParamView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QSplitter>
#include <QStackedWidget>

namespace
{

constexpr unsigned kTextInImport = 38125;
constexpr unsigned kTextEdition = 38003;

/// The blocks of the selected block frames.
std::vector<CFctBase*> SelectedBlocks(CIhmEditView& view)
{
    CBaseGestObjet frames(false);
    view.GetSelection().CollectSubscribers(frames, 1, GfxClass::kFonction);
    std::vector<CFctBase*> blocks;
    for (POSITION position = frames.GetHeadPosition(); position != nullptr;)
    {
        // GetNext also moves the position on, which is why the loop has no step of its own.
        auto* frame = dynamic_cast<CGfxFonction*>(frames.GetNext(position));
        if (frame != nullptr && frame->GetBlock() != nullptr)
        {
            blocks.push_back(frame->GetBlock());
        }
    }
    return blocks;
}

} // namespace

CIhmEditFrame* CIhmEditFrame::Create(CIhmProjetDoc& document, QWidget* parent)
{
    // The cast gives null both for a missing view and for one of another class, so no frame is
    // made in either case.
    auto* view = dynamic_cast<CIhmEditView*>(document.FindEditView());
    return view != nullptr ? new CIhmEditFrame(document, *view, parent) : nullptr;
}

// Members are initialised in the order of their declaration, and the stack and splitter must exist
// first because they are the parents of the widgets after them.
CIhmEditFrame::CIhmEditFrame(CIhmProjetDoc& document, CIhmEditView& view, QWidget* parent)
    : QMdiSubWindow(parent), m_document(document), m_view(view),
      m_stack(new QStackedWidget(this)), m_splitter(new QSplitter(Qt::Vertical, m_stack)),
      m_paramView(new CIhmLdParamView(m_stack)),
      m_programPane(new CIhmCanvasWidget(view, m_splitter))
{
    m_splitter->addWidget(m_programPane);
    m_panes = std::make_unique<CIhmSplitPanes>(
        *m_splitter, *m_programPane, [this] { return std::make_unique<CIhmCloneView>(m_view); });
    // The first page added to a QStackedWidget becomes the current one, so the frame opens on the
    // program and not on the parameters.
    m_stack->addWidget(m_splitter);
    m_stack->addWidget(m_paramView);
    m_paramView->SetProgramLanguage(IFctProjectDocument::kLanguageFbd);
    setWidget(m_stack);
    m_view.SetFrameLink(this);
    UpdateTitle();
}

CIhmEditFrame::~CIhmEditFrame()
{
    // The view keeps a plain pointer to this frame and goes on living, so the pointer must be
    // cleared here.
    m_view.SetFrameLink(nullptr);
}

// ---- Views ----

unsigned CIhmEditFrame::GetViewType() const
{
    return m_stack->currentWidget() == m_paramView ? GfxViewType::kLadderParams
                                                   : GfxViewType::kFbd;
}

bool CIhmEditFrame::SwitchView(unsigned command)
{
    QWidget* shown = nullptr;
    switch (command)
    {
    case kCmdParamsView:
        RefreshParamView();
        shown = m_paramView;
        break;
    case kCmdProgramView:
        shown = m_splitter;
        break;
    default:
        return false;
    }
    // The splitter takes no input while the parameters view stands in its place.
    m_splitter->setEnabled(shown == m_splitter);
    // Asking for the page already shown succeeds without touching focus or menus, though the
    // parameters list has been filled again by then.
    if (m_stack->currentWidget() == shown)
    {
        return true;
    }
    m_stack->setCurrentWidget(shown);
    shown->setFocus();
    if (m_menuRefresh)
    {
        m_menuRefresh();
    }
    return true;
}

void CIhmEditFrame::RefreshParamView()
{
    // An FBD program has no grid cells to show its blocks in.
    m_paramView->FillList(IhmCollectParamBlocks(m_document),
                          [](CFctBase&) { return std::vector<u32>(); });
}

// ---- Commands ----

bool CIhmEditFrame::IsCreateMacroEnabled() const
{
    auto* view = dynamic_cast<CIhmEditView*>(m_document.FindEditView());
    if (view == nullptr || view->GetSelection().GetCount() == 0 || m_document.AreMacrosLocked())
    {
        return false;
    }
    // One macro block or one block with a physical output in the selection is enough to disable
    // the command.
    for (CFctBase* block : SelectedBlocks(*view))
    {
        if (FctIsMacroType(block->GetType()) || block->HasPhysicalOutput())
        {
            return false;
        }
    }
    return true;
}

bool CIhmEditFrame::IsShowMacroEnabled() const
{
    if (m_document.AreMacrosLocked() || m_document.IsImportDocument() ||
        m_view.GetSelection().GetCount() != 1)
    {
        return false;
    }
    // The command is the program pane's: off while the lower pane is the active one.
    const CIhmCanvasWidget* lower = GetLowerPane();
    // The focus may sit on a child of the lower pane, hence the ancestor test. With no focus
    // widget at all, the command stays available.
    const QWidget* focus = QApplication::focusWidget();
    if (lower != nullptr && focus != nullptr && (focus == lower || lower->isAncestorOf(focus)))
    {
        return false;
    }
    // The one selected object need not be a block frame, so the list can be empty.
    const std::vector<CFctBase*> blocks = SelectedBlocks(m_view);
    return !blocks.empty() && blocks.front()->GetKind() == kKindMacro;
}

// ---- Title and closing ----

std::string CIhmEditFrame::BuildTitle() const
{
    std::string title = m_document.GetDocumentTitle();
    if (m_document.IsImportDocument())
    {
        title += " " + IhmLoadString(kTextInImport);
    }
    title += " - " + IhmLoadString(kTextEdition);
    if (m_document.IsModified())
    {
        title += "*";
    }
    return title;
}

void CIhmEditFrame::UpdateTitle()
{
    setWindowTitle(IhmToQString(BuildTitle()));
}

// Reached from the view through the frame link; the title is brought up to date before the
// listener runs.
void CIhmEditFrame::OnModeChanged(int mode)
{
    UpdateTitle();
    if (m_modeListener)
    {
        m_modeListener(mode);
    }
}

// ---- Placement ----

SWindowPlacement CIhmEditFrame::GetPlacement() const
{
    SWindowPlacement placement;
    placement.showCommand = isMaximized()   ? SWindowPlacement::kShowMaximized
                            : isMinimized() ? SWindowPlacement::kShowMinimized
                                            : SWindowPlacement::kShowNormal;
    const bool restored = placement.showCommand == SWindowPlacement::kShowNormal;
    // While maximised or minimised, geometry() is not the normal rectangle, so the one kept by the
    // move and resize events is used. If none was kept yet, the current geometry has to do.
    const QRect normal = restored || !m_restored.isValid() ? geometry() : m_restored;
    placement.normalLeft = normal.left();
    placement.normalTop = normal.top();
    // Right and bottom are exclusive: left 10 and width 400 give 410, where QRect::right() would
    // give 409. ApplyPlacement subtracts them again to recover the same size.
    placement.normalRight = normal.left() + normal.width();
    placement.normalBottom = normal.top() + normal.height();
    return placement;
}

void CIhmEditFrame::ApplyPlacement(const SWindowPlacement& placement)
{
    const QRect normal(placement.normalLeft, placement.normalTop,
                       placement.normalRight - placement.normalLeft,
                       placement.normalBottom - placement.normalTop);
    if (normal.isValid())
    {
        // The frame leaves the maximised or minimised state first, so that the rectangle applies
        // to the normal one.
        if (isMaximized() || isMinimized())
        {
            showNormal();
        }
        setGeometry(normal);
        m_restored = normal;
    }
    // The state comes after the rectangle, so a maximised frame has the read rectangle to return
    // to.
    switch (placement.showCommand)
    {
    case SWindowPlacement::kShowMaximized:
        showMaximized();
        break;
    case SWindowPlacement::kShowMinimized:
        showMinimized();
        break;
    case SWindowPlacement::kShowNormal:
        showNormal();
        break;
    default:
        break;
    }
}

void CIhmEditFrame::moveEvent(QMoveEvent* event)
{
    QMdiSubWindow::moveEvent(event);
    // Rectangles of the maximised or minimised state must not replace the normal one.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
    {
        m_restored = geometry();
    }
}

void CIhmEditFrame::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
    {
        m_restored = geometry();
    }
}

void CIhmEditFrame::ActivateMacroFrame(bool maximised)
{
    if (m_macroFrame == nullptr)
    {
        return;
    }
    if (maximised)
    {
        m_macroFrame->showMaximized();
    }
    else
    {
        m_macroFrame->showNormal();
    }
    // mdiArea() is null for a sub-window that is not in an area; the frame is then shown without
    // being activated.
    if (QMdiArea* area = m_macroFrame->mdiArea())
    {
        area->setActiveSubWindow(m_macroFrame);
    }
}

void CIhmEditFrame::closeEvent(QCloseEvent* event)
{
    // Closing the program's frame closes the project.
    if (m_closeProject)
    {
        event->ignore();
        // The queued call holds its own copy of the callback and has the application as its
        // context, so it can still run and destroy this frame once the event handler has returned.
        QMetaObject::invokeMethod(QApplication::instance(), m_closeProject, Qt::QueuedConnection);
        return;
    }
    // The document decides through this callback, and the event is accepted only if it reports the
    // close as done.
    const bool closed = m_document.OnFileClose(
        [this]
        {
            if (!m_document.IsModified())
            {
                return true;
            }
            return m_saveModified ? m_saveModified() : false;
        });
    if (closed)
    {
        event->accept();
    }
    else
    {
        event->ignore();
    }
}
