/*
 * Prints the project of a view on paper, in a preview or to a PDF file. The three ways share one
 * sequence: check that there is a project, prepare a job, then run it on a printer. Preparing
 * comes before any dialog, so a job that cannot be prepared shows none.
 */
#include "ihm/views/IhmPrintCommands.h"

#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/CIhmPrintJob.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

bool IhmPrintProject(CIhmBaseView& view, QWidget* parent, bool direct)
{
    if (view.GetProjectDocument() == nullptr)
        return false;
    CIhmPrintJob job(view);
    if (!job.Prepare())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!direct)
    {
        // The page count is known once the job is laid out on the chosen printer; the dialog
        // offers the range of the default printer's layout.
        QPrinter measuring(QPrinter::HighResolution);
        if (!job.Begin(measuring))
            return false;
        QPrintDialog dialog(&printer, parent);
        // The lower bound of 1 keeps the range valid when the layout has no page.
        dialog.setMinMax(1, std::max(1, job.GetPageCount()));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // Cancelling returns false, just as a failure does.
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    return job.Run(printer);
}

std::unique_ptr<QPrintPreviewDialog> IhmMakePreviewDialog(CIhmPrintJob& job, QPrinter& printer,
                                                          QWidget* parent)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
    // The job is captured by reference and runs again at each repaint the preview asks for, so it
    // must outlive the dialog.
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(),
                     [&job](QPrinter* target) { job.Run(*target); });
    return dialog;
}

bool IhmPreviewProject(CIhmBaseView& view, QWidget* parent)
{
    if (view.GetProjectDocument() == nullptr)
        return false;
    CIhmPrintJob job(view);
    if (!job.Prepare())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Declared after the job and the printer, so it is destroyed before both.
    const std::unique_ptr<QPrintPreviewDialog> dialog = IhmMakePreviewDialog(job, printer, parent);
    dialog->exec();
    return true;
}

bool IhmPrintProjectToPdf(CIhmBaseView& view, const std::string& path)
{
    if (view.GetProjectDocument() == nullptr)
        return false;
    CIhmPrintJob job(view);
    if (!job.Prepare())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Set explicitly, so a path without the .pdf suffix still gives a PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    return job.Run(printer);
}
