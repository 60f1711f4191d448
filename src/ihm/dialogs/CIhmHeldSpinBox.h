#pragma once

// A spin box whose arrows step faster the longer they are held: one at once, ten after two
// seconds, fifty after four (IhmHeldStep). A release, or a pause between two steps longer than
// the auto-repeat, starts over at one.

#include <QElapsedTimer>
#include <QSpinBox>

class CIhmHeldSpinBox : public QSpinBox
{
public:
    explicit CIhmHeldSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

    void stepBy(int steps) override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QElapsedTimer m_held;
    qint64 m_lastStep = 0;
};
