/*
 * Builds each bar with the window as its Qt parent, gives it the host, and only then places it in
 * a dock or tool bar area. Qt lays the top bars out in the order they are added, so the order of
 * these calls decides what the user sees. Some bars are returned ready for use, with their first
 * values set or their items created; the category bar is returned before its CreateBar call.
 */
#include "ihm/frame/bars/IhmBarFactory.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/frame/bars/CIhmJ9BarDraw.h"
#include "ihm/frame/bars/CIhmJ9BarFct.h"
#include "ihm/frame/bars/CIhmJ9BarJauge.h"
#include "ihm/frame/bars/CIhmJ9BarMain.h"
#include "ihm/frame/bars/CIhmJ9BarSimu.h"
#include "ihm/frame/bars/CIhmJ9BarZoom.h"
#include "ihm/frame/bars/CIhmN7BarEdit.h"
#include "ihm/frame/bars/CIhmN7BarFct.h"
#include "ihm/frame/bars/CIhmN7BarHeaderGrille.h"

#include <QMainWindow>

namespace
{

// The same number as IhmSimuBar::kLanguageFbd; the controller and display bars start with it as
// their program language.
constexpr int kFbd = 2;
constexpr int kStartSlots = 64;
/// The still frame of the activity animation.
constexpr int kStillFrame = 43;
constexpr u32 kLadderViewBar = 59641;
constexpr u32 kGridHeaderBar = 59642;

// Sets the host before the bar enters the window, so the bar already has one when it can first be
// shown. It returns the concrete bar type, which lets callers go on with that bar's own methods.
template <typename Bar> Bar* AtTop(QMainWindow& window, IIhmBarHost& host, Bar* bar)
{
    bar->SetHost(&host);
    window.addToolBar(Qt::TopToolBarArea, bar);
    return bar;
}

} // namespace

CIhmJ9BarMain* IhmCreateStandardBar(QMainWindow& window, IIhmBarHost& host)
{
    return AtTop(window, host, new CIhmJ9BarMain(&window));
}

CIhmJ9BarJauge* IhmCreateControllerBar(QMainWindow& window, IIhmBarHost& host)
{
    auto* bar = AtTop(window, host, new CIhmJ9BarJauge(&window));
    bar->SetGauge(kStartSlots, 0, kFbd);
    bar->ShowAnimation(kStillFrame);
    return bar;
}

CIhmJ9BarDraw* IhmCreateDrawingBar(QMainWindow& window, IIhmBarHost& host)
{
    // The drawing and display bars take a second row.
    window.addToolBarBreak(Qt::TopToolBarArea);
    // The break has to be added before this bar: it closes the row that holds the bars made so
    // far. The display bar, made next without a break of its own, joins the drawing bar's row.
    return AtTop(window, host, new CIhmJ9BarDraw(&window));
}

CIhmJ9BarZoom* IhmCreateDisplayBar(QMainWindow& window, IIhmBarHost& host)
{
    auto* bar = AtTop(window, host, new CIhmJ9BarZoom(&window));
    bar->SetProgramLanguage(kFbd);
    return bar;
}

CIhmJ9BarFct* IhmCreateFunctionBar(QMainWindow& window, IIhmBarHost& host)
{
    auto* bar = new CIhmJ9BarFct(&window);
    bar->SetHost(&host);
    window.addDockWidget(Qt::LeftDockWidgetArea, bar);
    // The dock widget is first registered with the main window on the left side, then taken off it
    // to float.
    bar->DockOn(Qt::NoDockWidgetArea);
    return bar;
}

CIhmJ9BarSimu* IhmCreateSimulationBar(QMainWindow& window, IIhmBarHost& host)
{
    auto* bar = new CIhmJ9BarSimu(&window);
    bar->SetHost(&host);
    window.addToolBar(Qt::BottomToolBarArea, bar);
    // An explicit hide keeps the bar hidden when the main window itself is shown; Qt shows only
    // those children that were not hidden by a call.
    bar->hide();
    return bar;
}

// The order of the calls is the layout: standard and controller fill the first top row, then the
// drawing bar's break opens the second row for drawing and display. Moving a top bar across that
// break changes its row.
SIhmMainWindowBars IhmCreateMainWindowBars(QMainWindow& window, IIhmBarHost& host)
{
    SIhmMainWindowBars bars;
    bars.standard = IhmCreateStandardBar(window, host);
    bars.controller = IhmCreateControllerBar(window, host);
    bars.drawing = IhmCreateDrawingBar(window, host);
    bars.display = IhmCreateDisplayBar(window, host);
    bars.functions = IhmCreateFunctionBar(window, host);
    bars.simulation = IhmCreateSimulationBar(window, host);
    return bars;
}

CIhmDialogBar* IhmCreateDialogBar(QMainWindow& frame, IIhmBarHost& host, u32 titleText, u32 barId,
                                  QWidget* hosted, Qt::DockWidgetArea side)
{
    auto* bar = new CIhmDialogBar(IhmToQString(IhmLoadString(titleText)), barId, &frame);
    bar->SetHost(&host);
    bar->SetHostedWindow(hosted);
    // QMainWindow does not accept NoDockWidgetArea as a place to add a dock widget, so a floating
    // bar is registered at the bottom first. DockOn then gets the side really asked for.
    frame.addDockWidget(side == Qt::NoDockWidgetArea ? Qt::BottomDockWidgetArea : side, bar);
    bar->DockOn(side);
    return bar;
}

CIhmJ9BarCartouche* IhmCreateTitleBlock(QMainWindow& frame, IIhmBarHost& host)
{
    auto* bar = AtTop(frame, host, new CIhmJ9BarCartouche(&frame));
    // Comes after AtTop, so the host is already set while the bar creates its contents.
    bar->Create();
    return bar;
}

CIhmN7BarEdit* IhmCreateLadderViewBar(QMainWindow& frame, IIhmBarHost& host)
{
    auto* bar = AtTop(frame, host, new CIhmN7BarEdit(kLadderViewBar, &frame));
    bar->CreateBar();
    return bar;
}

CIhmN7BarHeaderGrille* IhmCreateGridHeaderBar(QMainWindow& frame, IIhmBarHost& host)
{
    auto* bar = AtTop(frame, host, new CIhmN7BarHeaderGrille(kGridHeaderBar, &frame));
    bar->CreateBar();
    return bar;
}

// Does not call CreateBar, unlike the two other ladder bars, because the items depend on the
// program's groups.
CIhmN7BarFct* IhmCreateCategoryBar(QMainWindow& frame, IIhmBarHost& host)
{
    return AtTop(frame, host, new CIhmN7BarFct(&frame));
}
