#pragma once

// The header and footer of every printed page: three cells each, a text or a picture, measured
// for the page layout and drawn over the area inside the margins. Lengths are in inches; the
// painter draws in the page's pixels at `dpi` pixels per inch.

#include <QFont>
#include <QImage>
#include <QRectF>

#include <array>
#include <string>

class QPainter;

class CIhmHeaderFooter
{
public:
    /// Bands are at most 3 cm high, plus 0.6 cm of room.
    static constexpr double kMaxBand = 1.1811023622047243;
    static constexpr double kBandRoom = 0.23622047244094488;

    /// The templates (language-neutral) and the page's expanded texts.
    CIhmHeaderFooter(const std::array<std::string, 6>& templates,
                     const std::array<std::string, 6>& expanded, double dpi);

    /// The header (first cell 0) or footer (3) height for cells `cellWidth` pixels wide; 0 when
    /// the three cells are empty. `textHeight` gets the tallest text with its room.
    double Measure(int firstCell, double cellWidth, double& textHeight) const;

    /// Draws the band over `area`, the page inside the margins, with the measured heights.
    void DrawHeader(QPainter& painter, const QRectF& area, double headerHeight) const;
    void DrawFooter(QPainter& painter, const QRectF& area, double footerHeight,
                    double footerTextHeight) const;

    /// The 8-point font of the bands.
    static QFont BandFont();

private:
    void DrawTexts(QPainter& painter, int firstCell, const QRectF& zone) const;
    void DrawPictures(QPainter& painter, int firstCell, const QRectF& zone, bool alignTop) const;

    std::array<QImage, 6> m_pictures;
    std::array<std::string, 6> m_texts;
    double m_dpi;
};
