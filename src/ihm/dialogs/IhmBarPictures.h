#pragma once

// The numbered pictures of the bars as they are drawn (no colour made transparent: a shaped
// button cuts its own key colour out), the caption pill a caption button is made of, and the
// one font of the bars.

#include "base/BaseTypes.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

/// The picture of that number in the current language; a null image when there is none.
QImage IhmLoadBarPicture(u32 number);

/// The font of the tool bars with embedded buttons: Arial, 12 pixels, normal weight.
const QFont& IhmBarFont();

/// The size of a caption pill: the left end, 5 pixels, the caption, 5 pixels and the right end
/// wide, as high as the tallest of the caption and the three parts. An empty caption takes no
/// margin and no end: width 0.
QSize IhmCaptionPictureSize(const QString& caption, const QImage& left, const QImage& middle,
                            const QImage& right, const QFont& font);

/// A caption pill of that size: the left end, the middle repeated over the caption and 5 pixels on
/// each side of it, then the right end, on the background colour, the caption centred on it in the
/// text colour; a null image for an empty caption.
QImage IhmComposeCaptionPicture(const QString& caption, QColor text, QColor background,
                                const QImage& left, const QImage& middle, const QImage& right,
                                const QFont& font);

/// The picture as an icon, its pure red pixels (the key colour) transparent; a null icon for a
/// null picture.
QIcon IhmKeyedIcon(const QImage& picture);

/// The picture of that number as an icon, its pure red pixels transparent; a null icon when
/// there is no such picture.
QIcon IhmLoadBarIcon(u32 number);
