#pragma once

// A numeric field whose arrows move further the longer they are held (1, then 10, 100 and 500),
// as every numeric field of the parameter and value pages does.

#include "ihm/params/logic/IhmSpinSteps.h"

#include <QElapsedTimer>
#include <QSpinBox>

#include <span>

class CIhmSpinBox : public QSpinBox
{
public:
    explicit CIhmSpinBox(QWidget* parent = nullptr);

    /// The steps by hold time (the pages' by default); the table must outlive the field.
    void SetSteps(std::span<const SIhmSpinStep> steps) { m_steps = steps; }
    void stepBy(int steps) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    /// Running while an arrow (button or key) is held.
    QElapsedTimer m_held;
    std::span<const SIhmSpinStep> m_steps = kIhmSpinSteps;
};
