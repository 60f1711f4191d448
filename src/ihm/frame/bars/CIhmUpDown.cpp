/*
 * Two arrow buttons and the Up and Down keys step one bounded integer, and a borrowed line edit
 * shows it. Each of these ways in, and SetRange too, ends in SetPosition, which clamps the value,
 * stores it, rewrites the text and then tells the change handler. The handler therefore finds the
 * new value already in GetPosition.
 */
#include "ihm/frame/bars/CIhmUpDown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

CIhmUpDown::CIhmUpDown(QLineEdit& buddy, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_buddy.setReadOnly(true);
    m_buddy.setAlignment(Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [arrow, type, direction] :
         {std::tuple{m_up, Qt::UpArrow, 1}, std::tuple{m_down, Qt::DownArrow, -1}})
    {
        arrow->setArrowType(type);
        arrow->setAutoRepeat(true);
        arrow->setFixedSize(16, 11);
        layout->addWidget(arrow);
        QObject::connect(arrow, &QToolButton::pressed, this, [this] { m_held.start(); });
        QObject::connect(arrow, &QToolButton::clicked, this,
                         [this, direction] { Held(direction); });
    }
    setFixedSize(16, 22);
    setFocusPolicy(Qt::StrongFocus);
    SetPosition(0);
}

void CIhmUpDown::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Puts the current value back inside the new bounds: with value 0, a range of 10 to 20 moves
    // it to 10 and reports the change.
    SetPosition(m_value);
}

void CIhmUpDown::SetPosition(int value)
{
    const int kept = IhmStepValue(value, 0, 0, m_minimum, m_maximum);
    // An empty buddy counts as a change, so the first value is reported even when it equals the
    // stored one.
    const bool changed = kept != m_value || m_buddy.text().isEmpty();
    m_value = kept;
    m_buddy.setText(QString::number(m_value));
    if (changed && m_changed)
    {
        m_changed(m_value);
    }
}

void CIhmUpDown::Step(int direction, u32 heldMilliseconds)
{
    SetPosition(IhmStepValue(m_value, direction, IhmAcceleratedStep(m_table, heldMilliseconds),
                             m_minimum, m_maximum));
}

void CIhmUpDown::Held(int direction)
{
    Step(direction, m_held.isValid() ? static_cast<u32>(m_held.elapsed()) : 0u);
}

void CIhmUpDown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
    {
        // Keys pass a held time of 0, so key repeat does not speed up the stepping.
        Step(1, 0);
    }
    else if (event->key() == Qt::Key_Down)
    {
        Step(-1, 0);
    }
    else
    {
        QWidget::keyPressEvent(event);
    }
}
