#pragma once

// Helpers of the catalogue tests: a registry and a library set that record what the catalogue
// registers, the French text table of the installed program, fixture paths and record dumps.

#include "dev/IDevModelRegistry.h"
#include "dev/IDevPerformanceSource.h"
#include "shared/SModeleControleur.h"
#include "shared/SModeleExtension.h"
#include "shared/SModelePerf.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Stands for the logic-model library: keeps one copy per key as the library does, and refuses
/// a duplicate key (or, on request, every addition).
class CFakeModelRegistry : public IDevModelRegistry
{
public:
    bool GetControllerModel(u8 key, SModeleControleur& model) override;
    bool AddControllerModel(u8 key, const SModeleControleur& model) override;
    bool RemoveControllerModel(u8 key) override;
    bool AddExtensionModel(u8 key, const SModeleExtension& model) override;
    bool AddPerformanceTable(u8 key, const SModelePerf& table) override;

    std::map<u8, std::unique_ptr<SModeleControleur>> controllers;
    std::map<std::pair<u8, std::string>, std::unique_ptr<SModeleExtension>> extensions;
    std::map<u8, std::unique_ptr<SModelePerf>> tables;
    int controllerAdds = 0; ///< every successful controller addition, re-registrations included
    bool refuseAll = false;
};

/// Stands for the block-library set: appends one entry of its own to the table it is given.
class CFakePerformanceSource : public IDevPerformanceSource
{
public:
    static constexpr s16 kLibraryKey = 422;

    void CollectFunctions(SModelePerf& table) override;

    std::vector<int> tablesSeen;
};

/// The numbered texts of the installed program, French, for the texts that tests compare.
void DevUseInstalledFrenchTexts();

/// A fixture of tests/data/dev/.
std::string DevFixture(const std::string& name);

/// The installed catalogue folder of the sources (data/J9Ctlg/).
std::string DevInstalledCatalogueFolder();

/// A dump of a record: one line "offset: 16 hex bytes" per 16 bytes that are not all zero.
std::string DevDumpRecord(const void* record, std::size_t size);
