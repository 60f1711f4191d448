#pragma once

// The report sections of a printout (cover page, summary tables, operating file) as renderers
// made for the job: each lays its section out as a stream of measured blocks for the page
// size it is given, paginates it, and draws a page. Units are the page's pixels, which the
// job keeps at the screen's resolution so that point fonts measure as on screen.

#include "ihm/doc/IhmReportLayout.h"
#include "ihm/views/CIhmPrintView.h"

#include <QFont>

#include <vector>

class QPainter;

class CIhmReportRenderer : public CIhmPrintView
{
public:
    explicit CIhmReportRenderer(TYPE_OBJET type) : CIhmPrintView(type) {}

    /// The usable page, set before pagination.
    void SetPageSize(int width, int height);
    int GetPageWidth() const { return m_pageWidth; }
    int GetPageHeight() const { return m_pageHeight; }
    /// Lays the section out for the page size; its page count, 0 when nothing prints.
    int Paginate();
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Draws the page (from 1) with its top-left corner at the painter's origin.
    void OnDraw(QPainter& painter, int page);

    /// An Arial font (its metric twin where Arial is missing).
    static QFont ReportFont(double points, bool bold = false, bool fixedPitch = false);
    /// The title font: 16 pixels high, bold.
    static QFont TitleFont();

protected:
    /// The measured blocks of the section for the current page width.
    virtual std::vector<SIhmReportBlock> BuildBlocks() = 0;
    /// Draws one block in the band [top, top + height) of the page.
    virtual void DrawBlock(QPainter& painter, const SIhmReportBlock& block,
                           const SIhmPlacedBlock& placed) = 0;

    /// Section title: the text, a rule 1 unit below it across the page.
    void DrawSectionTitle(QPainter& painter, const QString& text, int top) const;
    int SectionTitleTextHeight(const QString& text) const;

private:
    int m_pageWidth = 1;
    int m_pageHeight = 1;
    std::vector<SIhmReportBlock> m_blocks;
    std::vector<SIhmReportPage> m_pages;
};
