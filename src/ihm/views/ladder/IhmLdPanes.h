#pragma once

// What the ladder frame decides about its simulation panes and its element palette, without a
// window: whether a pane has anything to show for the program and the mode, where the palette
// opens under its group button, and whether a group button shows, refills or hides it.

#include "base/BaseTypes.h"

class CFctGestFonctionLd;

/// The pane commands of the ladder frame.
namespace IhmLdPane
{
inline constexpr u32 kInputs = 32995;
inline constexpr u32 kCoils = 32996;
inline constexpr u32 kOutputs = 32997;
inline constexpr u32 kButtons = 32998;
inline constexpr u32 kAnalogInputs = 32999;
inline constexpr u32 kFunctionBlocks = 33000;
inline constexpr u32 kAcceleration = 33001;
/// The bars of the four panes of simulation buttons.
inline constexpr u32 kInputsBar = 59635;
inline constexpr u32 kCoilsBar = 59633;
inline constexpr u32 kOutputsBar = 59632;
inline constexpr u32 kButtonsBar = 59631;
} // namespace IhmLdPane

/// The pane command (32995-32998) of a pane's bar id; 0 for another id.
u32 IhmLdPaneOfBar(u32 barId);

/// Whether the pane of that command has something to show for the program in the mode (1
/// monitoring, 2 simulation); false without graph and for other commands.
bool IhmLdIsPaneUseful(const CFctGestFonctionLd* graph, u32 command, int mode);

/// The palette's rectangle: its top-left at the button's bottom-left, moved left (never past
/// the area's left edge) so that it stays inside the area (the screen's available geometry).
RECT IhmLdPlacePalette(const RECT& button, POINT size, const RECT& area);

/// What a click on an element-group button does to the palette: it shows the group, refilled
/// when another group or a hidden palette; a second click on the group shown hides it.
class CIhmLdGroupPalette
{
public:
    enum class EAction
    {
        kHide,
        kFillAndShow,
    };
    /// The action for a click on that group, the palette being visible or not.
    EAction OnGroupClicked(int group, bool paletteVisible);
    int GetLastGroup() const { return m_lastGroup; }

private:
    int m_lastGroup = -1;
};
