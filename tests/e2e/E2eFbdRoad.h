#pragma once

// The FBD sheet as a person sees it in the end-to-end tests, and the small program the roads
// draw on it through the window: a new project through the wizard (a controller with a display
// and one extension), a digital input on I1, an on-delay timer and a digital output on O1 from
// the palette, linked from pin to pin, and the timer's ON delay set to 2.0 s in its dialog.
// The sheet's state is read only to find where to point and to check what a step did.

#include "E2eWorkbench.h"

#include "base/BaseTypes.h"

#include <string>
#include <vector>

class CGfxConnexion;
class CGfxFonction;
class CGfxLien;
class CGfxObjet;
class CGfxPlotES;
class CIhmEditFrame;
class CIhmEditView;

class E2eFbdRoad : public E2eWorkbench
{
protected:
    /// The timer's ON delay is its first setpoint.
    static constexpr int kOnDelay = 0;

    CIhmEditFrame* Program() const;
    CIhmEditView& View() const;
    CIhmCanvasWidget& Canvas() const;

    /// Where a sheet point shows in the canvas.
    QPoint OnCanvas(POINT sheet) const;
    QPoint CentreOf(CGfxObjet& graphic) const;
    /// Where a sheet point shows in a pane of the sheet (the lower pane of a split frame, a
    /// macro's pane).
    static QPoint OnPane(const CIhmCanvasWidget& pane, POINT sheet);
    /// The middle of a graphic, sheet units.
    static POINT Centre(CGfxObjet& graphic);
    /// The terminal of the sheet whose label reads that name (the label shows what comes
    /// before the first "-").
    CGfxPlotES* Terminal(const std::string& name, bool input) const;
    /// The block frames on the sheet.
    std::vector<CGfxFonction*> Blocks() const;
    std::vector<CGfxLien*> Links() const;
    /// The block on the sheet of that type name.
    CGfxFonction* BlockNamed(const std::string& name) const;
    /// The pin of that kind and index of a block frame.
    static CGfxConnexion* Pin(CGfxFonction& frame, u32 kind, u32 index = 0);

    /// File > New through the wizard: an FBD project on a controller with a display and one
    /// extension, the wizard kept in the screenshot `shot` when one is named. A failed step is
    /// a fatal failure of the test.
    void NewFbdProject(const std::string& shot = {});
    /// A digital input on I1 and a digital output on O1, dragged from the palette.
    void PlaceInputAndOutput();
    /// PlaceInputAndOutput, then the input linked to the output from pin to pin.
    void PlaceInputToOutput();
    /// An analogue input dragged from the palette onto the controller's first input that takes
    /// analogue values; its block frame, null (with a failure) when none was placed.
    CGfxFonction* PlaceAnalogueInput();
    /// Draws the program through the window, a screenshot of each step named
    /// "<shots>_01_wizard_language" to "<shots>_07_timer_parameters". A failed step is a
    /// fatal failure of the test (check HasFatalFailure()).
    void DrawOnDelayProgram(const std::string& shots);
    /// File > Save as... to that path through the file dialog; a fatal failure when no file
    /// was written.
    void SaveAs(const std::string& path);
    /// File > Open... of that path through the file dialog; a fatal failure when no program
    /// window opened.
    void Open(const std::string& path);
};
