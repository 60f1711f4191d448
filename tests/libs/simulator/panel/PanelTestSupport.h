#pragma once

// A front panel on its own shared variables, driven key by key as the base cycle drives it.

#include "libs/simulator/panel/CPanelLcd.h"
#include "libs/simulator/panel/CSimuFrontPanel.h"

#include <cstring>
#include <memory>
#include <string>

struct PanelHarness
{
    explicit PanelHarness(int language = 0, bool ladder = false)
        : vars(std::make_unique<SInterfVariables>()), panel(*vars, ladder, language)
    {
        panel.SetMemoryClear([this] { ++clears; });
        // 17 December 2026 (a Thursday), 09:05:00.
        const uint8_t clock[7] = {0, 5, 9, 3, 17, 12, 26};
        std::memcpy(vars->IS133_Horloge, clock, sizeof clock);
        vars->IS133_EteHiver = 2;
        panel.Reset();
        Draw();
    }

    /// One round of the panel's phases: the machine, the screen cleared then drawn.
    void Draw()
    {
        std::memset(vars->IS144_Ecran, ' ', sizeof vars->IS144_Ecran);
        panel.RenderScreen();
    }

    /// A key pressed and released, then the passes without a key that follow it.
    void Press(uint8_t key, int idlePasses = 6)
    {
        vars->Touches = key;
        panel.RunMenu();
        Draw();
        for (int i = 0; i < idlePasses; ++i)
        {
            panel.RunMenu();
            Draw();
        }
    }

    std::string Line(int line) const
    {
        std::string s;
        for (int c = 0; c < 18; ++c)
            s += CPanelLcd::DumpCharacter(vars->IS144_Ecran[line * 18 + c]);
        return s;
    }

    std::unique_ptr<SInterfVariables> vars;
    CSimuFrontPanel panel;
    int clears = 0;
};

inline constexpr uint8_t kKeyOk = 0x01, kKeyPlus = 0x02, kKeyMinus = 0x04, kKeyEsc = 0x08;
