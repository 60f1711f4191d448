#pragma once

// One slider group of the analogue inputs window: the input's label, a 0..1000 slider, the value
// box (white on blue) with its unit, and the "0" and "10" end labels of a volts slider.

#include "ihm/params/logic/CIhmSimuAiModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;

class CIhmSimuAiSlider : public QWidget
{
public:
    CIhmSimuAiSlider(const SIhmSimuAiInput& input, QWidget* parent);

    /// Moves the slider to the position of that converter count, without applying it; the
    /// position.
    int SetPosition(int raw);
    int GetPosition() const;
    /// Shows the value of that position in the box.
    void ShowValue(int position);
    /// Writes the position's count to the simulated input, under the document's polling hold.
    void WriteValue(int position);

    const SIhmSimuAiInput& GetInput() const { return m_input; }
    QSlider* Slider() const { return m_slider; }
    QLineEdit* ValueBox() const { return m_value; }
    QLabel* LowEnd() const { return m_low; }

    /// Called when the slider reports a position other than the one it last reported.
    std::function<void()> onMoved;

private:
    void OnSliderMoved(int position);

    SIhmSimuAiInput m_input;
    QSlider* m_slider;
    QLineEdit* m_value;
    QLabel* m_label;
    QLabel* m_low;
    QLabel* m_high;
    QLabel* m_unit;
    int m_lastReported = 0;
    bool m_moving = false;
};
