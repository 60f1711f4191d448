/*
 * Prints the summary tables of a document's blocks and, when the document has a communication
 * extension, a section on its messages and recipients. BuildBlocks measures everything into a flat
 * stream and keeps the rows and column widths; DrawBlock later finds a block's table through
 * m_blockTables and paints it where the pagination put it. Heights are computed in one set of
 * methods and used up in another, so a spacing changed in a drawing method must be changed in its
 * measuring twin too. Rows point at the document's blocks, which must stay alive until the last
 * page is drawn.
 */
#include "ihm/views/CIhmTableauView.h"

#include "app/IhmMessages.h"
#include "dev/DevIoLabel.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/drawing/FctDrawing.h"
#include "gfx/CGfxPainterSurface.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxGeometry.h"
#include "gfx/IhmQtText.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/dialogs/logic/IhmAnnuaireColumns.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmCommModuleTexts.h"
#include "ihm/doc/SIhmCommSettings.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr unsigned kTextNoParameters = 38129;
const QColor kHeaderColour(0, 95, 172);
constexpr int kWrap = Qt::TextWordWrap | Qt::TextExpandTabs;
// Stands for no limit when a text is measured: at 1048576 pixels a line does not wrap.
constexpr int kUnbounded = 1 << 20;
// Blank above a card; CardHeight counts it and DrawCard skips it.
constexpr int kCardGap = 10;

// The communication-module section.
constexpr unsigned kTextCommTitle = 41280;
constexpr unsigned kTextPredefinedMessages = 41497;
constexpr unsigned kTextControllerAlarm = 41464;
constexpr unsigned kTextModuleAlarm = 41465;
constexpr unsigned kTextCondition = 41471;
constexpr unsigned kTextMessageRecipients = 41466;
constexpr unsigned kTextProgramBook = 41520;
constexpr unsigned kTextCommandRecipients = 41498;
constexpr unsigned kTextNameLimit = 41499;
constexpr unsigned kTextEmailLimit = 41500;
constexpr unsigned kTextCharacters = 36518;
constexpr unsigned kTextName = 41404;
constexpr unsigned kTextAddress = 41405;
constexpr unsigned kTextCommand = 41412;
// Item numbers by which DrawCommBlock recognises the section's blocks. A table takes two, its
// title's and the next one for header and rows: 239 and 240 for the book, 241 and 242 for the
// commands. The two messages are 237 and 238.
constexpr int kItemSubtitle = 236;
constexpr int kItemFirstMessage = 237;
constexpr int kItemBookTitle = 239;
constexpr int kItemCommandTitle = 241;
constexpr int kItemNameLimit = 243;
constexpr int kItemEmailLimit = 244;
/// The book's columns after the name (type, attempts, acknowledgement, its delay, variable
/// modification) as the book's cells give them, and the control right's.
constexpr u32 kBookColumns = 0x8000 | 0x4 | 0x200 | 0x10 | 0x1000;
constexpr u32 kCommandColumn = 0x800;
/// Blank before the indented recipients of a message.
const char* const kIndent = "   ";

/// Items of the stream: three per table (title, table, space), the library tables' from 43 on;
/// the recipient tables' rows are the item after their title's.
int TitleItem(int table)
{
    // Table 14 gives 43 for its title, so 44 for its entries and 45 for the space after it.
    return 1 + 3 * table;
}

// The header's text number and the least width in pixels, which LayOutTable may widen.
struct SColumnInfo
{
    unsigned Text;
    int Minimum;
};

// Table 0 heads its input/output column with another text than the other tables. The comment has
// no minimum because it is the column that gives way when the page is too narrow.
SColumnInfo ColumnInfo(CIhmTableauView::EColumn column, int table)
{
    switch (column)
    {
    case CIhmTableauView::kColumnIo:
        return {table == 0 ? 34330u : 34045u, 40};
    case CIhmTableauView::kColumnNumber:
        return {36501, 38};
    case CIhmTableauView::kColumnSymbol:
        return {38097, 40};
    case CIhmTableauView::kColumnFunction:
        return {36502, 100};
    case CIhmTableauView::kColumnLock:
        return {36507, 40};
    case CIhmTableauView::kColumnRetention:
        return {36350, 50};
    case CIhmTableauView::kColumnParameters:
        return {34005, 150};
    case CIhmTableauView::kColumnLocation:
        return {36519, 108};
    case CIhmTableauView::kColumnComment:
        return {34001, 0};
    }
    return {0, 0};
}

// Bounds of the text in a box of the given width. With kUnbounded the result is the text's natural
// width; with a real width and word wrap the height grows with the lines, so the width passed must
// be the one the text is later drawn in.
QRect Measure(const QFont& font, const QString& text, int width, int flags = kWrap)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, kUnbounded), flags, text);
}

/// The block's parameter drawing at (0, 0), measured by the block itself; empty without text.
/// The block's picture of its icon mode, white transparent; null when it has none.
QPixmap BlockPicture(CFctBase& block)
{
    const IFctBitmap* bitmap = block.GetPictureBitmap(block.GetIconMode());
    const auto* pixmap = dynamic_cast<const CGfxPixmap*>(bitmap);
    // Taken as a pixmap of its own before the release below, so the picture outlives the bitmap.
    // No bitmap, or one of another class, gives a null pixmap of height 0, which the height sums
    // accept as it is.
    QPixmap picture = pixmap != nullptr ? pixmap->GetPixmap() : QPixmap();
    CFctBase::ReleaseBitmap(bitmap);
    return picture;
}

// The text of column 3 just decides whether there is anything to draw; the size comes from the
// block. Without text the rectangle has width and height 0, which adds nothing to a maximum and
// makes DrawTableRow skip the cell.
RECT MeasureParameters(QPainter& painter, CFctBase& block)
{
    std::string text;
    block.GetColumnText(3, text);
    if (text.empty())
        return {};
    CGfxPainterSurface surface(painter);
    RECT rect{};
    block.MeasureParamText(surface, rect);
    return rect;
}

} // namespace

CIhmTableauView::CIhmTableauView(CIhmProjetDoc& document, const CIhmPrintInfo& settings)
    : CIhmReportRenderer(kTypeCode), m_document(document),
      m_ladder(document.GetLanguage() == IFctProjectDocument::kLanguageLadder),
      m_bodyFont(ReportFont(7)), m_textFont(ReportFont(10)), m_boldFont(ReportFont(10, true))
{
    // Built here and not in BuildBlocks, so a new pagination for another page size works on the
    // same tables.
    m_tables.Build(document, settings, IhmLoadString(kTextNoParameters));
}

// The columns of a ruled table in print order. Ladder programs have no input/output column but a
// location before the comment. The comment closes each list, and LayOutTable counts on that when
// it shrinks the last width; a column added after it would be shrunk instead.
std::vector<CIhmTableauView::EColumn> CIhmTableauView::TableColumns(int table) const
{
    switch (table)
    {
    case 0:
        return m_ladder ? std::vector<EColumn>{kColumnNumber, kColumnSymbol,     kColumnFunction,
                                               kColumnLock,   kColumnParameters, kColumnLocation,
                                               kColumnComment}
                        : std::vector<EColumn>{kColumnIo,       kColumnNumber, kColumnSymbol,
                                               kColumnFunction, kColumnLock,   kColumnParameters,
                                               kColumnComment};
    case 1:
        return m_ladder ? std::vector<EColumn>{kColumnNumber, kColumnSymbol, kColumnFunction,
                                               kColumnLocation, kColumnComment}
                        : std::vector<EColumn>{kColumnNumber, kColumnSymbol, kColumnFunction,
                                               kColumnComment};
    case 2:
        return m_ladder ? std::vector<EColumn>{kColumnNumber,    kColumnSymbol,   kColumnFunction,
                                               kColumnRetention, kColumnLocation, kColumnComment}
                        : std::vector<EColumn>{kColumnIo, kColumnNumber, kColumnSymbol,
                                               kColumnFunction, kColumnComment};
    default:
        return m_ladder ? std::vector<EColumn>{kColumnNumber,   kColumnSymbol,    kColumnFunction,
                                               kColumnLock,     kColumnRetention, kColumnParameters,
                                               kColumnLocation, kColumnComment}
                        : std::vector<EColumn>{kColumnNumber, kColumnSymbol,    kColumnFunction,
                                               kColumnLock,   kColumnRetention, kColumnParameters,
                                               kColumnComment};
    }
}

QString CIhmTableauView::TableTitle(int index) const
{
    if (const unsigned text = CIhmSummaryTables::TitleText(index); text != 0)
        return IhmLoadQString(text);
    const CIhmSummaryTables::Table& table = m_tables.GetTable(index);
    std::string name;
    // A table with no title text of its own is named after the model of its first block, set in by
    // a tab. An empty table has no first block and keeps the name empty.
    if (!table.empty())
        table.begin()->second->GetModelName(name);
    return "\t" + IhmToQString(name);
}

QString CIhmTableauView::CellText(const STable& table, EColumn column, const SRow& row) const
{
    std::string text;
    switch (column)
    {
    case kColumnIo:
    {
        // The controller's or the extension's name of the input or output, else its number.
        const u16 type = row.Block->GetType();
        const int param = CIhmSummaryTables::IoAddressParam(type);
        // The byte is passed on as its upper three bits and its lower five: 0x45 gives 2 and 5. A
        // negative parameter index means the type has no address, and 0 is used.
        const u8 address = static_cast<u8>(param >= 0 ? row.Block->GetParam(param) : 0);
        const std::string label = DevGetIoLabel(address >> 5, address & 0x1F, table.Index == 0);
        return label.empty() ? QString::number(row.Key) : IhmToQString(label);
    }
    case kColumnNumber:
        row.Block->GetColumnText(2, text);
        break;
    case kColumnFunction:
        row.Block->GetColumnText(1, text);
        break;
    case kColumnLock:
        row.Block->GetColumnText(7, text);
        break;
    case kColumnRetention:
        // These two types print dashes and their own retention text is not asked for.
        if (row.Block->GetType() == 98 || row.Block->GetType() == 154)
            return "---";
        row.Block->GetColumnText(4, text);
        break;
    case kColumnComment:
        row.Block->GetColumnText(8, text);
        break;
    default:
        break;
    }
    return IhmToQString(text);
}

// Fixes the column widths and header height of a ruled table. The parameters grow to the widest
// drawing and the comment to its longest text; the other columns take the larger of their minimum
// and their header, whatever their cells hold. table.Columns must be filled first and must not be
// empty, since the last width is adjusted at the end.
void CIhmTableauView::LayOutTable(STable& table)
{
    // Blocks measure themselves through a painter, and no page exists yet, so a throwaway image of
    // one pixel stands in for it.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    table.Widths.clear();
    table.HeaderHeight = 0;
    for (EColumn column : table.Columns)
    {
        const QString header = IhmLoadQString(ColumnInfo(column, table.Index).Text);
        const QRect bounds = Measure(m_bodyFont, header, kUnbounded, Qt::TextExpandTabs);
        // With a minimum of 40, a header 31 pixels wide gives 51, while one 15 wide asks for 35
        // and leaves the 40.
        int width = std::max(ColumnInfo(column, table.Index).Minimum, bounds.width() + 20);
        for (const SRow& row : table.Rows)
        {
            if (column == kColumnParameters)
                width = std::max(width, GfxWidth(MeasureParameters(painter, *row.Block)));
            if (column == kColumnComment)
            {
                width = std::max(
                    width,
                    Measure(m_bodyFont, CellText(table, column, row), kUnbounded, 0).width() + 20);
            }
        }
        table.Widths.push_back(width);
        table.HeaderHeight = std::max(table.HeaderHeight, bounds.height() + 3);
    }
    // The comment absorbs what the page lacks, down to nothing.
    int others = 0;
    for (std::size_t column = 0; column + 1 < table.Widths.size(); ++column)
        others += table.Widths[column] + 1;
    // The sum already holds one pixel per column for its rule, and one more closes the frame. On a
    // page 700 wide, other columns of 450 leave 249: a comment wanting 400 is cut to 249, one
    // wanting 120 keeps 120. When the others fill the page the width is 0, and DrawTableRow leaves
    // the cell blank.
    table.Widths.back() = std::clamp(GetPageWidth() - others - 1, 0, table.Widths.back());
}

// The tallest cell decides the height. Function names are measured wrapped in their column, so
// LayOutTable must have set the widths before. The comment is measured without wrapping, because
// DrawTableRow shortens it to fit instead of breaking it.
int CIhmTableauView::RowHeight(const STable& table, const SRow& row)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    int height = 0;
    for (std::size_t index = 0; index < table.Columns.size(); ++index)
    {
        const EColumn column = table.Columns[index];
        if (column == kColumnParameters)
            height = std::max(height, GfxHeight(MeasureParameters(painter, *row.Block)));
        else if (column == kColumnFunction)
        {
            height = std::max(
                height,
                Measure(m_bodyFont, CellText(table, column, row), table.Widths[index]).height());
        }
        else if (column == kColumnSymbol)
        {
            // One more than the picture, which is drawn one pixel below the row's top.
            height = std::max(height, BlockPicture(*row.Block).height() + 1);
        }
        else
        {
            height = std::max(
                height, Measure(m_bodyFont, CellText(table, column, row), kUnbounded).height());
        }
    }
    return height + 3;
}

// Must add up to what DrawCard paints. With a title line of 18 and a preview of 60 the card takes
// 10 + 18 + 60 + 2 = 90 pixels, and DrawCard's bottom rule falls at 10 + 18 + 60 + 1 = 89, the
// last row of pixels inside it.
int CIhmTableauView::CardHeight(CFctBase& block)
{
    QImage scratch(1, 1, QImage::Format_ARGB32);
    QPainter painter(&scratch);
    CGfxPainterSurface surface(painter);
    RECT detail{};
    block.MeasurePreview(surface, detail);
    // A fixed sample stands for the text, so the line does not change with the label; a taller
    // picture raises it.
    const int line = std::max(Measure(m_bodyFont, "Tj0l", kUnbounded).height() + 4,
                              BlockPicture(block).height() + 2);
    return kCardGap + line + GfxHeight(detail) + 2;
}

// Builds the stream from scratch, so it can run again for another page width. Tables below
// kRuledTables become a title, a header and rows; later ones a title and a card for each block. An
// entry is the index into the table's rows, or -1 for titles, headers and spaces, and DrawBlock
// tells a card from its title by that sign.
std::vector<SIhmReportBlock> CIhmTableauView::BuildBlocks()
{
    std::vector<SIhmReportBlock> blocks;
    m_layout.clear();
    m_blockTables.clear();
    const auto add = [&](EIhmReportBlock kind, int height, int item, int entry)
    {
        blocks.push_back({kind, height, item, entry});
        // The table being measured is not in m_layout yet, so the size now is the index it gets
        // when it is pushed after its last block.
        m_blockTables.push_back(m_layout.size());
    };
    for (int index = 0; index < m_tables.GetTableCount(); ++index)
    {
        const CIhmSummaryTables::Table& source = m_tables.GetTable(index);
        if (source.empty())
            continue;
        STable table;
        table.Index = index;
        for (const auto& [key, block] : source)
            table.Rows.push_back(SRow{block, key});
        const int item = TitleItem(index);
        const QString title = TableTitle(index);
        if (index < CIhmSummaryTables::kRuledTables)
        {
            table.Columns = TableColumns(index);
            // Comes before the rows are added, because RowHeight needs the function column's final
            // width.
            LayOutTable(table);
            // The 12 pixels below the text hold the title's rule and the blank before the header.
            add(EIhmReportBlock::kTableTitle, SectionTitleTextHeight(title) + 12, item, -1);
            add(EIhmReportBlock::kTableHeader, table.HeaderHeight, item + 1, -1);
            for (std::size_t row = 0; row < table.Rows.size(); ++row)
            {
                add(EIhmReportBlock::kTableRow, RowHeight(table, table.Rows[row]), item + 1,
                    static_cast<int>(row));
            }
        }
        else
        {
            add(EIhmReportBlock::kItem, SectionTitleTextHeight(title) + 2, item, -1);
            for (std::size_t row = 0; row < table.Rows.size(); ++row)
            {
                add(EIhmReportBlock::kItem, CardHeight(*table.Rows[row].Block), item + 1,
                    static_cast<int>(row));
            }
        }
        add(EIhmReportBlock::kSpace, 20, item + 2, -1);
        // Moved in even when it holds cards, since the index recorded for its blocks counts on one
        // layout entry per table that is not empty.
        m_layout.push_back(std::move(table));
    }
    if (m_document.HasCommExtension())
    {
        AddCommModuleSection(blocks);
        // Communication blocks belong to no summary table. The filler keeps one index per block,
        // and DrawBlock must not look it up for them.
        m_blockTables.resize(blocks.size(), 0);
    }
    return blocks;
}

// Draws the rules of one row. A column takes its width plus one pixel for the rule on its left,
// and a last rule closes the row: widths of 40 and 100 put the rules at 0, 41 and 142. The lower
// rule lies one pixel below the row's height, so a row placed directly beneath draws its upper
// rule over it.
void CIhmTableauView::DrawRowFrame(QPainter& painter, const std::vector<int>& widths, int top,
                                   int height, bool header)
{
    int width = 1;
    for (int column : widths)
        width += column + 1;
    // Filled before the rules, which would otherwise be covered.
    if (header)
        painter.fillRect(QRect(0, top, width, height), kHeaderColour);
    painter.drawLine(0, top, width, top);
    int x = 0;
    for (int column : widths)
    {
        painter.drawLine(x, top, x, top + height);
        x += column + 1;
    }
    painter.drawLine(x, top, x, top + height);
    painter.drawLine(0, top + height, width, top + height);
}

// Draws a data row, or the header when row is null. The cells advance by width plus one, starting
// one pixel past their left rule; this is the same step as in DrawRowFrame, and the two must
// change together.
void CIhmTableauView::DrawTableRow(QPainter& painter, const STable& table, const SRow* row, int top,
                                   int height)
{
    painter.save();
    painter.setFont(m_bodyFont);
    DrawRowFrame(painter, table.Widths, top, height, row == nullptr);
    int x = 0;
    for (std::size_t index = 0; index < table.Columns.size(); ++index)
    {
        const EColumn column = table.Columns[index];
        const int cellWidth = table.Widths[index];
        const QRect cell(x + 1, top, cellWidth, height);
        // A comment squeezed to nothing by LayOutTable keeps its rules but gets no text.
        if (cellWidth > 0)
        {
            if (row == nullptr)
            {
                painter.setPen(Qt::white);
                painter.drawText(cell, Qt::AlignCenter | Qt::TextWordWrap,
                                 IhmLoadQString(ColumnInfo(column, table.Index).Text));
                painter.setPen(Qt::black);
            }
            else if (column == kColumnParameters)
            {
                RECT measured = MeasureParameters(painter, *row->Block);
                if (!GfxIsRectEmpty(measured))
                {
                    CGfxPainterSurface surface(painter);
                    // Centres the drawing in the row: a drawing of 24 in a row of 40 starts 8
                    // pixels down.
                    const int dy = (height - GfxHeight(measured)) / 2;
                    row->Block->DrawParamText(
                        surface, GfxOffsetRect(measured, cell.left(), cell.top() + dy));
                    // The block draws with the same painter and may have changed its font, so the
                    // table's is set again for the next cells.
                    painter.setFont(m_bodyFont);
                }
            }
            else if (column == kColumnSymbol)
            {
                const QPixmap picture = BlockPicture(*row->Block);
                if (!picture.isNull())
                    painter.drawPixmap(cell.left(), cell.top() + 1, picture);
            }
            else
            {
                QString text = CellText(table, column, *row);
                int flags = Qt::AlignVCenter;
                if (column == kColumnComment)
                {
                    // The column may have been cut below its text's width, so the text ends in an
                    // ellipsis rather than running past the frame.
                    text = QFontMetrics(m_bodyFont).elidedText(text, Qt::ElideRight, cell.width());
                    flags |= Qt::AlignLeft;
                }
                else
                {
                    // The function alone wraps, with the flags and width RowHeight measured it
                    // with, so the lines fit the row.
                    flags |= Qt::AlignHCenter | (column == kColumnFunction ? kWrap : 0);
                }
                painter.drawText(cell, flags, text);
            }
        }
        x += cellWidth + 1;
    }
    painter.restore();
}

// Draws a block as a card: a line with label, picture, function and comment, and the block's
// preview under it. x moves along the line as parts are added; a missing picture or comment takes
// no width and brings no rule.
void CIhmTableauView::DrawCard(QPainter& painter, CFctBase& block, int top)
{
    painter.save();
    painter.setFont(m_bodyFont);
    std::string label;
    std::string function;
    block.GetColumnText(2, label);
    block.GetColumnText(1, function);
    const QString labelText = IhmToQString(label);
    const QString functionText = IhmToQString(function);
    const QString comment = IhmToQString(block.GetComment());
    const QPixmap picture = BlockPicture(block);
    // The same sum as in CardHeight; a different one would push the preview out of the height
    // reserved for the card.
    const int line =
        std::max(Measure(m_bodyFont, "Tj0l", kUnbounded).height() + 4, picture.height() + 2);
    const int y = top + kCardGap;
    // Twice the text's width, so a label of 24 stands centred in 48 with 12 free on either side.
    const int labelWidth = Measure(m_bodyFont, labelText, kUnbounded, 0).width() * 2;
    const int functionWidth = Measure(m_bodyFont, functionText, kUnbounded, 0).width() + 10;
    const int commentWidth =
        comment.isEmpty() ? 0 : Measure(m_bodyFont, comment, kUnbounded, 0).width() + 10;
    int x = 0;
    painter.drawText(QRect(x, y, labelWidth, line), Qt::AlignCenter, labelText);
    x += labelWidth;
    painter.drawLine(x, y, x, y + line);
    if (!picture.isNull())
    {
        painter.drawPixmap(x + 1, y + 1, picture);
        x += picture.width() + 2;
        painter.drawLine(x, y, x, y + line);
    }
    // The text begins 5 pixels in and its width was taken 10 larger, which leaves 5 after it.
    painter.drawText(QRect(x + 5, y, functionWidth, line), Qt::AlignVCenter, functionText);
    x += functionWidth;
    if (!comment.isEmpty())
    {
        painter.drawLine(x, y, x, y + line);
        painter.drawText(QRect(x + 5, y, commentWidth, line), Qt::AlignVCenter, comment);
        x += commentWidth;
    }
    CGfxPainterSurface surface(painter);
    RECT detail{};
    block.MeasurePreview(surface, detail);
    // The frame spans the wider of the title line and the preview: with 180 and 240 the right rule
    // stands at 241.
    const int width = std::max(x, GfxWidth(detail)) + 1;
    const int bottom = y + line + GfxHeight(detail) + 1;
    block.DrawPreview(surface, GfxOffsetRect(detail, 0, y + line + 1));
    // The frame follows the preview, so that the preview cannot paint over it.
    painter.drawLine(0, y, width, y);
    painter.drawLine(0, y + line, width, y + line);
    painter.drawLine(0, y, 0, bottom);
    painter.drawLine(width, y, width, bottom);
    painter.drawLine(0, bottom, width, bottom);
    painter.restore();
}

void CIhmTableauView::DrawBlock(QPainter& painter, const SIhmReportBlock& block,
                                const SIhmPlacedBlock& placed)
{
    if (block.Kind == EIhmReportBlock::kSpace)
        return;
    // Tested before the table lookup, since these blocks carry the filler index 0: it would give
    // them the first summary table, or throw when there is none. It holds as long as the summary
    // tables' item numbers stay below kCommTitleItem.
    if (block.Item >= kCommTitleItem)
    {
        DrawCommBlock(painter, block, placed);
        return;
    }
    // placed.Block is the position in the stream, the same order in which BuildBlocks filled
    // m_blockTables.
    STable& table = m_layout.at(m_blockTables.at(static_cast<std::size_t>(placed.Block)));
    switch (block.Kind)
    {
    case EIhmReportBlock::kTableTitle:
        DrawSectionTitle(painter, TableTitle(table.Index), placed.Top);
        break;
    case EIhmReportBlock::kTableHeader:
        DrawTableRow(painter, table, nullptr, placed.Top, placed.Height);
        break;
    case EIhmReportBlock::kTableRow:
        DrawTableRow(painter, table, &table.Rows.at(static_cast<std::size_t>(block.Entry)),
                     placed.Top, placed.Height);
        break;
    default:
        // Tables of cards reach this case for title and cards alike; the title carries the entry
        // -1.
        if (block.Entry < 0)
            DrawSectionTitle(painter, TableTitle(table.Index), placed.Top);
        else
            DrawCard(painter, *table.Rows.at(static_cast<std::size_t>(block.Entry)).Block,
                     placed.Top);
        break;
    }
}

// ---- The communication-module section ----

QString CIhmTableauView::MessageText(int alarm) const
{
    // The message as one text: the predefined wording, for the module's alarm a line with its
    // condition, and a closing heading when there are recipients. The recipients are not in it,
    // because DrawMessage sets them as a tabbed table below. Alarm 0 is the controller's, any
    // other value the module's.
    SIhmCommSettings& comm = m_document.GetCommSettings();
    const bool controller = alarm == 0;
    std::string text = IhmPredefinedMessageText(
        controller ? kTextControllerAlarm : kTextModuleAlarm,
        controller ? comm.alarm1Subject : comm.alarm2Subject,
        controller ? comm.alarm1Body : comm.alarm2Body,
        controller ? comm.alarm1ErrorPosition : comm.alarm2ErrorPosition);
    if (!controller)
        text += "\n" + IhmLoadString(kTextCondition) + " : " +
                IhmAlarmConditionText(comm.alarm2Conditions);
    if (!MessageRecipients(alarm).empty())
        text += "\n" + IhmLoadString(kTextMessageRecipients) + " : ";
    return IhmToQString(text);
}

// An empty string is what MessageText, MessageHeight and DrawMessage take for no recipients, so
// heading, height and table appear or vanish together.
std::string CIhmTableauView::MessageRecipients(int alarm) const
{
    SIhmCommSettings& comm = m_document.GetCommSettings();
    std::string table;
    (alarm == 0 ? comm.alarm1Recipients : comm.alarm2Recipients).FormatTable(table, false);
    return table;
}

// The sum of what DrawMessage uses, plus 5 pixels of blank. A text of 48 and a recipient table of
// 30 give 48 + 30 + 2 + 5 = 85; without recipients it is 53.
int CIhmTableauView::MessageHeight(int alarm) const
{
    int height = Measure(m_textFont, MessageText(alarm), GetPageWidth()).height();
    const std::string recipients = MessageRecipients(alarm);
    if (!recipients.empty())
    {
        QImage scratch(1, 1, QImage::Format_ARGB32);
        QPainter painter(&scratch);
        // The surface measures through this painter, so it needs the font DrawMessage sets.
        painter.setFont(m_textFont);
        CGfxPainterSurface surface(painter);
        height += GfxHeight(FctMeasureTabbedText(surface, recipients, 1, false)) + 2;
    }
    return height + 5;
}

void CIhmTableauView::DrawMessage(QPainter& painter, int alarm, int top) const
{
    painter.save();
    painter.setFont(m_textFont);
    const QString text = MessageText(alarm);
    const QRect bounds = Measure(m_textFont, text, GetPageWidth());
    painter.drawText(QRect(0, top, GetPageWidth(), bounds.height()), kWrap | Qt::AlignLeft, text);
    const std::string recipients = MessageRecipients(alarm);
    if (!recipients.empty())
    {
        CGfxPainterSurface surface(painter);
        // Measured with the same arguments as in MessageHeight, then moved right by the indent and
        // 2 pixels below the text.
        const RECT table = FctMeasureTabbedText(surface, recipients, 1, false);
        const int indent = QFontMetrics(m_textFont).horizontalAdvance(kIndent);
        FctDrawTabbedText(surface, recipients,
                          GfxOffsetRect(table, indent, top + bounds.height() + 2), 1, false);
    }
    painter.restore();
}

// Sizes a table of plain texts. The first `widened` columns grow to their longest cell plus 20;
// the others stay at the larger of minimum and header. `minimums` needs a value for each header
// and a row a cell for each widened column, as neither is checked here.
void CIhmTableauView::LayOutTextTable(STextTable& table, const std::vector<int>& minimums,
                                      std::size_t widened) const
{
    table.Widths.clear();
    table.HeaderHeight = 0;
    for (std::size_t column = 0; column < table.Headers.size(); ++column)
    {
        const QRect header = Measure(m_bodyFont, table.Headers[column], kUnbounded, 0);
        int width = std::max(minimums[column], header.width() + 20);
        if (column < widened)
        {
            for (const std::vector<QString>& row : table.Rows)
                width = std::max(width, Measure(m_bodyFont, row[column], kUnbounded, 0).width() + 20);
        }
        table.Widths.push_back(width);
        table.HeaderHeight = std::max(table.HeaderHeight, header.height() + 3);
    }
    // One height serves all rows, because DrawTextRow does not wrap its cells.
    table.RowHeight = Measure(m_bodyFont, "Tj0l", kUnbounded, 0).height() + 3;
}

// Appends the section after the summary tables: title, the two messages, the recipient book, the
// recipients with the control right, and the two length limits. It refills m_bookTable and
// m_commandTable, which DrawCommBlock reads when the pages are drawn.
void CIhmTableauView::AddCommModuleSection(std::vector<SIhmReportBlock>& blocks)
{
    SIhmCommSettings& comm = m_document.GetCommSettings();
    // Records no table index, unlike the lambda in BuildBlocks, which makes up for it after this
    // call.
    const auto add = [&](EIhmReportBlock kind, int height, int item, int entry)
    { blocks.push_back({kind, height, item, entry}); };
    const auto boldLine = [&] { return Measure(m_boldFont, "Tj0l", kUnbounded, 0).height() + 4; };

    add(EIhmReportBlock::kPageStart, SectionTitleTextHeight(IhmLoadQString(kTextCommTitle)) + 12,
        kCommTitleItem, -1);
    add(EIhmReportBlock::kItem, boldLine(), kItemSubtitle, -1);
    for (int alarm = 0; alarm < 2; ++alarm)
        add(EIhmReportBlock::kItem, MessageHeight(alarm), kItemFirstMessage + alarm, -1);
    add(EIhmReportBlock::kSpace, 10, kItemFirstMessage + 1, -1);

    const CBaseAnnuaireDestinataire& book = comm.programRecipients;
    m_bookTable = STextTable{};
    m_commandTable = STextTable{};
    m_bookTable.Headers = {IhmLoadQString(kTextName), IhmLoadQString(kTextAddress)};
    // The book's own short titles, the name's first.
    const std::vector<SIhmAnnuaireColumn> columns = IhmAnnuaireColumns(kBookColumns, 1);
    // Starts at 1 because the name's header is already in place, followed by the address.
    for (std::size_t column = 1; column < columns.size(); ++column)
        m_bookTable.Headers.push_back(IhmToQString(columns[column].title));
    m_commandTable.Headers = {IhmLoadQString(kTextName), IhmLoadQString(kTextAddress),
                              IhmLoadQString(kTextCommand)};
    for (int i = 0; i < book.GetCount(); ++i)
    {
        const CBaseDestinataire& entry = book.GetAt(i);
        std::vector<QString> row{IhmToQString(entry.name), IhmToQString(entry.address)};
        const std::vector<std::string> cells = IhmAnnuaireCells(entry, kBookColumns);
        // Skips the name's cell in step with the headers, so that cells and headers stay aligned.
        for (std::size_t cell = 1; cell < cells.size(); ++cell)
            row.push_back(IhmToQString(cells[cell]));
        m_bookTable.Rows.push_back(row);
        // Such an entry appears in both tables. The last of its cells is the control right's text,
        // the one column asked for besides the name.
        if (entry.controlRight != 0)
        {
            m_commandTable.Rows.push_back(
                {IhmToQString(entry.name), IhmToQString(entry.address),
                 IhmToQString(IhmAnnuaireCells(entry, kCommandColumn).back())});
        }
    }
    // Seven minimums: name, address and the five columns of kBookColumns. The first three also
    // grow with their cells. A further column in the mask needs a further minimum here.
    LayOutTextTable(m_bookTable, {40, 60, 50, 10, 10, 10, 10}, 3);
    // The command's text is as wide as the longer of its two texts.
    LayOutTextTable(m_commandTable, {40, 60, 10}, 3);
    const auto addTable = [&](const STextTable& table, int titleItem)
    {
        // Without rows the title and header are left out as well, so an empty book prints neither
        // table.
        if (table.Rows.empty())
            return;
        add(EIhmReportBlock::kTableTitle, boldLine(), titleItem, -1);
        // Header and rows share one item number; the block's kind tells them apart when drawn.
        add(EIhmReportBlock::kTableHeader, table.HeaderHeight, titleItem + 1, -1);
        for (std::size_t row = 0; row < table.Rows.size(); ++row)
            add(EIhmReportBlock::kTableRow, table.RowHeight, titleItem + 1, static_cast<int>(row));
        add(EIhmReportBlock::kSpace, 10, titleItem + 1, -1);
    };
    addTable(m_bookTable, kItemBookTitle);
    addTable(m_commandTable, kItemCommandTitle);
    add(EIhmReportBlock::kItem, boldLine(), kItemNameLimit, -1);
    add(EIhmReportBlock::kItem, boldLine(), kItemEmailLimit, -1);
}

// A negative row draws the headers, in white on the filled frame; any other is an index into the
// table's rows and throws when out of range.
void CIhmTableauView::DrawTextRow(QPainter& painter, const STextTable& table, int row, int top,
                                  int height) const
{
    painter.save();
    painter.setFont(m_bodyFont);
    const bool header = row < 0;
    DrawRowFrame(painter, table.Widths, top, height, header);
    const std::vector<QString>& cells =
        header ? table.Headers : table.Rows.at(static_cast<std::size_t>(row));
    if (header)
        painter.setPen(Qt::white);
    int x = 0;
    for (std::size_t column = 0; column < table.Widths.size() && column < cells.size(); ++column)
    {
        const QRect cell(x + 1, top, table.Widths[column], height);
        // Names and addresses read from the left, the marks and counts centred.
        const int align = header || column >= 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        // The 3 pixels keep a text set to the left off its rule.
        painter.drawText(header || column >= 2 ? cell : cell.adjusted(3, 0, 0, 0),
                         align | Qt::AlignVCenter, cells[column]);
        x += table.Widths[column] + 1;
    }
    painter.restore();
}

// Draws a block of the section, table parts by their kind and the rest by item number. The kind is
// tested first because a table's header and rows have the same item.
void CIhmTableauView::DrawCommBlock(QPainter& painter, const SIhmReportBlock& block,
                                    const SIhmPlacedBlock& placed) const
{
    SIhmCommSettings& comm = m_document.GetCommSettings();
    const auto boldText = [&](const QString& text, int top)
    {
        painter.save();
        painter.setFont(m_boldFont);
        painter.drawText(QRect(0, top, GetPageWidth(), placed.Height), Qt::AlignLeft | Qt::AlignTop,
                         text);
        painter.restore();
    };
    const auto limit = [&](unsigned label, u16 value)
    {
        const QString bold = IhmLoadQString(label) + " :";
        boldText(bold, placed.Top);
        painter.save();
        painter.setFont(m_textFont);
        // The value continues the line of its bold label, so it starts where the label ends in the
        // bold font.
        const int x = QFontMetrics(m_boldFont).horizontalAdvance(bold);
        painter.drawText(QRect(x, placed.Top, GetPageWidth() - x, placed.Height),
                         Qt::AlignLeft | Qt::AlignTop,
                         "  " + IhmToQString(IhmFormat(kTextCharacters, {static_cast<int>(value)})));
        painter.restore();
    };
    // Items 239 and 240 take the book, 241 and 242 the commands. Blocks outside the tables get one
    // too but do not use it.
    const STextTable& table = block.Item < kItemCommandTitle ? m_bookTable : m_commandTable;
    switch (block.Kind)
    {
    case EIhmReportBlock::kTableTitle:
        boldText(IhmLoadQString(block.Item == kItemBookTitle ? kTextProgramBook
                                                              : kTextCommandRecipients),
                 placed.Top);
        return;
    case EIhmReportBlock::kTableHeader:
        DrawTextRow(painter, table, -1, placed.Top, placed.Height);
        return;
    case EIhmReportBlock::kTableRow:
        DrawTextRow(painter, table, block.Entry, placed.Top, placed.Height);
        return;
    default:
        break;
    }
    switch (block.Item)
    {
    case kCommTitleItem:
        DrawSectionTitle(painter, IhmLoadQString(kTextCommTitle), placed.Top);
        break;
    case kItemSubtitle:
        boldText(IhmLoadQString(kTextPredefinedMessages), placed.Top);
        break;
    case kItemFirstMessage:
    case kItemFirstMessage + 1:
        // Item 237 gives alarm 0 and 238 alarm 1, the numbering used when the blocks were added.
        DrawMessage(painter, block.Item - kItemFirstMessage, placed.Top);
        break;
    case kItemNameLimit:
        limit(kTextNameLimit, comm.maxStationNameLength);
        break;
    case kItemEmailLimit:
        limit(kTextEmailLimit, comm.maxEmailLength);
        break;
    default:
        break;
    }
}
