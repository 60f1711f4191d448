#pragma once

#include "base/CBaseGestObjet.h"
#include "dev/CBaseInstall.h"
#include "dll/CDllGestMetier.h"

#include <optional>
#include <string>
#include <vector>

class CDllMetier;
class IDevSlotVersionSource;
class IDllMetierDialogs;

/// The start-up installer of function-block libraries: new libraries delivered as folders in
/// "J9DC1ANew/" are checked against the program, chosen by the user and moved into "J9DC1A/";
/// on request installed libraries chosen by the user are removed. Lives only during one
/// start-up step, before the program's own set is scanned, so that no installed library is in
/// use while its folder is replaced.
class CDllInstallMetier : public CBaseInstall
{
public:
    /// The marker whose presence in the program folder asks for the removal dialog.
    static constexpr const char* kUninstallMarker = "J9DC1ADesinstall.ini";

    /// Scans the installed libraries, without registering any block description. The waiting
    /// libraries are loaded only when an installation is offered (CheckNewLibraries).
    CDllInstallMetier(IDllMetierDialogs& dialogs, IDevSlotVersionSource& slots);
    /// Unloads and deletes the libraries of both sets.
    ~CDllInstallMetier() override;

    /// Checks the waiting libraries, lets the user choose which to install, installs them and,
    /// once every chosen library is in place, deletes the waiting folder. TRUE when the
    /// installation took place. A failed installation leaves the installed libraries as they
    /// were and the waiting folder for the next start.
    bool InstallNew();
    /// Loads the waiting libraries and drops those that the program cannot use (listing
    /// them); when none remains, tells the user and deletes the waiting folder. TRUE when
    /// libraries remain. FALSE, keeping the waiting folder, when the simulator cannot give the
    /// version the libraries are checked against, or when a waiting library's file could not
    /// be read (the user is told; the delivery waits whole for the next start).
    bool CheckNewLibraries();
    /// Puts the chosen libraries in place of the installed ones of the same numbers (after the
    /// user agreed to each overwrite), all or none: on any failure every library folder is put
    /// back as it was and the answer is FALSE.
    bool InstallChosen();
    /// Unloads the waiting libraries and deletes the waiting folder.
    void RemoveNewFolder();
    /// Lets the user choose installed libraries, asks for confirmation and removes their
    /// folders.
    void Uninstall();

    /// PutBackLeftOvers through the plain file-system steps: run at every start before the
    /// installed libraries are scanned (DllHasNewLibraries does), since nothing else would put
    /// back a library folder that an installation stopped between its renames left aside.
    static bool RecoverInterruptedInstall();

    CDllGestMetier& GetInstalled() { return m_installed; }
    CDllGestMetier& GetNew() { return m_new; }
    CBaseGestObjet& GetChosen() { return m_chosen; }

private:
    /// One library to put in place: its folder in the waiting folder and its destination.
    struct SMove
    {
        std::string source;
        std::string destination;
        std::string backup; ///< where the installed folder waits while the others are moved
    };
    /// A rename done during InstallChosen, undone in reverse order on failure.
    struct SRename
    {
        std::string from;
        std::string to;
    };

    /// The libraries the user takes: the chosen ones, less those whose overwrite was refused.
    std::vector<CDllMetier*> AskOverwrites();
    /// Moves every library folder, keeping the installed ones aside; FALSE, with every rename
    /// undone, at the first failure.
    bool MoveAll(const std::vector<SMove>& moves);
    /// Mends what an installation or a removal stopped half-way left in the installed folder,
    /// through the file-system steps of `steps`: a library folder kept aside under its backup
    /// name without the library folder takes its name back, a backup beside its library folder
    /// is deleted, and so is a library folder taken out for removal. False when a step failed.
    static bool PutBackLeftOvers(CBaseInstall& steps);
    /// The library folder's name that a hidden aside name ".<name>.<suffix>" stands for.
    static std::optional<std::string> AsideOf(const std::string& name, const char* suffix);
    /// A library folder without its trailing '/'.
    static std::string FolderOf(const CDllMetier& library);
    /// The hidden name beside a library folder, which no scan takes for a library.
    static std::string AsideName(const std::string& folder, const char* suffix);
    /// Suffixes of the aside names: an installed folder kept while its successor moves in, a
    /// folder taken out for removal.
    static constexpr const char* kBackupSuffix = "old";
    static constexpr const char* kRemovalSuffix = "deleted";

    IDllMetierDialogs& m_dialogs;
    IDevSlotVersionSource& m_slots;
    CDllGestMetier m_installed;
    CDllGestMetier m_new;
    CBaseGestObjet m_chosen{false};
    bool m_newScanned = false;
};

/// TRUE when the program folder holds a waiting folder "J9DC1ANew/" that is not empty; an
/// empty waiting folder is removed.
/// What an installation stopped half-way left is mended first (RecoverInterruptedInstall).
bool DllHasNewLibraries();
/// TRUE when the program folder held the uninstall marker and it could be deleted: the marker
/// is consumed by the test.
bool DllUninstallRequested();
