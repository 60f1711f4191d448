#pragma once

// The window of a function palette: a press drags a new block out of it, the mouse shows the
// tooltips and, in ladder mode, the hovered label, a double click or a typed character opens a
// label's editor, a resize lays the icons out again. It accepts no drop.

#include "ihm/views/CIhmCanvasWidget.h"

class CIhmN7FctView;

class CIhmN7FctCanvas : public CIhmCanvasWidget
{
public:
    explicit CIhmN7FctCanvas(CIhmN7FctView& view, QWidget* parent = nullptr);

    CIhmN7FctView& Palette() const { return m_palette; }
    /// Lays the icons out for the client area and takes the arranged size as scroll size.
    void Rearrange();

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CIhmN7FctView& m_palette;
    QPoint m_lastMouse;
};
