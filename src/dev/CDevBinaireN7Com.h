#pragma once

// A communication-module firmware file of the firmware folder ("J9DC2G_<software version>_??_1_
// 3_<mask>.bj9"): the same checksum as a controller firmware file, three version bytes.

#include "dev/CDevBinaire.h"

class CDevBinaireN7Com : public CDevBinaire
{
public:
    using CDevBinaire::CDevBinaire;
    using CDevBinaire::ReadVersionBytes;

    /// Version bytes A, B and C (offsets 11 to 13).
    bool ReadVersionBytes(u8& a, u8& b, u8& c) const;
    /// The file's length; a failure gives false without a message.
    bool GetFileLength(u32& length) const override;
};

/// The newest firmware file for a communication module of that software version (byte 11850 of
/// its extension record): the greatest version byte B, the file last in name order among equal
/// ones. Null when none can be read; when none matches, text 37164 with the pattern says so.
std::unique_ptr<CDevBinaireN7Com> DevFindCommModuleFirmware(u8 softwareVersion);

/// Every communication-module firmware file of the firmware folder, in ascending name order.
void DevListCommModuleFirmware(std::vector<std::unique_ptr<CDevBinaireN7Com>>& files);
