#pragma once

class CLoaderCommandTable;

/// The communication module's commands: configuration compare, read, write, erase and header
/// read, device block, run and stop, firmware, escape and the service commands.
void RegisterModuleCommands(CLoaderCommandTable& table);
