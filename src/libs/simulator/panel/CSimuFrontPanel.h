#pragma once

// The front panel of one simulator build: the menu machine, the screen, the cursor blink and
// the icons, in the language of the build's data.

#include "libs/simulator/ISimuFrontPanel.h"
#include "libs/simulator/panel/CPanelMenu.h"
#include "libs/simulator/panel/CPanelScreen.h"

#include <functional>

class CSimuFrontPanel : public ISimuFrontPanel
{
public:
    CSimuFrontPanel(SInterfVariables& vars, bool ladder, int language);

    /// The memory clear of a stop from the panel (the base cycle's, keeping the globals).
    void SetMemoryClear(std::function<void()> clear) { m_clear = std::move(clear); }

    void Reset() override { m_menu.Reset(); }
    void RunMenu() override { m_menu.Run(); }
    void RenderScreen() override { m_screen.Render(); }
    void BlinkCursor() override { m_screen.Blink(); }
    void UpdateIcons() override { m_screen.UpdateIcons(); }

    CPanelMenu& Menu() { return m_menu; }

private:
    SPanelContext m_context;
    std::function<void()> m_clear;
    CPanelMenu m_menu;
    CPanelScreen m_screen;
};
