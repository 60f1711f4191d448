#pragma once

// One operating mode (firmware variant) of a controller model: its versions, its firmware file
// prefix, its texts, and the notable limits that change the model record when the mode is
// selected or that restrict what a program may hold in that mode.

#include "base/CBaseObjet.h"
#include "dev/CDevModeFoncText.h"
#include "dev/CDevRemarqBloc.h"
#include "dev/DevModelFields.h"
#include "shared/SConnectionEntry.h"

#include <memory>
#include <string>
#include <vector>

class CDevJ9;

class CDevModeFonc : public CBaseObjet
{
public:
    /// Firmware file prefix of a mode for which the catalogue gives none.
    static constexpr const char* kDefaultFirmwarePrefix = "J9DC27";
    /// The mode text field of the model record holds this many characters and a NUL.
    static constexpr std::size_t kMaxModeTextLength = 31;

    explicit CDevModeFonc(s32 id = 0);
    ~CDevModeFonc() override;

    s32 GetId() const { return m_id; }
    const std::string& GetFirmwarePrefix() const { return m_firmwarePrefix; }
    void SetFirmwarePrefix(std::string prefix) { m_firmwarePrefix = std::move(prefix); }
    u8 GetSoftwareMajor() const { return m_softwareVersion[0]; }
    u8 GetSoftwareMinor() const { return m_softwareVersion[1]; }
    void SetSoftwareVersion(u8 major, u8 minor);
    const std::string& GetModeText() const { return m_modeText; }
    /// At most kMaxModeTextLength characters are kept.
    void SetModeText(std::string text);
    const u8* GetFirmwareVersion() const { return m_firmwareVersion; }
    void SetFirmwareVersion(u8 major, u8 minor, u8 third);
    CDevModeFoncText& GetDisplayText() { return m_displayText; }
    const CDevModeFoncText& GetDisplayText() const { return m_displayText; }

    void AddMemLimit(EDevMemoryKey key, s32 value, s32 elementSize);
    void AddPerfLimit(s32 value, EDevPerformanceKey key);
    void AddIoLimit(const SConnectionEntry& entry, u8 index, bool input);
    void AddExtLimit(std::string reference, s32 flag);
    CDevRemarqBloc& AddBlockLimit(s16 blockType, s32 rule, s16 count);
    const std::vector<std::unique_ptr<CDevRemarqElem>>& GetLimits() const { return m_limits; }
    /// Number of block limits in the list.
    int CountBlockLimits() const;

    /// Writes the software version, the mode text and the firmware version into the
    /// controller's model record, then applies every limit in list order.
    void ApplyTo(CDevJ9& controller) const;
    /// Copies the other mode's texts, id, versions, display text and a new copy of every limit.
    void CopyFrom(const CDevModeFonc& other);

    /// True when an extension limit with exactly that reference forbids the extension.
    bool IsExtensionForbidden(const std::string& reference) const;
    /// The first block limit of that type, or null.
    const CDevRemarqBloc* FindBlockLimit(u16 blockType) const;
    /// The next block limit from a list position, which moves past it; null at the end.
    const CDevRemarqBloc* NextBlockLimit(std::size_t& position) const;

private:
    std::string m_firmwarePrefix = kDefaultFirmwarePrefix;
    u8 m_softwareVersion[2] = {};
    std::string m_modeText;
    u8 m_firmwareVersion[3] = {};
    s32 m_id;
    CDevModeFoncText m_displayText;
    std::vector<std::unique_ptr<CDevRemarqElem>> m_limits; ///< owned, in catalogue order
};
