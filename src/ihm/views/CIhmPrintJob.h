#pragma once

// One print job of a project, started from a program view: the refusals before it starts, the
// page grids of its sections (cover, program diagram, supervision, summary tables, operating
// file), and each page drawn with its header and footer. Diagram pages draw the sheet's
// graphic objects through the view's own painting path, scaled into the page's drawing zone
// and clipped to it. Print, preview and PDF all run the same job on a QPrinter.
//
// A ladder program prints 20 rungs a page, each page with the column header band of the sheet
// above its rungs, the rung numbers in the sheet's margin. The sheet is measured and painted
// laid out as a printout lays it out, 1024 units wide at 1:1, whatever the window shows.
//
// The job lays pages out at the screen's resolution (96 pixels per inch): the blocks' point
// fonts then measure on paper as on the screen and a drawing keeps its proportions; the
// output stays vector, so nothing is lost in sharpness.

#include "ihm/doc/CIhmOperatingFile.h"
#include "ihm/doc/CIhmPageMetrics.h"
#include "ihm/doc/CIhmPrintPagination.h"
#include "ihm/doc/IhmPrintSections.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class CIhmBaseView;
class CIhmDossierExploitationView;
class CIhmHeaderFooter;
class CIhmIntroductionView;
class CIhmLdEditView;
class CIhmPrintInfo;
class CIhmProjetDoc;
class CIhmTableauView;
class QPainter;
class QPrinter;

class CIhmPrintJob
{
public:
    static constexpr int kJobDpi = 96;
    static constexpr unsigned kTextProgramTitle = 41273;
    static constexpr unsigned kTextSupervisionTitle = 41274;
    static constexpr unsigned kTextMacroTitle = 41281;

    /// A job of the view's document; the view must have a document.
    explicit CIhmPrintJob(CIhmBaseView& start);
    ~CIhmPrintJob();

    /// The checks before the job: a refusal is shown as a warning and gives false. A part
    /// whose print area is empty is reported and left out; the rest prints.
    bool Prepare();
    /// Sets the printer up for the job (resolution, whole paper) and computes every section's
    /// pages on it; false, with a warning, when the page leaves no room to print.
    bool Begin(QPrinter& printer);
    /// The job's last page.
    int GetPageCount() const;
    /// Draws the page (from 1) with the painter's origin at the paper's corner.
    void PrintPage(QPainter& painter, int page);
    /// Prints the pages of the printer's range (all when it has none) on it.
    bool Run(QPrinter& printer);

    const CIhmPrintPagination& GetPagination() const { return m_pagination; }
    const SIhmPrintDevice& GetDevice() const { return m_device; }
    /// The usable width and height of a page, in page pixels.
    double GetUsableWidth() const { return m_metrics ? m_metrics->GetUsableWidthPixels() : 0; }
    double GetUsableHeight() const { return m_metrics ? m_metrics->GetUsableHeightPixels() : 0; }
    /// The top of the drawing zone (below margin and header), in page pixels from the
    /// printable area's top.
    double GetZoneTop() const;
    /// The row of the header's rule, in page pixels from the printable area's top; -1 when
    /// the header is empty.
    double GetHeaderRuleRow() const;
    /// The height of the diagram section titles, in page pixels.
    double GetTitleHeight() const;
    /// The layout of the program diagram.
    const SIhmPageGrid& GetProgramGrid() const { return m_programGrid; }
    /// The titles of the macro diagrams of the job, in print order.
    std::vector<QString> GetMacroTitles() const;

private:
    struct SDiagramPart
    {
        CIhmBaseView* View = nullptr;
        RECT Area{};
        SIhmPageGrid Grid;
        QString Title;
        bool Background = true;
        /// The ladder program's view, its sheet printed a page of rungs at a time; null for a
        /// diagram.
        CIhmLdEditView* Ladder = nullptr;
    };

    SIhmPageGrid DiagramGrid(const SDiagramPart& part, int sheets) const;
    /// The area of the ladder sheet as the printout lays it out; one page across, a page down
    /// for every 20 rungs of the area, scaled so that the title, the column header band and 20
    /// rungs fill the usable height.
    SIhmPageGrid LadderGrid(SDiagramPart& part);
    void DrawDiagramPage(QPainter& painter, const SDiagramPart& part, int sectionPage);
    /// A page of rungs under the column header band, one title height below the zone's top.
    void DrawLadderPage(QPainter& painter, const SDiagramPart& part, int sectionPage);
    /// The section's title at the top of the drawing zone.
    void DrawTitle(QPainter& painter, const QString& title);
    void DrawReportPage(QPainter& painter, class CIhmReportRenderer& renderer, int sectionPage);
    void DrawBands(QPainter& painter, const SIhmPageLocation& location);
    void Warn(const std::string& text) const;

    CIhmBaseView& m_start;
    CIhmProjetDoc* m_document;
    CIhmPrintInfo& m_settings;
    CIhmPrintPagination m_pagination;
    SIhmPrintDevice m_device;
    std::unique_ptr<CIhmPageMetrics> m_metrics;
    CIhmOperatingFile m_operatingFile;
    std::unique_ptr<CIhmIntroductionView> m_cover;
    std::unique_ptr<CIhmTableauView> m_tables;
    std::unique_ptr<CIhmDossierExploitationView> m_operating;
    SDiagramPart m_program;
    SDiagramPart m_supervision;
    /// The macro views bound to a macro, in the document's view order.
    std::vector<SDiagramPart> m_macros;
    SIhmPageGrid m_programGrid;
    bool m_prepared = false;
};
