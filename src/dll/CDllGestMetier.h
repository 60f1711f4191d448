#pragma once

#include "base/CBaseGestObjet.h"
#include "dev/IDevPerformanceSource.h"
#include "shared/SVersionDll.h"

#include <functional>
#include <string>
#include <vector>

class CDllMetier;
class IDevListDialog;
class IDevSlotVersionSource;

/// A set of function-block libraries bound to one folder of the program folder: the installed
/// libraries ("J9DC1A/"), the libraries waiting for installation ("J9DC1ANew/"). It owns its
/// libraries, at most one per number, and merges their performance records into the
/// catalogue's performance tables.
class CDllGestMetier : public CBaseGestObjet, public IDevPerformanceSource
{
public:
    /// Folders a set can be bound to.
    enum Folder : int
    {
        kInstalledFolder = 0, ///< "J9DC1A/"
        kWaitingFolder = 1,   ///< "J9DC1ANew/"
        kCatalogueFolder = 2, ///< "J9Ctlg/"
    };
    /// The folder of one library inside a set's folder: "J9DC1A%05u/".
    static constexpr const char* kLibraryFolderFormat = "J9DC1A%05u";

    /// Empty, bound to the installed libraries' folder.
    CDllGestMetier();
    /// Unloads and deletes its libraries.
    ~CDllGestMetier() override;

    void SetFolder(Folder folder) { m_folder = folder; }
    Folder GetFolder() const { return m_folder; }
    /// The set's folder under the program folder, followed by "J9DC1A%05u/" when the number is
    /// not 0; each existing folder's name is taken as it is on disk.
    std::string GetFolderPath(u32 number = 0) const;
    /// The same for any folder of the table.
    static std::string FolderPathOf(Folder folder, u32 number = 0);
    /// The folder name of a library number: "J9DC1A%05u".
    static std::string LibraryFolderName(u32 number);

    /// Loads every library of the set's folder (each in its own "J9DC1A*" folder, as
    /// "<folder>/<folder>.so") with registration of its description when asked. A library that
    /// cannot be loaded is reported and skipped; of two libraries with one number, the first
    /// found stays.
    void Scan(bool registerModels);
    /// True when the last Scan met a library file that could not be read (an I/O error): it is
    /// not in the set, and nothing says that it is bad.
    bool HasUnreadable() const { return m_hasUnreadable; }
    /// Unloads every library, then deletes them all.
    void UnloadAll();
    /// The first library with that number, null when none.
    CDllMetier* FindByNumber(u32 number) const;
    /// Merges each library's performance record of the table's category (its first byte) into
    /// the table: a record replaces the entry of its number when its version is higher, else
    /// it is appended while the table has room.
    void CollectFunctions(SModelePerf& table) override;
    /// Unloads and deletes every library whose model version does not run in the FBD
    /// simulator's library slots (DevIsLibraryCompatible), then lists their names in the list
    /// dialog. When the simulator cannot give its slot version (it told the user why), nothing
    /// can be judged and nothing is dropped. TRUE when libraries remain.
    bool DropIncompatible(IDevSlotVersionSource& slots, IDevListDialog& dialog);
    /// The same against a slot version already known, dropping as well the libraries that
    /// `alsoRefused` (when given) refuses; the names are listed in set order.
    void DropIncompatible(const SVersionDll& slotVersion, IDevListDialog& dialog,
                          const std::function<bool(const CDllMetier&)>& alsoRefused = nullptr);

    /// Unloads the library, removes it from the set and deletes it.
    void DeleteLibrary(CDllMetier* library);
    /// The libraries in set order.
    std::vector<CDllMetier*> GetLibraries() const;

private:
    Folder m_folder = kInstalledFolder;
    bool m_hasUnreadable = false;
};

/// The installed function-block libraries of the run. Never destroyed: the shut-down unloads
/// them while the program's libraries are there; after an exit() without it (the toolkit's, when
/// the display connection breaks) a destructor would run after the libraries' own and call into
/// them.
extern CDllGestMetier& g_GestMetier;
