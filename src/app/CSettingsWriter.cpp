/*
 * Lays the settings out as the untagged byte sequence that CSettingsReader takes apart by
 * position. The header comes first, then every field in a fixed order, with variable-size data
 * preceded by its length where the reader needs one. Optional data still takes its place in the
 * file, because the reader skips nothing on its own.
 */
#include "app/CSettingsWriter.h"

#include "app/SAppSettings.h"
#include "app/SettingsFileLayout.h"
#include "base/BaseByteOrder.h"
#include "base/CBaseBuffer.h"

#include <array>

namespace
{

/// The 44 bytes of a placement, little-endian; all zero when none is saved.
std::array<u8, SWindowPlacement::kSize> PlacementBytes(const std::optional<SWindowPlacement>& p)
{
    // Zero-filled here, so a missing placement needs no other mark; a placement whose fields are
    // all zero would likewise be read back as none.
    std::array<u8, SWindowPlacement::kSize> bytes{};
    if (!p)
        return bytes;
    // Same order as the field indexes in PlacementFromBytes; negative coordinates keep their bit
    // pattern through the cast.
    const u32 fields[] = {p->length,
                          p->flags,
                          p->showCommand,
                          static_cast<u32>(p->minimizedX),
                          static_cast<u32>(p->minimizedY),
                          static_cast<u32>(p->maximizedX),
                          static_cast<u32>(p->maximizedY),
                          static_cast<u32>(p->normalLeft),
                          static_cast<u32>(p->normalTop),
                          static_cast<u32>(p->normalRight),
                          static_cast<u32>(p->normalBottom)};
    // Eleven fields of 4 bytes make 44; a field added without changing kSize stops the build.
    static_assert(sizeof fields == SWindowPlacement::kSize);
    for (size_t i = 0; i < std::size(fields); ++i)
        WriteLittleEndian32(bytes.data() + 4 * i, fields[i]);
    return bytes;
}

} // namespace

void CSettingsWriter::Write(CBaseBuffer& stream, const SAppSettings& s)
{
    using namespace SettingsFileLayout;
    // One byte beyond the text length is written as well, which shifts the version by one byte.
    stream.WriteBytes(kHeaderText, kHeaderTextLength + 1);
    stream.WriteU32(kSettingsVersion);
    // Two placeholders that the reader consumes without looking at them.
    stream.WriteU32(0);
    stream.WriteU32(0);

    stream.WriteString(s.userFolder);
    stream.WriteBool(s.connectThroughModem);
    stream.WriteString(s.modemName);
    stream.WriteString(s.stationName);
    stream.WriteString(s.portName);
    // Written even when 0, since the reader expects a length before it can go on to the placement.
    stream.WriteU32(static_cast<u32>(s.portConfiguration.size()));
    if (!s.portConfiguration.empty())
        stream.WriteBytes(s.portConfiguration.data(), static_cast<u32>(s.portConfiguration.size()));
    // Written with or without a saved placement: the reader refuses any other length.
    stream.WriteU32(SWindowPlacement::kSize);
    const std::array<u8, SWindowPlacement::kSize> placement = PlacementBytes(s.placement);
    stream.WriteBytes(placement.data(), SWindowPlacement::kSize);
    stream.WriteBool(s.showSimulationBar);
    // Fills the two bytes the reader drops between this flag and the colours.
    stream.WriteU16(0);
    for (u32 colour : s.colours)
        stream.WriteU32(colour);
    stream.WriteBool(s.showCompileResults);
    stream.WriteU32(s.controllerLanguage);
    stream.WriteBool(s.controllerLanguageFlag);
    stream.WriteU32(s.simulationLanguage);
    stream.WriteBool(s.simulationLanguageFlag);
    stream.WriteBool(s.showBeginnerDialog);
    stream.WriteBool(s.startPaused);
    for (u16 value : {s.simulationPeriodLadder, s.simulationPeriodFbd, s.monitoringPeriodLadder,
                      s.monitoringPeriodFbd, s.simulationStepLadder, s.simulationStepFbd})
        stream.WriteU16(value);
    stream.WriteU32(s.acceleration);
    stream.WriteBool(s.showRefreshPeriod);
    stream.WriteU32(s.ladderCursorStyle);
    // No count is stored, so a change in the number of templates changes the file format.
    for (const std::string& text : s.printTemplates)
        stream.WriteString(text);
}
