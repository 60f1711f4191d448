#pragma once

// The folder operations that the installers share (new catalogue, new firmware, new block
// libraries): deleting a folder tree, moving a folder tree, and putting a complete new folder
// in the place of an installed one so that a failure at any step leaves the installed folder
// as it was. Every failure is shown to the user with the system error number and the path.
// Folders are given without or with a trailing '/'.

#include <string>

class CBaseInstall
{
public:
    CBaseInstall() = default;
    CBaseInstall(const CBaseInstall&) = delete;
    CBaseInstall& operator=(const CBaseInstall&) = delete;
    virtual ~CBaseInstall();

    /// True when the waiting folder exists, is a folder and holds something. An empty waiting
    /// folder is removed and the answer is false.
    static bool HasWaitingFolder(const std::string& folder);
    /// Name of the backup that ReplaceTree keeps of an installed folder while it swaps them.
    static std::string BackupPath(const std::string& installed);
    /// Mends what a swap of ReplaceTree left when the run stopped half-way: a backup without
    /// the installed folder is the installed folder and takes its name back; a backup beside
    /// the installed folder is stale and is deleted. Run at every start for each folder that
    /// ReplaceTree swaps, whether or not something new waits, since nothing else would put the
    /// installed folder back. False when a step failed (shown, text 37203 or 37204).
    static bool RecoverInterruptedSwap(const std::string& installed);
    /// The same for a folder whose backup has a name of its own: a backup without its folder
    /// takes the folder's name back, a backup beside its folder is deleted. Through this
    /// object's file-system steps. False when a step failed (shown, text 37203 or 37204).
    bool PutBackBackup(const std::string& target, const std::string& backup);

    /// Deletes everything in the folder, then the folder; true when it is gone (a missing
    /// folder counts as gone). A symbolic link is removed as a link, so nothing outside the
    /// tree is ever touched; a folder that its owner may not list, write or enter is opened to
    /// the owner first, as the read-only attribute of a file was cleared. Stops at the first
    /// failure, shows text 37204 with the system error number and the path, and answers false.
    bool DeleteTree(const std::string& folder);

    /// Deletes a folder that must never be seen half-deleted under its own name (a waiting
    /// folder, which a later start would install as it found it): it takes its drop name
    /// (DropPath) in one rename, then is deleted there. What an earlier drop left under that
    /// name is deleted first. A failed rename leaves the folder whole; any failure is shown
    /// (text 37203 or 37204) and the answer is false. A missing folder counts as dropped.
    bool DropFolder(const std::string& folder);
    /// Name that DropFolder gives a folder while it deletes it.
    static std::string DropPath(const std::string& folder);

    /// Moves every entry of the source tree to the same relative place under the destination,
    /// creating the destination folders (an existing one is no error), then removes the
    /// emptied source folders and the source. Links are moved as links. Nothing is overwritten:
    /// an entry already at the destination is a failure. Stops at the first failure, what was
    /// moved staying moved, shows text 37203 with the system error number and the target path
    /// (37204 when an emptied source folder cannot be removed), and answers false.
    bool MoveTree(const std::string& source, const std::string& destination);

    /// Puts the complete folder `staged` in the place of `installed`: the installed folder is
    /// renamed to its backup, the staged folder takes its name, then the backup is deleted.
    /// When a rename fails the installed folder is put back and the staged folder stays where
    /// it was; the failure is shown (text 37203) and the answer is false. When the put-back
    /// fails as well the installed folder stays under its backup name, which the next
    /// RecoverInterruptedSwap puts back. What an earlier run left half-way is mended first, as
    /// RecoverInterruptedSwap does. Both folders must be on one file system (siblings are). A
    /// backup that cannot be deleted once the swap is done is reported and the answer is still
    /// true.
    bool ReplaceTree(const std::string& staged, const std::string& installed);

protected:
    /// The file-system steps of these operations, one system call each, so that a test can
    /// make one of them fail. Each answers 0 or the system error number.
    /// Renames an entry; fails with EEXIST when the target exists.
    virtual int RenameEntry(const std::string& from, const std::string& to);
    /// Removes a file or a symbolic link.
    virtual int UnlinkEntry(const std::string& path);
    /// Removes an empty folder.
    virtual int RemoveEmptyFolder(const std::string& path);
    /// Creates one folder; an existing folder is no error.
    virtual int MakeFolder(const std::string& path);

    /// RecoverInterruptedSwap through the file-system steps of this object.
    bool PutBackInterruptedSwap(const std::string& installed);

    /// The text with its numbered message: 37203 for a move, 37204 for a removal.
    static void ReportMoveError(int error, const std::string& path);
    static void ReportDeleteError(int error, const std::string& path);

private:
    bool DeleteEntry(const std::string& path);
    bool MoveEntries(const std::string& source, const std::string& destination);
};
