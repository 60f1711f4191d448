#include "gfx/GfxText.h"

#include "gfx/GfxGeometry.h"
#include "gfx/IhmQtText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{

/// Room a measured text may take; wider than any sheet.
constexpr int kMeasureLimit = 1 << 20;

QString Elided(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split('\n');
    for (QString& line : lines)
    {
        line = metrics.elidedText(line, Qt::ElideRight, width);
    }
    return lines.join('\n');
}

} // namespace

int GfxQtTextFlags(u32 format)
{
    int flags = 0;
    flags |= (format & GfxDT::kCenter) != 0  ? Qt::AlignHCenter
             : (format & GfxDT::kRight) != 0 ? Qt::AlignRight
                                             : Qt::AlignLeft;
    if ((format & GfxDT::kSingleLine) != 0)
    {
        flags |= Qt::TextSingleLine;
        flags |= (format & GfxDT::kVCenter) != 0  ? Qt::AlignVCenter
                 : (format & GfxDT::kBottom) != 0 ? Qt::AlignBottom
                                                  : Qt::AlignTop;
    }
    else
    {
        flags |= Qt::AlignTop;
    }
    if ((format & GfxDT::kWordBreak) != 0)
    {
        flags |= Qt::TextWordWrap;
    }
    if ((format & GfxDT::kExpandTabs) != 0)
    {
        flags |= Qt::TextExpandTabs;
    }
    if ((format & GfxDT::kNoClip) != 0)
    {
        flags |= Qt::TextDontClip;
    }
    return flags;
}

QFont GfxMakeFont(const SGfxFont& font)
{
    // A sheet draws with a handful of fonts, each asked for by every block and pin it draws:
    // the fonts made are kept (and dropped all at once past a few dozen).
    constexpr std::size_t kMostFontsKept = 32;
    // Never destroyed: a font used for drawing holds the toolkit's font cache, which is gone
    // by the time the program's statics are.
    static auto& made = *new std::vector<std::pair<SGfxFont, QFont>>();
    for (const auto& [spec, kept] : made)
    {
        if (spec == font)
        {
            return kept;
        }
    }
    if (made.size() >= kMostFontsKept)
    {
        made.clear();
    }
    constexpr int dpi = 96;
    constexpr int kTenthsPerInch = 720;
    QFont result(IhmToQString(font.face));
    result.setPixelSize(std::max(1, GfxMulDiv(std::max(font.pointTenths, 1), dpi, kTenthsPerInch)));
    result.setBold(font.bold);
    made.emplace_back(font, result);
    return result;
}

QPaintDevice* GfxMeasureDevice()
{
    static QImage device = []
    {
        QImage image(1, 1, QImage::Format_RGB32);
        constexpr int kDotsPerMetreAt96Dpi = 3780;
        image.setDotsPerMeterX(kDotsPerMetreAt96Dpi);
        image.setDotsPerMeterY(kDotsPerMetreAt96Dpi);
        return image;
    }();
    return &device;
}

namespace
{

/// What a measure depends on: the fonts are whole pixels of the 96-dpi sheet on every device.
/// The font itself is the key, compared and hashed by its properties: its text form costs more
/// than the measure it finds.
struct SMeasureKey
{
    QFont font;
    u32 format = 0;
    int width = 0;
    std::string text;

    bool operator==(const SMeasureKey&) const = default;
};

struct SMeasureKeyHash
{
    std::size_t operator()(const SMeasureKey& key) const
    {
        return qHash(key.font) ^ std::hash<std::string>()(key.text) ^
               (static_cast<std::size_t>(key.format) << 1) ^
               (static_cast<std::size_t>(key.width) << 17);
    }
};

/// The measures made so far; emptied when it grows past its limit.
constexpr std::size_t kMostMeasuresKept = 4096;
std::unordered_map<SMeasureKey, RECT, SMeasureKeyHash> g_measures;

} // namespace

RECT GfxMeasureText(const QFont& font, QPaintDevice* device, const std::string& text, u32 format,
                    int width)
{
    if (text.empty())
    {
        return RECT{};
    }
    SMeasureKey key{font, format, width, text};
    if (const auto found = g_measures.find(key); found != g_measures.end())
    {
        return found->second;
    }
    if (g_measures.size() >= kMostMeasuresKept)
    {
        g_measures.clear();
    }
    const QFontMetrics metrics(font, device != nullptr ? device : GfxMeasureDevice());
    const int limit = (format & GfxDT::kWordBreak) != 0 && width > 0 ? width : kMeasureLimit;
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, limit, kMeasureLimit),
                             GfxQtTextFlags(format) & ~Qt::TextDontClip, IhmToQString(text));
    const RECT measured{0, 0, bounds.width(), bounds.height()};
    g_measures.emplace(std::move(key), measured);
    return measured;
}

s32 GfxTextAdvance(const QFont& font, QPaintDevice* device, const std::string& text)
{
    const QFontMetrics metrics(font, device != nullptr ? device : GfxMeasureDevice());
    return metrics.horizontalAdvance(IhmToQString(text));
}

void GfxDrawText(QPainter& painter, const std::string& text, const RECT& rect, u32 format)
{
    const QRect area(0, 0, rect.right - rect.left, rect.bottom - rect.top);
    QString shown = IhmToQString(text);
    if ((format & GfxDT::kEndEllipsis) != 0)
    {
        shown = Elided(shown, QFontMetrics(painter.font(), painter.device()), area.width());
    }
    // Tab stops count from the rectangle's left edge, as where the text was measured.
    painter.save();
    painter.translate(rect.left, rect.top);
    painter.drawText(area, GfxQtTextFlags(format), shown);
    painter.restore();
}
