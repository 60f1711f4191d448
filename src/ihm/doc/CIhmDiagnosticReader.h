#pragma once

// The reads of the diagnostics sheet, through the loader wrapper on the open link: the
// controller (probe, identity, its catalogue controller, state, program header), the
// communication module (probe and state, then identity, identification block and device
// block), the program read back with the progress wait, and the module's clear-fault command.
// The reads run with the wrapper's messages off; their codes are reported once by the caller.

#include "ihm/doc/SIhmDiagnostics.h"

class CDevCatalogue;
class IDocumentDialogs;
class IDocumentTransferHost;
class IIhmLadderStatisticsBuilder;

/// Which pages the sheet shows after its opening reads.
struct SIhmDiagnosticPages
{
    bool controller = false; ///< the hardware and application pages
    bool module = false;
    bool moduleActive = false; ///< the module page is the one shown first

    bool Any() const { return controller || module; }
};

class CIhmDiagnosticReader
{
public:
    /// Text of the progress wait of the program read.
    static constexpr unsigned kTextReadingProgram = 41236;
    /// The main frame's operation number of the password check.
    static constexpr unsigned kPasswordOperation = 6;

    explicit CIhmDiagnosticReader(const CDevCatalogue& catalogue) : m_catalogue(catalogue) {}

    /// The opening reads: the controller, then the module when the program uses it or when
    /// `moduleOnly`; a failed controller read is reported unless `moduleOnly`, a failed module
    /// read only with `moduleOnly`.
    SIhmDiagnosticPages Open(bool moduleOnly, SIhmControllerDiagnostics& controller,
                             SIhmModuleDiagnostics& module) const;

    /// True when the controller answered with executable code, was found in the catalogue and
    /// gave its state (a controller in error counts).
    bool ReadController(SIhmControllerDiagnostics& controller) const;
    /// True when the module answered with executable code; its state is read whatever it
    /// answers.
    bool ReadModule(SIhmModuleDiagnostics& module) const;
    /// The module page's reads: versions from its identity and header, the device block.
    void ReadModuleDetails(SIhmModuleDiagnostics& module) const;
    /// The module's clear-fault command, then its reads again; true when it reports no error
    /// any more.
    bool ClearModuleFault(SIhmModuleDiagnostics& module) const;

    /// Reads the program back (only with the controller's identity, state and device): probe,
    /// firmware check, password, the read under the progress wait, the libraries in the
    /// controller and, for a ladder program, its resources through `ladder` (null: not
    /// counted). False when no program was read; the failure has been shown.
    bool ReadProgram(const SIhmControllerDiagnostics& controller, IDocumentTransferHost& host,
                     IDocumentDialogs& dialogs, IIhmLadderStatisticsBuilder* ladder,
                     SIhmProgramDiagnostics& program) const;

private:
    const CDevCatalogue& m_catalogue;
};
