#pragma once

// The virtual front panel: the controller picture with six key zones over it, the 4 × 18 LCD in
// the LCD fonts and the lamp strip. It shows the front-panel records of a run, repainting only
// the characters and lamps that changed, and sends the keys held with the keyboard and the
// mouse to the running target at every change. Its graphics are built at each initial update
// and never saved.

#include "gfx/GfxViewTypes.h"
#include "ihm/views/CIhmBaseView.h"

#include <array>

class CGfxBitmapRes;
class CGfxEllipse;
class CGfxIconeBar;
class CGfxNoteMultiPolices;
class IIhmFaceAvantWindow;
class IIhmFrontPanelRun;
struct SFaceAvant;
struct SIhmFaceAvantMemory;

class CIhmFaceAvantView : public CIhmBaseView
{
public:
    static constexpr u32 kMarginColour = 0x9C6531;
    /// MK_RBUTTON of the handlers' flags.
    static constexpr u32 kRightButton = 0x0002;

    explicit CIhmFaceAvantView(TYPE_OBJET viewType = GfxViewType::kFrontPanel);

    // ---- Wiring ----

    /// The run the keys go to and whose mode the panel follows (not owned); null: none.
    void SetRun(IIhmFrontPanelRun* run) { m_run = run; }
    void SetPanelWindow(IIhmFaceAvantWindow* window) { m_panelWindow = window; }
    /// What was shown last (not owned); the process's own unless a test gives another.
    void SetDisplayMemory(SIhmFaceAvantMemory& memory) { m_memory = &memory; }

    // ---- Building and zoom ----

    /// The initial update of the panel: a new set of graphics at the view's zoom, the LCD font
    /// from the screen's horizontal pixels per inch (0 or less: no screen).
    void BuildPanel(int screenPixelsPerInch);
    /// The base ratio, then the window takes the picture's size at it.
    void SetZoom(u8 numerator, u8 denominator) override;
    /// Writes nothing: the panel is built again at every initial update.
    bool SerializeObjects(CBaseBuffer& stream) override;

    // ---- Display ----

    /// Shows a front-panel record: the LCD characters and the lamps that changed.
    void UpdateDisplay(const SFaceAvant& record);
    /// The LCD empty, every lamp off, a full redraw pending; repainted at once.
    void ClearDisplay();
    bool NeedsFullRedraw() const { return m_fullRedraw; }

    // ---- Keys ----

    /// The held keys to the target when the run takes keys.
    void SendKeys();
    /// A key of the keyboard (virtual-key code); `repeated` for an auto-repeat.
    void OnPanelKeyDown(int virtualKey, bool repeated);
    void OnPanelKeyUp(int virtualKey);
    /// Mouse presses and moves at client points; flags as the base view's handlers read them,
    /// with kRightButton for the right button.
    void OnPanelLButtonDown(POINT client);
    void OnPanelLButtonUp(u32 flags, POINT client);
    void OnPanelRButtonDown(POINT client);
    void OnPanelRButtonUp(u32 flags, POINT client);
    void OnPanelMouseMove(u32 flags, POINT client);
    void OnKillFocus();
    /// The view (de)activated; `sameView` when the activated and deactivated views are one.
    virtual void OnActivateView(bool activate, bool sameView);
    u8 GetKeyboardKeys() const { return m_keyboardKeys; }
    u8 GetMouseKeys() const { return m_mouseKeys; }

    // ---- Graphics ----

    CGfxBitmapRes* GetPicture() const { return m_picture; }
    CGfxNoteMultiPolices* GetLcd() const { return m_lcd; }
    CGfxIconeBar* GetLampStrip() const { return m_lampStrip; }
    /// The key bit of the zone at the client point; 0 outside every zone.
    u8 KeyAt(POINT client);
    /// The tooltip of the graphic at the client point; empty where there is none.
    std::string TooltipAt(POINT client);

protected:
    IIhmFrontPanelRun* GetRun() const { return m_run; }

private:
    int RunMode() const;
    /// Presses are dropped in a simulation whose simulated controller is held.
    bool IgnoresPresses() const;
    /// The run shows a panel that takes keys and pointers.
    bool PanelIsLive() const;
    /// Both key sets 0 and sent, the reports off for the send when asked.
    void ReleaseKeys(bool silently);
    void FitFrameToPicture();
    void ShowLamps(const SFaceAvant& record);

    CGfxBitmapRes* m_picture = nullptr;
    std::array<CGfxEllipse*, 6> m_zones{}; ///< A, B, ESC, -, +, OK
    CGfxIconeBar* m_lampStrip = nullptr;
    CGfxNoteMultiPolices* m_lcd = nullptr;
    bool m_fullRedraw = true;
    u8 m_keyboardKeys = 0;
    u8 m_mouseKeys = 0;
    IIhmFrontPanelRun* m_run = nullptr;
    IIhmFaceAvantWindow* m_panelWindow = nullptr;
    SIhmFaceAvantMemory* m_memory;
};
