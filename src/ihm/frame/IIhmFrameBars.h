#pragma once

// What the main frame asks of its six bars beyond showing and hiding them: the controller
// bar's mode buttons, slot gauge and activity animation, the simulation bar's state and the
// display bar's zoom box. The bars implement it; the frame works without (no bars yet, tests).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class IIhmBarHost;

class IIhmFrameBars
{
public:
    /// Control ids of the bars.
    static constexpr uint32_t kStandardBar = 59392;
    static constexpr uint32_t kSimulationBar = 59643;
    static constexpr uint32_t kControllerBar = 59644;
    static constexpr uint32_t kDrawingBar = 59645;
    static constexpr uint32_t kDisplayBar = 59646;
    static constexpr uint32_t kFunctionBar = 59647;

    virtual ~IIhmFrameBars() = default;

    /// The images of the edition, simulation and monitoring buttons.
    virtual void SetModeButtonImages(const std::array<int, 3>& images) = 0;
    /// The activity animation is on the controller bar (monitoring only).
    virtual void ShowActivityAnimation(bool shown) = 0;
    /// 22 frame 2 once, 21 frames 0 to 3 in a loop, any other the still frame 4.
    virtual void PlayActivityAnimation(int state) = 0;
    virtual void SetSlotGauge(uint32_t total, uint32_t used) = 0;
    /// The simulation bar's fields for that mode (1, 2) and program language (1 ladder, 2 FBD).
    virtual void SetSimulationBarState(int mode, int language) = 0;
    /// The function palette lists the blocks of its category again, for the active project.
    virtual void RefillFunctionPalette() = 0;
    /// The palette lists the block libraries' blocks again when its library tab shows.
    virtual void RefillLibraryPalette() = 0;
    /// The drawing bar's buttons for that program language.
    virtual void SetDrawingBarLanguage(int language) = 0;
    /// The simulation bar's step (cycles) and refresh period (ms) fields; 0 for a field that
    /// gives none.
    virtual void GetSimulationBarValues(uint16_t& step, uint16_t& period) const = 0;
    /// The bar buttons take the enable and check states of their commands.
    virtual void UpdateCommandStates() = 0;
    /// The zoom box offers the zooms of that program language.
    virtual void SetZoomBarLanguage(int language) = 0;
    /// The zoom box selects the entry of that text; its index, -1 when it has none.
    virtual int SelectZoomEntry(const std::string& text, bool& changed) = 0;
    /// The zoom box lists those texts, the one at `selected` shown (-1: none); it is disabled
    /// with fewer than two.
    virtual void FillZoomBox(const std::vector<std::string>& texts, int selected) = 0;
    /// What the bars of the main window report to, other docking bars included (a hidden bar
    /// takes the find marker with it); null when nothing hosts them.
    virtual IIhmBarHost* GetBarHost() = 0;
};
