#pragma once

// What the project document asks of the main frame and the workbench around it: the active
// project, the mode buttons and indicator, the function palette, the library gauge, the status
// texts and the activity animation, the commands it posts, and the workbench settings it reads.
// The main frame implements it; tests and the batch compile give the document a headless host.

#include "base/BaseTypes.h"

#include <array>
#include <string>

class CDevCatalogue;
class CDllGestMetier;
class CIhmProjetDoc;

class IDocumentHost
{
public:
    /// Mode buttons without project (import documents too).
    static constexpr int kModeButtonsNone = 0;

    virtual ~IDocumentHost() = default;

    /// True when the main frame exists (false during start-up and in the batch compile).
    virtual bool HasMainFrame() const = 0;
    /// The main frame's active project (null: none).
    virtual void SetActiveProject(CIhmProjetDoc* document) = 0;

    // ---- Modes ----

    /// The mode buttons show that mode (3 edition, 2 simulation, 1 monitoring, 0 none).
    virtual void SetModeButtons(int mode) = 0;
    /// Mode indicator and status texts follow the new mode; the FBD palette is told the old and
    /// new mode when `fbd`.
    virtual void OnModeChanged(int oldMode, int newMode, bool fbd) = 0;

    // ---- Palette, gauge, bars ----

    virtual void ShowFunctionPalette(bool show) = 0;
    /// The function palette lists the blocks again (after an undo or a controller change).
    virtual void RefillFunctionPalette() = 0;
    /// The library-slot gauge: slots of the model and slots used.
    virtual void UpdateLibraryGauge(u32 maximum, u32 used) = 0;
    /// The zoom bar offers the zooms of that program language.
    virtual void SetZoomBarLanguage(int language) = 0;
    /// Status-bar texts emptied, activity animation and main tool bar reset after a close.
    virtual void ResetStatusAfterClose() = 0;
    /// The activity animation shows that state (22 stopped, 43 edition).
    virtual void SetActivityAnimation(int state) = 0;
    /// The menu bar for the state without document.
    virtual void RebuildMenusWithoutDocument() = 0;
    /// Posts a command to the main frame (57649 arrange icons, 32811 back to edition).
    virtual void PostCommand(u32 commandId) = 0;
    /// The wait cursor while a long command runs.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // ---- Workbench settings ----

    /// The controller catalogue the workbench loaded; null when it has none.
    virtual const CDevCatalogue* GetCatalogue() const = 0;
    /// The block libraries of the extensions that need a block of their own; null when the
    /// workbench has none.
    virtual const CDllGestMetier* GetExtensionLibraries() const = 0;
    /// The workbench's user-interface language index (saved in the project file, added to
    /// extension sub-keys).
    virtual u32 GetUiLanguageIndex() const = 0;
    /// The workbench flag that lets an opening document place and show its views (cleared by
    /// the import command and the read-back while they open a project).
    virtual bool MayPlaceViews() const = 0;
    /// The workbench flag set while the read-back opens a project only to compare it with the
    /// controller's program: the document then asks no macro password (it is asked when the
    /// project is opened for good).
    virtual bool IsReadBackOpen() const = 0;
    /// The workbench's default project colours: run link, stop link, edition link, number I/O,
    /// state-token I/O, forced value.
    virtual std::array<u32, 6> GetDefaultColours() const = 0;
    /// The workbench's default print header and footer templates (left, centre, right of the
    /// header, then of the footer).
    virtual std::array<std::string, 6> GetDefaultPrintTemplates() const = 0;
};
