#pragma once

// A progress bar drawn by the program, its percentage written over it: black on the grey
// background beyond the bar's end, white on the bar colour over it.

#include <QWidget>

class CIhmCtrlProgress : public QWidget
{
public:
    static constexpr unsigned kBarColour = 0x632C00;       // COLORREF: a dark blue
    static constexpr unsigned kBackgroundColour = 0xC6C6C6; // light grey

    explicit CIhmCtrlProgress(QWidget* parent = nullptr);

    /// Takes effect the first time only, and only for a total above 0.
    bool SetRange(int total);
    /// The position, at most the total.
    void SetPos(int position);
    int Total() const { return m_total; }
    int Position() const { return m_position; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_total = 0;
    int m_position = 0;
    bool m_totalSet = false;
};
