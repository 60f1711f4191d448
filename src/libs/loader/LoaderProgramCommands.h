#pragma once

class CLoaderCommandTable;

/// The program transfer commands on the controller: password state and entry, compare, read
/// back, compare with the last read, erase, write, header read, erase command, image check.
void RegisterProgramCommands(CLoaderCommandTable& table);
