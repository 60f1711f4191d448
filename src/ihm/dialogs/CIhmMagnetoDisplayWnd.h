#pragma once

// The simulation clock's date display: the date in white dot-matrix glyphs on the display blue,
// the column labels above the digits, and the run-state icon. The glyph strip (40 glyphs of
// 16 x 20) is drawn once with the program's LCD font.

#include "ihm/dialogs/logic/SIhmDateTime.h"

#include <QPixmap>
#include <QWidget>

#include <string>

class CIhmMagnetoDisplayWnd : public QWidget
{
public:
    static constexpr QColor kBlue{0, 87, 166};

    explicit CIhmMagnetoDisplayWnd(QWidget* parent = nullptr);

    void SetDate(const SIhmDateTime& date);
    /// 0 day/month/year, 1 month/day/year, 2 year/month/day; others are ignored.
    void SetDateFormat(int format);
    /// 0 stopped, 1 running, 2 paused, 5 mains cut.
    void SetStateIcon(int state);

    /// The text of the last painting.
    const std::string& GetDrawnText() const { return m_drawn; }
    const QPixmap& GlyphStrip() const { return m_glyphs; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintStateIcon(class QPainter& painter) const;

    SIhmDateTime m_date;
    int m_format = 0;
    int m_state = 0;
    std::string m_drawn;
    QPixmap m_glyphs;
};
