// The printing road through the main window: the FBD program drawn and saved, then File >
// Print... with the print dialog set by its controls to print to a PDF file of the test's
// folder. The PDF's pages, turned into PNG pictures by pdftoppm and read back as text by
// pdftotext, hold the cover, the program diagram and the summary tables, each page with ink
// where its content goes. The pages are kept beside the screenshots.
#include "E2eFbdRoad.h"

#include "../platform/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <filesystem>

namespace
{

namespace fs = std::filesystem;

/// The resolution the pages are turned into pictures at.
constexpr int kPictureDpi = 50;

class PrintRoadTest : public E2eFbdRoad
{
protected:
    /// Runs a poppler tool in the test's folder; true when it ended with 0.
    bool Poppler(const std::string& tool, const std::vector<std::string>& arguments) const
    {
        return RunChildProcess(tool, arguments, TestFolder(), {}, {}, TestFolder() + tool + ".err") ==
               0;
    }

    /// The pages of the PDF as pictures, in page order; each is also kept as
    /// tests/screenshots/e2e/<shots>-<page>.png of the build.
    std::vector<QImage> PagePictures(const std::string& pdf, const std::string& shots) const
    {
        const std::string stem = TestFolder() + "page";
        EXPECT_TRUE(Poppler("pdftoppm", {"-r", std::to_string(kPictureDpi), "-png", pdf, stem}));
        std::vector<std::string> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(TestFolder()))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind("page-", 0) == 0 && entry.path().extension() == ".png")
                files.push_back(entry.path().string());
        }
        // pdftoppm numbers the pages with as many digits as the last one has.
        std::sort(files.begin(), files.end());
        std::vector<QImage> pages;
        const QString folder = QStringLiteral(J9_SCREENSHOT_DIR "/e2e");
        QDir().mkpath(folder);
        for (const std::string& file : files)
        {
            pages.emplace_back(QString::fromStdString(file));
            const QString kept = folder + QStringLiteral("/%1-%2.png")
                                              .arg(QString::fromStdString(shots))
                                              .arg(pages.size());
            QFile::remove(kept);
            QFile::copy(QString::fromStdString(file), kept);
        }
        return pages;
    }

    /// The share of the picture's pixels inside that rectangle (fractions of the page's width
    /// and height) that are not white.
    static double Ink(const QImage& page, double left, double top, double right, double bottom)
    {
        const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
        const int x0 = static_cast<int>(left * rgb.width());
        const int x1 = static_cast<int>(right * rgb.width());
        const int y0 = static_cast<int>(top * rgb.height());
        const int y1 = static_cast<int>(bottom * rgb.height());
        long inked = 0;
        long all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all)
                if (qGray(rgb.pixel(x, y)) < 200)
                    ++inked;
        return all > 0 ? static_cast<double>(inked) / all : 0.0;
    }
};

TEST_F(PrintRoadTest, TheProjectPrintsToAPdfFileThroughThePrintDialog)
{
    DrawOnDelayProgram("print_draw");
    ASSERT_FALSE(HasFatalFailure());
    SaveAs(TestFolder() + "Pump.pj9");
    ASSERT_FALSE(HasFatalFailure());

    // The print dialog set to print to a PDF file of the test's folder.
    const std::string pdf = TestFolder() + "Pump.pdf";
    ASSERT_TRUE(PrintToPdf(pdf, "print_08_print_dialog"));
    Screenshot("print_09_printed");

    // The cover, the diagram and the summary tables, in that order.
    // Each fits its one page: the cover has no comment or history, sheet mode 1 prints the
    // diagram on one page, and the tables hold three blocks.
    const std::vector<QImage> pages = PagePictures(pdf, "print_pdf_page");
    ASSERT_EQ(pages.size(), 3u);
    for (const QImage& page : pages)
        ASSERT_FALSE(page.isNull());

    const std::string cover = PdfPageText(pdf, 1);
    EXPECT_NE(cover.find("Program information"), std::string::npos) << cover;
    EXPECT_NE(cover.find("FJ9-20 24VDC"), std::string::npos) << cover;
    EXPECT_NE(cover.find("FJ9-XD10R"), std::string::npos) << cover;

    const std::string diagram = PdfPageText(pdf, 2);
    EXPECT_NE(diagram.find("Program diagram"), std::string::npos) << diagram;
    EXPECT_NE(diagram.find("I1"), std::string::npos) << diagram;
    EXPECT_NE(diagram.find("O1"), std::string::npos) << diagram;

    const std::string tables = PdfPageText(pdf, 3);
    EXPECT_NE(tables.find("Physical inputs"), std::string::npos) << tables;
    EXPECT_NE(tables.find("Physical outputs"), std::string::npos) << tables;
    EXPECT_NE(tables.find("Configurable functions"), std::string::npos) << tables;
    EXPECT_NE(tables.find("20 x 0.1 s"), std::string::npos) << "the timer's ON delay\n" << tables;

    // Ink where each page's content goes: the cover's rows at the top, the diagram over the
    // page's middle, the tables' first rows.
    EXPECT_GT(Ink(pages[0], 0.05, 0.05, 0.95, 0.4), 0.005);
    EXPECT_GT(Ink(pages[1], 0.05, 0.1, 0.95, 0.9), 0.005);
    EXPECT_GT(Ink(pages[2], 0.05, 0.05, 0.95, 0.3), 0.005);
}

} // namespace
