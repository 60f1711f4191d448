#pragma once

// A small push button that stands for one block (an input, an output, a key or a memory
// element) in the ladder edit frame's simulation panes: it shows the block's label sunken when
// its value is 1, and a click writes the other value into the running target.

#include "base/BaseTypes.h"

#include <QWidget>

class CFctBase;
class IIhmFrontPanelRun;

class CIhmN7SimuWndBtn : public QWidget
{
public:
    /// Block type of the inputs, whose value is their physical channel's state in simulation.
    static constexpr u16 kInputType = 161;
    /// Write modes of the toggle: an input's channel, a block's value.
    static constexpr int kModeInputChannel = 5;
    static constexpr int kModeValue = 1;
    static constexpr u32 kPressedColour = 0xA65700;

    explicit CIhmN7SimuWndBtn(QWidget* parent = nullptr);

    /// The block it stands for and the run of the active document (neither owned; null: none).
    void SetBlock(CFctBase* block) { m_block = block; }
    CFctBase* GetBlock() const { return m_block; }
    void SetRun(IIhmFrontPanelRun* run) { m_run = run; }
    /// The block's value as the button shows it; 0 without block or run.
    s32 Value() const;
    /// Writes 0 when the value is 1, else 1, with the polling thread held meanwhile.
    void Toggle(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Press(Qt::MouseButton button);

    CFctBase* m_block = nullptr;
    IIhmFrontPanelRun* m_run = nullptr;
};
