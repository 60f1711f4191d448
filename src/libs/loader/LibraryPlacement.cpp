/*
 * Decides which slots the program's libraries get in the controller's table, without sending
 * anything. The table is first turned into an owner per slot, which shows the libraries already
 * present. If one is absent, those with a binary are all placed anew, first in the free slots and
 * those of the libraries being rewritten, then, if that fails, in the foreign libraries' slots as
 * well. The result code tells the caller which case holds.
 */
#include "libs/loader/LibraryPlacement.h"

#include "shared/ChargeurEntry.h"

#include <algorithm>
#include <numeric>

namespace
{

constexpr uint16_t kFree = 0;
constexpr uint16_t kFollowing = 0xFFFF;

/// The program library that owns each slot (its index), -1 for a free or foreign slot.
std::vector<int> Owners(const std::vector<uint16_t>& table,
                        const std::vector<SLibraryNeed>& libraries)
{
    std::vector<int> owners(table.size(), -1);
    int current = -1;
    for (std::size_t s = 0; s < table.size(); ++s)
    {
        // A following slot keeps the owner of the first slot before it. With library 7 at index 0,
        // the table 7, 0xFFFF, 0, 9 gives 0, 0, -1, -1.
        if (table[s] != kFollowing)
        {
            current = -1;
            if (table[s] != kFree)
                for (std::size_t i = 0; i < libraries.size(); ++i)
                    if (libraries[i].number == table[s])
                        current = static_cast<int>(i);
        }
        owners[s] = current;
    }
    return owners;
}

/// Places the libraries of `order` in the slots marked usable; false when one does not fit.
bool Place(const std::vector<bool>& usable, const std::vector<std::size_t>& order,
           const std::vector<SLibraryNeed>& libraries,
           std::vector<SLibraryPlacement::SPlace>& places)
{
    std::vector<bool> taken(usable.size(), false);
    places.clear();
    // Libraries are placed one by one and not moved afterwards, so the order given decides what
    // fits.
    for (const std::size_t index : order)
    {
        const int need = LibrarySlots(libraries[index].length);
        int exact = -1;
        int longest = -1;
        int longestLength = 0;
        for (int s = 0; s < static_cast<int>(usable.size());)
        {
            if (!usable[s] || taken[s])
            {
                ++s;
                continue;
            }
            int end = s;
            while (end < static_cast<int>(usable.size()) && usable[end] && !taken[end])
                ++end;
            const int length = end - s;
            if (length == need)
                exact = s; // the last run of exactly the need wins
            if (length > longestLength)
            {
                longest = s;
                longestLength = length;
            }
            s = end;
        }
        // A run of exactly the needed length is preferred, else the longest one is used: with runs
        // of 2, 5 and 3, a need of 3 takes the last and a need of 4 the run of 5.
        const int first = exact >= 0 ? exact : (longestLength >= need ? longest : -1);
        if (first < 0)
            return false;
        for (int s = first; s < first + need; ++s)
            taken[s] = true;
        places.push_back({index, first, need});
    }
    return true;
}

} // namespace

SLibraryPlacement PlaceLibraries(const std::vector<uint16_t>& table,
                                 const std::vector<SLibraryNeed>& libraries)
{
    SLibraryPlacement placement;
    placement.missing.assign(libraries.size(), 0);
    const std::vector<int> owners = Owners(table, libraries);
    std::vector<bool> present(libraries.size(), false);
    for (std::size_t s = 0; s < table.size(); ++s)
        if (owners[s] >= 0 && table[s] != kFollowing)
            present[static_cast<std::size_t>(owners[s])] = true;
    // Also true for a program without libraries, which needs nothing written.
    if (std::all_of(present.begin(), present.end(), [](bool p) { return p; }))
        return placement;

    std::vector<std::size_t> absent;
    bool anyMissing = false;
    for (std::size_t i = 0; i < libraries.size(); ++i)
    {
        const bool binary = libraries[i].length != 0;
        if (!present[i] && !binary)
        {
            placement.missing[i] = 1;
            anyMissing = true;
        }
        // Takes in present libraries too: once one is absent, each library with a binary is
        // written again.
        if (binary)
            absent.push_back(i);
    }
    if (anyMissing)
    {
        placement.result = CHARGEUR_METIER_MANQUANT;
        return placement;
    }
    // Largest first, while long runs are still whole; the stable sort keeps the list order between
    // equal slot counts.
    std::stable_sort(
        absent.begin(), absent.end(),
        [&](std::size_t a, std::size_t b)
        { return LibrarySlots(libraries[a].length) > LibrarySlots(libraries[b].length); });

    // Free slots, and the slots of the libraries written again.
    std::vector<bool> usable(table.size(), false);
    for (std::size_t s = 0; s < table.size(); ++s)
        usable[s] = table[s] == kFree ||
                    (owners[s] >= 0 && libraries[static_cast<std::size_t>(owners[s])].length != 0);
    const int needed = std::accumulate(absent.begin(), absent.end(), 0,
                                       [&](int sum, std::size_t i)
                                       { return sum + LibrarySlots(libraries[i].length); });
    const int usableCount = static_cast<int>(std::count(usable.begin(), usable.end(), true));
    // The total alone does not settle it, as a library needs adjacent slots: two free runs of 2
    // pass the count for a need of 3, yet Place fails.
    if (usableCount >= needed && Place(usable, absent, libraries, placement.places))
        return placement;

    // With the foreign libraries removed.
    for (std::size_t s = 0; s < table.size(); ++s)
        if (owners[s] < 0)
            usable[s] = true;
    if (!Place(usable, absent, libraries, placement.places))
    {
        placement.places.clear();
        // At this point the libraries without a binary are all present; theirs are the only slots
        // that were not usable, and the flag marks them.
        for (std::size_t i = 0; i < libraries.size(); ++i)
            placement.missing[i] = libraries[i].length == 0 ? 1 : 0;
        placement.result = CHARGEUR_METIER_MANQUANT;
        return placement;
    }
    // Lists slots that are already free as well as foreign ones, but none that belongs to a
    // library of the program.
    for (std::size_t s = 0; s < table.size(); ++s)
        if (owners[s] < 0)
            placement.toFree.push_back(static_cast<int>(s));
    placement.result = CHARGEUR_METIERS_A_RETIRER;
    return placement;
}
