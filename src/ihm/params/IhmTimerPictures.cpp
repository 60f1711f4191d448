/*
 * Draws small timing diagrams in code, as step-shaped lines at fixed pixel positions. The function
 * and flasher pictures share one frame and the DrawTrace helper, with the command in black above
 * and the output in blue below. The totaliser picture has its own size and its own trace routine,
 * because it needs a column of labels and a third line. Pens are set before each trace, since the
 * helpers draw with whatever pen the painter holds.
 */
#include "ihm/params/IhmTimerPictures.h"

#include "gfx/IhmQtText.h"

#include <QPainter>
#include <QPolygon>

#include <iterator>

namespace
{

constexpr int kPictureWidth = 140;
constexpr int kPictureHeight = 48;
constexpr int kMargin = 4;
constexpr int kTraceHeight = 12;
constexpr int kInputTop = 5;
constexpr int kOutputTop = 22;
constexpr int kRise = 18;
const QColor kOutputColour(0, 87, 166);

/// An empty picture in its frame, its painter ready for the traces.
QPixmap Blank()
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, kPictureWidth - 1, kPictureHeight - 1);
    return picture;
}

/// A trace low at first, then high between each pair of x positions of `edges`.
void DrawTrace(QPainter& painter, int top, std::initializer_list<int> edges)
{
    // For top 5 and edges 18 and 120 the points are (4,17), (18,17), (18,5), (120,5), (120,17) and
    // (136,17). An odd number of edges leaves the trace high up to the right margin.
    const int low = top + kTraceHeight;
    QPolygon line;
    line << QPoint(kMargin, low);
    bool high = false;
    for (int x : edges)
    {
        // Two points at the same x make the vertical flank: the old level first, then the new one.
        line << QPoint(x, high ? top : low) << QPoint(x, high ? low : top);
        high = !high;
    }
    line << QPoint(kPictureWidth - kMargin, high ? top : low);
    painter.drawPolyline(line);
}

/// The mark of the time T under the output, from x `from` to x `to`.
void DrawTime(QPainter& painter, int from, int to)
{
    // The painter keeps this pen and the small font afterwards, so a trace drawn later would need
    // its own pen again.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(from, kPictureHeight - 7, to, kPictureHeight - 7);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    // The letter's box spans y 37 to 48 around the line at y 41, below the output's low level of
    // 34.
    painter.drawText(QRect(from, kPictureHeight - 11, to - from, 11), Qt::AlignCenter,
                     QStringLiteral("T"));
}

constexpr unsigned kTextCommand = 41340; ///< "COMMANDE"
constexpr unsigned kTextOutput = 41341;  ///< "SORTIE"
constexpr unsigned kTextReset = 41342;   ///< "RESET"
/// "At", "Ht", "T", "Tt".
constexpr unsigned kTextModes[] = {41335, 41336, 41337, 41338};

} // namespace

QPixmap IhmTimerFunctionPicture(bool functionH)
{
    constexpr int kOutputFall = 80;
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    // Both functions share the output trace from 18 to 80, so T is 62 pixels long in each. Just
    // the command's end moves: 36 is before the output falls, 120 after it.
    DrawTrace(painter, kInputTop, {kRise, functionH ? 120 : 36});
    painter.setPen(QPen(kOutputColour, 2));
    DrawTrace(painter, kOutputTop, {kRise, kOutputFall});
    DrawTime(painter, kRise, kOutputFall);
    return picture;
}

QPixmap IhmFlasherPicture(bool pulseFirst)
{
    constexpr int kHalf = 16;
    QPixmap picture = Blank();
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    DrawTrace(painter, kInputTop, {kRise, 126});
    painter.setPen(QPen(kOutputColour, 2));
    // Starting with the pulse, the edges are 18, 34, 50, 66, 82 and 98; starting with the pause,
    // each lies 16 further right, up to 114. Either way there are three pulses, and they end
    // before the command falls at 126.
    const int first = pulseFirst ? kRise : kRise + kHalf;
    DrawTrace(painter, kOutputTop,
              {first, first + kHalf, first + 2 * kHalf, first + 3 * kHalf, first + 4 * kHalf,
               first + 5 * kHalf});
    return picture;
}

QPixmap IhmTotaliserPicture(int mode)
{
    constexpr int kWidth = 240;
    constexpr int kHeight = 70;
    constexpr int kLabelWidth = 70;
    constexpr int kRow = 20;
    QPixmap picture(kWidth, kHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, kWidth - 1, kHeight - 1);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    // The order fixes the row numbers used by the traces below: 0 for the command, 1 for the
    // output and 2 for the reset.
    const unsigned labels[] = {kTextCommand, kTextOutput, kTextReset};
    for (int row = 0; row < 3; ++row)
    {
        painter.drawText(QRect(kMargin, 6 + row * kRow, kLabelWidth, 12),
                         Qt::AlignLeft | Qt::AlignVCenter, IhmLoadQString(labels[row]));
    }
    const auto trace = [&painter](int row, std::initializer_list<int> edges)
    {
        // Rows are 20 pixels apart, so row 2 is high at y 46 and low at y 57, level with its
        // label.
        const int top = 6 + row * kRow;
        const int low = top + 11;
        QPolygon line;
        line << QPoint(kLabelWidth, low);
        bool high = false;
        for (int x : edges)
        {
            line << QPoint(x, high ? top : low) << QPoint(x, high ? low : top);
            high = !high;
        }
        line << QPoint(kWidth - kMargin, high ? top : low);
        painter.drawPolyline(line);
    };
    // Two runs of the command whose times add up to T switch the output until the reset.
    trace(0, {80, 110, 140, 175});
    trace(2, {205, 215});
    painter.setPen(QPen(kOutputColour, 2));
    // The first run lasts 30 pixels (80 to 110) and the second has lasted another 30 at x 170, so
    // T is 60 pixels here. The output falls at 205, exactly where the reset rises.
    trace(1, {170, 205});
    painter.setPen(QPen(Qt::black, 1));
    // A mode outside 0 to 3 gives the same picture without a name in the corner.
    if (mode >= 0 && mode < static_cast<int>(std::size(kTextModes)))
    {
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(11);
        painter.setFont(bold);
        painter.drawText(QRect(kWidth - 34, 2, 30, 14), Qt::AlignRight,
                         IhmLoadQString(kTextModes[mode]));
    }
    return picture;
}
