/*
 * Keeps the function-block libraries of one folder as owned objects, from loading to deletion.
 * Scan resolves the folder at the time of the call, so SetFolder has to come first, and it adds to
 * the set without emptying it. The other operations walk the list that GetLibraries copies out of
 * the set, which lets DropIncompatible delete while it loops. A library taken out of use is
 * unloaded before its object is deleted.
 */
#include "dll/CDllGestMetier.h"

#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "dev/DevCompatibilityChecks.h"
#include "dev/IDevListDialog.h"
#include "dev/IDevSlotVersionSource.h"
#include "dll/CDllMetier.h"
#include "platform/FolderScan.h"
#include "shared/SModelePerf.h"

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

CDllGestMetier& g_GestMetier = *new CDllGestMetier;

namespace
{
constexpr unsigned kTextIncompatibleTitle = 37169; ///< "Fonctions métiers incompatibles"
constexpr unsigned kTextIncompatibleList = 37170;  ///< "La version actuelle de VQN J9 ne..."

// Indexed by Folder, so the order has to follow that enum.
constexpr const char* kFolderNames[] = {"J9DC1A", "J9DC1ANew", "J9Ctlg"};

/// `name` inside `folder` as it is spelled on disk when it exists, else as given; with '/'.
std::string SubFolder(const std::string& folder, const std::string& name)
{
    const std::optional<std::string> found = FindNameNoCase(folder, name);
    return folder + (found ? *found : name) + "/";
}

// The minor number counts only between equal majors: 2.0 is higher than 1.9. Equal versions give
// false, which keeps the entry already in the table.
bool IsHigherVersion(const SFonctionMetier& record, const SModelePerfEntry& entry)
{
    if (record.versionMajor != entry.versionMajor)
        return record.versionMajor > entry.versionMajor;
    return record.versionMinor > entry.versionMinor;
}

} // namespace

CDllGestMetier::CDllGestMetier() : CBaseGestObjet(true) {}

CDllGestMetier::~CDllGestMetier()
{
    UnloadAll();
}

std::string CDllGestMetier::LibraryFolderName(u32 number)
{
    // Room for the prefix, the ten digits a 32-bit number can have and the final zero, 17
    // characters in all. Number 42 gives J9DC1A00042; one above 99999 makes the name longer.
    char name[24];
    std::snprintf(name, sizeof name, kLibraryFolderFormat, static_cast<unsigned>(number));
    return name;
}

std::string CDllGestMetier::FolderPathOf(Folder folder, u32 number)
{
    std::string path = SubFolder(IhmGetExeDir(), kFolderNames[folder]);
    if (number != 0)
        path = SubFolder(path, LibraryFolderName(number));
    return path;
}

std::string CDllGestMetier::GetFolderPath(u32 number) const
{
    return FolderPathOf(m_folder, number);
}

void CDllGestMetier::Scan(bool registerModels)
{
    const std::string folder = GetFolderPath(0);
    m_hasUnreadable = false;
    for (const std::string& name : ScanFolder(folder, "J9DC1A*", ScanEntries::Folders))
    {
        const std::string path = folder + name + "/" + name + CDllMetier::kLibraryExtension;
        bool unreadable = false;
        std::unique_ptr<CDllMetier> library =
            CDllMetier::CreateFromFile(path, registerModels, &unreadable);
        m_hasUnreadable = m_hasUnreadable || unreadable;
        if (library == nullptr)
            continue;
        if (FindByNumber(library->GetNumber()) != nullptr)
        {
            // The duplicate is unloaded here before the unique_ptr deletes it. The number may also
            // belong to a library kept from an earlier Scan.
            library->Unload();
            continue;
        }
        Add(library.release());
    }
}

void CDllGestMetier::UnloadAll()
{
    for (CDllMetier* library : GetLibraries())
        library->Unload();
    DeleteAll();
}

CDllMetier* CDllGestMetier::FindByNumber(u32 number) const
{
    for (CDllMetier* library : GetLibraries())
    {
        if (library->GetNumber() == number)
            return library;
    }
    return nullptr;
}

void CDllGestMetier::CollectFunctions(SModelePerf& table)
{
    for (CDllMetier* library : GetLibraries())
    {
        SFonctionMetier record{};
        if (!library->GetFunction(table.tableNumber, &record))
            continue;
        // Counted anew for each library, as the one before may have appended an entry.
        const int count = UsableEntryCount(table);
        SModelePerfEntry* same = nullptr;
        for (int i = 0; i < count && same == nullptr; ++i)
        {
            if (table.entries[i].key == record.key)
                same = &table.entries[i];
        }
        // A full table still takes a higher version of a key it holds; only records with new keys
        // are left out.
        if (same != nullptr)
        {
            if (IsHigherVersion(record, *same))
                *same = record;
        }
        else if (count < kPerfMaxEntries)
        {
            table.entries[count] = record;
            table.entryCount = count + 1;
        }
    }
}

bool CDllGestMetier::DropIncompatible(IDevSlotVersionSource& slots, IDevListDialog& dialog)
{
    SVersionDll slotVersion{};
    if (slots.GetSlotVersion(slotVersion))
        DropIncompatible(slotVersion, dialog);
    // After a failed version query this tells only that the set holds libraries, not that they
    // passed.
    return !IsEmpty();
}

void CDllGestMetier::DropIncompatible(const SVersionDll& slotVersion, IDevListDialog& dialog,
                                      const std::function<bool(const CDllMetier&)>& alsoRefused)
{
    std::vector<std::string> names;
    for (CDllMetier* library : GetLibraries())
    {
        const std::array<u8, 3> version = library->GetModelVersion();
        const bool refused = !DevIsLibraryCompatible(version[0], version[1], slotVersion) ||
                             (alsoRefused && alsoRefused(*library));
        if (!refused)
            continue;
        // The name is copied first, since the library no longer exists after DeleteLibrary.
        names.push_back(library->GetName());
        DeleteLibrary(library);
    }
    if (!names.empty())
        dialog.ShowList(IhmLoadString(kTextIncompatibleTitle), IhmLoadString(kTextIncompatibleList),
                        names, "");
}

void CDllGestMetier::DeleteLibrary(CDllMetier* library)
{
    // Removal comes first: a library that this set cannot remove is neither unloaded nor deleted
    // here.
    if (library == nullptr || !Remove(library))
        return;
    library->Unload();
    delete library;
}

std::vector<CDllMetier*> CDllGestMetier::GetLibraries() const
{
    std::vector<CDllMetier*> libraries;
    for (POSITION position = GetHeadPosition(); position != nullptr;)
        libraries.push_back(static_cast<CDllMetier*>(GetNext(position)));
    return libraries;
}
