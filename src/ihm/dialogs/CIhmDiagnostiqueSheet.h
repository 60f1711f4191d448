#pragma once

// The diagnostics sheet: reads the connected controller and its communication module through
// the loader wrapper and shows the hardware, application and module pages of what could be
// read. Opened by the controller diagnostics command, or by the module's with the module page
// alone and active.

#include "ihm/dialogs/CIhmCtrlColorPropertySheet.h"
#include "ihm/doc/CIhmDiagnosticReader.h"
#include "ihm/doc/SIhmDiagnostics.h"

class CDevCatalogue;
class CIhmDiagnostiqueApplicationPage;
class CIhmDiagnostiqueMaterielPage;
class CIhmDiagnostiqueN7COMPage;
class IDocumentDialogs;
class IDocumentTransferHost;
class IIhmLadderStatisticsBuilder;

class CIhmDiagnostiqueSheet : public CIhmCtrlColorPropertySheet
{
public:
    static constexpr u32 kHelpTopic = 10004;

    /// `host` checks the controller's password, `dialogs` shows the progress of the program
    /// read; `ladder` counts a ladder program's resources (null: not counted).
    CIhmDiagnostiqueSheet(const CDevCatalogue& catalogue, IDocumentTransferHost& host,
                          IDocumentDialogs& dialogs, IIhmLadderStatisticsBuilder* ladder,
                          QWidget* parent = nullptr);

    /// Set before DoModal: the module's command shows the module page alone and active.
    void SetModuleOnly(bool moduleOnly) { m_moduleOnly = moduleOnly; }

    /// Reads, adds the pages and runs the sheet; 0 without showing anything when nothing could
    /// be read, else the sheet's answer.
    int DoModal();
    /// The reads and the pages, without running the sheet; false when nothing could be read.
    bool Prepare();

    CIhmDiagnostiqueMaterielPage* HardwarePage() const { return m_hardware; }
    CIhmDiagnostiqueApplicationPage* ApplicationPage() const { return m_application; }
    CIhmDiagnostiqueN7COMPage* ModulePage() const { return m_module; }

private:
    void OnInitDialog();

    const CDevCatalogue& m_catalogue;
    IDocumentTransferHost& m_host;
    IDocumentDialogs& m_dialogs;
    IIhmLadderStatisticsBuilder* m_ladder;
    CIhmDiagnosticReader m_reader;
    bool m_moduleOnly = false;
    SIhmControllerDiagnostics m_controllerRead;
    SIhmModuleDiagnostics m_moduleRead;
    SIhmProgramDiagnostics m_programRead;
    CIhmDiagnostiqueMaterielPage* m_hardware = nullptr;
    CIhmDiagnostiqueApplicationPage* m_application = nullptr;
    CIhmDiagnostiqueN7COMPage* m_module = nullptr;
};
