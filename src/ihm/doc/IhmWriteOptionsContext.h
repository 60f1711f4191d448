#pragma once

// What the write-options dialog is told about the project before a write: its program kind,
// the front-panel restriction of its image, its communication module with the limits of its
// settings, the workbench's stations and the e-mail recipients of the program's message blocks.

#include "ihm/doc/SIhmWriteOptions.h"

#include <string>
#include <vector>

class CBaseAnnuaireStation;
class CFctGraphe;
class CIhmProjetDoc;

/// `stations` may be null (no book). `stationFixed` and `defaultStation` are the workbench's:
/// in modem mode the station it calls is the one written.
SIhmWriteOptionsContext IhmMakeWriteOptionsContext(CIhmProjetDoc& document,
                                                   const CBaseAnnuaireStation* stations,
                                                   bool stationFixed,
                                                   const std::string& defaultStation);

/// The e-mail recipients of the program's message blocks, inside macros too: type 87 in an FBD
/// program; type 174 in a ladder one, only those a cell of the grid shows.
std::vector<SIhmMessageEmail> IhmCollectMessageEmails(CFctGraphe& graph, bool ladder);
