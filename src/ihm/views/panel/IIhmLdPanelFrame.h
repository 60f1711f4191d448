#pragma once

// What the ladder front-panel pane asks of the ladder edit frame that holds it: the main menu
// rebuilt for the pane that became active.

class IIhmLdPanelFrame
{
public:
    virtual ~IIhmLdPanelFrame() = default;
    virtual void RefreshMainMenu() = 0;
};
