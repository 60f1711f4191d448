#pragma once

// The sub-window of the main window's work area that holds a front-panel view: always the size
// of the picture at the zoom, and neither closed, maximised nor resized by the user. Its title
// is "Face Avant", or the remote front panel's title for that document.

#include <QMdiSubWindow>

class CIhmFaceAvantWidget;

class CIhmFaceAvantFrame : public QMdiSubWindow
{
public:
    /// Holds the widget (owned from now on).
    explicit CIhmFaceAvantFrame(CIhmFaceAvantWidget* panel, QWidget* parent = nullptr);

    CIhmFaceAvantWidget* Panel() const { return m_panel; }
    /// The title: 38093 for the remote front panel whatever `addToTitle`, else 38005 when
    /// `addToTitle`.
    void UpdateFrameTitle(bool addToTitle, bool remoteFrontPanel);

protected:
    void closeEvent(QCloseEvent* event) override;
    /// Once in an MDI area, which gives its sub-windows the system menu's hint and with it a
    /// close button, the hint is taken back: the frame cannot be closed.
    bool event(QEvent* event) override;

private:
    CIhmFaceAvantWidget* m_panel;
};
