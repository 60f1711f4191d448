#pragma once

class CLoaderCommandTable;

/// Puts the handler of every command family built so far into the table. A family lives in its
/// own file with one Register<Family>Commands(CLoaderCommandTable&) function, called from here.
void RegisterLoaderCommands(CLoaderCommandTable& table);
