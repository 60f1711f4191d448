#pragma once

// The window of a front-panel view: a canvas without scroll bars, always the size of the
// picture at the zoom, that hands its keys, buttons, pointer moves, focus loss and tooltips to
// the panel's own handlers and shows the key pointers.

#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/panel/IIhmFaceAvantWindow.h"

class CIhmFaceAvantView;

class CIhmFaceAvantWidget : public CIhmCanvasWidget, public IIhmFaceAvantWindow
{
public:
    /// Shows the view (not owned), which gets this widget as both its windows.
    explicit CIhmFaceAvantWidget(CIhmFaceAvantView& view, QWidget* parent = nullptr);
    ~CIhmFaceAvantWidget() override;

    /// The view's virtual-key code of a Qt key; 0 for a key the panel does not read.
    static int VirtualKey(int qtKey);

    // IIhmFaceAvantWindow
    void FitToPicture(POINT size) override;
    void SetPanelCursor(u32 cursorId) override;
    void RepaintNow() override;

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    u32 ButtonFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const;

    CIhmFaceAvantView& m_panel;
};
