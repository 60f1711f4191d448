/*
 * Scales each step of a spin box by how long the press behind it has lasted. The press and release
 * handlers start and invalidate one shared timer, and stepBy reads it, taking 0 when no press is
 * running.
 */
#include "ihm/params/CIhmSpinBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

CIhmSpinBox::CIhmSpinBox(QWidget* parent) : QSpinBox(parent) {}

void CIhmSpinBox::stepBy(int steps)
{
    const long held = m_held.isValid() ? static_cast<long>(m_held.elapsed()) : 0;
    QSpinBox::stepBy(steps * IhmSpinStepAfter(held, m_steps));
}

void CIhmSpinBox::mousePressEvent(QMouseEvent* event)
{
    // Started before the base handler, which may already step during the press.
    m_held.start();
    QSpinBox::mousePressEvent(event);
}

void CIhmSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_held.invalidate();
    QSpinBox::mouseReleaseEvent(event);
}

void CIhmSpinBox::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Auto-repeat presses must not restart the timer, or a held key would stay at its first step
    // size.
    if (arrow && !event->isAutoRepeat())
    {
        m_held.start();
    }
    QSpinBox::keyPressEvent(event);
}

void CIhmSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
    {
        m_held.invalidate();
    }
    QSpinBox::keyReleaseEvent(event);
}
