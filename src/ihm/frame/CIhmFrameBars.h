#pragma once

#include "ihm/frame/IIhmFrameBars.h"
#include "ihm/frame/bars/IIhmBarHost.h"
#include "ihm/frame/bars/IhmBarFactory.h"

#include <functional>

class CIhmMainFrame;
class CIhmProjetDoc;

/// The six bars of the main window, made by the bars' factory and joined to the frame by their
/// control ids: their buttons send the frame's commands and show the frame's command states,
/// tooltips and prompts; the frame's mode, slot gauge, simulation and zoom changes reach them.
class CIhmFrameBars : public IIhmFrameBars, public IIhmBarHost
{
public:
    /// The bars are made in the frame (which owns them) and the frame is given them.
    explicit CIhmFrameBars(CIhmMainFrame& frame);
    ~CIhmFrameBars() override;

    const SIhmMainWindowBars& Bars() const { return m_bars; }

    /// Where the palette finds the open project (it may give null).
    void SetDocumentSource(std::function<CIhmProjetDoc*()> source)
    {
        m_documentSource = std::move(source);
    }
    /// The palette shows the blocks and wizards of a tab's category (32961-32966) that the open
    /// project can use; another command leaves it as it is.
    void FillFunctionPalette(int command);

    // ---- IIhmFrameBars ----
    /// The button of the current mode is shown pressed.
    void SetModeButtonImages(const std::array<int, 3>& images) override;
    void ShowActivityAnimation(bool shown) override;
    /// The bars' animation is shown in monitoring only; the state itself is not drawn.
    void PlayActivityAnimation(int) override {}
    void SetSlotGauge(uint32_t total, uint32_t used) override;
    void SetSimulationBarState(int mode, int language) override;
    /// The palette shows its category again, for the project of the moment.
    void RefillFunctionPalette() override { FillFunctionPalette(m_paletteCommand); }
    void RefillLibraryPalette() override;
    /// The drawing bar has the same buttons for both languages.
    void SetDrawingBarLanguage(int) override {}
    void SetZoomBarLanguage(int language) override;
    int SelectZoomEntry(const std::string& text, bool& changed) override;
    void FillZoomBox(const std::vector<std::string>& texts, int selected) override;
    void GetSimulationBarValues(uint16_t& step, uint16_t& period) const override;
    void UpdateCommandStates() override;
    IIhmBarHost* GetBarHost() override { return this; }

    // ---- IIhmBarHost ----
    void SendCommand(u32 commandId) override;
    std::string GetCommandTooltip(u32 commandId) override;
    void SetStatusPrompt(u32 commandId) override;
    /// The main window removes the find marker when a bar is hidden.
    void ClearFindMarker() override;

private:
    CIhmMainFrame& m_frame;
    SIhmMainWindowBars m_bars;
    int m_language = 2;
    std::function<CIhmProjetDoc*()> m_documentSource;
    /// The category shown: the inputs' at first.
    int m_paletteCommand = 32961;
};
