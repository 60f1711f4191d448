#pragma once

// Installs new controller firmware files delivered in the waiting folder "J9dc27New/" of the
// program folder in place of the firmware folder "J9dc27/". Every file is checked before it is
// installed and only the files that passed are: a firmware file (".bj9") whose checksum is
// right, and, for a controller firmware file ("J9dc27_*.bj9"), whose compatibility bytes suit
// the simulator's library slots or that the user accepted. Everything else in the waiting
// folder is left out on purpose (another kind of file, a corrupt firmware file, one the user
// refused), so that nothing unchecked ever takes the place of good firmware, and is named in a
// message once the installation is done. A waiting file that cannot be read at all ends the
// installation with both folders as they were: it may be good firmware, and the waiting folder
// is its only copy.
// The new folder is built beside the installed one from the files that passed and swapped with
// it whole, so that a failure leaves the installed firmware as it was. The waiting folder goes
// in one rename before it is deleted, so that a later start never finds part of it to install.

#include "dev/CBaseInstall.h"
#include "dev/CDevBinaire.h"

#include <cstdint>
#include <string>
#include <vector>

class IDevListDialog;
class IDevSlotVersionSource;

class CDevInstallBinaire : public CBaseInstall
{
public:
    static constexpr const char* kWaitingFolderName = "J9dc27New";
    /// The new firmware folder while it is being built.
    static constexpr const char* kStagingFolderName = "J9dc27.staging";

    CDevInstallBinaire(IDevSlotVersionSource& simulator, IDevListDialog& dialog);
    ~CDevInstallBinaire() override;

    /// Puts back the firmware folder that an interrupted swap left under its backup name,
    /// checks the waiting files, asks about incompatible and extended ones (a cancel ends the
    /// installation with text 37171 and deletes the waiting folder), then replaces the
    /// firmware folder by the files that passed and deletes the waiting folder. True only when
    /// the new firmware folder is in place; on any failure the installed folder stays as it
    /// was (or, when a failed swap could not even put it back, under its backup name until the
    /// next start puts it back).
    bool Install();
    /// Deletes the waiting folder.
    bool DeleteNewFolder();

    static std::string WaitingFolder();
    static std::string InstalledFolder();

protected:
    /// Copies a file to a new file (never over an existing one); 0 or the system error number.
    virtual int CopyFileTo(const std::string& from, const std::string& to);
    /// Reads a waiting file whole and checks its checksum (CDevBinaire::CheckChecksum), with
    /// the file's length.
    virtual CDevBinaire::EChecksum CheckWaitingFile(const CDevBinaire& file,
                                                    std::uint64_t& length);

private:
    /// The checked files that the user lets through; empty when nothing is to be installed
    /// (the waiting folder is then deleted, as it is on a cancel).
    bool ChooseFiles(std::vector<std::string>& chosen);
    bool StageAndSwap(const std::vector<std::string>& chosen);
    /// The entries of the waiting folder that are not among the chosen files, one a line.
    static std::string LeftOutNames(const std::vector<std::string>& chosen);

    IDevSlotVersionSource& m_simulator;
    IDevListDialog& m_dialog;
};

/// Run at every start: first puts back the firmware folder that an interrupted swap left under
/// its backup name, whether or not new files wait; then true when new firmware files wait in
/// "J9dc27New/" (an empty waiting folder is removed).
bool DevHasNewFirmware();
