#pragma once

// The widget that shows a program view: a scroll area whose viewport the view paints, which
// hands its mouse, key, drag and timer events to the view and does what the view asks of its
// window. It decides nothing.

#include "ihm/dialogs/CIhmCtrlColorEdit.h"
#include "ihm/views/IIhmViewWindow.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <map>
#include <memory>
#include <vector>

class CIhmBaseView;
class IIhmDragEngine;
class QTimer;

class CIhmCanvasWidget : public QAbstractScrollArea,
                         public IIhmViewWindow,
                         private IIhmTextEditOwner
{
public:
    /// Shows the view (not owned), which gets this widget as its window.
    explicit CIhmCanvasWidget(CIhmBaseView& view, QWidget* parent = nullptr);
    /// Shows a view it owns (the clone of a split frame's lower pane), which gets this widget
    /// as its window.
    explicit CIhmCanvasWidget(std::unique_ptr<CIhmBaseView> view, QWidget* parent = nullptr);
    ~CIhmCanvasWidget() override;

    CIhmBaseView& View() const { return m_view; }

    /// The engine that runs drags out of the canvas (not owned); null: Qt's.
    void SetDragEngine(IIhmDragEngine* engine) { m_dragEngine = engine; }
    IIhmDragEngine* GetDragEngine() const { return m_dragEngine; }
    /// The window of the other pane of a split frame (not owned); null when none.
    void SetTwinWindow(IIhmViewWindow* twin) { m_twin = twin; }

    // IIhmViewWindow
    RECT GetClientRect() const override;
    POINT GetScrollPosition() const override;
    void SetScrollPosition(POINT position) override;
    void SetScrollSizes(POINT total) override;
    void InvalidateClient(const RECT& client) override;
    void SetCursor(ECursor cursor) override;
    void SetCapture(bool captured) override;
    bool HasCapture() const override;
    POINT ClientToScreen(POINT client) const override;
    bool MovePointer(POINT client) override;
    void ShowTooltip(const std::string& text) override;
    void StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    bool OpenEditor(const SGfxTextEditRequest& request) override;
    bool CloseEditor(std::string& text) override;
    bool SetClipboardPayload(const std::vector<u8>& payload) override;
    std::vector<u8> GetClipboardPayload() const override;
    int RunDrag(const std::vector<u8>& payload) override;
    IIhmViewWindow* GetTwinWindow() const override { return m_twin; }
    bool MapToTwinPane(POINT client, POINT& sheet) const override;
    /// The open in-place editor; null when none.
    CIhmCtrlColorEdit* GetEditor() const { return m_editor; }
    u32 GetWindowToken() const override { return m_token; }

    /// The flags of the view's handlers for these buttons and modifiers.
    static u32 InputFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    /// The key code of the view's handlers; 0 for a key the view does not read.
    static int KeyCode(int qtKey);

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void UpdateScrollRanges();
    /// The pointer lies the drag start distance or more from the left button's press.
    bool LeftThePress() const;
    /// The editor asks its view to end the edit (Enter, Tab, Escape, focus lost).
    void EndTextEdit() override;

    std::unique_ptr<CIhmBaseView> m_ownedView;
    CIhmBaseView& m_view;
    IIhmDragEngine* m_dragEngine = nullptr;
    /// The drag the view asked for, waiting for the pointer to leave the press.
    std::vector<u8> m_pendingDrag;
    bool m_leftHeld = false;
    QPoint m_pressAt;
    QPoint m_pointerAt;
    IIhmViewWindow* m_twin = nullptr;
    u32 m_token;
    POINT m_total;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
    CIhmCtrlColorEdit* m_editor = nullptr;
    std::string m_editorText; ///< the editor's target: the text before editing, then its result
};
