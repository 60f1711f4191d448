#pragma once

// The display bar of the main window: the zoom box, the function bar, grid and dependency
// buttons, the three ladder view buttons and the ladder usage gauge. Its buttons follow the
// program language: an FBD program has items 0-7, a ladder program 0, 1, 3 and 5-10 with the
// gauge; the first change keeps the full set so that every later one starts from it.

#include "ihm/frame/bars/CIhmJ9ToolBar.h"

class CIhmCtrlJauge;
class QComboBox;

class CIhmJ9BarZoom : public CIhmJ9ToolBar
{
public:
    static constexpr u32 kBarId = 59646;
    /// "Barre d'affichage".
    static constexpr u32 kTitleText = 34202;
    static constexpr u32 kStrip = 134;
    static constexpr u32 kZoomBox = 32773;
    static constexpr u32 kGauge = 32772;
    static constexpr int kZoomWidth = 65;
    static constexpr int kGaugeWidth = 160;

    explicit CIhmJ9BarZoom(QWidget* parent = nullptr);

    QComboBox& ZoomBox() const { return *m_zoom; }
    CIhmCtrlJauge& Gauge() const { return *m_gauge; }
    /// 160: the width of the gauge's placeholder.
    static int GetGaugeWidth() { return kGaugeWidth; }
    /// 2 FBD, 1 ladder; any other leaves the bar without buttons.
    void SetProgramLanguage(int language);
    int GetProgramLanguage() const { return m_language; }

private:
    QComboBox* m_zoom;
    CIhmCtrlJauge* m_gauge;
    std::vector<QAction*> m_saved;
    int m_language = 0;
};
