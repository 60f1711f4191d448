#pragma once

// The vertical splitter of a program frame: the program view's pane above and, once split, a
// clone pane below that shows the same sheet. Dragging the split bar to an edge removes the
// lower pane, never the program's; the program pane takes the focus back from the lower one
// when a drag of the bar ends or the lower pane goes. While there is one pane, the split box
// at the top of its vertical scroll bar, dragged down into the frame, splits it there.

#include <QMetaObject>

#include <functional>
#include <memory>
#include <string>

class CIhmBaseView;
class CIhmCanvasWidget;
class CIhmSplitBox;
class QSplitter;

class CIhmSplitPanes
{
public:
    /// The smallest pane, pixels.
    static constexpr int kMinimumPane = 20;

    /// Makes the view the lower pane shows: a clone of the program view.
    using CloneMaker = std::function<std::unique_ptr<CIhmBaseView>()>;

    /// The splitter (not owned) already holds the program pane (not owned).
    CIhmSplitPanes(QSplitter& splitter, CIhmCanvasWidget& programPane, CloneMaker makeClone);
    ~CIhmSplitPanes();
    CIhmSplitPanes(const CIhmSplitPanes&) = delete;
    CIhmSplitPanes& operator=(const CIhmSplitPanes&) = delete;

    /// A lower pane showing a new clone, half the height each, at the program pane's scroll
    /// position; false when there is one.
    bool Split();
    /// The same with the program pane `upperHeight` pixels high; false when there is a lower
    /// pane or either pane would be smaller than the smallest.
    bool SplitAt(int upperHeight);
    /// The lower pane goes once the event in progress is over.
    void RemoveLowerPane();
    /// The frame's split command: with one pane a split, with two the lower pane goes.
    void OnSplitCommand();
    bool IsSplit() const { return m_lowerPane != nullptr; }
    /// The split box; hidden while the frame is split.
    CIhmSplitBox* GetSplitBox() const { return m_box; }
    /// The lower pane; null when there is none.
    CIhmCanvasWidget* GetLowerPane() const { return m_lowerPane; }
    /// The split command's menu text: 35124 with one pane, 35206 with two.
    std::string GetSplitCommandText() const;

private:
    void OnSplitterMoved();

    QSplitter& m_splitter;
    CIhmCanvasWidget& m_programPane;
    CloneMaker m_makeClone;
    CIhmCanvasWidget* m_lowerPane = nullptr;
    CIhmSplitBox* m_box = nullptr; ///< owned by the program pane's scroll bar
    QMetaObject::Connection m_moved;
};
