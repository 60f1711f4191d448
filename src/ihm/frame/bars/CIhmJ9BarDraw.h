#pragma once

// The drawing bar of the main window: shapes, text, picture, the three colour drop-downs,
// alignment, order and grouping; once swatches are enabled, the active view's fill and line
// colours show as strips under the fill and line drop-downs.

#include "ihm/frame/bars/CIhmJ9ToolBar.h"

#include <functional>

class CIhmJ9BarDraw : public CIhmJ9ToolBar
{
public:
    static constexpr u32 kBarId = 59645;
    /// "Barre de dessin".
    static constexpr u32 kTitleText = 34201;
    static constexpr u32 kStrip = 143;
    static constexpr u32 kFillColour = 32797;
    static constexpr u32 kLineColour = 32798;

    /// The fill and line colours to show (COLORREF); false when no drawing view is active (both
    /// are then the button-shadow colour).
    using ColourSource = std::function<bool(u32& fill, u32& line)>;

    explicit CIhmJ9BarDraw(QWidget* parent = nullptr);

    /// The swatches show from now on, for the rest of the run.
    void EnableColourSwatches() { m_swatches = true; }
    bool HasColourSwatches() const { return m_swatches; }
    void SetColourSource(ColourSource source) { m_colours = std::move(source); }
    /// The strip under a drop-down button: left + 3 to right - 17, the 3 pixels above bottom - 2.
    static QRect SwatchRect(const QRect& button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_swatches = false;
    ColourSource m_colours;
};
