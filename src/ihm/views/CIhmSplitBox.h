#pragma once

// The split box at the top of the program pane's vertical scroll bar: a person drags it down
// into the frame to split it there. While the box is dragged a line across the frame shows
// where the split will be; released, the split bar's owner is told that point.

#include <QWidget>

#include <functional>

class QRubberBand;

class CIhmSplitBox : public QWidget
{
public:
    /// The box's height, pixels.
    static constexpr int kHeight = 7;

    /// `area`: the widget the line is drawn over and the released point is given in (not
    /// owned, outlives the box); `dropped` gets that point's height in it.
    CIhmSplitBox(QWidget& area, std::function<void(int y)> dropped);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The pointer's height in the area.
    int AreaHeightOf(QMouseEvent& event) const;
    /// The line across the area at that height of it.
    void ShowLineAt(int y);

    QWidget& m_area;
    std::function<void(int y)> m_dropped;
    QRubberBand* m_line = nullptr;
};
