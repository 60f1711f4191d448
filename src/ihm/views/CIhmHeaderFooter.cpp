/*
 * Measures and paints the header and footer bands of a page, three cells each: cells 0 to 2 form
 * the header, 3 to 5 the footer. The constructor loads the pictures once and keeps the expanded
 * texts. Measure gives band heights in inches, spacing included; the caller hands them to
 * DrawHeader and DrawFooter, which take the spacing off again and convert to painter units with
 * the same dpi. Measuring and drawing must therefore keep using the same font, text flags and
 * spacing.
 */
#include "ihm/views/CIhmHeaderFooter.h"

#include "app/IhmMessages.h"
#include "fct/drawing/FctTemplateTokens.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr double kSeparatorBelowHeader = 0.19685039370078738; ///< 0.5 cm
constexpr double kSeparatorAboveFooter = 0.03937007874015748; ///< 0.1 cm
constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextExpandTabs;

/// The picture of a template's tag, white shown as transparent; null without tag or file.
QImage LoadTagPicture(const std::string& neutralTemplate)
{
    std::string local = neutralTemplate;
    FctTemplateTokensToLocal(local, [](u32 id) { return IhmLoadString(id); });
    const std::string path = CIhmPrintInfo::ExtractImageTag(local);
    if (path.empty())
        return {};
    QImage picture(IhmToQString(path));
    if (picture.isNull())
        return {};
    // The mask matches exact pixel values, so the picture is first brought to 32 bits. Only pure
    // white drops out; a pixel of 254, 254, 254 stays visible.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage white = picture.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor);
    picture.setAlphaChannel(white);
    return picture;
}

int CellAlignment(int column)
{
    return column == 0 ? Qt::AlignLeft : column == 1 ? Qt::AlignHCenter : Qt::AlignRight;
}

} // namespace

QFont CIhmHeaderFooter::BandFont()
{
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPointSizeF(8);
    return font;
}

CIhmHeaderFooter::CIhmHeaderFooter(const std::array<std::string, 6>& templates,
                                   const std::array<std::string, 6>& expanded, double dpi)
    : m_texts(expanded), m_dpi(dpi)
{
    // Pictures come from the unexpanded templates, where the tag is looked up, while the texts
    // drawn come from the expanded strings.
    for (std::size_t cell = 0; cell < templates.size(); ++cell)
        m_pictures[cell] = LoadTagPicture(templates[cell]);
}

// Returns the height of the taller of texts and pictures, and the texts' own height through
// textHeight, which DrawFooter needs separately. cellWidth is in painter units, the results in
// inches.
double CIhmHeaderFooter::Measure(int firstCell, double cellWidth, double& textHeight) const
{
    double pictures = 0.0;
    double texts = 0.0;
    const QFontMetricsF metrics(BandFont());
    for (int cell = firstCell; cell < firstCell + 3; ++cell)
    {
        const QImage& picture = m_pictures[static_cast<std::size_t>(cell)];
        if (!picture.isNull())
        {
            const double inches = picture.height() / m_dpi;
            const double vertical = inches > kMaxBand ? kMaxBand / inches : 1.0;
            const double width = vertical * picture.width();
            // The height limit is applied first, then the width limit on what remains. At 100 dpi,
            // a picture 200 wide and 80 high that is within the height limit counts 0.8 inch; in a
            // cell 100 wide it is halved to 0.4.
            const double horizontal = width > cellWidth ? cellWidth / width : 1.0;
            pictures = std::max(pictures, std::min(kMaxBand, horizontal * vertical * inches));
        }
        const std::string& text = m_texts[static_cast<std::size_t>(cell)];
        if (!text.empty())
        {
            // The very tall rectangle lets the text wrap at the cell width without a limit on its
            // height.
            const QRectF bounds = metrics.boundingRect(
                QRectF(0, 0, cellWidth, 1e6), kTextFlags | Qt::AlignHCenter, IhmToQString(text));
            texts = std::max(texts, std::min(kMaxBand, bounds.height() / m_dpi));
        }
    }
    // Room is added only where there is content, so an empty band measures 0 and the draw methods
    // leave without painting a rule.
    if (texts > 0.0)
        texts += kBandRoom;
    if (pictures > 0.0)
        pictures += kBandRoom;
    textHeight = texts;
    return std::max(texts, pictures);
}

void CIhmHeaderFooter::DrawTexts(QPainter& painter, int firstCell, const QRectF& zone) const
{
    const double third = zone.width() / 3.0;
    const QFontMetricsF metrics(BandFont());
    for (int column = 0; column < 3; ++column)
    {
        const std::string& text = m_texts[static_cast<std::size_t>(firstCell + column)];
        if (text.empty())
            continue;
        // The second and third columns give up one unit on the left, which keeps their text apart
        // from the column before.
        const double left = zone.left() + column * third + (column > 0 ? 1.0 : 0.0);
        const QRectF cell(left, zone.top(), third - (column > 0 ? 1.0 : 0.0), zone.height());
        QString shown = IhmToQString(text);
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, cell.width(), 1e6), kTextFlags, shown);
        // Half a unit of tolerance keeps rounding from shortening a text that fits.
        if (needed.height() > cell.height() + 0.5)
        {
            // The last line that fits ends with an ellipsis.
            const int lines = std::max(1, static_cast<int>(cell.height() / metrics.lineSpacing()));
            // The text is cut to the total width of the lines that fit: a cell 50 high with a line
            // spacing of 12 holds 4 lines, so 4 cell widths.
            shown = metrics.elidedText(shown, Qt::ElideRight, cell.width() * lines);
        }
        painter.drawText(cell, kTextFlags | CellAlignment(column) | Qt::AlignTop, shown);
    }
}

void CIhmHeaderFooter::DrawPictures(QPainter& painter, int firstCell, const QRectF& zone,
                                    bool alignTop) const
{
    const double third = zone.width() / 3.0;
    for (int column = 0; column < 3; ++column)
    {
        const QImage& picture = m_pictures[static_cast<std::size_t>(firstCell + column)];
        if (picture.isNull() || zone.height() <= 0.0)
            continue;
        double height = picture.height();
        double width = picture.width();
        // Pictures are shrunk but never enlarged. For one 400 by 200 in a zone 100 high with
        // columns 150 wide, the height gives 0.5, but 200 is still too wide, so the scale becomes
        // 0.375 and the result 150 by 75. The second scale is smaller than the first, so the
        // height still fits.
        double scale = height <= zone.height() ? 1.0 : zone.height() / height;
        if (scale * width > third)
            scale = third / width;
        height *= scale;
        width *= scale;
        const double spare = third - width;
        const double cellLeft = zone.left() + column * third;
        const double left = column == 0   ? cellLeft
                            : column == 2 ? cellLeft + spare
                                          : cellLeft + spare / 2.0;
        const double top = alignTop ? zone.top() : zone.bottom() - height;
        painter.drawImage(QRectF(left, top, width, height), picture);
    }
}

void CIhmHeaderFooter::DrawHeader(QPainter& painter, const QRectF& area, double headerHeight) const
{
    if (headerHeight <= 0.0)
        return;
    painter.save();
    painter.setFont(BandFont());
    painter.setPen(Qt::black);
    const QRectF zone(area.left(), area.top(), area.width(),
                      std::max(0.0, (headerHeight - kBandRoom) * m_dpi));
    DrawTexts(painter, 0, zone);
    DrawPictures(painter, 0, zone, true);
    // The rule is placed from the end of the band upwards: for a header of 1 inch at 100 dpi it
    // lies about 80 units below the top of the area.
    const double rule = area.top() + (headerHeight - kSeparatorBelowHeader) * m_dpi;
    painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
    painter.restore();
}

void CIhmHeaderFooter::DrawFooter(QPainter& painter, const QRectF& area, double footerHeight,
                                  double footerTextHeight) const
{
    if (footerHeight <= 0.0)
        return;
    painter.save();
    painter.setFont(BandFont());
    painter.setPen(Qt::black);
    const double bottom = area.bottom();
    const double pictureTop = bottom - (footerHeight - kBandRoom) * m_dpi;
    // Text is placed so that its block ends at the bottom of the area, and the max keeps it from
    // starting above the pictures. With a footer of 1.0 inch, texts of 0.6 and 100 dpi, it starts
    // 40 units below pictureTop. A text height of 0 would put the top below the bottom, but then
    // the three texts are empty and DrawTexts skips them.
    const double textTop = std::max(pictureTop, bottom - (footerTextHeight - kBandRoom) * m_dpi);
    DrawTexts(painter, 3, QRectF(area.left(), textTop, area.width(), bottom - textTop));
    DrawPictures(painter, 3, QRectF(area.left(), pictureTop, area.width(), bottom - pictureTop),
                 false);
    const double rule = pictureTop - kSeparatorAboveFooter * m_dpi;
    painter.drawLine(QPointF(area.left(), rule), QPointF(area.right(), rule));
    painter.restore();
}
