/*
 * Times an unbroken run of steps and multiplies each step by a factor drawn from that time.
 */
#include "ihm/dialogs/CIhmHeldSpinBox.h"

#include "ihm/dialogs/logic/IhmHeldStep.h"

#include <QKeyEvent>

namespace
{

/// A gap between two steps longer than this ends the hold.
constexpr qint64 kHoldGapMs = 500;

} // namespace

void CIhmHeldSpinBox::stepBy(int steps)
{
    if (!m_held.isValid() || m_held.elapsed() - m_lastStep > kHoldGapMs)
    {
        m_held.start();
    }
    m_lastStep = m_held.elapsed();
    // One step 2500 ms into the hold moves by 10.
    QSpinBox::stepBy(steps * IhmHeldStep(m_lastStep));
}

void CIhmHeldSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_held.invalidate();
    QSpinBox::mouseReleaseEvent(event);
}

void CIhmHeldSpinBox::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat sends release events while the key is still down; only the real release ends the
    // hold.
    if (!event->isAutoRepeat())
    {
        m_held.invalidate();
    }
    QSpinBox::keyReleaseEvent(event);
}
