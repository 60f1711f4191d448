#pragma once

// The main frame's replacement of the controller's software and display language (32922) and
// of the communication module's software (33117): the connected device identified (or, for a
// controller, chosen from the catalogue), its boot version checked against the catalogue, the
// file read twice and checked before anything is written, then written on the loader's worker.

#include "base/BaseTypes.h"

#include <functional>
#include <span>
#include <string>

class CDevBinaire;
class CIhmLinkCommands;
class IIhmSoftwareUpdateHost;
struct SFirmware;

class CIhmSoftwareUpdateCommands
{
public:
    CIhmSoftwareUpdateCommands(CIhmLinkCommands& link, IIhmSoftwareUpdateHost& host)
        : m_link(link), m_host(host)
    {
    }

    /// Command 32922 (`fromMenu`), or an update a program write asks for in that operating
    /// mode (`presetModeId`, 0 none); true when the new software was written.
    bool UpdateControllerSoftware(bool fromMenu, u16 presetModeId = 0);
    /// Command 33117; true when the new software was written.
    bool UpdateModuleSoftware();

    /// The whole file into the record: its length, then its data read twice and the two reads
    /// compared, then its checksum checked; false, 37185 with its name, when it is not sound.
    static bool ReadFirmwareFile(const CDevBinaire& file, SFirmware& firmware);
    /// Reads the data into a buffer (the whole file when it fits); the bytes read.
    using FileReader = std::function<std::size_t(std::span<u8> buffer)>;
    /// The same on a file of that length read through `read`, named `name` in the message.
    static bool ReadFirmware(u32 length, const FileReader& read, const std::string& name,
                             SFirmware& firmware);
    /// The name of a display language code (34181-34186), 34275 for any other.
    static std::string LanguageName(int code);

private:
    CIhmLinkCommands& m_link;
    IIhmSoftwareUpdateHost& m_host;
};
