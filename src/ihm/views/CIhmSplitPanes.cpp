/*
 * Splits a program pane in two and joins it again. The split command and the split box both end in
 * SplitAt, which has a clone view made, puts it in a new canvas below the program pane and links
 * the two canvases as twins. RemoveLowerPane undoes this, for the command or when a drag of the
 * bar squeezes a pane to its minimum. m_lowerPane is the state they share: null means one pane,
 * and the box is shown again when it becomes null.
 */
#include "ihm/views/CIhmSplitPanes.h"

#include "app/IhmMessages.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/CIhmSplitBox.h"

#include <QApplication>
#include <QSplitter>

namespace
{

constexpr unsigned kTextSplit = 35124;
constexpr unsigned kTextUnsplit = 35206;

} // namespace

CIhmSplitPanes::CIhmSplitPanes(QSplitter& splitter, CIhmCanvasWidget& programPane,
                               CloneMaker makeClone)
    : m_splitter(splitter), m_programPane(programPane), m_makeClone(std::move(makeClone))
{
    m_programPane.setMinimumSize(kMinimumPane, kMinimumPane);
    m_splitter.setCollapsible(m_splitter.indexOf(&m_programPane), false);
    m_moved = QObject::connect(&m_splitter, &QSplitter::splitterMoved, &m_splitter,
                               [this] { OnSplitterMoved(); });
    m_box = new CIhmSplitBox(m_splitter, [this](int y) { SplitAt(y); });
    m_programPane.addScrollBarWidget(m_box, Qt::AlignTop);
}

CIhmSplitPanes::~CIhmSplitPanes()
{
    // The lambda holds this object, while the splitter it is tied to is not owned and may live on.
    QObject::disconnect(m_moved);
}

bool CIhmSplitPanes::Split()
{
    return SplitAt(m_splitter.height() / 2);
}

bool CIhmSplitPanes::SplitAt(int upperHeight)
{
    // The bar takes its share: 300 high with a handle of 5, a split at 100 leaves 195 below; a
    // split at 280 leaves 15 and is refused.
    const int lowerHeight = m_splitter.height() - upperHeight - m_splitter.handleWidth();
    if (m_lowerPane != nullptr || upperHeight < kMinimumPane || lowerHeight < kMinimumPane)
    {
        return false;
    }
    std::unique_ptr<CIhmBaseView> clone = m_makeClone();
    m_lowerPane = new CIhmCanvasWidget(std::move(clone));
    m_lowerPane->SetDragEngine(m_programPane.GetDragEngine());
    m_lowerPane->setMinimumSize(kMinimumPane, kMinimumPane);
    m_splitter.addWidget(m_lowerPane);
    m_splitter.setCollapsible(m_splitter.indexOf(m_lowerPane), true);
    m_splitter.setSizes({upperHeight, lowerHeight});
    m_box->hide();
    m_programPane.SetTwinWindow(m_lowerPane);
    m_lowerPane->SetTwinWindow(&m_programPane);
    m_lowerPane->View().OnInitialUpdate();
    m_lowerPane->SetScrollPosition(m_programPane.GetScrollPosition());
    return true;
}

void CIhmSplitPanes::RemoveLowerPane()
{
    if (m_lowerPane == nullptr)
    {
        return;
    }
    // Asked before the pane is hidden, since hiding a widget takes the focus from it.
    const bool lowerHadFocus = m_lowerPane->isAncestorOf(QApplication::focusWidget()) ||
                               m_lowerPane == QApplication::focusWidget();
    m_programPane.SetTwinWindow(nullptr);
    // Deleted once the event in progress is over: the split bar being dragged goes with it.
    m_lowerPane->hide();
    m_lowerPane->deleteLater();
    // Cleared at once although the widget lives a little longer, so IsSplit is false from here on.
    m_lowerPane = nullptr;
    m_box->show();
    if (lowerHadFocus || m_programPane.isActiveWindow())
    {
        m_programPane.setFocus();
    }
}

void CIhmSplitPanes::OnSplitCommand()
{
    if (IsSplit())
    {
        RemoveLowerPane();
    }
    else
    {
        Split();
    }
}

std::string CIhmSplitPanes::GetSplitCommandText() const
{
    return IhmLoadString(IsSplit() ? kTextUnsplit : kTextSplit);
}

void CIhmSplitPanes::OnSplitterMoved()
{
    // A pane dragged below its smallest size: the lower one goes, whichever edge the bar
    // reached (the program pane never collapses); the focus returns to the program pane.
    const QList<int> sizes = m_splitter.sizes();
    // The program pane stops at its minimum of 20 while the lower one can collapse to 0, so a size
    // equal to the minimum already counts as the edge.
    if (m_lowerPane != nullptr && sizes.size() == 2 &&
        (sizes[0] <= kMinimumPane || sizes[1] <= kMinimumPane))
    {
        RemoveLowerPane();
        m_splitter.setSizes({m_splitter.height()});
    }
    else if (m_lowerPane != nullptr && m_lowerPane->isAncestorOf(QApplication::focusWidget()))
    {
        m_programPane.setFocus();
    }
}
