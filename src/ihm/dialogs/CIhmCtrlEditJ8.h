#pragma once

// A one-line edit in the controller's LCD character set and font: every typed character is
// replaced by its LCD code, a character the LCD cannot show beeps and is dropped.

#include <QLineEdit>

#include <string>

class CIhmCtrlEditJ8 : public QLineEdit
{
public:
    explicit CIhmCtrlEditJ8(QWidget* parent = nullptr);

    /// "J9normalFont" at 14 points.
    void SetLcdFont();
    /// The text as LCD codes.
    std::string LcdText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
