/*
 * Loads the per-kind reference lists from an ini file into four vectors and answers membership
 * questions against them. Load empties the old lists before it looks for the file, so a failed
 * load leaves none of them behind.
 */
#include "dev/CDevExtensionKinds.h"

#include "dev/DevFiles.h"
#include "dev/DevText.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace
{

std::vector<std::string> ReadReferences(const IniFile& file, std::string_view section)
{
    std::vector<std::string> references;
    for (const std::string& line : file.SectionLines(section))
    {
        references.push_back(DevUpperCase(line));
    }
    return references;
}

} // namespace

CDevExtensionKinds& CDevExtensionKinds::Installed()
{
    // Built on the first call and shared by every caller; its lists stay empty until Load runs.
    static CDevExtensionKinds kinds;
    return kinds;
}

bool CDevExtensionKinds::Load(const std::string& path)
{
    Clear();
    const IniFile file(DevResolveInstalledFile(path));
    if (!file.Exists())
    {
        return false;
    }
    m_analog = ReadReferences(file, "ANALOGIQUE");
    m_modbus = ReadReferences(file, "MODBUS");
    m_ethernet = ReadReferences(file, "ETHERNET");
    m_commModule = ReadReferences(file, "MODULE_COMMUNICATION");
    return true;
}

void CDevExtensionKinds::Clear()
{
    m_analog.clear();
    m_modbus.clear();
    m_ethernet.clear();
    m_commModule.clear();
}

bool CDevExtensionKinds::Contains(const std::vector<std::string>& list, std::string_view reference)
{
    // The match is exact and the stored lines went through DevUpperCase, so a lower-case reference
    // finds nothing.
    return std::find(list.begin(), list.end(), reference) != list.end();
}
