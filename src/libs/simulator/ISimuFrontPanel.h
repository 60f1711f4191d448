#pragma once

// The front panel as the base cycle drives it: the menu machine, the screen, the cursor blink
// and the icons, each run in its phase of the eight-cycle round. A build without one runs the
// rest of the cycle alone.

class ISimuFrontPanel
{
public:
    virtual ~ISimuFrontPanel() = default;
    /// Power-up: the table of front-panel variables is rebuilt.
    virtual void Reset() = 0;
    /// Phase 0: the menu machine handles the key event `Touches`.
    virtual void RunMenu() = 0;
    /// Phase 1: the screen is drawn into `IS144_Ecran`.
    virtual void RenderScreen() = 0;
    /// Phases 2 to 5: the cursor blink.
    virtual void BlinkCursor() = 0;
    /// Phase 7: the icons and the display-block collection.
    virtual void UpdateIcons() = 0;
};
