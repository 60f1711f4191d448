/*
 * Loads the numbered bar pictures, turns them into icons and composes caption pills from three
 * image parts. The size function and the composer share one measurement of the caption, so a bar
 * can reserve exactly the space the composed picture fills. Failure travels as a null image or
 * null icon rather than an error, and callers can pass it along unchecked.
 */
#include "ihm/dialogs/IhmBarPictures.h"

#include "app/CBaseRessources.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

QImage IhmLoadBarPicture(u32 number)
{
    const std::optional<std::string> path = g_Ressources.FindBitmapFile(number);
    if (!path)
    {
        return QImage();
    }
    // Format_RGB32 has no transparency, so the key colour stays as ordinary pixels for whoever
    // cuts it out later.
    return QImage(QString::fromStdString(*path)).convertToFormat(QImage::Format_RGB32);
}

// Built on the first call and shared afterwards; callers get a reference to the one instance.
const QFont& IhmBarFont()
{
    static const QFont font = []
    {
        QFont arial(QStringLiteral("Arial"));
        arial.setPixelSize(12);
        arial.setWeight(QFont::Normal);
        arial.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
        return arial;
    }();
    return font;
}

namespace
{

/// The caption's one-line size in the font; nothing for an empty caption.
QSize CaptionSize(const QString& caption, const QFont& font)
{
    if (caption.isEmpty())
    {
        return QSize(0, 0);
    }
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(caption), metrics.height());
}

} // namespace

// With ends 8 pixels wide and a caption of 40, the width is 8 + 5 + 40 + 5 + 8 = 66. An empty
// caption still reports the height of the tallest part.
QSize IhmCaptionPictureSize(const QString& caption, const QImage& left, const QImage& middle,
                            const QImage& right, const QFont& font)
{
    const bool empty = caption.isEmpty();
    const int margin = empty ? 0 : 5;
    const QSize text = CaptionSize(caption, font);
    const int height = std::max({text.height(), left.height(), middle.height(), right.height()});
    if (empty)
    {
        return QSize(0, height);
    }
    return QSize(left.width() + margin + text.width() + margin + right.width(), height);
}

QImage IhmComposeCaptionPicture(const QString& caption, QColor text, QColor background,
                                const QImage& left, const QImage& middle, const QImage& right,
                                const QFont& font)
{
    const QSize size = IhmCaptionPictureSize(caption, left, middle, right, font);
    const int width = size.width();
    const int height = size.height();
    // An empty caption gives width 0 and ends here, before a painter is opened on an image without
    // pixels.
    if (width == 0 || height == 0)
    {
        return QImage();
    }
    const int margin = 5;
    const int leftWidth = left.width();
    const int captionWidth = CaptionSize(caption, font).width();
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    if (!left.isNull())
    {
        painter.drawImage(0, 0, left);
    }
    if (!middle.isNull())
    {
        // The middle is drawn again at each pixel column, so one wider than a pixel overlaps
        // itself and runs past the end; the right part, drawn afterwards, covers that place. With
        // an 8-pixel left end and a 40-pixel caption, x runs from 8 to 57 and the right end starts
        // at 58.
        for (int x = leftWidth; x < leftWidth + captionWidth + 2 * margin; ++x)
        {
            painter.drawImage(x, 0, middle);
        }
    }
    if (!right.isNull())
    {
        painter.drawImage(leftWidth + captionWidth + 2 * margin, 0, right);
    }
    painter.setFont(font);
    painter.setPen(text);
    // The area starts 2 pixels into the caption's space but ends where that space ends: 15 to 53
    // in the same example. The 2 extra pixels of height move the centred text down by one.
    const QRect area(margin + leftWidth + 2, 0, captionWidth - 2, height + 2);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, caption);
    return picture;
}

QIcon IhmLoadBarIcon(u32 number)
{
    return IhmKeyedIcon(IhmLoadBarPicture(number));
}

QIcon IhmKeyedIcon(const QImage& picture)
{
    if (picture.isNull())
    {
        return QIcon();
    }
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Only an exact match with pure red becomes transparent; a slightly different red stays
    // visible.
    pixmap.setMask(
        QBitmap::fromImage(picture.createMaskFromColor(QColor(Qt::red).rgb(), Qt::MaskInColor)));
    return QIcon(pixmap);
}
