#include "dll/CDllInstallMetier.h"

#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "dev/IDevSlotVersionSource.h"
#include "dll/CDllMetier.h"
#include "dll/IDllMetierDialogs.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <sys/stat.h>

namespace
{
constexpr unsigned kTextInstallTitle = 36187;    ///< "Installation des fonctions métiers"
constexpr unsigned kTextInstallPrompt = 36188;   ///< "Sélectionner les nouvelles fonctions..."
constexpr unsigned kTextUninstallPrompt = 36195; ///< "Sélectionner les fonctions métiers à..."
constexpr unsigned kTextUninstallTitle = 36196;  ///< "Désinstallation des fonctions métiers"
constexpr unsigned kTextRemovalTitle = 36197;    ///< "Liste des fonctions métiers à désinst..."
constexpr unsigned kTextRemovalList = 36198;     ///< "Les fonctions métiers suivantes vont..."
constexpr unsigned kTextRemovalQuestion = 36199; ///< "Confirmez-vous la suppression des..."
constexpr unsigned kTextOverwrite = 37167;       ///< "Fonction %s (Num Gene=%d) déjà..."
constexpr unsigned kTextCancelled = 37168;       ///< "Vous avez annulé l'installation..."
constexpr unsigned kTextInstallFailed = 37171;   ///< "L'installation a échoué, vos..."
constexpr unsigned kTextWithBinaries = 37179;    ///< "avec binaire(s)"
constexpr unsigned kTextWithoutBinaries = 37180; ///< "sans binaire"

std::string WithoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

/// Whether anything (a link included) has that name.
bool EntryExists(const std::string& path)
{
    struct stat status
    {
    };
    return lstat(path.c_str(), &status) == 0;
}

/// The version text of a library, as the overwrite question shows it.
std::string VersionText(const CDllMetier& library)
{
    std::string version;
    library.GetVersionText(version);
    return version;
}

/// Whether the library's folder holds controller binaries, in words.
std::string BinariesWord(const CDllMetier& library)
{
    return IhmLoadString(library.ListBinaryTargets(nullptr) ? kTextWithBinaries
                                                            : kTextWithoutBinaries);
}

/// Whether a block type can be a block library's: 0 is none, 1 to 190 are the built-in FBD blocks
/// and ladder elements, 0xFB01 to 0xFB42 the macro instances and macro pin pseudo-blocks.
bool CanBeLibraryNumber(u16 number)
{
    constexpr u16 kLastBuiltIn = 190;
    constexpr u16 kFirstMacro = 0xFB01;
    constexpr u16 kLastMacroPin = 0xFB42;
    return number > kLastBuiltIn && (number < kFirstMacro || number > kLastMacroPin);
}

/// The libraries of the set that the container refers to, in the container's order.
std::vector<CDllMetier*> MembersOf(const CBaseGestObjet& chosen, const CDllGestMetier& set)
{
    std::vector<CDllMetier*> members;
    for (POSITION position = chosen.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* object = chosen.GetNext(position);
        if (set.Find(object) != nullptr)
            members.push_back(static_cast<CDllMetier*>(object));
    }
    return members;
}

} // namespace

CDllInstallMetier::CDllInstallMetier(IDllMetierDialogs& dialogs, IDevSlotVersionSource& slots)
    : m_dialogs(dialogs), m_slots(slots)
{
    PutBackLeftOvers(*this);
    m_installed.Scan(false);
    m_new.SetFolder(CDllGestMetier::kWaitingFolder);
}

CDllInstallMetier::~CDllInstallMetier()
{
    m_chosen.RemoveAll();
    m_installed.UnloadAll();
    m_new.UnloadAll();
}

bool CDllInstallMetier::InstallNew()
{
    m_chosen.RemoveAll();
    if (!CheckNewLibraries())
        return false;
    for (CDllMetier* library : m_new.GetLibraries())
        m_chosen.Add(library);
    if (!m_dialogs.ChooseLibraries(IhmLoadString(kTextInstallTitle),
                                   IhmLoadString(kTextInstallPrompt), m_new, m_chosen))
    {
        if (IhmMessageBoxId(kTextCancelled, MB_YESNO | MB_ICONQUESTION) != IDYES)
            RemoveNewFolder();
        return false;
    }
    if (!InstallChosen())
    {
        // Nothing changed: the waiting folder is offered again at the next start.
        IhmMessageBoxId(kTextInstallFailed, MB_ICONWARNING);
        return false;
    }
    RemoveNewFolder();
    return true;
}

bool CDllInstallMetier::CheckNewLibraries()
{
    if (!m_newScanned)
    {
        // The waiting libraries are loaded (their code runs) only once an installation is
        // about to be offered: the library format gives their identity only through them.
        m_new.Scan(false);
        m_newScanned = true;
    }
    if (m_new.HasUnreadable())
    {
        // The file error is shown; the delivery waits whole for the next start rather than
        // being installed, or dropped, without that library.
        IhmMessageBoxId(kTextInstallFailed, MB_ICONWARNING);
        return false;
    }
    SVersionDll slotVersion{};
    if (!m_slots.GetSlotVersion(slotVersion))
        return false;
    // A library is installed under its number and found again there by its folder's name: one
    // delivered in a folder of another name could never be loaded once installed. A number
    // that is no block library's would take the place of a built-in or macro block.
    m_new.DropIncompatible(slotVersion, m_dialogs,
                           [](const CDllMetier& library)
                           {
                               return !CanBeLibraryNumber(library.GetNumber()) ||
                                      !MatchesWildcard(
                                          CDllGestMetier::LibraryFolderName(library.GetNumber()),
                                          FileNamePart(FolderOf(library)));
                           });
    if (m_new.IsEmpty())
    {
        IhmMessageBoxId(kTextInstallFailed, MB_ICONWARNING);
        RemoveNewFolder();
        return false;
    }
    return true;
}

std::vector<CDllMetier*> CDllInstallMetier::AskOverwrites()
{
    std::vector<CDllMetier*> taken;
    for (CDllMetier* library : MembersOf(m_chosen, m_new))
    {
        const CDllMetier* installed = m_installed.FindByNumber(library->GetNumber());
        if (installed != nullptr)
        {
            const std::string question = IhmFormat(
                kTextOverwrite, {library->GetName(), static_cast<int>(library->GetNumber()),
                                 VersionText(*installed), BinariesWord(*installed),
                                 VersionText(*library), BinariesWord(*library)});
            if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;
        }
        taken.push_back(library);
    }
    return taken;
}

bool CDllInstallMetier::InstallChosen()
{
    const std::vector<CDllMetier*> taken = AskOverwrites();
    m_installed.UnloadAll();
    if (taken.empty())
        return true;

    const std::string installedFolder =
        WithoutTrailingSlash(CDllGestMetier::FolderPathOf(CDllGestMetier::kInstalledFolder));
    if (const int error = MakeFolder(installedFolder); error != 0)
    {
        ReportMoveError(error, installedFolder);
        return false;
    }
    std::vector<SMove> moves;
    for (CDllMetier* library : taken)
    {
        // The destination always names a library folder inside the installed folder, never
        // the installed folder itself; an installed namesake keeps its spelling on disk.
        const std::string name = FileNamePart(FolderOf(*library));
        SMove move;
        move.source = FolderOf(*library);
        move.destination =
            JoinPath(installedFolder, FindNameNoCase(installedFolder, name).value_or(name));
        move.backup = AsideName(move.destination, kBackupSuffix);
        moves.push_back(move);
        library->Unload();
    }
    if (!PutBackLeftOvers(*this))
        return false;
    return MoveAll(moves);
}

bool CDllInstallMetier::MoveAll(const std::vector<SMove>& moves)
{
    std::vector<SRename> done;
    auto rename = [&](const std::string& from, const std::string& to)
    {
        if (const int error = RenameEntry(from, to); error != 0)
        {
            ReportMoveError(error, to);
            return false;
        }
        done.push_back({from, to});
        return true;
    };
    bool moved = true;
    for (const SMove& move : moves)
    {
        if ((EntryExists(move.destination) && !rename(move.destination, move.backup)) ||
            !rename(move.source, move.destination))
        {
            moved = false;
            break;
        }
    }
    if (!moved)
    {
        for (auto undo = done.rbegin(); undo != done.rend(); ++undo)
        {
            if (const int error = RenameEntry(undo->to, undo->from); error != 0)
                ReportMoveError(error, undo->from);
        }
        return false;
    }
    // Every library is in place: the installation is done even when a backup stays behind
    // (the failure is shown; its hidden name keeps it out of every scan).
    for (const SMove& move : moves)
        DeleteTree(move.backup);
    return true;
}

bool CDllInstallMetier::RecoverInterruptedInstall()
{
    CBaseInstall plain;
    return PutBackLeftOvers(plain);
}

bool CDllInstallMetier::PutBackLeftOvers(CBaseInstall& steps)
{
    const std::string folder =
        WithoutTrailingSlash(CDllGestMetier::FolderPathOf(CDllGestMetier::kInstalledFolder));
    bool mended = true;
    for (const std::string& name : ScanFolder(folder, ".J9DC1A*", ScanEntries::Folders))
    {
        const std::string aside = JoinPath(folder, name);
        if (const std::optional<std::string> library = AsideOf(name, kBackupSuffix))
            mended = steps.PutBackBackup(JoinPath(folder, *library), aside) && mended;
        else if (AsideOf(name, kRemovalSuffix))
            mended = steps.DeleteTree(aside) && mended;
    }
    return mended;
}

void CDllInstallMetier::RemoveNewFolder()
{
    m_chosen.RemoveAll();
    m_new.UnloadAll();
    // Dropped through one rename first, so that a deletion stopped half-way never leaves part of
    // the waiting libraries under the name the next start looks for.
    DropFolder(CDllGestMetier::FolderPathOf(CDllGestMetier::kWaitingFolder));
}

void CDllInstallMetier::Uninstall()
{
    if (m_installed.IsEmpty())
        return;
    m_chosen.RemoveAll();
    if (!m_dialogs.ChooseLibraries(IhmLoadString(kTextUninstallTitle),
                                   IhmLoadString(kTextUninstallPrompt), m_installed, m_chosen))
        return;
    const std::vector<CDllMetier*> chosen = MembersOf(m_chosen, m_installed);
    m_chosen.RemoveAll();
    if (chosen.empty())
        return;
    std::vector<std::string> names;
    for (const CDllMetier* library : chosen)
        names.push_back(library->GetName());
    if (!m_dialogs.ShowList(IhmLoadString(kTextRemovalTitle), IhmLoadString(kTextRemovalList),
                            names, IhmLoadString(kTextRemovalQuestion)))
        return;

    for (CDllMetier* library : chosen)
    {
        const std::string folder = FolderOf(*library);
        m_installed.DeleteLibrary(library);
        // Taken out of the installed folder in one step, so that a removal stopped half-way
        // never leaves a broken library there.
        const std::string aside = AsideName(folder, kRemovalSuffix);
        if (!DeleteTree(aside))
            continue;
        if (const int error = RenameEntry(folder, aside); error != 0)
        {
            ReportMoveError(error, aside);
            continue;
        }
        DeleteTree(aside);
    }
}

std::string CDllInstallMetier::FolderOf(const CDllMetier& library)
{
    std::string folder;
    library.GetFolder(folder);
    return WithoutTrailingSlash(folder);
}

std::string CDllInstallMetier::AsideName(const std::string& folder, const char* suffix)
{
    return FolderPart(folder) + "." + FileNamePart(folder) + "." + suffix;
}

std::optional<std::string> CDllInstallMetier::AsideOf(const std::string& name,
                                                      const char* suffix)
{
    const std::string tail = std::string(".") + suffix;
    if (name.size() <= 1 + tail.size() || name[0] != '.' ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    const std::string library = name.substr(1, name.size() - 1 - tail.size());
    if (!IsPlainFileName(library))
        return std::nullopt;
    return library;
}

bool DllHasNewLibraries()
{
    CDllInstallMetier::RecoverInterruptedInstall();
    return CBaseInstall::HasWaitingFolder(
        CDllGestMetier::FolderPathOf(CDllGestMetier::kWaitingFolder));
}

bool DllUninstallRequested()
{
    const std::string folder = IhmGetExeDir();
    const std::optional<std::string> name =
        FindNameNoCase(folder, CDllInstallMetier::kUninstallMarker);
    return name && FileExists(folder + *name) && RemoveFile(folder + *name);
}
