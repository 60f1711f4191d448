#pragma once

// The drawing side of the front panel: the screen of the current state (a template, the
// registered display and text blocks, the previous screen or none), the cursor blink and the
// icons with the running indicator, which also reopens the display-block registration.

#include "libs/simulator/panel/PanelTemplates.h"
#include "libs/simulator/panel/SPanelContext.h"

class CPanelScreen
{
public:
    explicit CPanelScreen(SPanelContext& context) : m_c(context) {}

    /// Phase 1.
    void Render();
    /// Phases 2 to 5.
    void Blink();
    /// Phase 7.
    void UpdateIcons();

private:
    void DrawTemplate(int screen, CPanelFormatter& formatter);
    void DrawBlockElement(const SPanelElement& e, bool cursorHere, CPanelFormatter& formatter);
    void DrawName(const SPanelElement& e, PanelName name, bool lineCursor);
    void DrawDisplays(CPanelFormatter& formatter);
    void DrawDescription(uint32_t slot, CPanelFormatter& formatter, int& field);
    void PlaceValueCursor(int position, uint8_t format, std::span<const uint8_t> shown,
                          const CPanelFormatter& formatter);

    SPanelContext& m_c;
};
