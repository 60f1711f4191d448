#pragma once

/// What a mode switch changes on the main frame: the mode buttons and the simulation bar, whose
/// step and refresh period a simulation starts with.
class IIhmModeFrame
{
public:
    virtual ~IIhmModeFrame() = default;
    /// 0 no project or import document, 1 monitoring, 2 simulation, 3 edition.
    virtual void SetModeButtons(int mode) = 0;
    /// Shown for modes 1 and 2 (as the user's preference says), hidden for 3.
    virtual void ShowSimulationBar(int mode, int delay) = 0;
    /// The simulation bar's step and refresh period are kept and sent to the simulators.
    virtual void ApplySimulationBar() = 0;
};
