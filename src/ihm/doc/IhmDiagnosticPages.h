#pragma once

// What each page of the diagnostics sheet shows, worked out from what was read: the texts of
// every value ("?" for what could not be read), the grid rows, which grids and lines show and
// which value is drawn as an error. The pages only copy these into their controls.

#include "ihm/doc/SIhmDiagnostics.h"

#include <array>
#include <string>
#include <vector>

class CDevCatalogue;

/// The hardware page.
struct SIhmHardwarePage
{
    std::string model, inputs, outputs, programming;
    std::string hardware, boot, firmware;
    std::string state, errorCode;
    bool errorHighlighted = false; ///< black on orange
    bool noModelChosen = false;    ///< the catalogue controller has no model key: 37121
    bool extensionsShown = false;
    /// Per slot XT1, XT2: the extension's name, hardware and software versions.
    std::array<std::array<std::string, 3>, 2> extensions;
    bool ethernetShown = false;
    /// Status, address, mask, gateway, hardware address.
    std::array<std::string, 5> ethernet;
};

/// The application page.
struct SIhmApplicationPage
{
    std::string title, version, author, cycle, watchdog, inputFilter, frontPanel, password;
    unsigned memoryHeaderId = 0; ///< 36026 for an FBD program (five rows), else 36305
    /// Used and available, per row.
    std::vector<std::array<std::string, 2>> memory;
    bool ladderShown = false; ///< the rungs line and the components grid
    std::string rungs;
    /// Label, used, available, per component letter.
    std::vector<std::array<std::string, 3>> components;
};

/// The communication-module page.
struct SIhmModulePage
{
    std::string station, hardware, boot, software, errorCode;
    bool errorHighlighted = false;
    bool clearFaultEnabled = false;
    std::string modemType, modemName, initString, smsServer, emailBySms;
};

/// What the maintenance key opens.
struct SIhmModuleKeyAccess
{
    bool granted = false; ///< the access code and PIN controls are enabled
    std::string accessCode, pin;
};

/// Text numbers of the grid headers.
inline constexpr unsigned kIhmDiagnosticFbdMemoryHeader = 36026;
inline constexpr unsigned kIhmDiagnosticLadderMemoryHeader = 36305;

SIhmHardwarePage IhmDiagnosticHardwarePage(const SIhmControllerDiagnostics& controller,
                                           const CDevCatalogue& catalogue);
SIhmApplicationPage IhmDiagnosticApplicationPage(const SIhmControllerDiagnostics& controller,
                                                 const SIhmProgramDiagnostics& program);
SIhmModulePage IhmDiagnosticModulePage(const SIhmModuleDiagnostics& module);
/// The key typed, compared exactly with the module's maintenance key.
SIhmModuleKeyAccess IhmDiagnosticValidateKey(const SIhmModuleDiagnostics& module,
                                             const std::string& typed);
