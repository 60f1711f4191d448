/*
 * Rebuilds the settings in one forward pass over the stream. Read checks the header, ReadSettings
 * fills the fields in the order CSettingsWriter::Write stores them, and each print template is
 * then brought to the current tokens. The file carries no field names, so a step added, dropped or
 * moved here needs the same change in the writer. Fields are filled in place, so an exception
 * midway leaves the earlier ones changed.
 */
#include "app/CSettingsReader.h"

#include "app/CSettingsFormatError.h"
#include "app/SAppSettings.h"
#include "app/SettingsFileLayout.h"
#include "base/BaseByteOrder.h"
#include "base/CBaseFile.h"

#include <array>

namespace
{

// from must not be empty: an empty text is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains from is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

SWindowPlacement PlacementFromBytes(const std::array<u8, SWindowPlacement::kSize>& bytes)
{
    // Field i starts at byte 4 * i, so field 10 takes bytes 40 to 43, the last of the 44.
    auto field = [&](size_t i) { return ReadLittleEndian32(bytes.data() + 4 * i); };
    SWindowPlacement p;
    p.length = field(0);
    p.flags = field(1);
    p.showCommand = field(2);
    // Coordinates are signed: stored 0xFFFFFFFF becomes -1.
    p.minimizedX = static_cast<s32>(field(3));
    p.minimizedY = static_cast<s32>(field(4));
    p.maximizedX = static_cast<s32>(field(5));
    p.maximizedY = static_cast<s32>(field(6));
    p.normalLeft = static_cast<s32>(field(7));
    p.normalTop = static_cast<s32>(field(8));
    p.normalRight = static_cast<s32>(field(9));
    p.normalBottom = static_cast<s32>(field(10));
    return p;
}

} // namespace

void CSettingsReader::MigrateTemplateTokens(std::string& text)
{
    // Neither replacement produces a token the other looks for, so their order is free and a
    // second run changes nothing.
    ReplaceAll(text, "{36080}", "{36399}");
    ReplaceAll(text, "{36081}", "{36400}");
}

CSettingsReader::Result CSettingsReader::Read(CBaseFile& stream, SAppSettings& settings,
                                              const TemplateNormaliser& normaliser)
{
    using namespace SettingsFileLayout;
    std::string header;
    stream.ReadFixedString(header, kHeaderTextLength);
    u32 version = 0;
    stream.ReadU32(version);
    if (header != kHeaderText || version != kSettingsVersion)
        return Result::WrongHeader;
    // The writer stores two zeros here; their values are not checked, but they must be consumed to
    // reach the first setting.
    u32 ignored = 0;
    stream.ReadU32(ignored);
    stream.ReadU32(ignored);
    ReadSettings(stream, settings);
    for (std::string& text : settings.printTemplates)
    {
        // Calling an empty std::function would throw, hence the test. The normaliser runs first so
        // that old tokens it produces are migrated too.
        if (normaliser)
            normaliser(text);
        MigrateTemplateTokens(text);
    }
    return Result::Read;
}

void CSettingsReader::ReadSettings(CBaseFile& stream, SAppSettings& s)
{
    stream.ReadString(s.userFolder);
    stream.ReadBool(s.connectThroughModem);
    stream.ReadString(s.modemName);
    stream.ReadString(s.stationName);
    stream.ReadString(s.portName);

    u32 length = 0;
    // Taken before the length is read, so that the error points at the length itself.
    const u32 lengthOffset = stream.GetPosition();
    stream.ReadU32(length);
    // Counted from just after the length: in a 100-byte file with the length at byte 60, 36 bytes
    // remain and a length of 37 is refused before anything is allocated.
    const u32 remaining = stream.GetLength() - stream.GetPosition();
    if (length > remaining)
        throw CSettingsFormatError(lengthOffset, "port configuration of " + std::to_string(length) +
                                                     " bytes, " + std::to_string(remaining) +
                                                     " left in the file");
    s.portConfiguration.assign(length, 0);
    if (length != 0)
        stream.ReadBytes(s.portConfiguration.data(), length);

    const u32 placementOffset = stream.GetPosition();
    stream.ReadU32(length);
    if (length != SWindowPlacement::kSize)
        throw CSettingsFormatError(placementOffset,
                                   "window placement of " + std::to_string(length) + " bytes");
    std::array<u8, SWindowPlacement::kSize> placement{};
    stream.ReadBytes(placement.data(), SWindowPlacement::kSize);
    // All zero is how the file says that no placement was saved.
    if (placement == std::array<u8, SWindowPlacement::kSize>{})
        s.placement.reset();
    else
        s.placement = PlacementFromBytes(placement);

    stream.ReadBool(s.showSimulationBar);
    u16 ignored = 0;
    stream.ReadU16(ignored);
    // The file holds no colour count; the size of the container decides how many are read.
    for (u32& colour : s.colours)
        stream.ReadU32(colour);
    stream.ReadBool(s.showCompileResults);
    stream.ReadU32(s.controllerLanguage);
    stream.ReadBool(s.controllerLanguageFlag);
    stream.ReadU32(s.simulationLanguage);
    stream.ReadBool(s.simulationLanguageFlag);
    stream.ReadBool(s.showBeginnerDialog);
    stream.ReadBool(s.startPaused);
    // The order of this list is the file order of the six values.
    for (u16* value : {&s.simulationPeriodLadder, &s.simulationPeriodFbd, &s.monitoringPeriodLadder,
                       &s.monitoringPeriodFbd, &s.simulationStepLadder, &s.simulationStepFbd})
        stream.ReadU16(*value);
    stream.ReadU32(s.acceleration);
    stream.ReadBool(s.showRefreshPeriod);
    stream.ReadU32(s.ladderCursorStyle);
    for (std::string& text : s.printTemplates)
        stream.ReadString(text);
}
