/*
 * Reads the devices first and creates pages for what answered, so the set of tabs depends on the
 * result of the read. DoModal calls Prepare, which opens the reader, adds the pages and fills them
 * through OnInitDialog before the dialog runs. The records are members of the sheet because the
 * later reads and the module page go on using them.
 */
#include "ihm/dialogs/CIhmDiagnostiqueSheet.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDiagnostiqueApplicationPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueMaterielPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueN7COMPage.h"
#include "ihm/doc/IhmDiagnosticPages.h"

#include <QApplication>
#include <QPushButton>

namespace
{

constexpr unsigned kTitleSheet = 36021;

} // namespace

CIhmDiagnostiqueSheet::CIhmDiagnostiqueSheet(const CDevCatalogue& catalogue,
                                             IDocumentTransferHost& host, IDocumentDialogs& dialogs,
                                             IIhmLadderStatisticsBuilder* ladder, QWidget* parent)
    : CIhmCtrlColorPropertySheet(parent), m_catalogue(catalogue), m_host(host), m_dialogs(dialogs),
      m_ladder(ladder), m_reader(catalogue)
{
    SetHelpTopic(kHelpTopic);
    HideApplyButton();
    HideCancelButton();
    resize(520, 640);
}

// Call this or DoModal, not both: a second call would add another set of pages.
bool CIhmDiagnostiqueSheet::Prepare()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SIhmDiagnosticPages pages = m_reader.Open(m_moduleOnly, m_controllerRead, m_moduleRead);
    QApplication::restoreOverrideCursor();
    if (!pages.Any())
        return false;
    if (pages.controller)
    {
        m_hardware = new CIhmDiagnostiqueMaterielPage(this);
        AddPage(m_hardware);
        m_application = new CIhmDiagnostiqueApplicationPage(this);
        AddPage(m_application);
    }
    if (pages.module)
    {
        // The page and its command share m_moduleRead, so clearing a fault updates the very record
        // the page displays.
        m_module = new CIhmDiagnostiqueN7COMPage(
            m_moduleRead, [this] { return m_reader.ClearModuleFault(m_moduleRead); }, this);
        AddPage(m_module);
        if (pages.moduleActive)
            Tabs()->setCurrentWidget(m_module);
    }
    OnInitDialog();
    return true;
}

int CIhmDiagnostiqueSheet::DoModal()
{
    if (!Prepare())
        return 0;
    return exec();
}

void CIhmDiagnostiqueSheet::OnInitDialog()
{
    setWindowTitle(IhmToQString(IhmLoadString(kTitleSheet)));
    if (m_hardware != nullptr)
        m_hardware->Fill(IhmDiagnosticHardwarePage(m_controllerRead, m_catalogue));
    if (m_application != nullptr)
    {
        // The program is read into m_programRead first, because the page record is built from both
        // reads.
        m_reader.ReadProgram(m_controllerRead, m_host, m_dialogs, m_ladder, m_programRead);
        m_application->Fill(IhmDiagnosticApplicationPage(m_controllerRead, m_programRead));
    }
    if (m_module != nullptr)
    {
        // The details must be in the record before Fill, which takes its values from there.
        m_reader.ReadModuleDetails(m_moduleRead);
        m_module->Fill();
    }
}
