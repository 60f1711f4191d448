#pragma once

#include "dll/CDllOneEntry.h"

#include <string>

/// The entry of a library that takes a command and a version record (the simulators, the
/// shared-variable library).
using VersionEntry = int (*)(unsigned command, SVersionDll* version);

/// Common base of the wrappers of a library reached through one (command, version) entry whose
/// identity is all the program asks: the two simulators and the shared-variable library. A
/// missing entry shows 37056; a failure's first line is empty for result 1 (a command the
/// library does not know), "Erreur inconnue" for any other.
class CDllVersionOnly : public CDllOneEntry<VersionEntry>
{
public:
    /// Asks command 0 and keeps the version it reports.
    bool Init(SVersionDll* version) override;

protected:
    /// `formatId` is the format that carries the library's own number.
    CDllVersionOnly(const char* entryName, unsigned formatId);

    /// Calls the entry with the command; TRUE on 0, else the result is reported.
    bool Call(unsigned command, SVersionDll* version);
    std::string FirstLine(int result) const override;
};
