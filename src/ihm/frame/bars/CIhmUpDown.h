#pragma once

// An up-down control with its buddy edit: two arrows that step a value within its range, the
// step growing with the time an arrow is held (the arrows repeat while held), and the arrow
// keys; the read-only buddy shows the value.

#include "ihm/frame/bars/logic/IhmSpinAcceleration.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <span>

class QLineEdit;
class QToolButton;

class CIhmUpDown : public QWidget
{
public:
    CIhmUpDown(QLineEdit& buddy, QWidget* parent);

    void SetRange(int minimum, int maximum);
    void SetAcceleration(std::span<const SIhmAcceleration> table) { m_table = table; }
    void SetPosition(int value);
    int GetPosition() const { return m_value; }
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    /// Called with each new value (the buddy's change).
    void SetChangeHandler(std::function<void(int)> handler) { m_changed = std::move(handler); }
    /// One step up (1) or down (-1) after the arrow was held that long.
    void Step(int direction, u32 heldMilliseconds);
    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Held(int direction);

    QLineEdit& m_buddy;
    QToolButton* m_up;
    QToolButton* m_down;
    std::span<const SIhmAcceleration> m_table;
    QElapsedTimer m_held;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    std::function<void(int)> m_changed;
};
