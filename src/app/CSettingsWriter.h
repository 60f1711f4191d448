#pragma once

class CBaseBuffer;
struct SAppSettings;

/// Writes the settings file "Infos.env" of format version 7 into a storing stream.
class CSettingsWriter
{
public:
    /// The header, then every setting in file order.
    static void Write(CBaseBuffer& stream, const SAppSettings& settings);
};
