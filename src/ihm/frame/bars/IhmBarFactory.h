#pragma once

// How the main window and the program frames make their bars: each function creates the bar
// in the window, wires it to the host (its commands, tooltips, prompts, the find marker) and
// docks it where the window first shows it. The window owns the bars (Qt parent).

#include "base/BaseTypes.h"

#include <Qt>

class CIhmDialogBar;
class CIhmJ9BarCartouche;
class CIhmJ9BarDraw;
class CIhmJ9BarFct;
class CIhmJ9BarJauge;
class CIhmJ9BarMain;
class CIhmJ9BarSimu;
class CIhmJ9BarZoom;
class CIhmN7BarEdit;
class CIhmN7BarFct;
class CIhmN7BarHeaderGrille;
class IIhmBarHost;
class QMainWindow;
class QWidget;

/// The six bars of the main window.
struct SIhmMainWindowBars
{
    CIhmJ9BarMain* standard = nullptr;
    CIhmJ9BarJauge* controller = nullptr;
    CIhmJ9BarDraw* drawing = nullptr;
    CIhmJ9BarZoom* display = nullptr;
    CIhmJ9BarFct* functions = nullptr;
    CIhmJ9BarSimu* simulation = nullptr;
};

/// The standard tool bar, at the top.
CIhmJ9BarMain* IhmCreateStandardBar(QMainWindow& window, IIhmBarHost& host);
/// The controller bar with 64 free slots and the animation taken out, at the top.
CIhmJ9BarJauge* IhmCreateControllerBar(QMainWindow& window, IIhmBarHost& host);
/// The drawing bar, at the top.
CIhmJ9BarDraw* IhmCreateDrawingBar(QMainWindow& window, IIhmBarHost& host);
/// The display bar with its FBD buttons, at the top.
CIhmJ9BarZoom* IhmCreateDisplayBar(QMainWindow& window, IIhmBarHost& host);
/// The block palette's bar, floating, docking on any side.
CIhmJ9BarFct* IhmCreateFunctionBar(QMainWindow& window, IIhmBarHost& host);
/// The simulation bar at the bottom (top or bottom only), hidden until a simulation starts.
CIhmJ9BarSimu* IhmCreateSimulationBar(QMainWindow& window, IIhmBarHost& host);
/// All six, in the order the main window creates them.
SIhmMainWindowBars IhmCreateMainWindowBars(QMainWindow& window, IIhmBarHost& host);

/// A docking bar of a program frame around a window (the clock, the analogue inputs, the
/// coherence list, a simulation button bar, the function list): titled by that text, docked on
/// that side or floating (Qt::NoDockWidgetArea).
CIhmDialogBar* IhmCreateDialogBar(QMainWindow& frame, IIhmBarHost& host, u32 titleText, u32 barId,
                                  QWidget* hosted, Qt::DockWidgetArea side);
/// The title block of a program frame, created as the frame makes it, at the top.
CIhmJ9BarCartouche* IhmCreateTitleBlock(QMainWindow& frame, IIhmBarHost& host);
/// The ladder frame's view bar (59641) and grid-header bar (59642), at the top.
CIhmN7BarEdit* IhmCreateLadderViewBar(QMainWindow& frame, IIhmBarHost& host);
CIhmN7BarHeaderGrille* IhmCreateGridHeaderBar(QMainWindow& frame, IIhmBarHost& host);
/// The ladder frame's category bar, at the top; the frame fills it from the program's groups
/// (FillFromCategories) and then creates it (CreateBar).
CIhmN7BarFct* IhmCreateCategoryBar(QMainWindow& frame, IIhmBarHost& host);
