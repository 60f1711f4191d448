/*
 * Shows the comments of a project's elements in a grid, under group titles, and writes typed
 * comments back to the elements. RefreshComments rebuilds the grid from the group source and, for
 * the used blocks, from the document's graph; a committed edit returns through the grid's callback
 * into CommitComment. The document and the groups have to be set before a refresh, otherwise the
 * grid is left empty. ScrollToGroup depends on the row numbers recorded by the last refresh.
 */
#include "ihm/views/ladder/CIhmLdTextesView.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/ladder/CIhmGrilleSaisieTextes.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace
{

constexpr u32 kTextChangeTextLabel = 39022;
/// Units between the view's edges and the grid, and the filter box's band under it.
constexpr int kInset = 10;
constexpr int kFilterBand = 30;

} // namespace

CIhmLdTextesView::CIhmLdTextesView(QWidget* parent) : QWidget(parent)
{
    m_grid = new CIhmGrilleSaisieTextes(this);
    m_filterBox = new QComboBox(this);
    m_filterBox->addItem(IhmLoadQString(41100));
    m_filterBox->addItem(IhmLoadQString(41101));
    m_filterBox->setCurrentIndex(kAllBlocks);
    // Connected only after the entries are added, because adding the first item to an empty box
    // already changes its current index and would start a refresh during construction.
    connect(m_filterBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetFilter(index); });
    m_grid->onCommentCommitted = [this](CFctBase& element, const std::string& text)
    { CommitComment(element, text); };
    m_grid->onElementActivated = [](CFctBase& element, int) { element.OpenParameters(0); };
}

void CIhmLdTextesView::SetFilter(int filter)
{
    if (filter != kAllBlocks && filter != kUsedBlocks)
    {
        return;
    }
    m_filter = filter;
    // Moving the box emits currentIndexChanged, which enters SetFilter again; that inner call
    // finds the indexes equal and goes no deeper.
    if (m_filterBox->currentIndex() != filter)
    {
        m_filterBox->setCurrentIndex(filter);
    }
    RefreshComments();
}

void CIhmLdTextesView::RefreshComments()
{
    m_grid->Clear();
    m_groupRows.clear();
    if (m_document == nullptr || m_groups == nullptr)
    {
        return;
    }
    const CFctGraphe* graph = m_document->GetGraphe();
    for (int group = 0; group < m_groups->GetGroupCount(); ++group)
    {
        // The title row is recorded for every group, even one that gets no blocks, so that an
        // index into m_groupRows is the group number ScrollToGroup receives.
        m_groupRows.push_back(m_grid->AddGroupRow(m_groups->GetGroupTitle(group)));
        std::vector<CFctBase*> blocks;
        if (m_filter == kUsedBlocks)
        {
            if (graph == nullptr)
            {
                continue;
            }
            CBaseGestObjet placed(false);
            graph->CollectPlacedElements(&placed, m_groups->GetGroupType(group));
            for (POSITION position = placed.GetHeadPosition(); position != nullptr;)
            {
                if (auto* block = dynamic_cast<CFctBase*>(placed.GetNext(position)))
                {
                    blocks.push_back(block);
                }
            }
        }
        else
        {
            blocks = m_groups->GetGroupBlocks(group);
        }
        // Numbering starts again at 1 under each title.
        int number = 1;
        for (CFctBase* block : blocks)
        {
            m_grid->AddElementRow(number++, *block);
        }
    }
    // The focus starts on the first comment, never on a title.
    for (int row = 0; row < m_grid->rowCount(); ++row)
    {
        if (m_grid->IsElementRow(row))
        {
            m_grid->setCurrentCell(row, 2);
            break;
        }
    }
}

void CIhmLdTextesView::ScrollToGroup(int group)
{
    if (group < 0 || static_cast<std::size_t>(group) >= m_groupRows.size())
    {
        return;
    }
    m_grid->scrollToItem(m_grid->item(m_groupRows[static_cast<std::size_t>(group)], 0),
                         QAbstractItemView::PositionAtTop);
}

QLineEdit* CIhmLdTextesView::OpenEditor() const
{
    return m_grid->GetOpenEditor();
}

bool CIhmLdTextesView::OnEditCopy()
{
    QLineEdit* editor = OpenEditor();
    if (editor != nullptr)
    {
        editor->copy();
    }
    return editor != nullptr;
}

bool CIhmLdTextesView::OnEditCut()
{
    QLineEdit* editor = OpenEditor();
    if (editor != nullptr)
    {
        editor->cut();
    }
    return editor != nullptr;
}

bool CIhmLdTextesView::OnEditPaste()
{
    QLineEdit* editor = OpenEditor();
    if (editor != nullptr)
    {
        editor->paste();
    }
    return editor != nullptr;
}

void CIhmLdTextesView::CommitComment(CFctBase& element, const std::string& text)
{
    // An editor closed without a change stops here, so it adds no undoable step and does not mark
    // the project as modified.
    if (element.GetComment() == text)
    {
        return;
    }
    // One undoable step per comment, so that closing the project asks before losing it.
    const int action = m_document != nullptr
                           ? m_document->BeginUndoableAction(IhmLoadString(kTextChangeTextLabel))
                           : 0;
    // The change sits between the begin and end of the action so that the step covers it. Without
    // a document the comment is still written, but with no step to undo.
    element.SetComment(text);
    if (m_document != nullptr)
    {
        m_document->EndUndoableAction(action, false);
        m_document->SetModifiedFlag(true);
        m_document->RedrawViews(true, false);
    }
}

void CIhmLdTextesView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // In a view 400 high the inside ends at 389, the grid at 359, and the filter box starts at 389
    // - 30 + 8 = 367, just under the grid.
    const QRect inside = rect().adjusted(kInset, kInset, -kInset, -kInset);
    m_grid->setGeometry(inside.adjusted(0, 0, 0, -kFilterBand));
    m_filterBox->setGeometry(inside.left(), inside.bottom() - kFilterBand + 8, 150,
                             m_filterBox->sizeHint().height());
}
