#pragma once

// The scale factor's masked edit: a line edit whose keystrokes go to the mask, which decides
// what the text becomes; the edit only shows the mask's text and caret.

#include "blocklibs/00530/CScaleFactorMask.h"

#include <QLineEdit>

#include <functional>

class CScaleFactorEdit : public QLineEdit
{
public:
    /// `left` runs when the edit loses the focus.
    CScaleFactorEdit(CScaleFactorMask& mask, std::function<void()> left, QWidget* parent);
    /// Shows the mask's text and caret.
    void ShowMask();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CScaleFactorMask& m_mask;
    std::function<void()> m_left;
};
