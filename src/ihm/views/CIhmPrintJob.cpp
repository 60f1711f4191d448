/*
 * Turns a project into numbered pages and sends them to a printer. Prepare checks the settings and
 * gathers the sections to print; Begin measures the paper, the bands and each section, which
 * yields the page counts; PrintPage finds the section a page belongs to and paints its content,
 * then the header and footer. Run ties Begin and PrintPage together for a page range, but Prepare
 * must have succeeded before it. The passes share m_pagination for the counts, m_metrics for the
 * usable area, and a view, area and grid for each diagram. m_metrics exists only once Begin has
 * measured the bands, so the drawing methods cannot be used earlier.
 */
#include "ihm/views/CIhmPrintJob.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxLdFond.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxViewTypes.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentViews.h"
#include "ihm/doc/IhmPrintRefusal.h"
#include "ihm/doc/IhmSheetLayouts.h"
#include "ihm/doc/IhmTemplateExpansion.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmDossierExploitationView.h"
#include "ihm/views/CIhmHeaderFooter.h"
#include "ihm/views/CIhmIntroductionView.h"
#include "ihm/views/CIhmTableauView.h"
#include "ihm/views/IhmPrintDates.h"
#include "ihm/views/ladder/CIhmLdEditView.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace
{

constexpr unsigned kTextNoProgramSelection = 37547;
constexpr unsigned kTextNoSupervisionSelection = 37548;
/// The sample document name of the measuring pass: a full line with ascender and descender.
constexpr const char* kSampleName = "Tj0l";

// Sized in pixels, so the height that GetTitleHeight measures without a painter also holds for the
// title painted on the page.
QFont DiagramTitleFont()
{
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

/// The height of a rung of the ladder sheet at its zoom.
int LadderRungHeight(const CGfxLdFond& ladder)
{
    u8 numerator = 1;
    u8 denominator = 1;
    ladder.GetZoomRatio(numerator, denominator);
    return GfxZoomed(CGfxLdFond::kRowHeight, numerator, denominator);
}

/// The ladder sheet laid out for the printout while the job measures or paints it.
class CLadderPrintLayout
{
public:
    // A null view makes the guard do nothing, so callers can create it without first asking
    // whether the program is a ladder.
    explicit CLadderPrintLayout(CIhmLdEditView* view) : m_view(view)
    {
        if (m_view != nullptr)
            m_view->BeginPrintLayout();
    }
    // Ends the layout on each way out of the scope, early returns included, so the view on screen
    // does not stay in its print layout.
    ~CLadderPrintLayout()
    {
        if (m_view != nullptr)
            m_view->EndPrintLayout();
    }
    // A copy would end the same layout twice.
    CLadderPrintLayout(const CLadderPrintLayout&) = delete;
    CLadderPrintLayout& operator=(const CLadderPrintLayout&) = delete;

private:
    CIhmLdEditView* m_view;
};

} // namespace

CIhmPrintJob::CIhmPrintJob(CIhmBaseView& start)
    : m_start(start), m_document(start.GetProjectDocument()), m_settings(m_document->GetPrintInfo())
{
}

// Defined here, where the report views are complete types, because deleting them through
// unique_ptr needs that.
CIhmPrintJob::~CIhmPrintJob() = default;

void CIhmPrintJob::Warn(const std::string& text) const
{
    IhmMessageBox(text, MB_OK | MB_ICONWARNING);
}

// Returns false after a refusal or when empty tables are the sole content. An empty diagram
// selection only warns and marks its section empty, so the rest can still print. m_prepared is
// cleared at the start and set at the very end, which makes Begin refuse after a failed attempt.
bool CIhmPrintJob::Prepare()
{
    m_pagination.ResetPagination();
    m_prepared = false;
    const std::string refusal = IhmPrintJobRefusal(m_settings, m_operatingFile);
    if (!refusal.empty())
    {
        Warn(refusal);
        return false;
    }
    // A language other than ladder is paginated as FBD.
    m_pagination.ProgramLanguage = m_document->GetLanguage() == IFctProjectDocument::kLanguageLadder
                                       ? CIhmPrintPagination::kLanguageLadder
                                       : CIhmPrintPagination::kLanguageFbd;
    // Macros have no sheet choice of their own here; they take the program's.
    m_settings.MacroSheets = m_settings.ProgramSheets;
    m_macros.clear();
    // This setting governs the diagram, macros, supervision, cover and tables together. With it
    // off, only the operating file can still be added below.
    if (m_settings.PrintProgram)
    {
        if (m_settings.PrintDiagram)
        {
            const bool ladder =
                m_pagination.ProgramLanguage == CIhmPrintPagination::kLanguageLadder;
            m_program.View = dynamic_cast<CIhmBaseView*>(
                m_document->FindViewOfType(ladder ? GfxViewType::kLadder : GfxViewType::kFbd));
            m_program.Ladder = ladder ? dynamic_cast<CIhmLdEditView*>(m_program.View) : nullptr;
            // Has to be in force before the area is read, so that the ladder is measured as it
            // will print. For an FBD program m_program.Ladder is null and the guard does nothing.
            const CLadderPrintLayout layout(m_program.Ladder);
            // A missing view gives an empty rectangle and so ends in the same warning and flag as
            // an empty selection.
            m_program.Area = m_program.View != nullptr
                                 ? m_program.View->GetPrintArea(m_settings.ProgramArea)
                                 : RECT{};
            m_program.Title = IhmLoadQString(kTextProgramTitle);
            m_program.Background = m_settings.ProgramBackground;
            if (GfxIsRectEmpty(m_program.Area))
            {
                Warn(IhmLoadString(kTextNoProgramSelection));
                m_pagination.ProgramEmpty = true;
            }
        }
        // Macros print with the program's background, each macro whole; locked macros do not
        // print. The job keeps these choices to itself: the saved settings stay.
        if (m_settings.PrintMacros && !m_document->AreMacrosLocked())
        {
            for (CIhmViewObject* object : m_document->Views().GetViews())
            {
                // Objects that are not base views, views of other types and macro views showing no
                // macro all end up with a null macro and are skipped.
                auto* view = dynamic_cast<CIhmBaseView*>(object);
                CFctMacro* macro = view != nullptr && view->GetType() == GfxViewType::kMacro
                                       ? view->GetShownMacro()
                                       : nullptr;
                if (macro == nullptr)
                    continue;
                SDiagramPart part;
                part.View = view;
                part.Area = view->GetPrintArea(CIhmPrintInfo::kAreaWhole);
                part.Background = m_settings.ProgramBackground;
                const std::string name = macro->GetName();
                // The name follows the label after a dash; an unnamed macro gets the label alone,
                // with no trailing dash.
                part.Title = IhmToQString(IhmFormat(kTextMacroTitle, {macro->GetLabel(true)}) +
                                          (name.empty() ? std::string() : " - " + name));
                m_macros.push_back(part);
            }
        }
        if (m_settings.PrintSupervision)
        {
            m_supervision.View =
                dynamic_cast<CIhmBaseView*>(m_document->FindViewOfType(GfxViewType::kSupervision));
            m_supervision.Area = m_supervision.View != nullptr
                                     ? m_supervision.View->GetPrintArea(m_settings.SupervisionArea)
                                     : RECT{};
            m_supervision.Title = IhmLoadQString(kTextSupervisionTitle);
            m_supervision.Background = m_settings.SupervisionBackground;
            if (GfxIsRectEmpty(m_supervision.Area))
            {
                Warn(IhmLoadString(kTextNoSupervisionSelection));
                m_pagination.SupervisionEmpty = true;
            }
        }
        if (m_settings.PrintCover)
            m_cover = std::make_unique<CIhmIntroductionView>(*m_document);
        if (m_settings.PrintTables)
        {
            m_tables = std::make_unique<CIhmTableauView>(*m_document, m_settings);
            // Empty tables stop the job only when operating file, cover, diagram and supervision
            // are all off. Otherwise the job goes on with the other sections.
            const bool tablesOnly = !m_settings.PrintOperatingFile && !m_settings.PrintCover &&
                                    !m_settings.PrintDiagram && !m_settings.PrintSupervision;
            if (tablesOnly && m_tables->IsEmpty())
            {
                Warn(IhmEmptyTablesMessage());
                return false;
            }
        }
    }
    if (m_settings.PrintOperatingFile)
        m_operating = std::make_unique<CIhmDossierExploitationView>(m_operatingFile);
    m_pagination.ToCompute = true;
    m_prepared = true;
    return true;
}

double CIhmPrintJob::GetTitleHeight() const
{
    return QFontMetricsF(DiagramTitleFont()).height();
}

// Sheet counts of 1, 2 and 4 each have their own fitting rule; any other value lets the page
// metrics choose the grid from the drawing's size. The title's height is part of the fit because
// it takes room above the drawing.
SIhmPageGrid CIhmPrintJob::DiagramGrid(const SDiagramPart& part, int sheets) const
{
    const double width = GfxWidth(part.Area);
    const double height = GfxHeight(part.Area);
    const double title = GetTitleHeight();
    switch (sheets)
    {
    case 1:
        return IhmFitOneSheet(*m_metrics, width, height, title);
    case 2:
        return IhmFitTwoSheets(*m_metrics, width, height, title);
    case 4:
        return IhmFitFourSheets(*m_metrics, width, height, title);
    default:
    {
        // A grid with no pages returns before the divisions by the drawing's size. Otherwise the
        // smaller ratio wins, so that both directions fit: on pages of 700 by 1000, a drawing of
        // 1300 by 900 with a title of 20 on a 2 by 1 grid gets min(1400 / 1300, 1000 / 920), about
        // 1.08.
        SIhmPageGrid grid = m_metrics->ComputePageGrid(width, height);
        if (grid.Across == 0)
            return grid;
        // Drawing and title fill the grid: the scale of the pages, less what the title takes.
        grid.Scale = std::min(grid.Across * m_metrics->GetUsableWidthPixels() / width,
                              grid.Down * m_metrics->GetUsableHeightPixels() / (height + title));
        return grid;
    }
    }
}

// Reads the area again under the print layout and stores it in the part, so DrawLadderPage works
// with the same coordinates as the pagination.
SIhmPageGrid CIhmPrintJob::LadderGrid(SDiagramPart& part)
{
    const CLadderPrintLayout layout(part.Ladder);
    part.Area = part.View->GetPrintArea(m_settings.ProgramArea);
    const CGfxLdFond& sheet = part.Ladder->GetSheet();
    m_pagination.PaginateLadder(GfxHeight(part.Area), LadderRungHeight(sheet));
    SIhmPageGrid grid;
    grid.Across = m_pagination.ProgramAcross;
    grid.Down = m_pagination.ProgramDown;
    // The height of a full page: title, column headers and kRungsPerPage rungs. The scale is
    // always taken from a full page, so a last page with fewer rungs prints at the same size as
    // the others.
    const double page = GetTitleHeight() + CGfxLdFond::kHeaderHeight +
                        CIhmPrintPagination::kRungsPerPage * LadderRungHeight(sheet);
    if (grid.Down > 0 && GfxWidth(part.Area) > 0)
        grid.Scale = std::min(m_metrics->GetUsableWidthPixels() / GfxWidth(part.Area),
                              m_metrics->GetUsableHeightPixels() / page);
    return grid;
}

// Measures everything that decides the page count, in order of dependence: paper, bands, usable
// area, sections. Returns false if Prepare has not succeeded or if margins and bands leave no
// room.
bool CIhmPrintJob::Begin(QPrinter& printer)
{
    if (!m_prepared)
        return false;
    // Set before the page is measured, so that the rectangle below and the painter later use the
    // same pixels. Full-page mode puts the painter's origin at the corner of the paper, which is
    // why PrintPage shifts by the printer's offsets.
    printer.setResolution(kJobDpi);
    printer.setFullPage(true);
    // The printable area: the paper less the border the printer cannot print on.
    QPageLayout printable = printer.pageLayout();
    // Changes a copy of the page layout; the printer keeps its own margins.
    printable.setMargins(printable.minimumMargins());
    const QRect area = printable.paintRectPixels(kJobDpi);
    m_device.PrinterWidth = area.width();
    m_device.PrinterHeight = area.height();
    m_device.PrinterOffsetX = area.left();
    m_device.PrinterOffsetY = area.top();
    m_device.PrinterDpiX = kJobDpi;
    m_device.PrinterDpiY = kJobDpi;
    // Equal screen and printer resolutions make a ratio between the two come out as 1.
    m_device.ScreenDpiX = kJobDpi;
    m_device.ScreenDpiY = kJobDpi;

    // The bands measured once, for page 1 of 1 of a sample document.
    SIhmPageFields sample;
    IhmFillDocumentFields(*m_document, sample);
    // Replaces the name filled in above, so the length of the real document name has no effect on
    // the band heights.
    sample.DocumentName = kSampleName;
    const QDateTime now = QDateTime::currentDateTime();
    sample.PrintDate = IhmFromQString(IhmPrintDateText(QLocale::system(), now.date()));
    sample.PrintTime = IhmFromQString(IhmPrintTimeText(QLocale::system(), now.time()));
    // Borrows the print date, so a template with a file date is measured with a date text even if
    // the document has none.
    sample.FileDate = sample.PrintDate;
    sample.FileDateValid = true;
    const CIhmHeaderFooter bands(m_settings.Templates,
                                 IhmExpandTemplates(m_settings.Templates, sample), kJobDpi);
    // The bands need a cell width before their heights are known, and the final metrics need those
    // heights. This first set, built with -1.0 for both bands, serves just to get the width, a
    // third of which goes to each cell.
    const CIhmPageMetrics bare(m_device, m_settings.Margins, -1.0, -1.0);
    const double cellWidth = bare.GetUsableWidthPixels() / 3.0;
    double headerText = 0.0;
    // The header's text height is dropped, while the footer's is kept because DrawFooter asks for
    // it.
    m_pagination.HeaderHeight = bands.Measure(0, cellWidth, headerText);
    m_pagination.FooterHeight = bands.Measure(3, cellWidth, m_pagination.FooterTextHeight);
    m_metrics = std::make_unique<CIhmPageMetrics>(
        m_device, m_settings.Margins, m_pagination.HeaderHeight, m_pagination.FooterHeight);
    if (!m_metrics->HasUsableArea())
    {
        Warn(IhmNoPrintAreaMessage());
        return false;
    }
    // Rounded down to whole pixels, so report pages never exceed the usable area.
    const int width = static_cast<int>(m_metrics->GetUsableWidthPixels());
    const int height = static_cast<int>(m_metrics->GetUsableHeightPixels());
    if (m_cover)
    {
        // The page size comes before Paginate, since texts wrap and columns are sized against the
        // page width.
        m_cover->SetPageSize(width, height);
        m_pagination.CoverPages = m_cover->Paginate();
        m_pagination.CoverAcross = 1;
    }
    if (m_program.View != nullptr && !m_pagination.ProgramEmpty)
    {
        m_program.Grid = m_program.Ladder != nullptr
                             ? LadderGrid(m_program)
                             : DiagramGrid(m_program, m_settings.ProgramSheets);
        m_programGrid = m_program.Grid;
        m_pagination.ProgramAcross = m_program.Grid.Across;
        m_pagination.ProgramDown = m_program.Grid.Down;
    }
    // Cleared so that a second Begin does not append to earlier counts. The loop below fills both
    // lists in the order of m_macros, so one index serves all three.
    m_pagination.MacroAcross.clear();
    m_pagination.MacroDown.clear();
    for (SDiagramPart& macro : m_macros)
    {
        macro.Grid = DiagramGrid(macro, m_settings.MacroSheets);
        m_pagination.MacroAcross.push_back(macro.Grid.Across);
        m_pagination.MacroDown.push_back(macro.Grid.Down);
    }
    m_pagination.MacroCount = m_macros.size();
    if (m_supervision.View != nullptr && !m_pagination.SupervisionEmpty)
    {
        m_supervision.Grid = DiagramGrid(m_supervision, m_settings.SupervisionSheets);
        m_pagination.SupervisionAcross = m_supervision.Grid.Across;
        m_pagination.SupervisionDown = m_supervision.Grid.Down;
    }
    if (m_tables)
    {
        m_tables->SetPageSize(width, height);
        m_pagination.TablesPages = m_tables->Paginate();
        m_pagination.TablesAcross = 1;
    }
    if (m_operating)
    {
        m_operating->SetPageSize(width, height);
        m_pagination.OperatingPages = m_operating->Paginate();
        m_pagination.OperatingAcross = 1;
    }
    m_pagination.ToCompute = false;
    return true;
}

std::vector<QString> CIhmPrintJob::GetMacroTitles() const
{
    std::vector<QString> titles;
    for (const SDiagramPart& macro : m_macros)
        titles.push_back(macro.Title);
    return titles;
}

// Returns 0 until Begin has created the metrics.
int CIhmPrintJob::GetPageCount() const
{
    return m_metrics ? m_pagination.GetMaximumPage(m_settings) : 0;
}

// Where page content starts, in pixels below the top of the printable area. At 100 dpi, a margin
// of 0.5 inch and a header of 0.4 inch give 50 + 40 = 90. A negative header height counts as none.
double CIhmPrintJob::GetZoneTop() const
{
    return m_metrics->GetMargin(CIhmPageMetrics::kTop) * m_device.PrinterDpiY +
           std::max(0.0, m_pagination.HeaderHeight) * m_device.PrinterDpiY;
}

// Returns -1 when there is no header. Otherwise the row lies about 0.197 inch, or 5 mm, above the
// lower edge of the header band, measured from the top of the printable area.
double CIhmPrintJob::GetHeaderRuleRow() const
{
    if (m_pagination.HeaderHeight <= 0.0)
        return -1.0;
    return (m_metrics->GetMargin(CIhmPageMetrics::kTop) + m_pagination.HeaderHeight -
            0.19685039370078738) *
           m_device.PrinterDpiY;
}

// Expands the templates anew for each page, since page number and time can change. The heights
// stay those that Begin measured, so the content zone does not move between pages.
void CIhmPrintJob::DrawBands(QPainter& painter, const SIhmPageLocation& location)
{
    SIhmPageFields fields;
    IhmFillDocumentFields(*m_document, fields);
    fields.Page = location.FieldPage;
    fields.PageCount = location.FieldPageCount;
    const QDateTime now = QDateTime::currentDateTime();
    fields.PrintDate = IhmFromQString(IhmPrintDateText(QLocale::system(), now.date()));
    fields.PrintTime = IhmFromQString(IhmPrintTimeText(QLocale::system(), now.time()));
    std::time_t fileDate = 0;
    fields.FileDateValid = m_document->GetFileDate(fileDate);
    if (fields.FileDateValid)
        fields.FileDate = IhmFromQString(
            IhmPrintDateText(QLocale::system(), QDateTime::fromSecsSinceEpoch(fileDate).date()));
    // Pages of the operating file carry that file's path in place of the document's name.
    if (location.Section == IhmPrintSection::kOperatingFile)
        fields.DocumentName = m_settings.OperatingFilePath;
    const CIhmHeaderFooter bands(m_settings.Templates,
                                 IhmExpandTemplates(m_settings.Templates, fields), kJobDpi);
    const double left = m_metrics->GetMargin(CIhmPageMetrics::kLeft) * m_device.PrinterDpiX;
    const double top = m_metrics->GetMargin(CIhmPageMetrics::kTop) * m_device.PrinterDpiY;
    // The bands lie between the top and bottom margins, so this area is taller than the content
    // zone, which starts below the header.
    const double bottom = m_device.PrinterHeight -
                          m_metrics->GetMargin(CIhmPageMetrics::kBottom) * m_device.PrinterDpiY;
    const QRectF area(left, top, m_metrics->GetUsableWidthPixels(), bottom - top);
    painter.setBackgroundMode(Qt::TransparentMode);
    bands.DrawHeader(painter, area, m_pagination.HeaderHeight);
    bands.DrawFooter(painter, area, m_pagination.FooterHeight, m_pagination.FooterTextHeight);
}

// Shifts the whole scaled drawing so that this page's share falls into the content zone, then
// clips away the rest. A grid without pages or scale draws nothing.
void CIhmPrintJob::DrawDiagramPage(QPainter& painter, const SDiagramPart& part, int sectionPage)
{
    const SIhmPageGrid& grid = part.Grid;
    if (grid.Across <= 0 || grid.Scale <= 0.0)
        return;
    const double width = m_metrics->GetUsableWidthPixels();
    const double height = m_metrics->GetUsableHeightPixels();
    const double left = m_metrics->GetMargin(CIhmPageMetrics::kLeft) * m_device.PrinterDpiX;
    const double zoneTop = GetZoneTop();
    const double title = GetTitleHeight();
    // Pages run left to right, then down: with 3 across, page 5 is column 1 of row 1, both counted
    // from 0.
    const int column = (sectionPage - 1) % grid.Across;
    const int row = (sectionPage - 1) / grid.Across;
    const bool first = sectionPage == 1;
    QRectF zone(left, zoneTop, width, height);
    // Keeps the drawing out of the title's strip on the first page. The other pages have no title
    // and use the full zone.
    if (first)
        zone.setTop(zoneTop + title);

    // The part of the sheet the page's zone shows.
    const double shownTop = (row * height - title + (first ? title : 0.0)) / grid.Scale;
    // Rounding outwards keeps pixels cut by the page edge, and the intersection stays inside the
    // printed area. With a usable height of 1000, a title of 20 and a scale of 0.5, row 1 shows
    // sheet rows 1960 to 3960.
    const RECT shown = GfxIntersectRect(
        part.Area,
        RECT{part.Area.left + static_cast<s32>(std::floor(column * width / grid.Scale)),
             part.Area.top + static_cast<s32>(std::floor(shownTop)),
             part.Area.left + static_cast<s32>(std::ceil((column + 1) * width / grid.Scale)),
             part.Area.top + static_cast<s32>(std::ceil(((row + 1) * height - title) / grid.Scale))});

    painter.save();
    painter.setClipRect(zone);
    // Read from the last call to the first: the area's corner moves to the origin, is scaled, then
    // placed on the page. The title's height is added in each row, so pages side by side stay
    // aligned and each row continues where the one above stopped.
    painter.translate(left - column * width, zoneTop - row * height + title);
    painter.scale(grid.Scale, grid.Scale);
    painter.translate(-part.Area.left, -part.Area.top);
    part.View->PaintForPrint(painter, shown);
    painter.restore();
    // Drawn after the restore, because the clip above leaves out the title's strip.
    if (first)
        DrawTitle(painter, part.Title);
}

void CIhmPrintJob::DrawLadderPage(QPainter& painter, const SDiagramPart& part, int sectionPage)
{
    const SIhmPageGrid& grid = part.Grid;
    if (grid.Down <= 0 || grid.Scale <= 0.0)
        return;
    // Keeps the sheet laid out as it was when LadderGrid measured it, until the page is painted.
    const CLadderPrintLayout layout(part.Ladder);
    CGfxLdFond& sheetOfRungs = part.Ladder->GetSheet();
    const int rung = LadderRungHeight(sheetOfRungs);
    const int first = (sectionPage - 1) * CIhmPrintPagination::kRungsPerPage;
    // The last page takes what remains: if a page held 10 rungs, page 3 of 25 would start at rung
    // 20 and show 5.
    const int rungs = std::min(CIhmPrintPagination::kRungsPerPage, m_pagination.RungCount - first);
    if (rungs <= 0)
        return;
    const double left = m_metrics->GetMargin(CIhmPageMetrics::kLeft) * m_device.PrinterDpiX;
    // Room for the title is left on each page, though only the first one shows it, so rungs start
    // at the same height throughout.
    const double top = GetZoneTop() + GetTitleHeight();
    const double band = CGfxLdFond::kHeaderHeight;
    const RECT rows{part.Area.left, part.Area.top + first * rung, part.Area.right,
                    part.Area.top + (first + rungs) * rung};

    painter.save();
    painter.setClipRect(QRectF(left, top, m_metrics->GetUsableWidthPixels(),
                               (band + rungs * rung) * grid.Scale));
    painter.translate(left, top);
    painter.scale(grid.Scale, grid.Scale);
    // Shifts sideways only, because the column headers are drawn from y = 0 and repeat on each
    // page.
    painter.translate(-part.Area.left, 0);
    const RECT& sheet = sheetOfRungs.GetDeviceRect();
    {
        // The scope ends the drawing context before the painter is moved and clipped again.
        CGfxDC dc(painter, true);
        sheetOfRungs.DrawColumnHeaders(dc,
                                       RECT{sheet.left, 0, sheet.right, CGfxLdFond::kHeaderHeight});
    }
    // Brings the page's first rung directly under the column headers. The second clip, in sheet
    // units, narrows the first and stops the view from painting over those headers or into rungs
    // of another page.
    painter.translate(0, band - rows.top);
    painter.setClipRect(QRectF(rows.left, rows.top, GfxWidth(rows), GfxHeight(rows)),
                        Qt::IntersectClip);
    part.View->PaintForPrint(painter, rows);
    painter.restore();
    if (sectionPage == 1)
        DrawTitle(painter, part.Title);
}

void CIhmPrintJob::DrawTitle(QPainter& painter, const QString& title)
{
    const double left = m_metrics->GetMargin(CIhmPageMetrics::kLeft) * m_device.PrinterDpiX;
    painter.save();
    painter.setFont(DiagramTitleFont());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(left, GetZoneTop(), m_metrics->GetUsableWidthPixels(), GetTitleHeight()),
                     Qt::AlignLeft | Qt::AlignTop, title);
    painter.restore();
}

// Reports paint from their own origin, so the painter is moved to the corner of the content zone
// and put back afterwards.
void CIhmPrintJob::DrawReportPage(QPainter& painter, CIhmReportRenderer& renderer, int sectionPage)
{
    const double left = m_metrics->GetMargin(CIhmPageMetrics::kLeft) * m_device.PrinterDpiX;
    painter.save();
    painter.translate(left, GetZoneTop());
    renderer.OnDraw(painter, sectionPage);
    painter.restore();
}

// Paints one page, numbered from 1 over the whole job. A number that belongs to no section leaves
// the page without content and without bands.
void CIhmPrintJob::PrintPage(QPainter& painter, int page)
{
    const SIhmPageLocation location = IhmLocatePrintPage(m_pagination, m_settings, page);
    if (location.Section == IhmPrintSection::kNone)
        return;
    m_pagination.CurrentSection = location.Section;
    m_pagination.SectionPage = location.SectionPage;
    painter.save();
    // From here on positions count from the printable area, which is what the margin computations
    // in the draw methods assume.
    painter.translate(m_device.PrinterOffsetX, m_device.PrinterOffsetY);
    switch (location.Section)
    {
    case IhmPrintSection::kCover:
        DrawReportPage(painter, *m_cover, location.SectionPage);
        break;
    case IhmPrintSection::kProgram:
        if (m_program.Ladder != nullptr)
            DrawLadderPage(painter, m_program, location.SectionPage);
        else
            DrawDiagramPage(painter, m_program, location.SectionPage);
        break;
    case IhmPrintSection::kMacros:
    {
        // Macros can take different numbers of pages, so the page within the section is turned
        // into a macro index and a page of that macro. The check skips a result that points to no
        // macro.
        const SIhmMacroPage macro = m_pagination.FindMacroPage(m_settings, location.SectionPage);
        if (macro.Page > 0 && macro.Macro < m_macros.size())
            DrawDiagramPage(painter, m_macros[macro.Macro], macro.Page);
        break;
    }
    case IhmPrintSection::kSupervision:
        DrawDiagramPage(painter, m_supervision, location.SectionPage);
        break;
    case IhmPrintSection::kTables:
        DrawReportPage(painter, *m_tables, location.SectionPage);
        break;
    case IhmPrintSection::kOperatingFile:
        DrawReportPage(painter, *m_operating, location.SectionPage);
        break;
    default:
        break;
    }
    // Comes after the content, so header and footer lie on top of it, whatever the section.
    DrawBands(painter, location);
    painter.restore();
}

// Returns false without printing when Begin fails, the page range is empty or the painter cannot
// start on the printer.
bool CIhmPrintJob::Run(QPrinter& printer)
{
    if (!Begin(printer))
        return false;
    const int last = GetPageCount();
    // QPrinter reports 0 when no range was chosen, which here means the first or last page. For a
    // job of 12 pages, a request for 3 to 20 prints 3 to 12, while one starting at 15 ends up
    // empty and is refused.
    int from = printer.fromPage() > 0 ? printer.fromPage() : 1;
    int to = printer.toPage() > 0 ? std::min(printer.toPage(), last) : last;
    if (from > to)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = from; page <= to; ++page)
    {
        // Starting the painter already opens the first sheet, so a new page is asked for only
        // between pages; asking before the first would eject a blank one.
        if (page > from)
            printer.newPage();
        PrintPage(painter, page);
    }
    return painter.end();
}
