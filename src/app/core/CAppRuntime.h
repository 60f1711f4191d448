#pragma once

#include "dev/CDevCatalogue.h"
#include "dll/CDllModelRegistry.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"

#include <functional>
#include <string>
#include <vector>

class CDllBase;
class IDevListDialog;

/// The steps of start-up and shut-down that need no display, shared by the workbench and the
/// batch compile: the profile, language and settings, the address books, the run-time
/// libraries, the block libraries, the catalogue and the block-type registry; and, at the end,
/// the settings and address books written back and everything released again. The caller
/// takes the steps in the workbench's order, with its own steps between them.
class CAppRuntime
{
public:
    /// The object model's texts and its report of removed functions go through the message
    /// service while the runtime lives; the compile results are not shown after each compile.
    CAppRuntime();
    ~CAppRuntime();
    CAppRuntime(const CAppRuntime&) = delete;
    CAppRuntime& operator=(const CAppRuntime&) = delete;

    /// Where the report of two or more removed functions goes (their list dialog); null: the
    /// standard error. One removed function is always an error box.
    void SetDeletedFunctionsList(
        std::function<void(const std::vector<std::string>& entries, bool showNumbers)> list);

    /// The branding, the language from the system and the profile, its text module and the
    /// language names; then the settings file, which overrides them, the serial ports (less
    /// those of the modem), the link context and the address books.
    void ReadProfileAndSettings();

    /// The logic model, then the other run-time libraries in their order; false at the first
    /// that cannot be loaded (its wrapper told the user why).
    bool LoadAllLibraries();
    /// The run-time libraries after the logic model, in their order.
    bool LoadLibraries();
    /// The FBD and ladder simulators of the controller language (the build of another language
    /// when that language has none).
    bool LoadSimulators();
    /// Both simulators freed, then those of the controller language loaded.
    bool ReloadSimulators();
    /// Frees the block libraries, then the run-time libraries, each after those that call it.
    void UnloadLibraries();

    /// The installed block libraries, registered with the logic model, less those the
    /// simulator's slot version refuses (listed through the dialog).
    void LoadBlockLibraries(IDevListDialog& dialog);
    /// The catalogue, its models registered with the logic model, in the user's language; its
    /// version kept. False when it cannot be read (it told the user why).
    bool LoadCatalogue();
    /// The block classes and stored classes for the stream loader, the block-type registry
    /// and the block-name texts.
    void RegisterBlockTypes();

    /// Writes the settings file and the address-book file; a failed write keeps the old files.
    void WriteBack();
    /// Empties the subscriptions, the registries, the wizards, the factory rows and the
    /// catalogue; the libraries stay loaded until UnloadLibraries.
    void Release();

    CDevCatalogue& GetCatalogue() { return m_catalogue; }
    u16 GetCatalogueMajor() const { return m_catalogueMajor; }
    u16 GetCatalogueMinor() const { return m_catalogueMinor; }
    CBaseAnnuaireStation& GetStationBook() { return m_stationBook; }
    CBaseAnnuaireDestinataire& GetRecipientBook() { return m_recipientBook; }
    /// What happened to the run-time libraries, in order: "load <file> <version>" once a
    /// library is loaded and identified, "free <file>" once it is freed.
    const std::vector<std::string>& GetLibraryTrace() const { return m_libraryTrace; }

private:
    bool LoadAndIdentify(CDllBase& library, const std::string& fileName);
    void Free(CDllBase& library);

    CDllModelRegistry m_modelRegistry;
    CDevCatalogue m_catalogue;
    CBaseAnnuaireStation m_stationBook;
    CBaseAnnuaireDestinataire m_recipientBook;
    u16 m_catalogueMajor = 0;
    u16 m_catalogueMinor = 0;
    std::vector<std::string> m_libraryTrace;
};
