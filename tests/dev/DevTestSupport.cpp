#include "DevTestSupport.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "dev/DevReference.h"
#include "platform/Cp1252.h"

#include <cstdio>
#include <cstring>

bool CFakeModelRegistry::GetControllerModel(u8 key, SModeleControleur& model)
{
    const auto found = controllers.find(key);
    if (found == controllers.end())
    {
        return false;
    }
    model = *found->second;
    return true;
}

bool CFakeModelRegistry::AddControllerModel(u8 key, const SModeleControleur& model)
{
    if (refuseAll || controllers.count(key) != 0)
    {
        return false;
    }
    controllers[key] = std::make_unique<SModeleControleur>(model);
    ++controllerAdds;
    return true;
}

bool CFakeModelRegistry::RemoveControllerModel(u8 key)
{
    // controllerAdds keeps its value, so removing a key and adding it again counts as two
    // additions.
    return controllers.erase(key) != 0;
}

bool CFakeModelRegistry::AddExtensionModel(u8 key, const SModeleExtension& model)
{
    // Extensions are told apart by key and reference together, so two references may share a key,
    // unlike controllers.
    const auto id = std::make_pair(key, DevRefToString(model.reference));
    if (refuseAll || extensions.count(id) != 0)
    {
        return false;
    }
    extensions[id] = std::make_unique<SModeleExtension>(model);
    return true;
}

bool CFakeModelRegistry::AddPerformanceTable(u8 key, const SModelePerf& table)
{
    if (refuseAll || tables.count(key) != 0)
    {
        return false;
    }
    tables[key] = std::make_unique<SModelePerf>(table);
    return true;
}

void CFakePerformanceSource::CollectFunctions(SModelePerf& table)
{
    // The number is noted before the room check, so a full table still counts as seen.
    tablesSeen.push_back(table.tableNumber);
    if (table.entryCount < 0 || table.entryCount >= kPerfMaxEntries)
    {
        return;
    }
    SModelePerfEntry& entry = table.entries[table.entryCount++];
    entry = SModelePerfEntry{};
    entry.key = kLibraryKey;
    entry.versionMajor = 1;
    entry.versionMinor = 2;
    std::strcpy(entry.name, "LIBRARY_BLOCK");
    entry.zero39 = 2; // library slots its block takes
    entry.value = 77;
}

void DevUseInstalledFrenchTexts()
{
    g_Ressources.SetLanguage(0);
    g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", 0));
}

std::vector<std::string> DevMessageTexts(const CRecordingMessageSink& sink)
{
    std::vector<std::string> texts;
    for (const auto& message : sink.GetMessages())
    {
        texts.push_back(Cp1252ToUtf8(message.text));
    }
    return texts;
}

std::string DevFixture(const std::string& name)
{
    return std::string(J9_TEST_DATA_DIR) + "/dev/" + name;
}

std::string DevInstalledCatalogueFolder()
{
    return std::string(J9_SOURCE_DIR) + "/data/J9Ctlg/";
}

std::string DevDumpRecord(const void* record, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    std::string dump;
    for (std::size_t offset = 0; offset < size; offset += 16)
    {
        const std::size_t count = std::min<std::size_t>(16, size - offset);
        bool zero = true;
        for (std::size_t i = 0; i < count; ++i)
        {
            zero = zero && bytes[offset + i] == 0;
        }
        if (zero)
        {
            continue;
        }
        // Five digits, a colon and 16 times 3 characters make 54, plus the final null, which fits
        // in 64.
        char line[16 * 3 + 16];
        int length = std::snprintf(line, sizeof line, "%05zu:", offset);
        for (std::size_t i = 0; i < count; ++i)
        {
            length +=
                std::snprintf(line + length, sizeof line - length, " %02x", bytes[offset + i]);
        }
        dump.append(line, length);
        dump += '\n';
    }
    return dump;
}

std::string DevFirmwareBytes(u8 versionA, u8 versionB, u8 major, u8 minor, bool corrupt)
{
    std::string bytes(32, '\x33');
    bytes[11] = static_cast<char>(versionA);
    bytes[12] = static_cast<char>(versionB);
    bytes[13] = static_cast<char>(major);
    bytes[14] = static_cast<char>(minor);
    // The sum skips the two checksum bytes. With 1, 2, 3 and 4 as version bytes it is 26 * 51 + 10
    // = 1336 (0x0538), whose 16-bit complement 0xFAC7 is stored high byte first as FA C7.
    unsigned sum = 0;
    for (std::size_t i = 2; i < bytes.size(); ++i)
    {
        sum += static_cast<unsigned char>(bytes[i]);
    }
    const unsigned checksum = ~sum & 0xFFFF;
    bytes[0] = static_cast<char>(checksum >> 8);
    bytes[1] = static_cast<char>(checksum & 0xFF);
    if (corrupt)
    {
        // Done after the checksum is stored: 0x33 becomes 0x32, so the sum no longer matches.
        bytes[20] = static_cast<char>(bytes[20] ^ 0x01);
    }
    return bytes;
}
