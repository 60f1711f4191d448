// A ladder program of 41 rungs printed to PDF: 20 rungs a page gives three pages, whatever the
// sheet mode says; every page carries the column header band of the sheet above its rungs and
// the numbers of its rungs in the margin, and the program's title is on the first page only.
// The sheet prints laid out 1024 units wide at 1:1 whatever the window shows, and the window
// gets its own layout, zoom and scroll position back. The pages are kept beside the
// screenshots.
#include "LdViewFixture.h"

#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/views/CIhmPrintJob.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <cstdio>

namespace
{

/// The corner title of the column header band.
constexpr unsigned kTextCornerTitle = CGfxLdFond::kCornerTitle;

class PrintJobLadderTest : public LdEditViewTest
{
protected:
    /// The text of a page of the PDF (from 1), as pdftotext reads it.
    /// The text drawn inside the page's drawing zone: what the zone's clip hides of the sheet
    /// stays in the PDF, outside the zone.
    std::string ZoneText(const std::string& pdf, int page, const CIhmPrintJob& job)
    {
        return ZoneText(pdf, page, job, 0.0, job.GetUsableHeight());
    }
    /// The text of the band of the zone from `top` down, `height` high (page pixels).
    std::string ZoneText(const std::string& pdf, int page, const CIhmPrintJob& job, double top,
                         double height)
    {
        const SIhmPrintDevice& device = job.GetDevice();
        const CIhmPrintInfo& settings = Document().GetPrintInfo();
        const int x = device.PrinterOffsetX + static_cast<int>(settings.Margins[0] * 96);
        const int y = device.PrinterOffsetY + static_cast<int>(job.GetZoneTop() + top);
        return PageText(pdf, page,
                        {"-r", "96", "-x", QString::number(x), "-y", QString::number(y), "-W",
                         QString::number(static_cast<int>(job.GetUsableWidth())), "-H",
                         QString::number(static_cast<int>(height))});
    }
    std::string PageText(const std::string& pdf, int page, const QStringList& options) const
    {
        const QString text = QString::fromStdString(TempPath("page.txt"));
        const QString number = QString::number(page);
        EXPECT_EQ(QProcess::execute("pdftotext", options + QStringList{"-f", number, "-l", number,
                                                                      QString::fromStdString(pdf),
                                                                      text}),
                  0);
        QFile file(text);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).toStdString();
    }
};

TEST_F(PrintJobLadderTest, FortyOneRungsPrintThreePagesEachWithTheColumnHeaderBand)
{
    Build(60);
    for (int row = 0; row < 41; ++row)
        Rung(row, 1, 1, 1);
    CIhmPrintInfo& settings = Document().GetPrintInfo();
    settings.PrintCover = false;
    settings.PrintTables = false;
    settings.PrintMacros = false;
    // One sheet is an FBD diagram's mode: a ladder program goes by its rungs.
    settings.ProgramSheets = 1;

    const std::string pdf = TempPath("ladder.pdf");
    CIhmPrintJob job(*m_view);
    ASSERT_TRUE(job.Prepare());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(job.Run(printer));
    EXPECT_EQ(job.GetPagination().RungCount, 41);
    EXPECT_EQ(job.GetPageCount(), 3);

    // The pages kept beside the screenshots.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "60", "-png", QString::fromStdString(pdf),
                                             J9_SCREENSHOT_DIR "/ladder_print_page"}),
              0);

    const std::string corner = Cp1252ToUtf8(IhmLoadString(kTextCornerTitle));
    const std::string title = Cp1252ToUtf8(IhmLoadString(CIhmPrintJob::kTextProgramTitle));
    ASSERT_FALSE(corner.empty());
    for (int page = 1; page <= 3; ++page)
    {
        SCOPED_TRACE(page);
        const std::string text = PageText(pdf, page, {});
        EXPECT_NE(text.find(corner), std::string::npos) << text;
        EXPECT_EQ(text.find(title) != std::string::npos, page == 1) << text;
        // The page's rungs by their numbers in the margin, and none of the next page's.
        const std::string zone = ZoneText(pdf, page, job);
        const int first = (page - 1) * 20 + 1;
        const int last = std::min(41, page * 20);
        char number[8];
        for (int rung : {first, last})
        {
            std::snprintf(number, sizeof number, "%03d", rung);
            EXPECT_NE(zone.find(number), std::string::npos) << rung << " on page " << page;
        }
        if (page < 3)
        {
            std::snprintf(number, sizeof number, "%03d", last + 1);
            EXPECT_EQ(zone.find(number), std::string::npos) << last + 1 << " on page " << page;
        }
        // Nor does the PDF hold the other pages' rungs anywhere on the page, hidden.
        for (int other : {first - 1, last + 1})
        {
            std::snprintf(number, sizeof number, "%03d", other);
            EXPECT_EQ(text.find(number), std::string::npos) << other << " on page " << page;
        }
    }
}

/// Prints the view's program to a PDF and gives its pages as pictures, kept beside the
/// screenshots under the name.
std::vector<QImage> PrintPages(CIhmLdEditView& view, const std::string& pdf,
                               const std::string& name, int& pageCount)
{
    QDir().mkpath(J9_SCREENSHOT_DIR);
    const std::string prefix = J9_SCREENSHOT_DIR "/" + name;
    CIhmPrintJob job(view);
    EXPECT_TRUE(job.Prepare());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    EXPECT_TRUE(job.Run(printer));
    pageCount = job.GetPageCount();
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "48", "-png", QString::fromStdString(pdf),
                                             QString::fromStdString(prefix)}),
              0);
    std::vector<QImage> pages;
    for (int page = 1; page <= pageCount; ++page)
    {
        pages.push_back(QImage(QString::fromStdString(prefix) + "-" + QString::number(page) +
                               ".png")
                            .convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

TEST_F(PrintJobLadderTest, TheSheetPrintsAtOneToOneAndTheWindowKeepsItsOwnLayout)
{
    Build(30, 1000, 300);
    for (int row = 0; row < 25; ++row)
        Rung(row, 2, 1, 1);
    CIhmPrintInfo& settings = Document().GetPrintInfo();
    settings.PrintCover = false;
    settings.PrintTables = false;
    settings.PrintMacros = false;
    // No print time in the bands: the two printouts are compared pixel for pixel.
    for (std::string& band : settings.Templates)
        band.clear();
    int pages = 0;
    const std::vector<QImage> wide =
        PrintPages(*m_view, TempPath("wide.pdf"), "ladder_print_wide", pages);
    ASSERT_EQ(pages, 2);

    // A narrow window at half size, scrolled down: the printout is the same.
    m_canvas->resize(500, 300);
    m_view->SetZoom(1, 2);
    m_canvas->SetScrollPosition(POINT{0, 200});
    const RECT sheet = Sheet().GetDeviceRect();
    const POINT scroll = m_view->GetScrollPosition();
    ASSERT_GT(scroll.y, 0);
    const std::vector<QImage> narrow =
        PrintPages(*m_view, TempPath("narrow.pdf"), "ladder_print_narrow", pages);
    ASSERT_EQ(pages, 2);
    for (std::size_t page = 0; page < wide.size(); ++page)
        EXPECT_TRUE(wide[page] == narrow[page]) << "page " << page + 1;

    // The window's own layout, zoom and scroll position are back.
    EXPECT_EQ(Sheet().GetDeviceRect().right, sheet.right);
    EXPECT_EQ(Sheet().GetDeviceRect().bottom, sheet.bottom);
    EXPECT_EQ(m_view->GetZoomNum(), 1);
    EXPECT_EQ(m_view->GetZoomDen(), 2);
    u8 numerator = 0;
    u8 denominator = 0;
    Sheet().GetZoomRatio(numerator, denominator);
    EXPECT_EQ(numerator * 2, denominator);
    EXPECT_EQ(m_view->GetScrollPosition().y, scroll.y);
}

TEST_F(PrintJobLadderTest, TheVisiblePortionPrintsTheRungsTheWindowShowsFromTheFirstWhole)
{
    Build(60, 1000, 300);
    for (int row = 0; row < 50; ++row)
        Rung(row, 1, 1, 1);
    m_view->SetZoom(1, 2);
    CIhmPrintInfo& settings = Document().GetPrintInfo();
    settings.PrintCover = false;
    settings.PrintTables = false;
    settings.PrintMacros = false;
    settings.ProgramArea = CIhmPrintInfo::kAreaVisible;
    // At 1:2 the rungs are 35 high, 70 at 1:1. Scrolled by 50, the 298 rows of the window show
    // 50 to 348, i.e. 100 to 696 at 1:1: rung 2 (70 to 140) is the first, shown in part, and
    // rung 9 (560 to 630) the last shown whole.
    m_canvas->SetScrollPosition(POINT{0, 50});
    ASSERT_EQ(m_view->GetScrollPosition().y, 50);
    ASSERT_EQ(m_canvas->GetClientRect().bottom, 298);
    const RECT first = Sheet().GetRowRect(1);
    CIhmPrintJob job(*m_view);
    ASSERT_TRUE(job.Prepare());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string pdf = TempPath("visible.pdf");
    printer.setOutputFileName(QString::fromStdString(pdf));
    ASSERT_TRUE(job.Run(printer));
    EXPECT_EQ(job.GetPagination().RungCount, 8) << "rungs 2 to 9";
    EXPECT_EQ(job.GetPageCount(), 1);
    // The band of the printed rungs, below the title and the column header band.
    const double scale = job.GetProgramGrid().Scale;
    const std::string text =
        ZoneText(pdf, 1, job, job.GetTitleHeight() + CGfxLdFond::kHeaderHeight * scale,
                 8 * CGfxLdFond::kRowHeight * scale);
    EXPECT_NE(text.find("002"), std::string::npos) << text;
    EXPECT_NE(text.find("009"), std::string::npos) << text;
    EXPECT_EQ(text.find("001"), std::string::npos) << text;
    EXPECT_EQ(text.find("010"), std::string::npos) << text;
    // The rows left out are not in the PDF at all.
    const std::string page = PageText(pdf, 1, {});
    EXPECT_EQ(page.find("001"), std::string::npos) << page;
    EXPECT_EQ(page.find("010"), std::string::npos) << page;
    EXPECT_EQ(Sheet().GetRowRect(1).top, first.top) << "the window's layout is back";
}

} // namespace
