/*
 * Lays the cover out as a column of blocks and paints them one at a time. BuildBlocks reads the
 * document again, measures its texts with Qt font metrics and gives each block a height and an
 * item code; DrawBlock later switches on that code to paint at the top it is handed. The texts,
 * the shrunk module font and the history column widths stay in members between the two passes, so
 * BuildBlocks has to run before drawing. The draw methods repeat the gaps and wrapping flags used
 * for measuring, so a change to one side needs the same change on the other.
 */
#include "ihm/views/CIhmIntroductionView.h"

#include "base/CBaseGestHisto.h"
#include "base/CBaseHisto.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmPrintSections.h"
#include "ihm/doc/IhmTemplateExpansion.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace
{

// Author, project and version must stay consecutive and in this order: BuildBlocks adds the row
// number to kItemAuthor and DrawRow subtracts it again to index the labels and values. The space
// items have no case in DrawBlock and paint nothing.
enum ECoverItem
{
    kItemTitle = 1,
    kItemAuthor = 2,
    kItemProject = 3,
    kItemVersion = 4,
    kItemSpaceAfterRows = 5,
    kItemModules = 6,
    kItemSpaceAfterModules = 7,
    kItemCommentTitle = 8,
    kItemComment = 9,
    kItemSpaceAfterComment = 10,
    kItemHistoryTitle = 11,
    kItemHistory = 12,
    kItemSpaceAfterHistory = 13,
};

constexpr unsigned kTextInformation = 41270;
constexpr unsigned kTextComments = 41271;
constexpr unsigned kTextHistory = 41272;
constexpr unsigned kTextProject = 36003;
constexpr unsigned kTextAuthor = 36004;
constexpr unsigned kTextVersion = 36005;
constexpr unsigned kTextComment = 36006;
constexpr unsigned kTextDate = 34257;
constexpr unsigned kTextController = 38130;
constexpr unsigned kTextNoTitle = 38091;
constexpr unsigned kTextNoAuthor = 38092;
constexpr int kModuleGap = 10;
constexpr int kMinModuleFont = 2;
const QColor kHeaderColour(0, 95, 172);
// Least widths in pixels for date, author, version and comment. The comment column starts from 0
// because its heading and its longest text set its width.
constexpr std::array<int, 4> kHistoryMinimum{80, 120, 50, 0};
constexpr int kWrap = Qt::TextWordWrap | Qt::TextExpandTabs;
// Stands for "no limit" in a layout rectangle, as a width or a height, while leaving ample room
// below the int maximum for rectangle arithmetic.
constexpr int kUnbounded = 1 << 20;

// Lays the text out from (0, 0) in the given width with no height limit and returns the box it
// takes. With kUnbounded as the width, long lines do not wrap in practice and just the text's own
// line breaks add height.
QRect Measure(const QFont& font, const QString& text, int width, int flags = kWrap)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, kUnbounded), flags, text);
}

// Leaves out word wrap, so a text with several lines yields the width of its longest line.
int TextWidth(const QFont& font, const QString& text)
{
    return Measure(font, text, kUnbounded, Qt::TextExpandTabs).width();
}

} // namespace

CIhmIntroductionView::CIhmIntroductionView(CIhmProjetDoc& document)
    : CIhmReportRenderer(kTypeCode), m_document(document), m_bodyFont(ReportFont(10)),
      m_moduleFont(m_bodyFont)
{
}

// Refills the texts that measuring and drawing share. The vectors are cleared first, so paginating
// twice does not double the modules or the history.
void CIhmIntroductionView::ReadDocument()
{
    SIhmPageFields fields;
    IhmFillDocumentFields(m_document, fields);
    // The labels and the values below share one order, author, project, version, which is also the
    // order of the item codes.
    m_labels = {IhmLoadQString(kTextAuthor), IhmLoadQString(kTextProject),
                IhmLoadQString(kTextVersion)};
    if (fields.HasDiagram)
    {
        m_values = {IhmToQString(fields.Author), IhmToQString(fields.Title),
                    QString("%1.%2").arg(fields.VersionMajor).arg(fields.VersionMinor)};
    }
    else
    {
        // Without a diagram the rows still print, with placeholder texts and version 0.0.
        m_values = {IhmLoadQString(kTextNoAuthor), IhmLoadQString(kTextNoTitle), "0.0"};
    }
    m_modules.clear();
    if (const CDevJ9* controller = m_document.GetController())
    {
        m_modules.push_back(
            {IhmLoadQString(kTextController) + " : " + IhmToQString(controller->GetName()),
             IhmToQString(controller->GetSummary())});
        // Position order fixes the left-to-right order of the boxes; an empty position gives a
        // null pointer and takes no room.
        for (const CDevExtension* extension :
             {controller->GetExtensionPos1(), controller->GetExtensionPos2(),
              controller->GetExtensionPos3()})
        {
            if (extension != nullptr)
            {
                m_modules.push_back({IhmToQString(extension->GetLabel()) + " : " +
                                         IhmToQString(extension->GetName()),
                                     IhmToQString(extension->GetSummary())});
            }
        }
    }
    m_comment = IhmToQString(m_document.GetComment());
    m_history.clear();
    CBaseGestHisto& history = m_document.GetHistory();
    // A first index of 0 stops the loop at once and leaves the history empty. Indices in the range
    // that have no entry are skipped, so gaps produce no blank rows.
    for (u32 index = history.GetFirstIndex(); index != 0 && index <= history.GetLastIndex();
         ++index)
    {
        if (const CBaseHisto* entry = history.FindByIndex(static_cast<u16>(index)))
        {
            SHistoryRow row;
            for (std::size_t column = 0; column < 4; ++column)
                row.Cells[column] = IhmToQString(entry->GetText(column));
            m_history.push_back(row);
        }
    }
}

std::vector<QString> CIhmIntroductionView::GetModuleCaptions() const
{
    std::vector<QString> captions;
    for (const SModule& module : m_modules)
        captions.push_back(module.Caption);
    return captions;
}

int CIhmIntroductionView::ModuleColumnWidth(const QFont& font, const SModule& module) const
{
    return std::max(TextWidth(font, module.Caption), TextWidth(font, module.Description));
}

// Gaps count only between boxes: widths 100, 80 and 60 give 240 + 2 * 10 = 260. The max keeps an
// empty list from subtracting a gap.
int CIhmIntroductionView::ModuleLineWidth(const QFont& font) const
{
    int width = 0;
    for (const SModule& module : m_modules)
        width += ModuleColumnWidth(font, module);
    return width + kModuleGap * std::max(0, static_cast<int>(m_modules.size()) - 1);
}

// Adds 5 pixels of space above and 3 for the horizontal rules that DrawModules draws around the
// two text rows. The tallest caption and tallest description count, so the boxes share one height.
int CIhmIntroductionView::ModuleLineHeight() const
{
    int captions = 0;
    int descriptions = 0;
    for (const SModule& module : m_modules)
    {
        captions = std::max(captions, Measure(m_moduleFont, module.Caption, kUnbounded).height());
        descriptions =
            std::max(descriptions, Measure(m_moduleFont, module.Description, kUnbounded).height());
    }
    return 5 + captions + descriptions + 3;
}

// Sizes the first three columns from their minimum or their heading plus 20 pixels, then lets the
// comment column grow to its longest line as far as the page allows.
void CIhmIntroductionView::LayOutHistory()
{
    const std::array<unsigned, 4> headers{kTextDate, kTextAuthor, kTextVersion, kTextComment};
    for (std::size_t column = 0; column < 4; ++column)
    {
        m_historyWidths[column] = std::max(
            kHistoryMinimum[column], TextWidth(m_bodyFont, IhmLoadQString(headers[column])) + 20);
    }
    int widest = 0;
    for (const SHistoryRow& row : m_history)
        widest = std::max(widest, TextWidth(m_bodyFont, row.Cells[3]));
    // The 3 counts the rules after these columns and the 2 below the outer ones. On a 700-pixel
    // page with columns of 80, 120 and 50, others is 253 and the comment gets at most 445, which
    // puts the last rule at x = 699. The comment keeps at least 20 pixels even if less is left.
    const int others = m_historyWidths[0] + m_historyWidths[1] + m_historyWidths[2] + 3;
    m_historyWidths[3] =
        std::max(20, std::min(std::max(m_historyWidths[3], widest), GetPageWidth() - 2 - others));
}

// Only author and comment can wrap in DrawHistoryRow, so only they are measured here. An empty
// comment is measured as a sample word, which keeps the row one line high.
int CIhmIntroductionView::HistoryRowHeight(const SHistoryRow& row) const
{
    const QString comment = row.Cells[3].isEmpty() ? QString("Tj0l") : row.Cells[3];
    return std::max(Measure(m_bodyFont, comment, m_historyWidths[3]).height(),
                    Measure(m_bodyFont, row.Cells[1], m_historyWidths[1]).height()) +
           1;
}

// Emits the blocks from top to bottom. Modules, comment and history are left out when empty, but
// the space after the modules is added either way.
std::vector<SIhmReportBlock> CIhmIntroductionView::BuildBlocks()
{
    ReadDocument();
    std::vector<SIhmReportBlock> blocks;
    const auto add = [&blocks](EIhmReportBlock kind, int height, int item, int entry = 0) {
        blocks.push_back(SIhmReportBlock{kind, height, item, entry});
    };
    const QString title = IhmLoadQString(kTextInformation);
    add(EIhmReportBlock::kItem, SectionTitleTextHeight(title) + 2, kItemTitle);
    // The 5 pixels are the gap that DrawRow leaves above the text. The taller of label and value
    // sets the height, since a value may hold line breaks.
    for (int row = 0; row < 3; ++row)
    {
        const int height = std::max(Measure(m_bodyFont, m_labels[row], kUnbounded).height(),
                                    Measure(m_bodyFont, m_values[row], kUnbounded).height());
        add(EIhmReportBlock::kItem, 5 + height, kItemAuthor + row);
    }
    add(EIhmReportBlock::kSpace, 10, kItemSpaceAfterRows);
    if (!m_modules.empty())
    {
        // Starting again from the body font undoes the shrinking of an earlier pagination. The
        // size is set in pixels because QFont::pixelSize() returns -1 for a font sized in points,
        // which would defeat the loop below.
        m_moduleFont = m_bodyFont;
        m_moduleFont.setPixelSize(QFontInfo(m_bodyFont).pixelSize());
        // Takes off one pixel at a time until the line fits. At 2 pixels it stops, even if the
        // line is still too wide. The line's height is measured afterwards, as it depends on the
        // final font.
        while (ModuleLineWidth(m_moduleFont) > GetPageWidth() &&
               m_moduleFont.pixelSize() > kMinModuleFont)
        {
            m_moduleFont.setPixelSize(m_moduleFont.pixelSize() - 1);
        }
        add(EIhmReportBlock::kItem, ModuleLineHeight(), kItemModules);
    }
    add(EIhmReportBlock::kSpace, 20, kItemSpaceAfterModules);
    if (!m_comment.isEmpty())
    {
        add(EIhmReportBlock::kItem, SectionTitleTextHeight(IhmLoadQString(kTextComments)) + 2,
            kItemCommentTitle);
        // Measured with the page width and wrapping flags that DrawBlock uses, so the lines break
        // at the same places.
        add(EIhmReportBlock::kItem, 5 + Measure(m_bodyFont, m_comment, GetPageWidth()).height(),
            kItemComment);
        add(EIhmReportBlock::kSpace, 20, kItemSpaceAfterComment);
    }
    if (!m_history.empty())
    {
        // Must come before the row heights, which depend on the column widths set here.
        LayOutHistory();
        add(EIhmReportBlock::kTableTitle, SectionTitleTextHeight(IhmLoadQString(kTextHistory)) + 12,
            kItemHistoryTitle);
        int header = 0;
        for (unsigned text : {kTextDate, kTextAuthor, kTextVersion, kTextComment})
            header =
                std::max(header, Measure(m_bodyFont, IhmLoadQString(text), kUnbounded).height());
        // The header has no history entry, hence -1. DrawBlock recognises it by its kind and does
        // not use the entry as an index.
        add(EIhmReportBlock::kTableHeader, header + 3, kItemHistory, -1);
        for (std::size_t row = 0; row < m_history.size(); ++row)
        {
            add(EIhmReportBlock::kTableRow, HistoryRowHeight(m_history[row]), kItemHistory,
                static_cast<int>(row));
        }
        add(EIhmReportBlock::kSpace, 20, kItemSpaceAfterHistory);
    }
    return blocks;
}

// The widest of the three labels sets the label column, so the colons line up from row to row.
void CIhmIntroductionView::DrawRow(QPainter& painter, int item, int top) const
{
    const int row = item - kItemAuthor;
    int labelWidth = 0;
    for (const QString& label : m_labels)
        labelWidth = std::max(labelWidth, TextWidth(m_bodyFont, label));
    painter.setFont(m_bodyFont);
    painter.drawText(QRect(0, top + 5, labelWidth, kUnbounded), Qt::AlignLeft | Qt::AlignTop,
                     m_labels[row]);
    painter.drawText(QRect(labelWidth, top + 5, GetPageWidth() - labelWidth, kUnbounded),
                     Qt::AlignLeft | Qt::AlignTop, " :  " + m_values[row]);
}

void CIhmIntroductionView::DrawModules(QPainter& painter, int top) const
{
    painter.setFont(m_moduleFont);
    int captions = 0;
    int descriptions = 0;
    for (const SModule& module : m_modules)
    {
        captions = std::max(captions, Measure(m_moduleFont, module.Caption, kUnbounded).height());
        descriptions =
            std::max(descriptions, Measure(m_moduleFont, module.Description, kUnbounded).height());
    }
    // With top 100, captions 13 high and descriptions 26, the rules fall at 105, 119 and 146. That
    // is the last pixel of the 47 that ModuleLineHeight reserves.
    const int y0 = top + 5;
    const int y1 = y0 + 1 + captions;
    const int y2 = y1 + 1 + descriptions;
    int x = 0;
    for (const SModule& module : m_modules)
    {
        const int width = ModuleColumnWidth(m_moduleFont, module);
        painter.drawLine(x, y0, x + width, y0);
        painter.drawLine(x, y1, x + width, y1);
        painter.drawLine(x, y2, x + width, y2);
        painter.drawLine(x, y0, x, y2);
        painter.drawLine(x + width, y0, x + width, y2);
        painter.drawText(QRect(x, y0 + 1, width, captions), Qt::AlignHCenter | Qt::AlignTop,
                         module.Caption);
        painter.drawText(QRect(x, y1 + 1, width, descriptions),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, module.Description);
        x += width + kModuleGap;
    }
}

// Paints the heading row and the entries alike, so their columns match. The fill comes first, then
// the texts, then the rules, which would otherwise be covered.
void CIhmIntroductionView::DrawHistoryRow(QPainter& painter, const std::array<QString, 4>& cells,
                                          int top, int height, bool header) const
{
    painter.setFont(m_bodyFont);
    // Each column takes its width plus one pixel for the rule on its right, the same sum that
    // LayOutHistory keeps within the page.
    int width = 0;
    for (int column : m_historyWidths)
        width += column + 1;
    if (header)
    {
        painter.fillRect(QRect(0, top, width, height), kHeaderColour);
        painter.drawLine(0, top, width, top);
    }
    painter.setPen(header ? Qt::white : Qt::black);
    int x = 0;
    for (std::size_t column = 0; column < 4; ++column)
    {
        const int flags = (column == 3 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter |
                          (column == 1 || column == 3 ? kWrap : 0);
        painter.drawText(QRect(x + 1, top, m_historyWidths[column], height), flags, cells[column]);
        x += m_historyWidths[column] + 1;
    }
    // The heading's text is white, so the pen has to go back to black before the rules are drawn.
    painter.setPen(Qt::black);
    painter.drawLine(0, top + height, width, top + height);
    x = 0;
    painter.drawLine(0, top, 0, top + height);
    for (int column : m_historyWidths)
    {
        x += column + 1;
        painter.drawLine(x, top, x, top + height);
    }
}

void CIhmIntroductionView::DrawBlock(QPainter& painter, const SIhmReportBlock& block,
                                     const SIhmPlacedBlock& placed)
{
    switch (block.Item)
    {
    case kItemTitle:
        DrawSectionTitle(painter, IhmLoadQString(kTextInformation), placed.Top);
        break;
    case kItemAuthor:
    case kItemProject:
    case kItemVersion:
        DrawRow(painter, block.Item, placed.Top);
        break;
    case kItemModules:
        DrawModules(painter, placed.Top);
        break;
    case kItemCommentTitle:
        DrawSectionTitle(painter, IhmLoadQString(kTextComments), placed.Top);
        break;
    case kItemComment:
        painter.setFont(m_bodyFont);
        // Skips the 5 pixels of space counted in the block's height and leaves the rest to the
        // text.
        painter.drawText(QRect(0, placed.Top + 5, GetPageWidth(), placed.Height - 5),
                         kWrap | Qt::AlignLeft | Qt::AlignTop, m_comment);
        break;
    case kItemHistoryTitle:
        DrawSectionTitle(painter, IhmLoadQString(kTextHistory), placed.Top);
        break;
    case kItemHistory:
        if (block.Kind == EIhmReportBlock::kTableHeader)
        {
            DrawHistoryRow(painter,
                           {IhmLoadQString(kTextDate), IhmLoadQString(kTextAuthor),
                            IhmLoadQString(kTextVersion), IhmLoadQString(kTextComment)},
                           placed.Top, placed.Height, true);
        }
        else
        {
            // Entry is the row index BuildBlocks stored, valid as long as m_history has not been
            // refilled since.
            DrawHistoryRow(painter, m_history[static_cast<std::size_t>(block.Entry)].Cells,
                           placed.Top, placed.Height, false);
        }
        break;
    default:
        break;
    }
}
