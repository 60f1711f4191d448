#pragma once

#include <cstdint>
#include <string>

/// What the main frame knows of the moment a command's state is asked: the active document,
/// its mode, the active view and what it holds, the menus on the bar and the bars shown.
struct SFrameSituation
{
    bool hasDocument = false;
    bool importDocument = false;
    bool frontPanelDocument = false;
    uint32_t mode = 0; ///< 0 none, 1 monitoring, 2 simulation, 3 edition
    bool hasView = false;
    uint32_t viewType = 0; ///< type id of the active view, 0 for none
    /// The active view has a selection, an open in-place text edit or a selected cell.
    bool viewHasSelection = false;
    bool viewCanPaste = false;
    bool editMenu = false;    ///< the "&Edition" menu is on the bar
    bool toolsMenu = false;   ///< the "&Outils" menu is on the bar
    bool editAllowed = false; ///< edition mode and no front panel active
    bool functionBarVisible = false;
    bool displayBarVisible = false;
    bool drawingBarVisible = false;
    bool controllerBarVisible = false;
    bool simulationBarPreference = true; ///< the user wants the simulation bar in the live modes
};

/// The state a menu item or a bar button shows.
struct SCommandUi
{
    bool enabled = true;
    bool checked = false;
    bool checkable = false;
    /// The entry's text rebuilt for the moment (Windows-1252); empty: it keeps its own.
    std::string text;

    bool operator==(const SCommandUi&) const = default;
};
