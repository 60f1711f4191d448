#pragma once

// Helpers of the dev tests: a registry and a library set that record what the catalogue
// registers, the French text table of the installed program, the texts of the message boxes,
// fixture paths, record dumps and firmware files.

#include "base/BaseTypes.h"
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
class CRecordingMessageSink;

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

/// The texts of the boxes that the sink recorded, as UTF-8.
std::vector<std::string> DevMessageTexts(const CRecordingMessageSink& sink);

/// A fixture of tests/data/dev/.
std::string DevFixture(const std::string& name);

/// The installed catalogue folder of the sources (data/J9Ctlg/).
std::string DevInstalledCatalogueFolder();

/// A dump of a record: one line "offset: 16 hex bytes" per 16 bytes that are not all zero.
std::string DevDumpRecord(const void* record, std::size_t size);

/// The bytes of a 32-byte firmware file: version bytes A and B at offsets 11 and 12, the
/// compatibility major and minor at 13 and 14, filler elsewhere, and in the first two bytes
/// the checksum of the rest; with `corrupt`, one byte past the head changed afterwards.
std::string DevFirmwareBytes(u8 versionA, u8 versionB, u8 major, u8 minor, bool corrupt = false);
