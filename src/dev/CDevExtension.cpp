#include "dev/CDevExtension.h"

#include "dev/CDevExtensionKinds.h"
#include "dev/DevReference.h"

#include <cstring>

namespace
{

constexpr u8 kDefaultByte4 = 250;
/// Modbus: two wires RTU, 19200 baud, slave 1, even parity, byte 4 = 250.
constexpr u8 kModbusDefaults[] = {0x00, 0x11, 0x01, 0x01, 0xFA, 0x00, 0x00, 0x00};
/// Analogue: both inputs 0-10 V, ramps 0, frequency not applicable, both outputs analogue,
/// byte 6 = 250.
constexpr u8 kAnalogDefaults[] = {0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x00};
constexpr u8 kEthernetDynamicAddress = 0xFE;
constexpr u8 kEthernetTimeout = 10;

} // namespace

CDevExtension::CDevExtension()
{
    SetType(kTypeCode);
}

CDevExtension::~CDevExtension() = default;

void CDevExtension::CopyFrom(const CBaseObjet& other)
{
    const auto* extension = dynamic_cast<const CDevExtension*>(&other);
    if (extension == nullptr)
    {
        return;
    }
    CDevBase::CopyFrom(other);
    m_model = extension->m_model;
    m_settings = extension->m_settings;
    m_settingsExtra = extension->m_settingsExtra;
}

void CDevExtension::CopyModelFrom(const CDevBase& other)
{
    const auto* extension = dynamic_cast<const CDevExtension*>(&other);
    if (extension == nullptr)
    {
        return;
    }
    const SModeleExtension& source = extension->m_model;
    m_model.positionCode = source.positionCode;
    m_model.subKey = source.subKey;
    m_model.inputCount = source.inputCount;
    m_model.outputCount = source.outputCount;
    m_model.inputWiring = source.inputWiring;
    m_model.outputWiring = source.outputWiring;
    std::memcpy(m_model.inputs, source.inputs, sizeof m_model.inputs);
    std::memcpy(m_model.outputs, source.outputs, sizeof m_model.outputs);
    std::memcpy(m_model.hardwareVersion, source.hardwareVersion, sizeof m_model.hardwareVersion);
    std::memcpy(m_model.softwareVersion, source.softwareVersion, sizeof m_model.softwareVersion);
    // Equivalent references are the same module: their boot version and their cycle cost are
    // those of the entry too, or the boot check and the compiler's cycle estimate would read 0.
    std::memcpy(m_model.bootVersion, source.bootVersion, sizeof m_model.bootVersion);
    m_model.unavailableCycle = source.unavailableCycle;
}

u16 CDevExtension::GetKey() const
{
    return m_model.equivalentNumber;
}

std::string CDevExtension::GetReference() const
{
    return DevRefToString(m_model.reference);
}

void CDevExtension::SetCommSettings(const std::array<u8, kSettingsSize>& settings, u8 extra)
{
    m_settings = settings;
    m_settingsExtra = extra;
}

void CDevExtension::ResetCommSettings()
{
    m_settings.fill(0);
    m_settingsExtra = 0;
    const std::string reference = GetReference();
    if (DevIsModbusExtension(reference))
    {
        std::memcpy(m_settings.data(), kModbusDefaults, sizeof kModbusDefaults);
    }
    else if (DevIsAnalogExtension(reference))
    {
        std::memcpy(m_settings.data(), kAnalogDefaults, sizeof kAnalogDefaults);
    }
    else if (DevIsEthernetExtension(reference))
    {
        m_settings[4] = kEthernetDynamicAddress;
        m_settings[5] = kEthernetTimeout;
    }
    else
    {
        m_settings[4] = kDefaultByte4;
    }
}

bool CDevExtension::HasCommSettings() const
{
    const std::string reference = GetReference();
    return DevIsModbusExtension(reference) || DevIsAnalogExtension(reference) ||
           DevIsEthernetExtension(reference) || DevIsCommModuleExtension(reference);
}

bool DevIsAnalogExtension(std::string_view reference)
{
    return CDevExtensionKinds::Installed().IsAnalog(reference);
}

bool DevIsModbusExtension(std::string_view reference)
{
    return CDevExtensionKinds::Installed().IsModbus(reference);
}

bool DevIsEthernetExtension(std::string_view reference)
{
    return CDevExtensionKinds::Installed().IsEthernet(reference);
}

bool DevIsCommModuleExtension(std::string_view reference)
{
    return CDevExtensionKinds::Installed().IsCommModule(reference);
}

void DevCopyExtensions(const CBaseGestObjet* from, CBaseGestObjet* to)
{
    if (from == nullptr || to == nullptr)
    {
        return;
    }
    POSITION position = from->GetHeadPosition();
    while (position != nullptr)
    {
        const auto* extension = dynamic_cast<const CDevExtension*>(from->GetNext(position));
        if (extension == nullptr)
        {
            continue;
        }
        auto* copy = new CDevExtension;
        copy->CopyFrom(*extension);
        copy->SetSlot(DevExtensionPosToSlot(copy->GetPosition()));
        to->Add(copy);
    }
}

int DevExtensionPosToSlot(s32 position)
{
    switch (position)
    {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 0;
    }
}

s32 DevSlotToExtensionPos(int slot)
{
    switch (slot)
    {
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 0;
    }
}
