/*
 * Fits a function list into a widget: the constructor gives it the ladder columns and language,
 * FillList replaces its rows with the caller's elements, and SelectFunction moves the current row
 * among them.
 */
#include "ihm/views/ladder/CIhmLdParamView.h"

#include "fct/core/IFctProjectDocument.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"

namespace
{

/// The list's ladder column set.
constexpr int kLadderLayout = 1;

} // namespace

CIhmLdParamView::CIhmLdParamView(QWidget* parent)
    : QWidget(parent), m_list(new CIhmFonctUtilListCtrl(this))
{
    m_list->SetLayout(kLadderLayout);
    m_list->SetProgramLanguage(IFctProjectDocument::kLanguageLadder);
}

void CIhmLdParamView::SetProgramLanguage(int language)
{
    m_list->SetProgramLanguage(language);
    if (language == IFctProjectDocument::kLanguageFbd)
    {
        m_list->SetColumnText(2, IhmLoadQString(kTextFbdNumber));
        m_list->SetColumnText(0, IhmLoadQString(kTextFbdBlock));
    }
}

void CIhmLdParamView::FillList(const std::vector<CFctBase*>& elements,
                               std::function<std::vector<u32>(CFctBase&)> positions)
{
    // Set before the rows are made, since each row reads its element's cells from this source.
    m_list->SetPositionSource(std::move(positions));
    m_list->clear();
    for (CFctBase* element : elements)
    {
        m_list->AddFunction(*element);
    }
    m_list->viewport()->update();
}

void CIhmLdParamView::SelectFunction(const CFctBase* element)
{
    const int count = m_list->topLevelItemCount();
    if (count == 0)
    {
        return;
    }
    const int row = element != nullptr ? m_list->FindRow(element) : count - 1;
    // With 4 rows, null gives row 3; a row at or past the count leaves the selection alone.
    if (row < count)
    {
        m_list->setCurrentItem(m_list->topLevelItem(row));
    }
}

void CIhmLdParamView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The frame width is taken off so that the list's contents, not its frame, begin kInset from
    // the edge: a frame of 1 gives an inset of 9.
    const int inset = kInset - m_list->frameWidth();
    m_list->setGeometry(rect().adjusted(inset, inset, -inset, -inset));
}
