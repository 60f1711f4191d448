#pragma once

// The print commands of the program views, as the main window calls them on its active view:
// print (57607) through the print dialog with the page range, print direct (57608) on the
// default printer, print preview (57609), and a printout to a PDF file.

#include <memory>
#include <string>

class CIhmBaseView;
class CIhmPrintJob;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

/// The print command; `direct` prints on the default printer without the dialog. False when
/// the job was refused or cancelled.
bool IhmPrintProject(CIhmBaseView& view, QWidget* parent, bool direct);
/// The print preview, modal; false when the job was refused.
bool IhmPreviewProject(CIhmBaseView& view, QWidget* parent);
/// The printout as a PDF file at that path; false when refused or not written.
bool IhmPrintProjectToPdf(CIhmBaseView& view, const std::string& path);

/// The preview dialog of a prepared job on that printer, each of its paint requests drawing
/// the job's pages; the caller shows it.
std::unique_ptr<QPrintPreviewDialog> IhmMakePreviewDialog(CIhmPrintJob& job, QPrinter& printer,
                                                          QWidget* parent);
