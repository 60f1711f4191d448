/*
 * Measures and draws texts, lines and numbered pictures through a borrowed QPainter. MeasureText
 * and DrawText share their flags and layout room, so a text takes the space it was measured for.
 * Pictures are loaded at first use and kept in a map that serves both picture methods.
 */
#include "gfx/CGfxPainterSurface.h"

#include "gfx/CGfxPixmap.h"
#include "gfx/IhmQtText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace
{

constexpr int kTextFlags = Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop;
/// Room a measured text may take; wider than any sheet.
constexpr int kMeasureLimit = 1 << 20;

} // namespace

// Starts from the painter's own font, its size rounded to tenths of a point: 9.75 points gives
// 97.5 + 0.5, stored as 98.
CGfxPainterSurface::CGfxPainterSurface(QPainter& painter)
    : m_painter(painter), m_font{painter.font().family().toStdString(),
                                 static_cast<int>(painter.font().pointSizeF() * 10 + 0.5)}
{
}

void CGfxPainterSurface::SetFont(const SFctFont& font)
{
    m_font = font;
    QFont qtFont(IhmToQString(font.face));
    qtFont.setPointSizeF(font.pointTenths / 10.0);
    m_painter.setFont(qtFont);
}

RECT CGfxPainterSurface::MeasureText(const std::string& text)
{
    // Measured for the painter's device, because its resolution decides how many units a point
    // size takes.
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    const QRect bounds = metrics.boundingRect(QRect(0, 0, kMeasureLimit, kMeasureLimit), kTextFlags,
                                              IhmToQString(text));
    return RECT{0, 0, bounds.width(), bounds.height()};
}

void CGfxPainterSurface::DrawText(const std::string& text, const RECT& rect)
{
    // Drawn from the top-left corner, unclipped, as it was measured.
    m_painter.drawText(QRect(rect.left, rect.top, kMeasureLimit, kMeasureLimit), kTextFlags,
                       IhmToQString(text));
}

void CGfxPainterSurface::DrawLine(int x0, int y0, int x1, int y1)
{
    m_painter.drawLine(x0, y0, x1, y1);
}

const QPixmap& CGfxPainterSurface::Picture(u32 number)
{
    auto found = m_pictures.find(number);
    if (found == m_pictures.end())
    {
        // A failed load is stored as a null pixmap too, so the number is not looked up again. Map
        // entries do not move, so the returned reference survives later insertions.
        found = m_pictures.emplace(number, GfxLoadPicture(number)).first;
    }
    return found->second;
}

bool CGfxPainterSurface::MeasurePicture(u32 number, RECT& rect)
{
    const QPixmap& picture = Picture(number);
    rect = picture.isNull() ? RECT{} : RECT{0, 0, picture.width(), picture.height()};
    return !picture.isNull();
}

void CGfxPainterSurface::DrawPicture(u32 number, int x, int y)
{
    const QPixmap& picture = Picture(number);
    if (!picture.isNull())
    {
        m_painter.drawPixmap(x, y, picture);
    }
}
