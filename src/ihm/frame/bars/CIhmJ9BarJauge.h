#pragma once

// The controller bar of the main window: the library-slot gauge, the controller commands (read,
// write, compare, diagnostic, run, stop, the three modes) and the activity animation, which is
// shown in monitoring only and taken out of the bar otherwise.

#include "ihm/frame/bars/CIhmJ9ToolBar.h"

#include <QTimer>

class QLabel;
class QSlider;

class CIhmJ9BarJauge : public CIhmJ9ToolBar
{
public:
    static constexpr u32 kBarId = 59644;
    /// "Barre contrôleur".
    static constexpr u32 kTitleText = 34203;
    static constexpr u32 kStrip = 241;
    static constexpr u32 kSlotGauge = 32775;
    static constexpr u32 kAnimation = 33112;
    /// The activity animation: a strip of 16 x 16 frames.
    static constexpr u32 kAnimationClip = 286;
    static constexpr int kAnimationWidth = 20;
    /// Pixels per slot, up to 64 slots.
    static constexpr int kPixelsPerSlot = 5;
    static constexpr int kMostSlotsShown = 64;
    /// The slots a ladder program's (hidden) gauge counts.
    static constexpr int kLadderSlots = 10;

    explicit CIhmJ9BarJauge(QWidget* parent = nullptr);

    /// The controller's library slots and those in use, for a program of that language (1
    /// ladder: no gauge, a 1-pixel item). False, nothing done, when both are already shown.
    bool SetGauge(int total, int used, int programLanguage);
    int GetUsed() const { return m_used; }
    /// Uses `count` more slots when that stays within the maximum.
    void AddUsed(int count);
    int GetMaximum() const { return m_maximum; }
    /// min(maximum, 64) x 5.
    int GetGaugeWidth() const;
    /// 1: the animation is added to the bar (once) and plays; otherwise it is taken out.
    void ShowAnimation(int state);
    QSlider& SlotGauge() const { return *m_slider; }
    QLabel& Animation() const { return *m_animation; }
    bool IsAnimationShown() const;

private:
    void ShowFrame(int frame);

    QSlider* m_slider;
    QLabel* m_animation;
    QImage m_frames;
    QTimer m_timer;
    int m_frame = 0;
    int m_maximum = 0;
    int m_used = 0;
    bool m_gaugeHidden = false;
    bool m_gaugeSet = false;
    std::vector<QAction*> m_items;
};
