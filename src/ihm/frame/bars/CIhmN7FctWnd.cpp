/*
 * Wraps a palette view and its canvas in a popup that takes its size from the content. ShowList
 * loads the elements, measures them, sizes window and canvas, and lets the canvas arrange the
 * icons, in that order. From then on the canvas follows each resize inside a one-pixel border.
 */
#include "ihm/frame/bars/CIhmN7FctWnd.h"

#include "ihm/dialogs/CIhmN7ButtonFct.h"
#include "ihm/frame/bars/CIhmN7FctCanvas.h"

#include <QEvent>

namespace
{

constexpr int kBorder = 1;

} // namespace

CIhmN7FctWnd::CIhmN7FctWnd(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      m_canvas(new CIhmN7FctCanvas(m_view, this))
{
    m_canvas->setFrameShape(QFrame::NoFrame);
    m_canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view calls this when a ladder drag starts, so the popup hides itself before the drag
    // runs.
    m_view.SetHideParent([this] { hide(); });
    m_view.InitialUpdate();
}

CIhmN7FctWnd::~CIhmN7FctWnd()
{
    // The canvas goes before the view it shows.
    delete m_canvas;
    m_view.Clear();
}

void CIhmN7FctWnd::ShowList(CIhmProjetDoc* document, const std::vector<CFctBase*>& elements)
{
    m_view.LoadFunctions(elements, nullptr, document);
    // The size depends on the icons just loaded, so it cannot be computed before LoadFunctions.
    const POINT content = m_view.CalcContentSize();
    resize(content.x + 2 * kBorder, content.y + 2 * kBorder);
    m_canvas->setGeometry(kBorder, kBorder, content.x, content.y);
    m_canvas->Rearrange();
    m_laidOut = true;
}

bool CIhmN7FctWnd::event(QEvent* event)
{
    // The mouse grabber is null or another widget unless a category button is held, so in those
    // cases the popup closes.
    if (event->type() == QEvent::WindowDeactivate &&
        dynamic_cast<CIhmN7ButtonFct*>(QWidget::mouseGrabber()) == nullptr)
    {
        hide();
    }
    return QWidget::event(event);
}

void CIhmN7FctWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Before the first ShowList there is no content size for the canvas to follow.
    if (m_laidOut)
    {
        m_canvas->setGeometry(kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder);
    }
}

void CIhmN7FctWnd::showEvent(QShowEvent* event)
{
    m_view.SetHovered(nullptr);
    QWidget::showEvent(event);
}

void CIhmN7FctWnd::hideEvent(QHideEvent* event)
{
    m_view.SetHovered(nullptr);
    QWidget::hideEvent(event);
}
