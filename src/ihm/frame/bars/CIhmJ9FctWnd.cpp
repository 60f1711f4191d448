/*
 * Stacks category tabs above a canvas that draws the palette view. A tab's code goes out through
 * the handler, and the owner answers with Fill, which loads the view and then rearranges the
 * canvas.
 */
#include "ihm/frame/bars/CIhmJ9FctWnd.h"

#include "ihm/dialogs/CIhmCtrlJ9Tab.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"

namespace
{

/// The dialog frame around the tabs.
constexpr int kFrame = 3;

} // namespace

CIhmJ9FctWnd::CIhmJ9FctWnd(QWidget* parent)
    : QWidget(parent), m_tabs(new CIhmCtrlJ9Tab(this)), m_canvas(new CIhmN7FctCanvas(m_view, this))
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(9);
    m_tabs->setFont(font);
    m_tabs->SetCommandHandler(
        [this](int code)
        {
            if (m_handler)
            {
                m_handler(code);
            }
        });
    m_view.InitialUpdate();
    resize(kWidth, kHeight);
    // Qt holds back the resize event of a widget not yet shown, so the first layout is done
    // directly.
    Layout();
    m_initialised = true;
}

// Left to QWidget's destructor, the child canvas would outlive the member m_view.
CIhmJ9FctWnd::~CIhmJ9FctWnd()
{
    // The canvas goes before the view it shows.
    delete m_canvas;
    m_view.Clear();
}

void CIhmJ9FctWnd::SetCategoryHandler(std::function<void(int code)> handler)
{
    m_handler = std::move(handler);
}

void CIhmJ9FctWnd::Fill(const std::vector<CFctBase*>& blocks,
                        const std::vector<CFctBaseWizard*>& wizards, CIhmProjetDoc* document)
{
    m_view.LoadFunctions(blocks, &wizards, document);
    m_canvas->Rearrange();
}

void CIhmJ9FctWnd::Layout()
{
    const int tabsHeight = m_tabs->sizeHint().height();
    m_tabs->setGeometry(kFrame, kFrame - 1, width() - 2 * kFrame, tabsHeight);
    // At 365 x 300 with tabs 20 high, the canvas starts at y 22 and is 359 x 275, which leaves 3
    // pixels below it.
    m_canvas->setGeometry(kFrame, kFrame - 1 + tabsHeight, width() - 2 * kFrame,
                          std::max(0, height() - 2 * kFrame - tabsHeight + 1));
}

void CIhmJ9FctWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
    // The main frame fills the palette again for the new size.
    if (m_initialised && m_handler && m_tabs->currentIndex() >= 0)
    {
        m_handler(CIhmCtrlJ9Tab::kCommands[m_tabs->currentIndex()]);
    }
}
