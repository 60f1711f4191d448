/*
 * Lays a report section out as measured blocks and draws it page by page, leaving the content to
 * the subclass. Paginate gets the blocks from BuildBlocks and spreads them over the page height;
 * OnDraw then hands the blocks placed on one page to DrawBlock. SetPageSize comes first, and a
 * later change of size needs a new Paginate, because the kept blocks were measured for the old
 * one.
 */
#include "ihm/views/CIhmReportRenderer.h"

#include <QFontMetrics>
#include <QPainter>

void CIhmReportRenderer::SetPageSize(int width, int height)
{
    m_pageWidth = std::max(1, width);
    m_pageHeight = std::max(1, height);
}

int CIhmReportRenderer::Paginate()
{
    m_blocks = BuildBlocks();
    m_pages = IhmPaginateReport(m_blocks, m_pageHeight);
    return GetPageCount();
}

void CIhmReportRenderer::OnDraw(QPainter& painter, int page)
{
    if (page < 1 || page > GetPageCount())
        return;
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Qt::black);
    // Pages count from 1 and the vector from 0. A placed block holds an index into m_blocks, so
    // both vectors must come from the same Paginate.
    for (const SIhmPlacedBlock& placed : m_pages[static_cast<std::size_t>(page - 1)].Blocks)
        DrawBlock(painter, m_blocks[static_cast<std::size_t>(placed.Block)], placed);
    painter.restore();
}

QFont CIhmReportRenderer::ReportFont(double points, bool bold, bool fixedPitch)
{
    QFont font;
    if (fixedPitch)
        font.setFamilies({"Courier New", "Liberation Mono"});
    else
        font.setFamilies({"Arial", "Liberation Sans"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont CIhmReportRenderer::TitleFont()
{
    QFont font = ReportFont(10, true);
    // Replaces the 10 points given above, so the title's height does not depend on the resolution.
    font.setPixelSize(16);
    return font;
}

int CIhmReportRenderer::SectionTitleTextHeight(const QString& text) const
{
    const QFontMetrics metrics(TitleFont());
    return metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, text).height();
}

void CIhmReportRenderer::DrawSectionTitle(QPainter& painter, const QString& text, int top) const
{
    painter.save();
    painter.setFont(TitleFont());
    const QFontMetrics metrics(TitleFont());
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::TextExpandTabs, text);
    // A tenth wider than measured, so that a small difference in text width cuts nothing off: 200
    // becomes 221.
    painter.drawText(QRect(0, top, static_cast<int>(bounds.width() * 1.1) + 1, bounds.height()),
                     Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop, text);
    const int rule = top + bounds.height() + 1;
    painter.drawLine(0, rule, GetPageWidth(), rule);
    painter.restore();
}
