#pragma once

// What the simulation clock's logic asks of its window: the 100 ms clock timer, a redraw after
// a state or date change, and the message box.

class IIhmMagnetoWindow
{
public:
    virtual ~IIhmMagnetoWindow() = default;
    /// Starts the 100 ms clock timer; returns its identifier (never 0).
    virtual int StartClockTimer() = 0;
    virtual void KillClockTimer() = 0;
    /// The displayed date, the display's or the control strip's state changed.
    virtual void Refresh() = 0;
    /// Shows the numbered message with an OK button.
    virtual void ShowMessage(int textId) = 0;
};
