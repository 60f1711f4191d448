#pragma once

#include "libs/loader/CLoaderCommandTable.h"
#include "libs/loader/SLoaderCall.h"
#include "libs/loader/SLoaderState.h"

/// The loader library's one object: runs the checks every call goes through (the module
/// handles and their entries, the identity, the target and the command range), then the
/// command's cell of the target x command table. Its state persists from the library's load
/// to its unload. Not re-entrant: callers hold the loader lock.
class CLoader
{
public:
    /// The table with every command family registered.
    CLoader();

    int Execute(SLoaderCall call);

    SLoaderState& State() { return m_state; }
    /// The table, for tests that register a family of their own.
    CLoaderCommandTable& Commands() { return m_commands; }

private:
    /// Binds the entries the call's target needs; a loader code when one is missing.
    static int Bind(SLoaderCall& call);

    CLoaderCommandTable m_commands;
    SLoaderState m_state;
};
