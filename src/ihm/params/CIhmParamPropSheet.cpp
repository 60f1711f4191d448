/*
 * Holds the pages of a block's dialog as tabs and delays making their controls until they are
 * needed. AddPages and AddPage come first, then Initialise makes the first and active pages and
 * sets the titles; later tab changes make the others through OnCurrentChanged. ReleasePages ends
 * this and hands the pages back.
 */
#include "ihm/params/CIhmParamPropSheet.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlColorTab.h"
#include "ihm/params/CIhmPropPage.h"

#include <QShortcut>
#include <QTabBar>

CIhmParamPropSheet::CIhmParamPropSheet(QWidget* parent) : QTabWidget(parent)
{
    // Qt wants a replacement tab bar in place before the first tab is added.
    setTabBar(new CIhmCtrlColorTab(this));
    connect(this, &QTabWidget::currentChanged, this, &CIhmParamPropSheet::OnCurrentChanged);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // This context lets Escape work while a control inside a page has the focus.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this,
            [this]
            {
                if (m_onEscape)
                {
                    m_onEscape();
                }
            });
}

void CIhmParamPropSheet::AddPages(CIhmPropPage* const* pages, int count)
{
    for (int i = 0; i < count; ++i)
    {
        AddPage(pages[i], IhmToQString(pages[i]->Caption()), pages[i]);
    }
}

void CIhmParamPropSheet::AddPage(QWidget* page, const QString& caption, CIhmPropPage* protocol)
{
    // A page without the protocol still gets a null entry, so that an index in m_protocol is also
    // its tab index.
    m_protocol.push_back(protocol);
    if (protocol != nullptr)
    {
        protocol->SetSheet(this);
    }
    addTab(page, caption);
}

void CIhmParamPropSheet::Initialise(int activePage)
{
    InitialisePage(0);
    m_initialised = true;
    // If activePage is already current, no currentChanged follows, hence the direct call below; a
    // page made twice is no risk, as its Initialise returns at once the second time.
    setCurrentIndex(activePage);
    InitialisePage(activePage);
    std::vector<EIhmTabPage> kinds;
    for (CIhmPropPage* page : m_protocol)
    {
        kinds.push_back(page != nullptr ? page->GetTabKind() : EIhmTabPage::kOther);
    }
    if (m_tabsShown)
    {
        const std::vector<unsigned> titles = IhmParamTabTitleIds(m_firstTabTitleId, kinds);
        for (int i = 0; i < count() && i < static_cast<int>(titles.size()); ++i)
        {
            // A title number of 0 keeps the caption given to AddPage.
            if (titles[i] != 0)
            {
                setTabText(i, IhmLoadQString(titles[i]));
            }
        }
    }
    tabBar()->setVisible(m_tabsShown);
}

void CIhmParamPropSheet::ReleasePages(const std::vector<QWidget*>& pages)
{
    // The sheet is done: removing tabs must not make the pages left behind.
    m_initialised = false;
    m_protocol.clear();
    for (QWidget* page : pages)
    {
        const int index = indexOf(page);
        if (index >= 0)
        {
            removeTab(index);
            page->hide();
            // Without a parent, the page is not deleted along with the sheet.
            page->setParent(nullptr);
        }
    }
}

void CIhmParamPropSheet::OnCurrentChanged(int index)
{
    if (m_initialised)
    {
        InitialisePage(index);
    }
}

void CIhmParamPropSheet::InitialisePage(int index)
{
    if (index >= 0 && index < static_cast<int>(m_protocol.size()) && m_protocol[index] != nullptr)
    {
        m_protocol[index]->Initialise();
    }
}
