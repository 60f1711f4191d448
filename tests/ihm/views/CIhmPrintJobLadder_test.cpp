// A ladder program of 41 rungs printed to PDF: 20 rungs a page gives three pages, whatever the
// sheet mode says; every page carries the column header band of the sheet above its rungs,
// and the program's title is on the first page only. The pages are kept beside the
// screenshots.
#include "LdViewFixture.h"

#include "ihm/doc/CIhmPrintInfo.h"
#include "ihm/views/CIhmPrintJob.h"
#include "platform/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace
{

/// The corner title of the column header band.
constexpr unsigned kTextCornerTitle = CGfxLdFond::kCornerTitle;

class PrintJobLadderTest : public LdEditViewTest
{
protected:
    /// The text of a page of the PDF (from 1), as pdftotext reads it.
    std::string PageText(const std::string& pdf, int page) const
    {
        const QString text = QString::fromStdString(TempPath("page.txt"));
        const QString number = QString::number(page);
        EXPECT_EQ(QProcess::execute("pdftotext", {"-f", number, "-l", number,
                                                  QString::fromStdString(pdf), text}),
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
        const std::string text = PageText(pdf, page);
        EXPECT_NE(text.find(corner), std::string::npos) << text;
        EXPECT_EQ(text.find(title) != std::string::npos, page == 1) << text;
    }
}

} // namespace
