#pragma once

// An extension module that can be fitted to a controller: its SModeleExtension record (what the
// logic-model library, the compiler and the loader read) and, for the extensions that have a
// settings page, the communication settings that the transfer sends to the controller. It
// exists once per catalogue reference and once per module fitted to a project's controller.

#include "dev/CDevBase.h"
#include "shared/SModeleExtension.h"

#include <array>
#include <string>

class CDevCatalogue;
class CDevJ9;
class CFctBase;

class CDevExtension : public CDevBase
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000000c;
    /// Bytes of the settings record, without its extra byte.
    static constexpr std::size_t kSettingsSize = 36;

    /// Zero-filled model and settings, no owner.
    CDevExtension();
    ~CDevExtension() override;

    /// Texts with the name and slot, then the whole record, the settings and the extra byte.
    void CopyFrom(const CBaseObjet& other) override;
    /// The extension's record of a project file, after its controller's: class code, slot
    /// (one byte), model and settings. Reading picks the model's reader by the stream's format
    /// family and minor number; files up to minor 14 hold no settings. A record that does not
    /// fit its version raises a stream error.
    bool Serialize(CBaseBuffer& stream) override;
    /// After a project is read: the texts and the whole record of the catalogue's extension of
    /// the same reference; without one, the display name, inputs and outputs texts from the
    /// record read. The settings stay as they were.
    void RefreshFromCatalogue(const CDevCatalogue& catalogue);
    /// The settings as the documentation prints them, by kind of extension.
    std::string GetParameterText() const override;
    /// Copies the description of another extension of the same catalogue entry: position,
    /// sub-key, connections, versions and cycle cost. Name, reference and number stay.
    void CopyModelFrom(const CDevBase& other) override;
    /// The number from the catalogue's equivalents line (record offset 260).
    u16 GetKey() const override;
    /// The catalogue reference (record offset 264).
    std::string GetReference() const override;

    SModeleExtension& GetModel() { return m_model; }
    const SModeleExtension& GetModel() const { return m_model; }
    s32 GetPosition() const { return m_model.positionCode; }
    void SetPosition(s32 position) { m_model.positionCode = position; }
    u16 GetSubKey() const { return m_model.subKey; }

    CDevJ9* GetOwner() const { return m_owner; }
    void SetOwner(CDevJ9* owner) { m_owner = owner; }
    /// The function block bound to this extension by the document; not owned.
    CFctBase* GetLinkedBlock() const { return m_linkedBlock; }
    void SetLinkedBlock(CFctBase* block) { m_linkedBlock = block; }

    const std::array<u8, kSettingsSize>& GetCommSettings() const { return m_settings; }
    u8 GetCommSettingsExtra() const { return m_settingsExtra; }
    void SetCommSettings(const std::array<u8, kSettingsSize>& settings, u8 extra);
    /// The defaults of the extension's kind (all zero first): Modbus two wires RTU, 19200
    /// baud, slave 1, even parity; analogue both inputs 0-10 V, both outputs analogue; Ethernet
    /// dynamic address with a time-out of 10; byte 4 = 250 for any other extension.
    void ResetCommSettings();
    /// True for the Modbus, analogue and Ethernet extensions and the communication module.
    bool HasCommSettings() const;

private:
    SModeleExtension m_model{};
    std::array<u8, kSettingsSize> m_settings{};
    u8 m_settingsExtra = 0;
    CDevJ9* m_owner = nullptr; ///< the controller whose container holds it; not owned
    CFctBase* m_linkedBlock = nullptr;
};

/// Kinds of extension, recognised by their catalogue reference (CDevExtensionKinds).
bool DevIsAnalogExtension(std::string_view reference);
bool DevIsModbusExtension(std::string_view reference);
bool DevIsEthernetExtension(std::string_view reference);
bool DevIsCommModuleExtension(std::string_view reference);
/// The catalogue's communication-module extension; null when it has none.
const CDevExtension* DevFindCommModuleExtension(const CDevCatalogue& catalogue);

/// Adds to the second container a copy of every extension of the first, its slot set from its
/// position code; nothing when either container is null.
void DevCopyExtensions(const CBaseGestObjet* from, CBaseGestObjet* to);

/// Position 1 is slot 2, position 2 slot 3; others 0.
int DevExtensionPosToSlot(s32 position);
/// Slot 2 is position 1, slot 3 position 2; others 0.
s32 DevSlotToExtensionPos(int slot);
