/*
 * Paints a date and time as a row of glyph pictures, with a state icon and small captions. The
 * glyphs are drawn once into a strip at construction, and each paint copies cells from it. The
 * setters only store a value and ask for a repaint; all formatting and drawing happens in
 * paintEvent.
 */
#include "ihm/dialogs/CIhmMagnetoDisplayWnd.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/logic/IhmMagnetoDisplayLayout.h"

#include <QPainter>
#include <QPainterPath>

namespace
{

constexpr int kStateX = 4;
constexpr int kStateY = 6;
constexpr int kStateSize = 12;
constexpr int kLabelHeight = 11;
constexpr int kRunning = 1;
constexpr int kPaused = 2;
constexpr int kMainsCut = 5;

// Cell i starts at i times the glyph width. The strip is filled with the display's own blue, so
// its cells can be copied onto the display without transparency.
QPixmap DrawGlyphStrip()
{
    QPixmap strip(kIhmMagnetoGlyphWidth * kIhmMagnetoGlyphCount, kIhmMagnetoGlyphHeight);
    strip.fill(CIhmMagnetoDisplayWnd::kBlue);
    QPainter painter(&strip);
    QFont font("J9normalFont");
    font.setPixelSize(kIhmMagnetoGlyphHeight - 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (int index = 0; index < kIhmMagnetoGlyphCount; ++index)
    {
        const QRect cell(index * kIhmMagnetoGlyphWidth, 0, kIhmMagnetoGlyphWidth,
                         kIhmMagnetoGlyphHeight);
        // The cell order comes from IhmMagnetoGlyphChar, and paintEvent finds cells with
        // IhmMagnetoGlyphIndex; the two must agree or wrong characters appear.
        painter.drawText(cell, Qt::AlignCenter, QString(QChar(IhmMagnetoGlyphChar(index))));
    }
    return strip;
}

} // namespace

CIhmMagnetoDisplayWnd::CIhmMagnetoDisplayWnd(QWidget* parent)
    : QWidget(parent), m_glyphs(DrawGlyphStrip())
{
}

void CIhmMagnetoDisplayWnd::SetDate(const SIhmDateTime& date)
{
    m_date = date;
    update();
}

void CIhmMagnetoDisplayWnd::SetDateFormat(int format)
{
    // A format outside 0 to 2 is ignored: the previous one stays and no repaint is asked for.
    if (format < 0 || format > 2)
        return;
    m_format = format;
    update();
}

void CIhmMagnetoDisplayWnd::SetStateIcon(int state)
{
    // Any value is accepted; PaintStateIcon has a default shape for those it does not name.
    m_state = state;
    update();
}

void CIhmMagnetoDisplayWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The two sunken frames, then the display blue.
    const QRect outer = rect();
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(outer.topLeft(), outer.topRight());
    painter.drawLine(outer.topLeft(), outer.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(outer.bottomLeft(), outer.bottomRight());
    painter.drawLine(outer.topRight(), outer.bottomRight());
    // Leaves a border of two pixels on each side for the frame. It must come before the glyphs,
    // icon and captions, which it would otherwise cover.
    painter.fillRect(outer.adjusted(2, 2, -2, -2), kBlue);

    m_drawn = IhmFormatDateTime(m_date, m_format);
    for (int i = 0; i < static_cast<int>(m_drawn.size()); ++i)
    {
        // The character's place in the text gives the target position, and its glyph index gives
        // the source: index 3 is copied from three glyph widths into the strip.
        const int glyph = IhmMagnetoGlyphIndex(m_drawn[static_cast<std::size_t>(i)]);
        painter.drawPixmap(IhmMagnetoGlyphX(i), kIhmMagnetoTextY, m_glyphs,
                           glyph * kIhmMagnetoGlyphWidth, 0, kIhmMagnetoGlyphWidth,
                           kIhmMagnetoGlyphHeight);
    }
    PaintStateIcon(painter);

    QFont font("Arial");
    font.setPixelSize(kLabelHeight);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText at a point takes the baseline, not the top, so the label height of 11 is added to
    // the vertical position.
    for (const SIhmMagnetoLabel& label : IhmMagnetoLabels(m_format))
        painter.drawText(QPoint(label.x, kIhmMagnetoLabelY + kLabelHeight),
                         IhmLoadQString(label.textId));
}

void CIhmMagnetoDisplayWnd::PaintStateIcon(QPainter& painter) const
{
    // The box covers x 4 to 15 and y 6 to 17, since QRect's right and bottom are the last pixels
    // inside it.
    const QRect box(kStateX, kStateY, kStateSize, kStateSize);
    // Saved and restored so that antialiasing does not carry over to the captions painted next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(Qt::white);
    switch (m_state)
    {
    case kRunning:
    {
        QPainterPath triangle;
        // With this box the corners are (6, 7), (14, 11) and (6, 16), a triangle pointing right.
        triangle.moveTo(box.left() + 2, box.top() + 1);
        triangle.lineTo(box.right() - 1, box.center().y());
        triangle.lineTo(box.left() + 2, box.bottom() - 1);
        triangle.closeSubpath();
        painter.fillPath(triangle, colour);
        break;
    }
    case kPaused:
        // Two bars three pixels wide, at x 6 to 8 and 11 to 13, each ten pixels high.
        painter.fillRect(QRect(box.left() + 2, box.top() + 1, 3, box.height() - 2), colour);
        painter.fillRect(QRect(box.right() - 4, box.top() + 1, 3, box.height() - 2), colour);
        break;
    case kMainsCut:
    {
        QPainterPath bolt;
        bolt.moveTo(box.left() + 7, box.top());
        bolt.lineTo(box.left() + 2, box.top() + 7);
        bolt.lineTo(box.left() + 6, box.top() + 7);
        bolt.lineTo(box.left() + 4, box.bottom());
        bolt.lineTo(box.right(), box.top() + 4);
        bolt.lineTo(box.left() + 7, box.top() + 4);
        bolt.closeSubpath();
        // The only icon that is not white.
        painter.fillPath(bolt, QColor(255, 200, 0));
        break;
    }
    default:
        // Every other state gets a plain square of 8 by 8 pixels.
        painter.fillRect(box.adjusted(2, 2, -2, -2), colour);
        break;
    }
    painter.restore();
}
