#pragma once

// Which catalogue references name the extensions that have a settings page (the analogue
// extension, the Modbus and Ethernet couplers, the communication module). The references are
// product numbers of the catalogue, so they come with it, from "J9ExtKinds.ini" in the
// catalogue folder: one section per kind, one reference per line.

#include <string>
#include <string_view>
#include <vector>

class CDevExtensionKinds
{
public:
    /// The file beside the catalogue that lists the references of each kind.
    static constexpr const char* kFileName = "J9ExtKinds.ini";

    /// The kinds the program reads: what the catalogue folder it loaded lists.
    static CDevExtensionKinds& Installed();

    /// Reads the lists of the file (found without regard to case); a missing file, or a
    /// missing section, lists no reference of that kind. False when the file is missing.
    bool Load(const std::string& path);
    void Clear();

    bool IsAnalog(std::string_view reference) const { return Contains(m_analog, reference); }
    bool IsModbus(std::string_view reference) const { return Contains(m_modbus, reference); }
    bool IsEthernet(std::string_view reference) const { return Contains(m_ethernet, reference); }
    bool IsCommModule(std::string_view reference) const
    {
        return Contains(m_commModule, reference);
    }

private:
    static bool Contains(const std::vector<std::string>& list, std::string_view reference);

    std::vector<std::string> m_analog;
    std::vector<std::string> m_modbus;
    std::vector<std::string> m_ethernet;
    std::vector<std::string> m_commModule;
};
