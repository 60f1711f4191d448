/*
 * Runs the ladder document's coherence check and hands the warnings to a list inside a floating
 * bar, whose rows select cells of the ladder view through a small adapter. Refresh does the
 * checking, Toggle calls it before showing the bar, and a mode change enables or disables the bar.
 * The bar is held by a QPointer, which turns null if the bar is destroyed elsewhere, hence the
 * null tests.
 */
#include "ihm/frame/CIhmCoherenceBar.h"

#include "base/CWarning.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmLdDoc.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/bars/CIhmBarreCoherence.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/IIhmLadderCellSelection.h"
#include "ihm/views/ladder/CIhmLdEditView.h"

#include <vector>

namespace
{

/// The cells of the ladder view that the coherence rows name.
class CViewCells : public IIhmLadderCellSelection
{
public:
    explicit CViewCells(CIhmLdEditView& view) : m_view(view) {}
    void ClearSelection() override { m_view.ClearLadderSelection(); }
    bool SelectCell(u8 column, u8 line) override
    {
        CGfxObjet* cell = m_view.GetSheet().GetCell(column, line);
        // A position without an object leaves the view's selection as it is.
        if (cell == nullptr)
        {
            return false;
        }
        m_view.SelectObject(*cell);
        return true;
    }
    void ShowSelection() override
    {
        m_view.ScrollToSelection();
        m_view.Redraw(false);
    }

private:
    CIhmLdEditView& m_view;
};

} // namespace

CIhmCoherenceBar::CIhmCoherenceBar(CIhmMainFrame& frame, CIhmProjetDoc& document,
                                   CIhmLdEditView& view)
    : m_document(document), m_cells(std::make_unique<CViewCells>(view))
{
    m_list = new CIhmBarreCoherence();
    m_list->SetCellSelection(m_cells.get());
    m_bar = CIhmDialogBar::NewFloating(frame, IhmLoadQString(CIhmBarreCoherence::kTitleText),
                                       kBarId, m_list);
    // Applies the document's current mode at once instead of waiting for the next change.
    OnModeChanged(document.GetMode());
}

CIhmCoherenceBar::~CIhmCoherenceBar()
{
    // The list is a plain pointer that does not turn null by itself, so it is touched only while
    // the bar exists. Deleting a null bar afterwards does nothing.
    if (m_bar != nullptr)
    {
        m_list->SetCellSelection(nullptr);
    }
    delete m_bar.data();
}

bool CIhmCoherenceBar::Toggle()
{
    if (m_bar == nullptr || m_document.GetMode() != CIhmProjetDoc::kModeEdition)
    {
        return false;
    }
    if (m_bar->isVisible())
    {
        m_bar->hide();
        return true;
    }
    Refresh();
    m_bar->show();
    return true;
}

bool CIhmCoherenceBar::IsShown() const
{
    return m_bar != nullptr && m_bar->isVisible();
}

void CIhmCoherenceBar::OnModeChanged(int mode)
{
    if (m_bar != nullptr)
    {
        m_bar->setEnabled(mode == CIhmProjetDoc::kModeEdition);
    }
}

bool CIhmCoherenceBar::Refresh()
{
    std::vector<CWarning> warnings;
    auto* ladder = dynamic_cast<CIhmLdDoc*>(&m_document);
    // A document that is not a ladder one skips the check: it counts as coherent and the list is
    // emptied.
    const bool coherent = ladder == nullptr || ladder->CheckLadderProgram(warnings);
    if (m_bar != nullptr)
    {
        m_list->SetWarnings(warnings);
    }
    return coherent;
}
