// Prints a small FBD project (cover with comment and history, the free-mode diagram, summary
// tables, operating file) through QPrinter to a PDF file, turns its pages into pictures with
// pdftoppm and reads them: the page count is the job's computed maximum page, the header rule
// lies on its computed row, nothing is drawn between the drawing zone and the footer, and the
// diagram's title is on its first page only. A part selected for printing with nothing
// selected is reported and left out while the rest prints. The preview dialog is shown and
// photographed.

#include "ViewFixture.h"

#include "app/IhmPrintTemplates.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseGestHisto.h"
#include "base/CBaseHisto.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/DevReference.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/library/CFctMetier.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/doc/CIhmDocumentColours.h"
#include "ihm/commmodule/CBaseDestinataire.h"
#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/doc/SIhmCommSettings.h"
#include "ihm/views/CIhmDossierExploitationView.h"
#include "ihm/views/CIhmFormeView.h"
#include "ihm/views/CIhmIntroductionView.h"
#include "ihm/views/CIhmPrintJob.h"
#include "ihm/views/CIhmTableauView.h"
#include "ihm/views/IhmPrintCommands.h"
#include "ihm/views/IhmPrintDates.h"
#include "platform/Cp1252.h"
#include "shared/SDiagramme.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>

namespace
{

// The pictures are made at the job's own resolution, so a row the job computes is the same row in
// the picture once the device's offset is added. None of the checks below has to scale anything.
constexpr int kPngDpi = CIhmPrintJob::kJobDpi;

// Declared here because PrintTablesPage calls it well before its definition. The definition stands
// in a later unnamed namespace block; within one source file these blocks are all the same
// namespace, so the two match.
std::string PdfPageText(const QString& pdf, int page, const std::string& scratch);

// Holds the harness and the links of one test and the helpers that build, print and read back a
// project. m_harness is null until MakePumpProject fills it, so the helpers that print through it
// come after that call. Settings are changed in the document before a job is prepared, and a job
// is prepared before it is run.
class PrintJobTest : public ViewTest
{
protected:
    // Finds a pin of a block's frame by collecting the connection objects subscribed to the frame
    // and taking the first of the wanted kind. A gate with several inputs therefore gives the
    // first one collected, and a frame without such a pin gives null. The list is local, but the
    // pin is used after it is gone: the links are made from the returned pointers.
    CGfxConnexion* Pin(CGfxFonction& frame, u32 kind)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        // GetNext gives the object at the position and moves the position on in the same call, so
        // it is called once per turn. The position is null after the last object, which ends the
        // loop.
        for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
            if (pin->GetKind() == kind)
                return pin;
        }
        return nullptr;
    }

    /// The pump project: three linked blocks, a comment, two history lines, the default
    /// header and footer and an operating file of 60 lines.
    void MakePumpProject()
    {
        // The fatal checks in this function return from it and not from the calling test, which is
        // also why it has to return void. The harness is made here and not in SetUp, so that tests
        // which need no pump project can make their own.
        m_harness = std::make_unique<SViewHarness>();
        SViewHarness& harness = *m_harness;
        ASSERT_TRUE(harness.NewProject());
        CIhmBaseView& fbd = harness.Fbd();
        // The width matters to the page checks: 900 units take two pages across in free mode, with
        // the input at 120 and the gate at 336 on the left page and the output at 552 on the right
        // one. A narrower sheet or other positions would change which page holds which block.
        ASSERT_TRUE(fbd.SetSheetSize(RECT{0, 0, 900, 600}));
        // The order of the three placements counts as well: the first test looks for the input as
        // B00, the gate as B01 and the output as B02 in the text of the printed pages.
        CGfxFonction* input = PlaceBlock(*harness.document, fbd, 35, POINT{120, 96});
        CGfxFonction* gate = PlaceBlock(*harness.document, fbd, 2, POINT{336, 96});
        CGfxFonction* output = PlaceBlock(*harness.document, fbd, 38, POINT{552, 108});
        ASSERT_TRUE(input && gate && output);
        // Each link runs from an output pin to an input pin, so the pump reads input, gate, output
        // from left to right. The vector owns the links; the sheet is handed plain pointers to
        // them in the loop below.
        m_links.emplace_back(GfxNewLink(Pin(*input, CGfxConnexion::kOutput),
                                        Pin(*gate, CGfxConnexion::kInput), true));
        m_links.emplace_back(GfxNewLink(Pin(*gate, CGfxConnexion::kOutput),
                                        Pin(*output, CGfxConnexion::kInput), true));
        for (const auto& link : m_links)
        {
            ASSERT_NE(link, nullptr);
            fbd.GetGraphics().Add(link.get());
        }
        CIhmProjetDoc& document = *harness.document;
        SDiagramme* diagram = document.GetGraphe()->GetDiagramme();
        ASSERT_NE(diagram, nullptr);
        // Both fields are zeroed first because the copies below leave out the end of the string:
        // 17 is the length of "Pompe de relevage" and 6 that of "Durand", without their
        // terminating zero. The zero that ends each text is the one written here.
        std::memset(diagram->title, 0, sizeof diagram->title);
        std::memset(diagram->author, 0, sizeof diagram->author);
        std::memcpy(diagram->title, "Pompe de relevage", 17);
        std::memcpy(diagram->author, "Durand", 6);
        diagram->versionMajor = 1;
        diagram->versionMinor = 2;
        // The source is UTF-8 while the document keeps its texts in code page 1252, so a literal
        // with accents is converted on the way in. Plain ASCII literals are the same in both and
        // go in as they are.
        document.SetComment(Utf8ToCp1252("Relevage des eaux du puits 2 : marche quand le "
                                         "niveau haut est atteint, arrêt au niveau bas."));
        document.GetHistory().Add(
            new CBaseHisto(1, {"01/12/2026", "Durand", "1.0", "Premier essai"}));
        document.GetHistory().Add(new CBaseHisto(
            2, {"15/12/2026", "Martin", "1.2", Utf8ToCp1252("Temporisation ajoutée")}));
        // Inputs and outputs on the base (I/O numbers 1 and 2), the gate commented.
        input->GetBlock()->SetParam(0, 0x01);
        output->GetBlock()->SetParam(0, 0x02);
        gate->GetBlock()->SetComment("Marche pompe");
        CIhmPrintInfo& settings = document.GetPrintInfo();
        // The tests look for the header's rule and read the footer's last line, so the project
        // needs the default texts in its template zones before a job is prepared.
        for (int zone = 0; zone < kPrintTemplateZones; ++zone)
            IhmDefaultPrintTemplates(settings.Templates[static_cast<std::size_t>(zone)], zone);
        settings.ProgramSheets = CIhmPrintInfo::kSheetsFree;
        const std::string operating = TempPath("exploitation.txt");
        std::ofstream file(operating);
        // Sixty numbered lines, each with a tab between its two parts. The stream is flushed and
        // closed when the function returns, hence before a job opens the path set below.
        for (int line = 1; line <= 60; ++line)
            file << "Etape " << line << "\tcontroler la pompe et noter le niveau\n";
        settings.PrintOperatingFile = true;
        settings.OperatingFilePath = operating;
    }

    /// The PDF's pages as pictures at the job's resolution, copied beside the screenshots.
    std::vector<QImage> Rasterise(const QString& pdf, const QString& name)
    {
        // pdftoppm appends a dash, the page number and ".png" to this prefix. The listing below
        // takes every page-*.png of the folder as a page, so the tests that compare the number of
        // pictures with the job's page count rasterise a single PDF.
        const QString prefix = QString::fromStdString(TempPath("page"));
        const int status =
            QProcess::execute("pdftoppm", {"-r", QString::number(kPngDpi), "-png", pdf, prefix});
        EXPECT_EQ(status, 0) << "pdftoppm (poppler-utils) must be installed";
        std::vector<QImage> pages;
        QDir folder(QFileInfo(prefix).absolutePath());
        QStringList files = folder.entryList({"page-*.png"}, QDir::Files, QDir::Name);
        // Shorter names come first, then names of one length in order, so the pages follow their
        // numbers even without leading zeros. By name alone "page-10.png" would come before
        // "page-2.png"; with 11 characters against 10 it comes after. The caller relies on this:
        // picture n - 1 is page n.
        std::sort(files.begin(), files.end(),
                  [](const QString& a, const QString& b)
                  { return a.size() < b.size() || (a.size() == b.size() && a < b); });
        QDir().mkpath(J9_SCREENSHOT_DIR);
        for (int page = 0; page < files.size(); ++page)
        {
            const QString path = folder.filePath(files[page]);
            pages.push_back(QImage(path).convertToFormat(QImage::Format_RGB32));
            const QString copy =
                QString(J9_SCREENSHOT_DIR "/%1_page%2.png").arg(name).arg(page + 1);
            // QFile::copy does not overwrite, so the picture left by an earlier run is removed
            // first; otherwise the old one would stay beside the screenshots.
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
        return pages;
    }

    /// Prints the project's summary tables alone to the A4 PDF file `pdf`; the job's page
    /// count, -1 when the job is refused or fails.
    int PrintTablesOnly(const QString& pdf)
    {
        // The switches are changed in the document itself and stay changed, so a later job of the
        // same test prints without these parts too. PrintTables is not touched here and keeps the
        // value the document has.
        CIhmPrintInfo& settings = m_harness->document->GetPrintInfo();
        settings.PrintCover = false;
        settings.PrintDiagram = false;
        settings.PrintSupervision = false;
        settings.PrintMacros = false;
        settings.PrintOperatingFile = false;
        // The job is made after the switches are set. Both ways of failing give -1, which no
        // caller can take for a page count: Prepare can refuse before there is a printer, and Run
        // can refuse once the paper is known.
        CIhmPrintJob job(m_harness->Fbd());
        if (!job.Prepare())
            return -1;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The paper is fixed because page counts depend on it; the printer's own default could
        // differ from one machine to the next.
        printer.setPageSize(QPageSize(QPageSize::A4));
        return job.Run(printer) ? job.GetPageCount() : -1;
    }

    /// Prints the summary tables alone to "<name>.pdf", keeps its page beside the screenshots as
    /// "print_<name>" and gives its text; empty unless the tables take one page.
    std::string PrintTablesPage(const std::string& name)
    {
        const QString pdf = QString::fromStdString(TempPath(name + ".pdf"));
        // The count is checked without a fatal assertion, since those cannot be used in a function
        // that returns a value. The early return does their work: the caller gets an empty text,
        // and its own searches then fail as well.
        const int pages = PrintTablesOnly(pdf);
        EXPECT_EQ(pages, 1) << name;
        if (pages != 1)
            return {};
        // Called for the copy it leaves beside the screenshots; the pictures it returns are not
        // needed, as the tests on tables read the page's text instead.
        Rasterise(pdf, QString::fromStdString("print_" + name));
        return PdfPageText(pdf, 1, TempPath(name + ".txt"));
    }

    /// Declared first, destroyed last: the links go before the sheet that shows them.
    std::unique_ptr<SViewHarness> m_harness;
    // Owns the links, while the sheet's graphics hold plain pointers to them. The order of the
    // members covers the end of a test only: one that replaces or drops m_harness earlier has to
    // clear this vector first, as the footer test and the library fixture's TearDown do.
    std::vector<std::unique_ptr<CGfxLien>> m_links;
};

// Looks for one dark pixel on the row, from column `from` up to but not including `to`. Grey below
// 160 counts as ink, so coloured texts count too: the blue (0, 95, 172) has a grey value of 74.
// Nothing is clipped here, so the row and the columns have to lie on the page.
bool RowHasInk(const QImage& page, int row, int from, int to)
{
    for (int x = from; x < to; ++x)
    {
        if (qGray(page.pixel(x, row)) < 160)
            return true;
    }
    return false;
}

// Checks the rows from `top` up to but not including `bottom` over the full width. The band is cut
// to the page, and one left without rows counts as white. Values from 250 up pass, which leaves
// room for the faint shades of smoothing while a light grey line still fails.
bool BandIsWhite(const QImage& page, int top, int bottom)
{
    for (int y = std::max(0, top); y < std::min(page.height(), bottom); ++y)
    {
        for (int x = 0; x < page.width(); ++x)
        {
            if (qGray(page.pixel(x, y)) < 250)
                return false;
        }
    }
    return true;
}

// Prints the whole pump project and checks the pictures and texts against the numbers the job
// computed. The sections follow one another as cover, diagram, then the rest, so with one cover
// page the diagram takes pages 2 and 3, which are pages[1] and pages[2] in the vector.
TEST_F(PrintJobTest, SmallFbdProjectPrintsToPdfPagesAsComputed)
{
    MakePumpProject();
    SViewHarness& harness = *m_harness;
    CIhmPrintJob job(harness.Fbd());
    ASSERT_TRUE(job.Prepare());
    const QString pdf = QString::fromStdString(TempPath("pump.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(job.Run(printer));
    EXPECT_TRUE(sink.GetMessages().empty());

    const CIhmPrintPagination& pagination = job.GetPagination();
    const CIhmPrintInfo& settings = harness.document->GetPrintInfo();
    // The cover is held to exactly one page because the checks further down index the diagram's
    // pages from it. The tables are also held to one; the diagram and the operating file need at
    // least one page here.
    EXPECT_EQ(pagination.GetCoverPageCount(settings), 1);
    EXPECT_GE(pagination.GetProgramPageCount(settings), 1);
    EXPECT_EQ(pagination.GetTablesPageCount(settings), 1);
    EXPECT_GE(pagination.GetOperatingFilePageCount(settings), 1);
    const std::vector<QImage> pages = Rasterise(pdf, "print_pump");
    // Fatal, since the checks below index the pictures by page number and a missing picture would
    // shift or overrun them.
    ASSERT_EQ(static_cast<int>(pages.size()), job.GetPageCount());

    const SIhmPrintDevice& device = job.GetDevice();
    // The job counts its rows from the start of the printer's printable area, the picture from the
    // edge of the paper, so the device's offset is added. The cast drops the fraction, which is
    // why the check in the loop also accepts the row below.
    const int rule = device.PrinterOffsetY + static_cast<int>(job.GetHeaderRuleRow());
    // The margin is in inches, so multiplying it by the dots per inch gives the column where the
    // drawing zone begins. The usable width is already in pixels and is simply added for the right
    // side.
    const int left = static_cast<int>(settings.Margins[0] * kPngDpi);
    const int right = left + static_cast<int>(job.GetUsableWidth());
    const int zoneBottom =
        device.PrinterOffsetY + static_cast<int>(job.GetZoneTop() + job.GetUsableHeight());
    ASSERT_GT(job.GetHeaderRuleRow(), 0.0);
    for (std::size_t page = 0; page < pages.size(); ++page)
    {
        // The rule crosses the page at its row, give or take the pixel it straddles.
        EXPECT_TRUE(RowHasInk(pages[page], rule, left + 5, right - 5) ||
                    RowHasInk(pages[page], rule + 1, left + 5, right - 5))
            << "page " << page + 1;
        // Nothing between the drawing zone and the footer's rule.
        EXPECT_TRUE(BandIsWhite(pages[page], zoneBottom + 2, zoneBottom + 8)) << page + 1;
        // Nothing in the left margin.
        EXPECT_TRUE(BandIsWhite(pages[page].copy(0, 0, left - 2, pages[page].height()), 0,
                                pages[page].height()))
            << page + 1;
    }
    // The diagram's page holds its title at the top of its zone, the cover does not.
    const int titleRow =
        device.PrinterOffsetY + static_cast<int>(job.GetZoneTop() + job.GetTitleHeight() / 2);
    EXPECT_TRUE(RowHasInk(pages[1], titleRow, left, left + 150));
    // Fatal because the next checks take pages[2] for the right half of the diagram. With a single
    // page across, that picture would be another section's page and the checks would say nothing
    // about the title.
    ASSERT_EQ(job.GetProgramGrid().Across, 2);
    EXPECT_FALSE(RowHasInk(pages[2], titleRow, left, left + 150))
        << "the title is on the section's first page only";
    // Each diagram page holds the texts of its own part of the sheet only: the input and the
    // gate on the left page, the output on the right one.
    const std::string leftPage = PdfPageText(pdf, 2, TempPath("left.txt"));
    const std::string rightPage = PdfPageText(pdf, 3, TempPath("right.txt"));
    EXPECT_NE(leftPage.find("B00"), std::string::npos) << leftPage;
    EXPECT_NE(leftPage.find("B01"), std::string::npos) << leftPage;
    EXPECT_EQ(leftPage.find("B02"), std::string::npos) << leftPage;
    EXPECT_NE(rightPage.find("B02"), std::string::npos) << rightPage;
    EXPECT_EQ(rightPage.find("B00"), std::string::npos) << rightPage;
    EXPECT_EQ(rightPage.find("B01"), std::string::npos) << rightPage;
}

// Selection mode is set while nothing on the sheet is selected. Prepare still succeeds and gives
// one message; the program section then counts no page, and the cover, tables and operating file
// make up the three pages or more that remain.
TEST_F(PrintJobTest, NothingSelectedInSelectionModeIsReportedAndTheRestPrints)
{
    MakePumpProject();
    SViewHarness& harness = *m_harness;
    CIhmPrintInfo& settings = harness.document->GetPrintInfo();
    settings.ProgramArea = CIhmPrintInfo::kAreaSelection;
    CIhmPrintJob job(harness.Fbd());
    ASSERT_TRUE(job.Prepare());
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    // The sink keeps messages in code page 1252, so the expected text is converted before the two
    // are compared.
    EXPECT_EQ(sink.GetMessages()[0].text, Utf8ToCp1252(Text(37547)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(TempPath("selection.pdf")));
    ASSERT_TRUE(job.Run(printer));
    EXPECT_EQ(job.GetPagination().GetProgramPageCount(settings), 0);
    EXPECT_EQ(job.GetPagination().GetCoverPageCount(settings), 1);
    EXPECT_GE(job.GetPageCount(), 3);
}

// The refusal comes from Run and not from Prepare: whether the margins fit depends on the paper,
// and the job first meets the printer in Run.
TEST_F(PrintJobTest, MarginsLeavingNoRoomRefuseTheJob)
{
    MakePumpProject();
    SViewHarness& harness = *m_harness;
    CIhmPrintInfo& settings = harness.document->GetPrintInfo();
    // The two 5.0 margins take 10 inches together, more than the 8.27 inches of A4's width, so no
    // drawing zone is left. The page size set on the printer below is part of the case: a wide
    // enough paper would leave room.
    settings.Margins = {5.0, 1.0, 5.0, 1.0};
    CIhmPrintJob job(harness.Fbd());
    ASSERT_TRUE(job.Prepare());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(TempPath("none.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_FALSE(job.Run(printer));
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    // Searched for within the message and not compared with the whole of it, so the message may
    // carry other text around this one.
    EXPECT_NE(sink.GetMessages()[0].text.find(Utf8ToCp1252(Text(36061))), std::string::npos);
}

// The test never calls Run: the page count it checks comes from the preview itself, which needs
// the dialog shown and its events handled first.
TEST_F(PrintJobTest, PreviewDialogShowsThePages)
{
    MakePumpProject();
    SViewHarness& harness = *m_harness;
    CIhmPrintJob job(harness.Fbd());
    ASSERT_TRUE(job.Prepare());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The dialog is made from the job and the printer and declared after both, so it is destroyed
    // before them.
    const std::unique_ptr<QPrintPreviewDialog> dialog = IhmMakePreviewDialog(job, printer, nullptr);
    dialog->resize(1000, 760);
    dialog->show();
    // Lets the dialog lay out and paint its pages. Without this turn of the event loop the page
    // count and the screenshot could be taken before the preview has drawn anything.
    QApplication::processEvents();
    EXPECT_GT(job.GetPageCount(), 3);
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(dialog->grab().save(J9_SCREENSHOT_DIR "/print_preview_pump.png", "PNG"));
    dialog->close();
}

} // namespace

namespace
{

using DocumentColoursTest = ViewTest;

// Checks both directions on the edit sheet: the colour read through the document's colours is the
// one its grid has, and a colour set there reaches the grid at once. A background is optional,
// having a value just when a view of that type exists.
TEST_F(DocumentColoursTest, BackgroundsReachTheSheetsOfTheViewsThatExist)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmDocumentColours colours(*harness.document);
    ASSERT_TRUE(colours.GetEditBackground().has_value());
    EXPECT_EQ(*colours.GetEditBackground(), harness.Fbd().GetGrille().GetColour());
    colours.SetEditBackground(0x00C0FF);
    EXPECT_EQ(harness.Fbd().GetGrille().GetColour(), 0x00C0FFu);
    // The test does not assume that a new project has a supervision view. It looks for one and
    // expects the background to be there or missing accordingly.
    const CIhmViewObject* supervision = harness.document->FindViewOfType(GfxViewType::kSupervision);
    EXPECT_EQ(colours.GetSupervisionBackground().has_value(), supervision != nullptr);
}

} // namespace

namespace
{

using ReportRendererTest = ViewTest;

// A new project has neither comment nor history, so the cover comes down to its fixed items. The
// page size is set before Paginate, which lays the cover out for that size and gives the number of
// pages, and it is called again after every change of size.
TEST_F(ReportRendererTest, CoverWithoutCommentOrHistoryIsItemsOneToSixOnOnePage)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmIntroductionView cover(*harness.document);
    cover.SetPageSize(700, 900);
    EXPECT_EQ(cover.Paginate(), 1);
    // A page too short for the rows and the controller line: they go on over more pages,
    // never leaving one empty.
    cover.SetPageSize(700, 40);
    EXPECT_GE(cover.Paginate(), 2);
}

TEST_F(ReportRendererTest, LongHistoryGoesOnUnderARepeatedHeader)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    // Eighty entries are far more than a page 600 pixels high can hold, so the history has to go
    // on over the page break.
    for (u16 entry = 1; entry <= 80; ++entry)
    {
        harness.document->GetHistory().Add(
            new CBaseHisto(entry, {"01/12/2026", "Durand", "1." + std::to_string(entry),
                                   Utf8ToCp1252("Réglage")}));
    }
    CIhmIntroductionView cover(*harness.document);
    cover.SetPageSize(700, 600);
    EXPECT_GE(cover.Paginate(), 2);
    QImage page(700, 600, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    page.fill(Qt::white);
    {
        // The painter lives in its own scope so that it has finished with the image before a pixel
        // is read below. Pages are numbered from 1: the 2 is the page after the first break.
        QPainter painter(&page);
        cover.OnDraw(painter, 2);
    }
    // The second page begins with the header row in its blue.
    EXPECT_EQ(page.pixelColor(40, 3), QColor(0, 95, 172));
}

// Each line holds 120 characters, yet the font is sized for 80 of them. The test brackets the
// result from both sides: 80 characters fit the 500 pixels at the height found and no longer fit
// at one pixel more.
TEST_F(ReportRendererTest, OperatingFileShrinksUntilEightyCharactersFit)
{
    CIhmOperatingFile file;
    std::string text;
    for (int line = 0; line < 10; ++line)
        text += std::string(120, 'A') + "\n";
    file.SetText(text);
    CIhmDossierExploitationView view(file);
    view.SetPageSize(500, 1000);
    EXPECT_EQ(view.Paginate(), 1);
    const int height = view.GetFontHeight();
    // Above the minimum, so the height found comes from the fit to the width and not from the
    // lower limit.
    EXPECT_GT(height, CIhmDossierExploitationView::kMinFontPixels);
    QFont font = view.GetTextFont();
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(QString(80, 'A')), 500);
    font.setPixelSize(height + 1);
    EXPECT_GT(QFontMetrics(font).horizontalAdvance(QString(80, 'A')), 500);
    // The height is kept for the rest of the job.
    view.SetPageSize(900, 1000);
    view.Paginate();
    EXPECT_EQ(view.GetFontHeight(), height);

    // A file without text gives no page at all, not one blank page.
    CIhmDossierExploitationView empty{CIhmOperatingFile{}};
    empty.SetPageSize(500, 1000);
    EXPECT_EQ(empty.Paginate(), 0);
}

} // namespace

namespace
{

/// A macro view showing one macro, as the macro frame's view does.
class CShownMacroView : public CIhmFormeView
{
public:
    explicit CShownMacroView(CFctMacro* macro) : CIhmFormeView(GfxViewType::kMacro), m_macro(macro)
    {
    }
    CFctMacro* GetShownMacro() const override { return m_macro; }

private:
    // Not owned: the view never deletes it, so the macro has to outlive the view.
    CFctMacro* m_macro;
};

// Prints a project with one macro whose diagram is shown in a view of its own, then prints it
// again with the macros locked. Between the two printouts the page count may differ by the macro's
// pages only, which shows that locking leaves the other sections as they were.
TEST_F(PrintJobTest, MacroDiagramsFollowTheProgramWithTheirTitles)
{
    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    CFctBase* first = AddBlock(document, 3);
    ASSERT_NE(first, nullptr);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({first}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr);
    auto view = std::make_unique<CShownMacroView>(macro);
    view->OnInitialUpdate();
    view->SetZoom(1, 1);
    view->SetProjectDocument(&document);
    ASSERT_TRUE(view->SetSheetSize(RECT{0, 0, 600, 400}));
    // The pointer is empty after the move, so the test goes on through the reference AddView
    // returns. The cast gives back the view interface the test needs for the sheet, the zoom and
    // the graphics.
    CIhmBaseView& shown = static_cast<CIhmBaseView&>(m_harness->views->AddView(std::move(view)));
    POSITION position = macro->GetInnerBlocks().GetHeadPosition();
    auto* inner = dynamic_cast<CFctBase*>(macro->GetInnerBlocks().GetNext(position));
    ASSERT_NE(inner, nullptr);
    // The macro's block has no frame in this view yet. One is made for it, placed, given the
    // view's zoom and added to its graphics, so that the macro's diagram has something to print.
    CGfxFonction* frame = GfxCreateGraphics(*inner);
    frame->MoveTo(POINT{100, 100});
    frame->SetZoom(shown.GetZoomNum(), shown.GetZoomDen());
    shown.GetGraphics().Add(frame);
    // The frame begins at x 100, so an area that takes it in has to reach beyond 100.
    const RECT area = shown.GetPrintArea(CIhmPrintInfo::kAreaWhole);
    EXPECT_GT(area.right, 100);

    // The job is made from the program's view, not the macro's, and still has to take in the
    // macro's diagram.
    CIhmPrintJob job(m_harness->Fbd());
    ASSERT_TRUE(job.Prepare());
    const QString pdf = QString::fromStdString(TempPath("macro.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    ASSERT_TRUE(job.Run(printer));
    const CIhmPrintInfo& settings = document.GetPrintInfo();
    ASSERT_EQ(job.GetMacroTitles().size(), 1u);
    // rfind with position 0 can match at the very start only, so a result of 0 means that the
    // title begins with this text; what follows the macro's label is left open.
    EXPECT_EQ(job.GetMacroTitles()[0].toStdString().rfind(
                  "Schéma de la macro \"" + macro->GetLabel(true) + "\"", 0),
              0u);
    EXPECT_GE(job.GetPagination().GetMacroPageCount(settings), 1);
    // The macro diagrams come right after the cover and the program. With one cover page and two
    // program pages the first of them is page 4, found at index 3 of the pictures, hence the - 1
    // below.
    const int firstMacroPage = job.GetPagination().GetCoverPageCount(settings) +
                               job.GetPagination().GetProgramPageCount(settings) + 1;
    // The page asked for counts from 1 within the macro section. The answer holds the macro's
    // index, from 0, and the page within that macro, from 1.
    const SIhmMacroPage located = job.GetPagination().FindMacroPage(settings, 1);
    EXPECT_EQ(located.Macro, 0u);
    EXPECT_EQ(located.Page, 1);
    const std::vector<QImage> pages = Rasterise(pdf, "print_macro");
    ASSERT_EQ(static_cast<int>(pages.size()), job.GetPageCount());
    const SIhmPrintDevice& device = job.GetDevice();
    const int left = static_cast<int>(settings.Margins[0] * kPngDpi);
    const int titleRow =
        device.PrinterOffsetY + static_cast<int>(job.GetZoneTop() + job.GetTitleHeight() / 2);
    EXPECT_TRUE(
        RowHasInk(pages[static_cast<std::size_t>(firstMacroPage - 1)], titleRow, left, left + 150));

    // Macros locked (the password refused): the job prints no macro diagram.
    m_harness->document->AskMacroPassword(0x0101);
    ASSERT_TRUE(document.AreMacrosLocked());
    // A second job is needed because the first keeps the titles and page counts from before the
    // lock. The printer is used again with another file name, which leaves the first PDF in place.
    CIhmPrintJob locked(m_harness->Fbd());
    ASSERT_TRUE(locked.Prepare());
    const QString lockedPdf = QString::fromStdString(TempPath("macro_locked.pdf"));
    printer.setOutputFileName(lockedPdf);
    ASSERT_TRUE(locked.Run(printer));
    EXPECT_TRUE(locked.GetMacroTitles().empty());
    EXPECT_EQ(locked.GetPagination().GetMacroPageCount(settings), 0);
    EXPECT_EQ(locked.GetPageCount(), job.GetPageCount() -
                                         job.GetPagination().GetMacroPageCount(settings));
    shown.ResetContents();
}

} // namespace

namespace
{

// The extension sits at position 3 with nothing at the positions before it, and the cover still
// gives just two captions, the controller's first. The font is then followed over three page
// widths: as wide as it likes at 700, shrunk to fit at 120, and stopped at its lower limit at 3.
TEST_F(ReportRendererTest, ControllerLineFollowsPositionsAndShrinksNotBelowTwo)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CDevJ9* controller = harness.document->GetController();
    ASSERT_NE(controller, nullptr);
    controller->SetName("J9-C24");
    controller->SetSummary(Utf8ToCp1252("16 entrées\t10 sorties"));
    // Made with new and handed over to the controller by Add below; the test does not delete it.
    auto* extension = new CDevExtension;
    extension->SetPosition(3);
    extension->SetName("J9-X8");
    extension->SetLabel("Extension");
    extension->SetSummary(Utf8ToCp1252("4 entrées\t4 sorties"));
    controller->Add(extension);

    CIhmIntroductionView cover(*harness.document);
    cover.SetPageSize(700, 900);
    ASSERT_EQ(cover.Paginate(), 1);
    const std::vector<QString> captions = cover.GetModuleCaptions();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], QString::fromUtf8("Contrôleur : J9-C24"));
    EXPECT_EQ(captions[1], QString("Extension : J9-X8"));
    const int wide = cover.GetModuleFont().pixelSize();

    // The font is worked out again by Paginate, so each change of width is followed by a call
    // before the font is read. At 120 pixels the controller's caption has to fit.
    cover.SetPageSize(120, 900);
    cover.Paginate();
    const int narrow = cover.GetModuleFont().pixelSize();
    EXPECT_LT(narrow, wide);
    EXPECT_LE(QFontMetrics(cover.GetModuleFont()).horizontalAdvance(captions[0]), 120);

    // Three pixels hold no caption at any size, so the shrinking ends at 2 pixels even though the
    // text is still too wide.
    cover.SetPageSize(3, 900);
    cover.Paginate();
    EXPECT_EQ(cover.GetModuleFont().pixelSize(), 2);
}

} // namespace

namespace
{

// The new project has no blocks, so the tables chosen for printing are empty. Here Prepare itself
// refuses the job, before there is any printer, because what is missing is the content; with
// margins that are too wide the refusal waits for Run.
TEST_F(PrintJobTest, OnlyEmptySummaryTablesRefuseTheJob)
{
    SViewHarness harness;
    ASSERT_TRUE(harness.NewProject());
    CIhmPrintInfo& settings = harness.document->GetPrintInfo();
    settings.PrintCover = false;
    settings.PrintDiagram = false;
    settings.PrintSupervision = false;
    settings.PrintMacros = false;
    settings.PrintTables = true;
    CIhmPrintJob job(harness.Fbd());
    EXPECT_FALSE(job.Prepare());
    ASSERT_EQ(sink.GetMessages().size(), 1u);
    EXPECT_EQ(sink.GetMessages()[0].text,
              Utf8ToCp1252("Il n'y a rien à imprimer pour les tableaux récapitulatifs "
                           "sélectionnés. Utiliser le menu 'Configuration de l'impression'."));
    // With the cover as well, the empty tables print no page and the job goes on.
    sink.Clear();
    settings.PrintCover = true;
    // The sink was cleared just before, so its being empty afterwards speaks for this second job
    // alone.
    CIhmPrintJob withCover(harness.Fbd());
    EXPECT_TRUE(withCover.Prepare());
    EXPECT_TRUE(sink.GetMessages().empty());
}

} // namespace

namespace
{

/// The text pdftotext reads on a page of the PDF (from 1), in UTF-8.
std::string PdfPageText(const QString& pdf, int page, const std::string& scratch)
{
    const QString number = QString::number(page);
    const QString text = QString::fromStdString(scratch);
    // First and last page are the same number, so one page is read. The -layout option keeps the
    // texts of a table row on one line, and the result goes through the scratch file named by the
    // caller, which lets a test keep the texts of several pages apart.
    EXPECT_EQ(QProcess::execute("pdftotext", {"-layout", "-f", number, "-l", number, pdf, text}),
              0);
    QFile file(text);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll()).toStdString();
}

TEST_F(PrintJobTest, TheCommunicationModuleSectionStartsItsOwnPageOfTheTables)
{
    // The installed kinds name the module's reference for this test only.
    struct SKindsLoaded
    {
        // The installed kinds are shared by the whole program. Clearing them in a destructor does
        // it however the test ends, a fatal check that returns early included, so the next test
        // does not see them.
        ~SKindsLoaded() { CDevExtensionKinds::Installed().Clear(); }
    } kinds;
    ASSERT_TRUE(
        CDevExtensionKinds::Installed().Load(J9_SOURCE_DIR "/data/J9Ctlg/J9ExtKinds.ini"));
    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    auto module = std::make_unique<CDevExtension>();
    // The module is recognised by its reference, so the kinds have to be loaded before
    // HasCommExtension is asked.
    DevStringToRef("FJ9XCM24", module->GetModel().reference);
    module->SetPosition(2);
    module->SetName("J9MOD");
    document.GetController()->Add(module.release());
    ASSERT_TRUE(document.HasCommExtension());

    SIhmCommSettings& comm = document.GetCommSettings();
    comm.alarm1Subject = "Pompe";
    // The text has 21 characters and the 99 spaces fill it up to 120, the length of the second
    // body too. The error position 18 counts from 0 and falls on the "1" of "123", so the three
    // digits are expected in print as "___".
    comm.alarm1Body = "Niveau haut, code 123" + std::string(99, ' ');
    comm.alarm1ErrorPosition = 18;
    comm.alarm2Subject = "Module";
    comm.alarm2Body = std::string(120, ' ');
    // With this value both conditions are expected in print, joined by "OU" on a single line.
    comm.alarm2Conditions = 3;
    comm.maxStationNameLength = 12;
    comm.maxEmailLength = 25;
    // Two fields follow from the right: any right but 0 allows acknowledgement, and 5 alone allows
    // variables to be changed. Dupont with 5 gets both, Martin with 4 gets acknowledgement only,
    // and Bureau with 0 gets neither.
    const auto recipient = [](const char* name, const char* address, u32 type, u32 right)
    {
        auto entry = std::make_unique<CBaseDestinataire>();
        entry->name = name;
        entry->address = address;
        entry->recipientType = type;
        entry->controlRight = right;
        entry->attempts = 3;
        entry->ackAllowed = right != 0;
        entry->ackDelay = 7;
        entry->variableModify = right == 5;
        return entry;
    };
    comm.programRecipients.Add(recipient("Dupont", "0612345678", 2, 5));
    comm.programRecipients.Add(recipient("Martin", "0698765432", 2, 4));
    comm.programRecipients.Add(recipient("Bureau", "bureau@puits.fr", 3, 0));
    comm.alarm1Recipients.Add(recipient("Dupont", "0612345678", 2, 5));

    const QString pdf = QString::fromStdString(TempPath("comm.pdf"));
    // The pump's few tables fill far less than a page: the module's settings start the second.
    ASSERT_EQ(PrintTablesOnly(pdf), 2);
    Rasterise(pdf, "print_comm_module");

    const std::string tables = PdfPageText(pdf, 1, TempPath("page1.txt"));
    EXPECT_EQ(tables.find("J9MOD"), std::string::npos) << tables;
    // The trailing underscore keeps this text apart from the pointer `module` above, which is
    // empty since its release.
    const std::string module_ = PdfPageText(pdf, 2, TempPath("page2.txt"));
    // Not a fatal check, so one run reports every missing text, each with the whole page beside
    // it.
    const auto has = [&](const std::string& text)
    { EXPECT_NE(module_.find(text), std::string::npos) << text << " in\n" << module_; };
    has("Paramètres du J9MOD");
    has("Messages sur conditions prédéfinies");
    has("Alarme J9 :");
    has("Niveau haut, code ___");
    has("Alarme J9MOD :");
    has("Condition de génération du message : Retour de tension après coupure secteur OU "
        "Rupture de liaison J9- J9MOD");
    has("Destinataires du message :");
    has("Annuaire des destinataires du programme");
    has("bureau@puits.fr");
    has("Destinataires autorisés à effectuer des commandes de contrôle");
    has("Toutes");
    has("Pas MARCHE/ARRET");
    has("Taille maximum du nom de la station distante :");
    has("12 caractères");
    has("Taille maximum de l'adresse Email :");
    has("25 caractères");
    // The book lists the three recipients, the command table the two with a right.
    const auto count = [&](const std::string& text)
    {
        int found = 0;
        for (std::size_t at = module_.find(text); at != std::string::npos;
             at = module_.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Bureau"), 1);
    EXPECT_EQ(count("Martin"), 2);
    EXPECT_EQ(count("Dupont"), 3) << "the controller alarm's recipient, the book, the commands";
}

} // namespace

namespace
{

// Counts the places where the part begins, moving on by one character after each find, so
// overlapping ones count too: "aa" is found twice in "aaa". The part must not be empty, as an
// empty text is found at every position.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// Block libraries of the fixture library installed for the test, each in its folder with its
/// behaviour file.
class PrintJobLibraryTest : public PrintJobTest
{
protected:
    void SetUp() override
    {
        // The simulation library and the block class are in place before a test installs block
        // libraries or places their blocks. If the fatal check fails, the test's body is skipped
        // but TearDown still runs.
        PrintJobTest::SetUp();
        ASSERT_TRUE(g_DllSimuFbd.Load(m_fakes + "FakeSimuFbd.so"));
        FctRegisterLibraryBlockClass();
    }
    void TearDown() override
    {
        // The order matters. The blocks of the document belong to the block libraries, so links
        // and harness go while the libraries are still loaded. Left to the destructor, both
        // members would go after this function, when the libraries have been unloaded already.
        m_links.clear();
        m_harness.reset();
        g_GestMetier.UnloadAll();
        FctSetLibraryBlockCreator({});
        g_DllSimuFbd.Unload();
        PrintJobTest::TearDown();
    }
    // Makes a block library out of the one fixture library: a copy under the folder's name, with a
    // .fake text of the same name beside it that tells the copy how to behave. As each copy has
    // its own path, a test can have several libraries with different numbers and behaviours at
    // once.
    void Install(const std::string& folder, const std::string& behaviour)
    {
        const std::filesystem::path where = TempPath(folder);
        std::filesystem::create_directories(where);
        const std::filesystem::path path = where / (folder + ".so");
        std::filesystem::copy_file(m_fakes + "FakeBlockLibrary.so", path,
                                   std::filesystem::copy_options::overwrite_existing);
        // The stream is a temporary that is closed at the end of this statement, so the text is
        // complete on disk before the library is loaded below.
        std::ofstream(where / (folder + ".fake")) << behaviour;
        std::unique_ptr<CDllMetier> library = CDllMetier::CreateFromFile(path.string(), true);
        ASSERT_NE(library, nullptr) << folder;
        // The manager takes the library over from the pointer; TearDown releases it with
        // UnloadAll.
        g_GestMetier.Add(library.release());
    }
    /// The library with a page and a long summary, whose blocks need cards.
    void InstallWeeklyProgram() { Install("J9DC1A00422", kWeeklyProgram); }

    // The number is also the type under which the tests place the blocks. The last line gives the
    // cards a face to draw; the test of a card without a face installs the same text less that
    // line.
    static constexpr const char* kWeeklyProgram =
        "number=422\npage=1\nlong=1\nname=Programme hebdo\nface=0.0.300.40\n";
    const std::string m_fakes = J9_METIER_FAKES_DIR "/";
};

TEST_F(PrintJobLibraryTest, BlocksOfALibraryWhoseParametersNeedACardPrintAsCardsAfterTheTables)
{
    // Two fixture block libraries: 422 with a page and a long summary, whose blocks need
    // cards; 413 whose three parameter entries fit a table cell.
    InstallWeeklyProgram();
    Install("J9DC1A00413", "number=413\ncounts=1.1.1\nname=Echelle\n");
    // Fatal for both libraries, because the blocks of types 422 and 413 placed further down come
    // from them.
    ASSERT_NE(g_GestMetier.FindByNumber(422), nullptr);
    ASSERT_NE(g_GestMetier.FindByNumber(413), nullptr);

    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    CGfxFonction* first = PlaceBlock(document, m_harness->Fbd(), 422, POINT{120, 300});
    CGfxFonction* second = PlaceBlock(document, m_harness->Fbd(), 422, POINT{336, 300});
    CGfxFonction* scale = PlaceBlock(document, m_harness->Fbd(), 413, POINT{552, 300});
    ASSERT_TRUE(first && second && scale);
    ASSERT_EQ(first->GetBlock()->GetType(), 422);
    first->GetBlock()->SetComment("Chauffage bureau");
    second->GetBlock()->SetComment("Chauffage atelier");
    scale->GetBlock()->SetComment("Mesure niveau");

    CIhmPrintInfo& settings = document.GetPrintInfo();
    {
        // One library table, after the fourteen category tables, holding the two 422 blocks
        // by their numbers.
        CIhmTableauView tables(document, settings);
        const CIhmSummaryTables& sorted = tables.GetTables();
        // Two libraries are installed but a single table is added: 413, whose blocks need no
        // cards, gets none. As the index counts from 0, kTableCount is the first table after the
        // fixed ones.
        ASSERT_EQ(sorted.GetTableCount(), CIhmSummaryTables::kTableCount + 1);
        const CIhmSummaryTables::Table& cards = sorted.GetTable(CIhmSummaryTables::kTableCount);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards.at(first->GetBlock()->GetNumber()), first->GetBlock());
        EXPECT_EQ(cards.at(second->GetBlock()->GetNumber()), second->GetBlock());
    }

    // For "Programme hebdo" the count of five is made up of two rows in the functions table, the
    // title above the cards and the header lines of the two cards. A comment of a 422 block comes
    // twice, in its row and on its card; what belongs to the 413 block comes once, in its row.
    const std::string text = PrintTablesPage("library_cards");
    // The functions table names each library block once, by its type name and comment; the
    // 422 blocks come again on their cards (type name and comment on the header line) under
    // the library's title, after the functions table; the 413 block has no card.
    EXPECT_EQ(Occurrences(text, "Programme hebdo"), 5u) << text;
    EXPECT_EQ(Occurrences(text, "Echelle"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "Chauffage bureau"), 2u) << text;
    EXPECT_EQ(Occurrences(text, "Chauffage atelier"), 2u) << text;
    EXPECT_EQ(Occurrences(text, "Mesure niveau"), 1u) << text;
    const std::size_t functions = text.find("Fonctions paramétrables");
    ASSERT_NE(functions, std::string::npos) << text;
    // rfind gives the last of the five, on the header line of the last card, where the block's
    // comment follows the type name. The checks below thus place that card after the functions
    // table, and its comment after its type name.
    const std::size_t title = text.rfind("Programme hebdo");
    ASSERT_NE(title, std::string::npos) << text;
    EXPECT_GT(text.rfind("Chauffage atelier"), title) << text;
    EXPECT_GT(title, functions) << text;
}

} // namespace

namespace
{

// Follows a library block inside a macro through three states: macros open, macros locked with the
// block's own parameters free, and macros locked with its parameters locked. Only the last one
// removes its card; the block on the sheet keeps its own throughout.
TEST_F(PrintJobLibraryTest, LibraryBlocksInsideAMacroHaveCardsUnlessALockedMacroHidesThem)
{
    InstallWeeklyProgram();
    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    CGfxFonction* onSheet = PlaceBlock(document, m_harness->Fbd(), 422, POINT{120, 300});
    ASSERT_NE(onSheet, nullptr);
    onSheet->GetBlock()->SetComment("Chauffage bureau");
    // Added to the document without a frame on the sheet, since it goes straight into the macro.
    CFctBase* toMacro = AddBlock(document, 422);
    ASSERT_NE(toMacro, nullptr);
    bool newDefinition = false;
    CFctMacro* macro = document.CreateMacroFromBlocks({toMacro}, {}, 1, newDefinition);
    ASSERT_NE(macro, nullptr);
    POSITION position = macro->GetInnerBlocks().GetHeadPosition();
    // The test goes on with the block found inside the macro, not with toMacro: it is this one
    // that gets the comment and the lock state.
    auto* inner = dynamic_cast<CFctBase*>(macro->GetInnerBlocks().GetNext(position));
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(inner->IsInMacro());
    ASSERT_EQ(inner->GetType(), 422);
    inner->SetComment("Chauffage macro");
    ASSERT_NE(inner->GetBlocDiagramme(), nullptr);

    // The inner block is on the library's cards by its number inside the macro, after the
    // sheet's block; its card is printed under the library's title.
    const auto cards = [&]
    {
        // The tables are built anew at each call, so a change of lock between two calls shows in
        // the second.
        CIhmTableauView tables(document, document.GetPrintInfo());
        std::vector<CFctBase*> blocks;
        const CIhmSummaryTables& sorted = tables.GetTables();
        EXPECT_EQ(sorted.GetTableCount(), CIhmSummaryTables::kTableCount + 1);
        // The count above is checked without stopping the lambda, which returns a value. This
        // condition keeps it from asking for a table that is not there; the list then stays empty
        // and the comparison fails.
        if (sorted.GetTableCount() > CIhmSummaryTables::kTableCount)
        {
            for (const auto& [key, block] : sorted.GetTable(CIhmSummaryTables::kTableCount))
                blocks.push_back(block);
        }
        return blocks;
    };
    EXPECT_EQ(cards(), (std::vector<CFctBase*>{onSheet->GetBlock(), inner}));
    const std::string open = PrintTablesPage("macro_cards");
    // Once, on its card: the block inside the macro has no row in the functions table, where the
    // block on the sheet has one besides its card.
    EXPECT_EQ(Occurrences(open, "Chauffage macro"), 1u) << open;
    EXPECT_GT(open.rfind("Chauffage macro"), open.rfind("Chauffage bureau")) << open;

    // Macros locked (the password refused): a block of theirs whose parameters are locked is
    // left out, one whose parameters may be changed stays.
    m_harness->document->AskMacroPassword(0x0101);
    ASSERT_TRUE(document.AreMacrosLocked());
    sink.Clear();
    // With the macros locked, the block's own state decides: at 0 it keeps its card, at 1 it loses
    // it.
    inner->GetBlocDiagramme()->lockState = 0;
    EXPECT_EQ(cards(), (std::vector<CFctBase*>{onSheet->GetBlock(), inner}));
    inner->GetBlocDiagramme()->lockState = 1;
    EXPECT_EQ(cards(), (std::vector<CFctBase*>{onSheet->GetBlock()}));
    const std::string locked = PrintTablesPage("macro_cards_locked");
    EXPECT_EQ(locked.find("Chauffage macro"), std::string::npos) << locked;
    EXPECT_NE(locked.find("Chauffage bureau"), std::string::npos) << locked;
}

TEST_F(PrintJobLibraryTest, ALibraryWhoseSlotInformationCannotBeReadHasAnEmptyTable)
{
    // 424 answers no slot information; 422 after it still has its cards, as the second
    // library table.
    Install("J9DC1A00424", "number=424\npage=1\nlong=1\nname=Illisible\nfail=10:5\n");
    // Installed after 424 on purpose: the library tables follow the order of installation here,
    // not the numbers, so the empty table comes first and the cards of 422 have to turn up in the
    // one after it.
    InstallWeeklyProgram();
    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    CGfxFonction* unreadable = PlaceBlock(document, m_harness->Fbd(), 424, POINT{120, 300});
    CGfxFonction* weekly = PlaceBlock(document, m_harness->Fbd(), 422, POINT{336, 300});
    ASSERT_TRUE(unreadable && weekly);
    unreadable->GetBlock()->SetComment("Bloc illisible");
    weekly->GetBlock()->SetComment("Chauffage bureau");
    sink.Clear();
    {
        CIhmTableauView tables(document, document.GetPrintInfo());
        const CIhmSummaryTables& sorted = tables.GetTables();
        // A library that cannot be read still takes its place in the list with an empty table.
        // That is why two are added here, and why the cards of 422 are at kTableCount + 1.
        ASSERT_EQ(sorted.GetTableCount(), CIhmSummaryTables::kTableCount + 2);
        EXPECT_TRUE(sorted.GetTable(CIhmSummaryTables::kTableCount).empty());
        const CIhmSummaryTables::Table& cards = sorted.GetTable(CIhmSummaryTables::kTableCount + 1);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards.begin()->second, weekly->GetBlock());
    }
    const std::string text = PrintTablesPage("unreadable_library");
    // The unreadable block is in the functions table only; the other has its card.
    EXPECT_EQ(Occurrences(text, "Bloc illisible"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "Chauffage bureau"), 2u) << text;
}

} // namespace

namespace
{

TEST(PrintDates, ADateIsWrittenInDigitsInTheLocalesShortForm)
{
    // A day and a month that differ show their order, and as both have one digit they show whether
    // a zero is put in front: "03/05/26" and "3/5/26" are the same date in two of the cases.
    const QDate date(2026, 3, 5);
    struct SCase
    {
        QLocale locale;
        const char* expected;
    };
    // The locales are named one by one, so the result does not depend on the settings of the
    // machine that runs the test.
    const std::vector<SCase> cases = {
        {QLocale(QLocale::C), "03/05/26"},
        {QLocale(QLocale::French, QLocale::France), "05/03/2026"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/5/26"},
        {QLocale(QLocale::German, QLocale::Germany), "05.03.26"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(IhmPrintDateText(c.locale, date).toStdString(), c.expected) << c.expected;
}

/// The last line with text of the page, the footer's.
std::string LastLine(const std::string& text)
{
    // Lines of blanks alone are passed over, the form feed that pdftotext writes at the end of a
    // page included; a text without any other line gives an empty string.
    std::string last;
    std::size_t start = 0;
    while (start < text.size())
    {
        // A last line without a line break makes find return npos, which min turns into the end of
        // the text. For "a\nb" the ends are 1 and 3; the start then becomes 4, beyond the size,
        // and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (line.find_first_not_of(" \f\t\r") != std::string::npos)
            last = line;
        start = end + 1;
    }
    return last;
}

TEST_F(PrintJobTest, TheFooterShowsTheFileDateOrThePrintDateWithItsDigitsHidden)
{
    // The default footer: author, file date, page number / page count.
    MakePumpProject();
    CIhmPrintInfo& settings = m_harness->document->GetPrintInfo();
    settings.PrintOperatingFile = false;
    const std::string footer = LastLine(PrintTablesPage("footer_unsaved"));
    // Never saved: the print date's separators with "?" for each digit, no month's name.
    std::string hidden = IhmPrintDateText(QLocale::system(), QDate::currentDate()).toStdString();
    for (char& character : hidden)
        if (character >= '0' && character <= '9')
            character = '?';
    EXPECT_NE(footer.find("Durand"), std::string::npos) << footer;
    // The spaces on both sides make the date match as a field of its own and not as part of a
    // longer text.
    EXPECT_NE(footer.find(" " + hidden + " "), std::string::npos) << footer;
    EXPECT_FALSE(QString::fromStdString(hidden).contains(QRegularExpression("[A-Za-z]")))
        << hidden;

    // Saved, then dated 5 March 2026 and opened again: that date.
    const std::string path = TempPath("dated.pj9");
    ASSERT_TRUE(m_harness->document->OnSaveDocument(path));
    // tm counts years from 1900 and months from 0, so 126 and 2 stand for March 2026. Noon keeps
    // the day the same if the hour shifts, and -1 leaves it to mktime to find out whether summer
    // time applies.
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    noon.tm_mon = 2;
    noon.tm_mday = 5;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const std::time_t when = std::mktime(&noon);
    // The file clock may count from another starting point than the system clock, so the time is
    // not converted directly. Its distance from now is measured on the system clock and added to
    // the file clock's now.
    const auto stamp = std::filesystem::file_time_type::clock::now() +
                       std::chrono::duration_cast<std::filesystem::file_time_type::duration>(
                           std::chrono::system_clock::from_time_t(when) -
                           std::chrono::system_clock::now());
    std::filesystem::last_write_time(path, stamp);
    // The links go before the harness is replaced, because the old sheet still points to them and
    // the assignment destroys it. The new harness opens the file instead of starting a new
    // project, so the document takes its date from the file.
    m_links.clear();
    m_harness = std::make_unique<SViewHarness>();
    ASSERT_TRUE(m_harness->document->OnOpenDocument(path));
    const std::string datedFooter = LastLine(PrintTablesPage("footer_dated"));
    const std::string date = IhmPrintDateText(QLocale::system(), QDate(2026, 3, 5)).toStdString();
    EXPECT_NE(datedFooter.find(" " + date + " "), std::string::npos) << datedFooter;
}

} // namespace

namespace
{

// Without a face the card is still printed with its header line. The comment is thus found twice,
// in the functions table and on the card, and the type name three times, the library's title being
// the third.
TEST_F(PrintJobLibraryTest, ACardOfABlockWhoseLibraryDrawsNoFaceHoldsItsHeaderLine)
{
    Install("J9DC1A00422", "number=422\npage=1\nlong=1\nname=Programme hebdo\n");
    MakePumpProject();
    CIhmProjetDoc& document = *m_harness->document;
    CGfxFonction* block = PlaceBlock(document, m_harness->Fbd(), 422, POINT{120, 300});
    ASSERT_NE(block, nullptr);
    block->GetBlock()->SetComment("Chauffage bureau");
    const std::string text = PrintTablesPage("faceless_card");
    EXPECT_EQ(Occurrences(text, "Chauffage bureau"), 2u) << text;
    EXPECT_EQ(Occurrences(text, "Programme hebdo"), 3u) << text;
}

} // namespace
