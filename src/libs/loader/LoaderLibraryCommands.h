#pragma once

class CLoaderCommandTable;

/// The block-library commands on the controller: library read, placement check and write,
/// erase all, raw table read, removal.
void RegisterLibraryCommands(CLoaderCommandTable& table);
