#pragma once

// The gauge of the ladder editor's bar: which of the controller's ladder lines are used, where
// the cursor line is, and "used Ligne(s) / count".

#include <QWidget>

#include <vector>

class CIhmCtrlJauge : public QWidget
{
public:
    static constexpr unsigned kUsedColour = 0xFFA43E;   // COLORREF: a light blue
    static constexpr unsigned kBackgroundColour = 0xFFFFFF;
    static constexpr unsigned kCursorColour = 0x0066FF; // an orange

    explicit CIhmCtrlJauge(QWidget* parent = nullptr);

    /// The first call only: that many lines, all free.
    bool Init(int lineCount);
    /// Ignored outside [0, line count).
    void SetLineUsed(int line, bool used);
    void Refresh();

    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int UsedCount() const { return m_usedCount; }
    /// The ladder view writes it; -1 for none.
    int m_cursorLine = -1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> m_lines;
    int m_usedCount = 0;
    bool m_initialised = false;
};
