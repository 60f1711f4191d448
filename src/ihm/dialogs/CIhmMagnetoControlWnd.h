#pragma once

// The simulation clock window's control strip: three picture buttons (clock setting, pause,
// next time-switch event) on a sunken button face, each with its tooltip. The clock window
// says whether pause is enabled and checked; a click, counted only when the button is released
// under the mouse, goes to the handler the window gives, by the button's control id.

#include "ihm/dialogs/IIhmN7ButtonOwner.h"

#include <QWidget>

#include <array>
#include <functional>

class CIhmN7Button;

class CIhmMagnetoControlWnd : public QWidget, public IIhmN7ButtonOwner
{
public:
    /// The buttons' control ids.
    static constexpr u32 kClockSetting = 107;
    static constexpr u32 kPause = 101;
    static constexpr u32 kNextEvent = 106;

    CIhmMagnetoControlWnd(std::function<void(u32 id)> onClick, QWidget* parent);

    /// The pause button's state; the two others stay enabled in every run state.
    void SetPauseState(bool enabled, bool checked);
    /// The button of that control id; null for another id.
    CIhmN7Button* Button(u32 id) const;

    // IIhmN7ButtonOwner: the strip shows tooltips, no status-bar prompt, and never lays out
    // again (its buttons keep their pictures' size).
    void ShowButtonPrompt(u32) override {}
    void RestartFlyByCheck() override {}
    void LayoutItems() override {}
    std::string GetButtonTooltip(u32 commandId) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<CIhmN7Button*, 3> m_buttons{};
};
