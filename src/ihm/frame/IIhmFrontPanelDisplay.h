#pragma once

// Where a run shows the controller's front panel: the LCD text, the icons and the run
// indicator of the front-panel record the polling thread read. The front-panel view implements
// it; the main window's run host draws through it.

struct SFaceAvant;

class IIhmFrontPanelDisplay
{
public:
    virtual ~IIhmFrontPanelDisplay() = default;

    /// The display's frame shown without activation, or hidden.
    virtual void ShowPanel(bool show) = 0;
    /// Draws the record; a display that lost its picture draws it whole.
    virtual void DrawPanel(const SFaceAvant& panel) = 0;
    /// The LCD is cleared (the run ended).
    virtual void ClearPanel() = 0;
    /// The display wants the next record drawn whole, even when unchanged.
    virtual bool NeedsFullRedraw() const = 0;
};
