// The docking dialog bar in a main window: its sides and title strip, floating (where it first
// opens: once at the screen's corner over the menus), the close box, the separator, the find
// marker and the saved layout.

#include "BarsTest.h"

#include "ihm/frame/bars/CIhmDialogBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace
{

class DialogBarTest : public BarsTest
{
protected:
    void SetUp() override
    {
        BarsTest::SetUp();
        m_frame.setCentralWidget(new QLabel(QStringLiteral("program")));
        m_bar = new CIhmDialogBar(QStringLiteral("Cohérence du programme"), 59638, &m_frame);
        m_bar->SetHost(&m_host);
        auto* hosted = new QLabel(QStringLiteral("Rien à signaler"));
        hosted->setAlignment(Qt::AlignCenter);
        hosted->resize(300, 80);
        ASSERT_TRUE(m_bar->SetHostedWindow(hosted));
        m_bar->SetBackgroundColour(QColor(244, 218, 102));
        m_frame.show();
        m_bar->DockOn(Qt::BottomDockWidgetArea);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    }

    CIhmDialogBar* m_bar = nullptr;
};

} // namespace

TEST_F(DialogBarTest, TakesItsSizesFromItsWindow)
{
    EXPECT_EQ(m_bar->GetHorizontalSize(), QSize(300, 80 + 6 + 3));
    EXPECT_EQ(m_bar->GetVerticalSize(), QSize(300 + 6 + 3, 80));
    EXPECT_EQ(m_bar->GetFloatingSize(), QSize(300, 80));
    CIhmDialogBar empty(QStringLiteral("x"), 1);
    EXPECT_FALSE(empty.SetHostedWindow(nullptr));
}

TEST_F(DialogBarTest, PutsItsTitleStripOnTheLeftOnlyWhenDockedAtTheTopOrBottom)
{
    const struct
    {
        Qt::DockWidgetArea side;
        bool verticalTitle;
    } cases[] = {{Qt::TopDockWidgetArea, true},
                 {Qt::BottomDockWidgetArea, true},
                 {Qt::LeftDockWidgetArea, false},
                 {Qt::RightDockWidgetArea, false}};
    for (const auto& c : cases)
    {
        m_bar->DockOn(c.side);
        EXPECT_EQ(m_bar->GetDockSide(), c.side);
        EXPECT_EQ(bool(m_bar->features() & QDockWidget::DockWidgetVerticalTitleBar),
                  c.verticalTitle)
            << c.side;
    }
    Screenshot(m_frame, "dialog_bar_right");
}

TEST_F(DialogBarTest, FloatsAndDocksAgain)
{
    m_bar->DockOn(Qt::NoDockWidgetArea);
    EXPECT_TRUE(m_bar->isFloating());
    EXPECT_EQ(m_bar->GetDockSide(), Qt::NoDockWidgetArea);
    EXPECT_FALSE(m_bar->features() & QDockWidget::DockWidgetVerticalTitleBar);
    m_bar->DockOn(Qt::BottomDockWidgetArea);
    EXPECT_FALSE(m_bar->isFloating());
    EXPECT_EQ(m_bar->GetDockSide(), Qt::BottomDockWidgetArea);
}

TEST_F(DialogBarTest, TheCloseBoxHidesAndTheToggleBringsItBack)
{
    auto* close = m_bar->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
    ASSERT_NE(close, nullptr);
    Screenshot(m_frame, "dialog_bar_bottom");
    close->click();
    EXPECT_TRUE(m_bar->isHidden());
    m_bar->toggleViewAction()->trigger();
    EXPECT_FALSE(m_bar->isHidden());
}

TEST_F(DialogBarTest, TheSeparatorResizesTheBarDownToItsMinimumCrossSize)
{
    const int height = m_bar->height();
    EXPECT_EQ(height, m_bar->GetHorizontalSize().height());
    m_frame.resizeDocks({m_bar}, {height + 30}, Qt::Vertical);
    QApplication::processEvents();
    EXPECT_EQ(m_bar->height(), height + 30);
    m_frame.resizeDocks({m_bar}, {10}, Qt::Vertical);
    QApplication::processEvents();
    // Down to the cross size of 32, or to what the title strip's two boxes need when more.
    EXPECT_EQ(m_bar->height(),
              std::max(CIhmDialogBar::kMinimumCrossSize, m_bar->minimumSizeHint().height()));
    EXPECT_LT(m_bar->height(), height);
}

TEST_F(DialogBarTest, HidingTheBarRemovesTheFindMarker)
{
    m_bar->hide();
    EXPECT_EQ(m_host.markersCleared, 1);
    m_bar->show();
    // The main window going away hides no bar of its own accord.
    m_frame.hide();
    EXPECT_EQ(m_host.markersCleared, 1);
}

TEST_F(DialogBarTest, TheSavedLayoutBringsBackPlaceFloatingAndVisibility)
{
    m_bar->DockOn(Qt::LeftDockWidgetArea);
    const QByteArray saved = m_frame.saveState();
    m_bar->DockOn(Qt::NoDockWidgetArea);
    m_bar->hide();
    ASSERT_TRUE(m_frame.restoreState(saved));
    EXPECT_FALSE(m_bar->isFloating());
    EXPECT_FALSE(m_bar->isHidden());
    EXPECT_EQ(m_bar->GetDockSide(), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(m_bar->features() & QDockWidget::DockWidgetVerticalTitleBar);
}

TEST_F(BarsTest, FloatedBeforeTheMainWindowShowsItOpensInsideItsWorkingArea)
{
    // As the main window makes its function bar: floated while the window is not shown yet.
    m_frame.setCentralWidget(new QLabel(QStringLiteral("program")));
    m_frame.move(60, 40);
    auto* bar = new CIhmDialogBar(QStringLiteral("Barre de fonctions"), 59647, &m_frame);
    auto* hosted = new QLabel(QStringLiteral("fonctions"));
    hosted->resize(200, 150);
    ASSERT_TRUE(bar->SetHostedWindow(hosted));
    m_frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
    bar->DockOn(Qt::NoDockWidgetArea);
    bar->hide();
    m_frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    bar->show();
    QApplication::processEvents();

    const QWidget* central = m_frame.centralWidget();
    const QRect area(central->mapToGlobal(QPoint(0, 0)), central->size());
    const QRect shown = bar->frameGeometry();
    EXPECT_TRUE(area.contains(shown)) << "opened at " << shown.x() << ", " << shown.y()
                                      << " outside the working area";
    EXPECT_EQ(shown.right(), area.right() - 8);
    EXPECT_EQ(shown.top(), area.top() + 8);
}

TEST_F(DialogBarTest, FloatedByTheProgramItOpensInsideTheMainWindowClearOfTheOtherBars)
{
    m_frame.move(60, 40);
    m_bar->hide();
    m_bar->DockOn(Qt::NoDockWidgetArea);
    m_bar->show();
    auto* second = new CIhmDialogBar(QStringLiteral("Entrées analogiques"), 59639, &m_frame);
    auto* hosted = new QLabel(QStringLiteral("0.0 V"));
    hosted->resize(200, 60);
    ASSERT_TRUE(second->SetHostedWindow(hosted));
    second->DockOn(Qt::NoDockWidgetArea);
    second->show();
    QApplication::processEvents();

    // The working area: the main window's central widget, below its menus and docked bars.
    const QWidget* central = m_frame.centralWidget();
    const QRect area(central->mapToGlobal(QPoint(0, 0)), central->size());
    const QRect first = m_bar->frameGeometry();
    const QRect next = second->frameGeometry();
    EXPECT_TRUE(area.contains(first)) << "the bar opened outside the main window";
    EXPECT_TRUE(area.contains(next)) << "the second bar opened outside the main window";
    EXPECT_FALSE(first.intersects(next)) << "the second bar covers the first";
    // The first at the top right of the area, 8 pixels in; the second below it.
    EXPECT_EQ(first.right(), area.right() - 8);
    EXPECT_EQ(first.top(), area.top() + 8);
    EXPECT_EQ(next.top(), first.bottom() + 1 + 8);

    // The main window with its floating bars where they opened.
    QImage shot(m_frame.size(), QImage::Format_RGB32);
    shot.fill(Qt::black);
    QPainter painter(&shot);
    m_frame.render(&painter);
    const QPoint origin = m_frame.mapToGlobal(QPoint(0, 0));
    for (CIhmDialogBar* bar : {m_bar, second})
        painter.drawPixmap(bar->frameGeometry().topLeft() - origin, bar->grab());
    painter.end();
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QString(J9_SCREENSHOT_DIR "/dialog_bar_floating_in_main_window.png")));

    // Put elsewhere by the user, hidden and shown again, it stays where it was put.
    const QPoint put = area.topLeft() + QPoint(20, 30);
    m_bar->move(put);
    m_bar->hide();
    m_bar->show();
    EXPECT_EQ(m_bar->frameGeometry().topLeft(), put);
}
