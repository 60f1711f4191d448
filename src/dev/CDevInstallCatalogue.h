#pragma once

// Installs a new device catalogue delivered in the waiting folder "J9CtlgNew/" of the program
// folder in place of the catalogue folder "J9Ctlg/". The new catalogue is first loaded on its
// own, without registering anything, and its controllers' firmware versions are compared with
// the simulator's library slots; then the waiting folder is swapped with the installed one, so
// that a failure leaves the installed catalogue as it was. The installation counts as done
// only once the new folder is in place.

#include "dev/CBaseInstall.h"

#include <string>

class CDevCatalogue;
class IDevListDialog;
class IDevSlotVersionSource;

class CDevInstallCatalogue : public CBaseInstall
{
public:
    static constexpr const char* kWaitingFolderName = "J9CtlgNew";
    static constexpr const char* kInstalledFolderName = "J9Ctlg";

    /// `language`: the user-interface language, whose text catalogue names the controllers.
    CDevInstallCatalogue(IDevSlotVersionSource& simulator, IDevListDialog& dialog,
                         unsigned language);
    ~CDevInstallCatalogue() override;

    /// Puts back the catalogue folder that an interrupted swap left under its backup name,
    /// loads the waiting catalogue (a failure shows 37166 for a format version this program
    /// does not read, else 38051, and deletes the waiting folder), asks about incompatible and
    /// extended controllers (a cancel shows 37171 and deletes the waiting folder), then puts
    /// the waiting folder in place of the catalogue folder (a failure shows the folder error,
    /// then 37171 when the installed catalogue stayed as it was). True when the new catalogue
    /// is in place.
    bool Install();
    /// True once the new catalogue is in place: the new firmware files may follow it.
    bool IsInstalled() const { return m_installed; }

    static std::string WaitingFolder();
    static std::string InstalledFolder();

private:
    /// False when the user cancels on the list of incompatible or extended controllers, or
    /// when the simulator cannot tell its version.
    bool AcceptControllers(const CDevCatalogue& trial);

    IDevSlotVersionSource& m_simulator;
    IDevListDialog& m_dialog;
    unsigned m_language;
    bool m_installed = false;
};

/// Run at every start: first puts back the catalogue folder that an interrupted swap left
/// under its backup name, whether or not a new catalogue waits; then true when a new catalogue
/// waits in "J9CtlgNew/" (an empty waiting folder is removed).
bool DevHasNewCatalogue();
