#pragma once

// The bar above the ladder grid: the front-panel view button, and the grid's column headers
// in its bottom 20 pixels, drawn by the ladder view's grid when the frame has one.

#include "ihm/frame/bars/CIhmN7ToolBar.h"

#include <functional>

class CIhmN7BarHeaderGrille : public CIhmN7ToolBar
{
public:
    static constexpr int kHeaderHeight = 20;
    static constexpr int kItemHeight = 30;

    explicit CIhmN7BarHeaderGrille(u32 barId, QWidget* parent = nullptr);

    /// Draws the column headers in that rectangle (the ladder view's grid); none: nothing.
    void SetHeaderPainter(std::function<void(QPainter&, const QRect&)> painter)
    {
        m_headers = std::move(painter);
    }
    bool CreateBar() override;

protected:
    void DrawItemCaptions() override;
    void PaintBackground(QPainter& painter, const QRect& area) override;

private:
    std::function<void(QPainter&, const QRect&)> m_headers;
};
