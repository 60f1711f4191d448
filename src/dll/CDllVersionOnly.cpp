/*
 * Runs the one command entry that CDllOneEntry binds by name. Init sends command 0 through Call,
 * which fetches the entry, runs it and hands a non-zero result to ReportError; that in turn asks
 * FirstLine for the opening of the message.
 */
#include "dll/CDllVersionOnly.h"

#include "app/IhmMessages.h"
#include "shared/InterfEntry.h"
#include "shared/SimuEntries.h"

#include <type_traits>

// The entries this base binds are declared with their libraries; they must keep its signature.
static_assert(std::is_same_v<SimuEntry, VersionEntry>);
static_assert(std::is_same_v<InterfEntry, VersionEntry>);

namespace
{
constexpr unsigned kTextMissingEntry = 37056; ///< "Erreur fonction simulation inconnue"
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue"
constexpr int kResultUnknownCommand = 1;
} // namespace

CDllVersionOnly::CDllVersionOnly(const char* entryName, unsigned formatId)
    : CDllOneEntry(entryName, kTextMissingEntry, formatId)
{
}

bool CDllVersionOnly::Init(SVersionDll* version)
{
    if (!Call(0, version))
        return false;
    // Reached only on result 0, so a failed query never hands a half-filled record to SetVersion.
    SetVersion(version);
    return true;
}

bool CDllVersionOnly::Call(unsigned command, SVersionDll* version)
{
    const VersionEntry entry = CheckedEntry();
    // CheckedEntry has already reported the missing entry, so a plain false avoids a second
    // message.
    if (entry == nullptr)
        return false;
    const int result = entry(command, version);
    if (result == 0)
        return true;
    ReportError(result, 0);
    return false;
}

std::string CDllVersionOnly::FirstLine(int result) const
{
    return result == kResultUnknownCommand ? std::string() : IhmLoadString(kTextUnknownError);
}
