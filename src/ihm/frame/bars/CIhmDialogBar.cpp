#include "ihm/frame/bars/CIhmDialogBar.h"

#include "ihm/frame/bars/IIhmBarHost.h"
#include "ihm/frame/logic/IhmFloatingBarPlace.h"

#include <QMainWindow>

#include <vector>

CIhmDialogBar::CIhmDialogBar(const QString& title, u32 barId, QWidget* parent)
    : QDockWidget(title, parent), m_barId(barId), m_background(palette().color(QPalette::Button))
{
    setObjectName(QStringLiteral("bar%1").arg(barId));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { FollowPlace(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { FollowPlace(); });
    FollowPlace();
}

CIhmDialogBar* CIhmDialogBar::NewFloating(QWidget& mainWindow, const QString& title, u32 barId,
                                          QWidget* hosted)
{
    auto* bar = new CIhmDialogBar(title, barId, &mainWindow);
    bar->SetHostedWindow(hosted);
    // One of the main window's bars, so that its saved layouts keep the bar's place and
    // whether it shows; then floated for good.
    if (auto* frame = qobject_cast<QMainWindow*>(&mainWindow))
    {
        frame->addDockWidget(Qt::TopDockWidgetArea, bar);
    }
    bar->setAllowedAreas(Qt::NoDockWidgetArea);
    bar->DockOn(Qt::NoDockWidgetArea);
    bar->hide();
    return bar;
}

bool CIhmDialogBar::SetHostedWindow(QWidget* hosted)
{
    if (hosted == nullptr)
    {
        return false;
    }
    hosted->setAutoFillBackground(true);
    const QSize size = hosted->size();
    m_horizontal = QSize(size.width(), size.height() + kEdgeWidth + kBorder);
    m_vertical = QSize(size.width() + kEdgeWidth + kBorder, size.height());
    m_floating = size;
    setWidget(hosted);
    SetBackgroundColour(m_background);
    FollowPlace();
    return true;
}

void CIhmDialogBar::SetBackgroundColour(QColor colour)
{
    m_background = colour;
    if (QWidget* hosted = widget())
    {
        QPalette colours = hosted->palette();
        colours.setColor(QPalette::Window, colour);
        hosted->setPalette(colours);
    }
}

void CIhmDialogBar::SetFloatingSize(QSize size)
{
    m_floating = size;
    if (isFloating())
    {
        resize(size);
    }
}

Qt::DockWidgetArea CIhmDialogBar::GetDockSide() const
{
    const auto* frame = qobject_cast<const QMainWindow*>(parentWidget());
    if (frame == nullptr || isFloating())
    {
        return Qt::NoDockWidgetArea;
    }
    return frame->dockWidgetArea(const_cast<CIhmDialogBar*>(this));
}

void CIhmDialogBar::DockOn(Qt::DockWidgetArea side)
{
    auto* frame = qobject_cast<QMainWindow*>(parentWidget());
    if (side == Qt::NoDockWidgetArea || frame == nullptr)
    {
        setFloating(true);
        resize(m_floating);
        m_placePending = true;
        if (isVisible())
        {
            PlaceInMainWindow();
        }
        return;
    }
    setFloating(false);
    frame->addDockWidget(side, this);
    FollowPlace();
}

void CIhmDialogBar::FollowPlace()
{
    // The title strip runs along the short side: on the left of a bar docked at the top or the
    // bottom, on top otherwise; the cross size never goes below 32.
    const Qt::DockWidgetArea side = GetDockSide();
    const bool horizontal = side == Qt::TopDockWidgetArea || side == Qt::BottomDockWidgetArea;
    setFeatures(horizontal ? features() | DockWidgetVerticalTitleBar
                           : features() & ~DockWidgetVerticalTitleBar);
    if (horizontal)
    {
        setMinimumSize(0, kMinimumCrossSize);
    }
    else if (side != Qt::NoDockWidgetArea)
    {
        setMinimumSize(kMinimumCrossSize, 0);
    }
    else
    {
        setMinimumSize(0, 0);
    }
    // Docked on another side, the bar takes its size across that side again.
    auto* frame = qobject_cast<QMainWindow*>(parentWidget());
    if (frame != nullptr && side != m_side && side != Qt::NoDockWidgetArea && widget() != nullptr)
    {
        frame->resizeDocks({this}, {horizontal ? m_horizontal.height() : m_vertical.width()},
                           horizontal ? Qt::Vertical : Qt::Horizontal);
    }
    m_side = side;
}

void CIhmDialogBar::showEvent(QShowEvent* event)
{
    // Still unmapped: the bar opens where it is moved to.
    if (m_placePending && isFloating())
    {
        PlaceInMainWindow();
    }
    QDockWidget::showEvent(event);
}

void CIhmDialogBar::PlaceInMainWindow()
{
    auto* frame = qobject_cast<QMainWindow*>(parentWidget());
    if (frame == nullptr)
    {
        m_placePending = false;
        return;
    }
    // Before the main window shows, its working area is not laid out yet: the bar is placed
    // when it shows again.
    if (!frame->isVisible())
    {
        return;
    }
    m_placePending = false;
    // The working area: the central widget, below the menus and the docked bars.
    const QWidget* central = frame->centralWidget();
    const QRect local = central != nullptr ? central->geometry() : frame->rect();
    const QPoint origin = frame->mapToGlobal(local.topLeft());
    const RECT area{origin.x(), origin.y(), origin.x() + local.width(),
                    origin.y() + local.height()};
    std::vector<RECT> taken;
    for (QObject* child : frame->children())
    {
        const auto* other = qobject_cast<const QDockWidget*>(child);
        if (other != nullptr && other != this && other->isFloating() && other->isVisible())
        {
            const QRect shown = other->frameGeometry();
            taken.push_back(RECT{shown.left(), shown.top(), shown.right() + 1, shown.bottom() + 1});
        }
    }
    const QSize size = frameGeometry().size();
    const POINT place = IhmFloatingBarPlace(area, size.width(), size.height(), taken);
    move(place.x, place.y);
}

void CIhmDialogBar::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    // A bar that goes away takes the find marker of the active view with it.
    if (m_host != nullptr && isHidden())
    {
        m_host->ClearFindMarker();
    }
}
