/*
 * Represents an extension module as a catalogue-style model record plus a small block of
 * communication settings, and handles its copying, default values, storage and display text. The
 * module's reference decides everything that depends on its kind: the settings are raw bytes whose
 * meaning changes between Modbus, analogue and Ethernet modules, so the defaults written on reset
 * and the text functions further down must agree byte for byte. Loading picks a record reader from
 * the format family and minor of the stream, then reads the settings if that format holds them. A
 * refresh from the catalogue afterwards replaces the model or, for an unlisted reference, rebuilds
 * the texts from the loaded record.
 */
#include "dev/CDevExtension.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevRecordException.h"
#include "dev/DevExtensionRecordReader.h"
#include "dev/DevExtensionRecordWriter.h"
#include "dev/DevReference.h"
#include "dev/DevText.h"
#include "dev/FctReadExtension19.h"
#include "dev/FctReadExtensionJ8.h"

#include <algorithm>
#include <cstring>

namespace
{

// Used for a module that is neither Modbus, analogue nor Ethernet; the other bytes of its settings
// stay 0.
constexpr u8 kDefaultByte4 = 250;
/// Modbus: two wires RTU, 19200 baud, slave 1, even parity, byte 4 = 250.
constexpr u8 kModbusDefaults[] = {0x00, 0x11, 0x01, 0x01, 0xFA, 0x00, 0x00, 0x00};
/// Analogue: both inputs 0-10 V, ramps 0, frequency not applicable, both outputs analogue,
/// byte 6 = 250.
constexpr u8 kAnalogDefaults[] = {0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x00};
// Bit 0 is clear in this value, and that is the bit EthernetText tests: 0xFE & 0x01 is 0, so a
// freshly reset module shows the dynamic address text instead of an IP address, mask and gateway.
constexpr u8 kEthernetDynamicAddress = 0xFE;
constexpr u8 kEthernetTimeout = 10;
/// The settings as stored: the 36 bytes and the extra byte.
constexpr u16 kStoredSettingsSize = CDevExtension::kSettingsSize + 1;
/// The last format minor whose files hold no settings.
constexpr u8 kLastMinorWithoutSettings = 14;
// Families as the stream reports them; Serialize compares them to choose the record layout when
// loading.
constexpr u8 kFamilyPreviousGeneration = 1;
constexpr u8 kFamilyCurrent = 3;

} // namespace

CDevExtension::CDevExtension()
{
    SetType(kTypeCode);
}

CDevExtension::~CDevExtension() = default;

// The type is checked before the base class copies anything, so an object of another class leaves
// this one wholly unchanged instead of half copied. Unlike CopyModelFrom, this takes the entire
// model and the settings too.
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

// Gives an equivalent reference the technical data of the entry it stands for. The name, reference
// and equivalent number of this module are left alone, since they are what tells it apart, and so
// are its settings. A field added to SModeleExtension that equivalents share has to be added here
// by hand.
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

// Everything is cleared first because the default tables fill only the first 8 bytes; without
// that, values from an earlier configuration would survive behind them. The reference must already
// be set, as it selects the defaults. A communication module has no branch of its own and takes
// the last one.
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

// This test and the three after it ask the installed set of kinds, so the answer for a reference
// depends on what is installed at the time of the call.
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

// Returns the first match in list order, or null when there is none. The result points at the
// catalogue's own entry, not at a copy.
const CDevExtension* DevFindCommModuleExtension(const CDevCatalogue& catalogue)
{
    POSITION position = catalogue.GetHeadPosition();
    while (position != nullptr)
    {
        const auto* extension = dynamic_cast<const CDevExtension*>(catalogue.GetNext(position));
        if (extension != nullptr && DevIsCommModuleExtension(extension->GetReference()))
        {
            return extension;
        }
    }
    return nullptr;
}

// Appends copies to the target without emptying it first, so a caller that wants a replacement
// must clear it beforehand. Objects that are not extensions are skipped; GetNext has already moved
// the position on by then, so the loop still advances.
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
        // The slot is worked out from the copied position rather than taken over: position 1 gives
        // slot 2, position 2 gives slot 3, any other position gives slot 0.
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

// Inverse of DevExtensionPosToSlot for slots 2 and 3. Every other slot gives 0, so a round trip
// keeps only positions 1 and 2.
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

// The write and read halves must keep the same field order: class code, slot, model record,
// settings size, settings, extra byte. Storing always uses the newest layout, while loading also
// accepts older ones.
bool CDevExtension::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kTypeCode);
        stream.WriteU8(static_cast<u8>(GetSlot()));
        DevWriteExtensionRecord(stream, m_model);
        stream.WriteU16(kStoredSettingsSize);
        stream.WriteBytes(m_settings.data(), kSettingsSize);
        stream.WriteU8(m_settingsExtra);
        return true;
    }
    u32 classCode = 0;
    stream.ReadU32(classCode);
    SetType(classCode);
    u8 slot = 0;
    stream.ReadU8(slot);
    SetSlot(slot);
    const u8 family = stream.GetFormatFamily();
    const u8 minor = stream.GetFormatMinor();
    // The previous generation has a single reader whatever its minor. In the current family,
    // minors up to 19 use the older record layout, and 20 onwards falls through to the reader that
    // matches DevWriteExtensionRecord.
    if (family == kFamilyPreviousGeneration)
    {
        FctReadExtensionJ8(stream, m_model);
    }
    else if (family == kFamilyCurrent && minor <= 19)
    {
        FctReadExtension19(stream, m_model);
    }
    else
    {
        DevReadExtensionRecord(stream, m_model);
    }
    // Such a stream has nothing more for this module, so reading on would consume the bytes of
    // whatever follows. The settings keep the values they had before loading.
    if (minor <= kLastMinorWithoutSettings)
    {
        return true;
    }
    // Taken before the size is read, so that the check is given the offset where the settings
    // block starts, not the one after its size field.
    const u32 at = stream.GetPosition();
    u16 size = 0;
    stream.ReadU16(size);
    DevCheckRecordSize(at, size, kStoredSettingsSize);
    stream.ReadBytes(m_settings.data(), kSettingsSize);
    stream.ReadU8(m_settingsExtra);
    return true;
}

// For a listed reference the catalogue wins: texts and the whole model are replaced, but the
// settings are kept because they belong to the configured module. The cast also covers a null
// search result.
void CDevExtension::RefreshFromCatalogue(const CDevCatalogue& catalogue)
{
    if (const auto* listed =
            dynamic_cast<const CDevExtension*>(catalogue.FindDevice(GetReference(), kTypeCode)))
    {
        CDevBase::CopyTextsFrom(*listed, true);
        m_model = listed->m_model;
        return;
    }
    // One name per line, each ended by a line feed. The count is capped at the table size because
    // it comes from the record and could otherwise run past the array.
    const auto names = [](const SConnectionEntry(&entries)[kModelMaxConnections], u8 count)
    {
        std::string text;
        for (int i = 0; i < std::min<int>(count, kModelMaxConnections); ++i)
        {
            text += DevFieldText(entries[i].name);
            text += '\n';
        }
        return text;
    };
    SetName(DevFieldText(m_model.name));
    SetInputsText(names(m_model.inputs, m_model.inputCount));
    SetOutputsText(names(m_model.outputs, m_model.outputCount));
}

namespace
{

// Numbers of text resources. The functions below use 0 to mean that there is no text, so 0 cannot
// serve as one of these.
constexpr unsigned kTextWiresAndFormat = 36374;
constexpr unsigned kTextBaudRate = 36375;
constexpr unsigned kTextParity = 36376;
constexpr unsigned kTextSlaveAddress = 36377;
constexpr unsigned kTextInput = 41300;
constexpr unsigned kTextOutput = 41301;
constexpr unsigned kTextPwm = 41302;
constexpr unsigned kTextAnalogue = 41303;
constexpr unsigned kTextPt100 = 41304;
constexpr unsigned kTextSeconds = 41305;
constexpr unsigned kTextVoltage = 41307;
constexpr unsigned kTextCurrent = 41308;
constexpr unsigned kTextNotApplicable = 38151;
constexpr unsigned kTextPwmFrequency = 41400;
constexpr unsigned kTextInputTypes = 41401;
constexpr unsigned kTextOutputTypes = 41402;
constexpr unsigned kTextRamps = 41403;
constexpr unsigned kTextGateway = 41620;
constexpr unsigned kTextSubnetMask = 41621;
constexpr unsigned kTextDynamicAddress = 41622;
constexpr unsigned kTextTimeout = 41624;
constexpr unsigned kTextReservedAddress = 41625;
constexpr unsigned kTextIpAddress = 41626;
constexpr unsigned kTextSeeFurtherOn = 38206;

using Settings = std::array<u8, CDevExtension::kSettingsSize>;

// Bytes used: 0 wires and format, 1 baud code, 2 slave address, 3 parity. An unknown code leaves
// its value blank after the label. With the reset defaults, baud code 0x11 is 17 and gives 19200.
std::string ModbusText(const Settings& settings)
{
    unsigned wires = 0;
    switch (settings[0])
    {
    case 0x00:
        wires = 36378;
        break;
    case 0x01:
        wires = 36380;
        break;
    case 0x10:
        wires = 36379;
        break;
    case 0x11:
        wires = 36381;
        break;
    default:
        break;
    }
    struct SBaud
    {
        u8 code;
        const char* rate;
    };
    constexpr SBaud kBauds[] = {{1, "57600"}, {2, "38400"}, {16, "28800"}, {17, "19200"},
                                {18, "9600"}, {19, "4800"}, {20, "2400"},  {21, "1200"}};
    const char* baud = "";
    for (const SBaud& entry : kBauds)
    {
        if (entry.code == settings[1])
        {
            baud = entry.rate;
        }
    }
    constexpr unsigned kParities[] = {34266, 34309, 34310};
    // The bound protects the table index; parity 1, the reset default, picks 34309.
    const std::string parity = settings[3] < 3 ? IhmLoadString(kParities[settings[3]]) : "";
    return IhmLoadString(kTextWiresAndFormat) + " : " +
           (wires != 0 ? IhmLoadString(wires) : std::string()) + "\n" +
           IhmLoadString(kTextBaudRate) + " : " + baud + "\n" + IhmLoadString(kTextParity) + " : " +
           parity + "\n" + IhmLoadString(kTextSlaveAddress) + " : " + std::to_string(settings[2]);
}

/// A label followed by " : " and its value, or the bare label without a value.
std::string Labelled(const std::string& label, unsigned valueText)
{
    return valueText != 0 ? label + " : " + IhmLoadString(valueText) : label;
}

std::string AnalogueText(const Settings& settings)
{
    const std::string inputIp = IhmFormat(kTextInput, {"IP"});
    const std::string inputIq = IhmFormat(kTextInput, {"IQ"});
    const std::string outputOf = IhmFormat(kTextOutput, {"OF"});
    const std::string outputOg = IhmFormat(kTextOutput, {"OG"});
    // Byte 0 holds both input types: bits 4 and 5 for IP, bits 0 to 2 for IQ. The default 0x22
    // gives 0x20 and 2, so both inputs show as voltage.
    const u8 ip = settings[0] & 0x30;
    const u8 iq = settings[0] & 0x07;
    const unsigned ipType = ip == 0x10 ? kTextCurrent : ip == 0x20 ? kTextVoltage : 0;
    const unsigned iqType = iq == 1   ? kTextCurrent
                            : iq == 2 ? kTextVoltage
                            : iq == 4 ? kTextPt100
                                      : 0;
    // Output mode: 0 both analogue, 1 OF PWM, 2 OG PWM, 3 both PWM.
    const u8 mode = settings[4];
    const bool known = mode <= 3;
    const bool ofPwm = mode == 1 || mode == 3;
    const bool ogPwm = mode == 2 || mode == 3;
    // An unknown mode yields 0, which makes Labelled print the bare label.
    const auto kind = [known](bool pwm) { return known ? (pwm ? kTextPwm : kTextAnalogue) : 0u; };
    // A ramp applies only to an analogue output, so a PWM one shows the not applicable text
    // whatever its byte holds.
    const auto ramp = [known](bool pwm, u8 seconds)
    {
        if (!known)
        {
            return std::string();
        }
        return pwm ? IhmLoadString(kTextNotApplicable)
                   : std::to_string(seconds) + " " + IhmLoadString(kTextSeconds);
    };
    constexpr const char* kFrequencies[] = {"78 Hz",   "312.5 Hz", "666.6 Hz", "1000 Hz",
                                            "1250 Hz", "1428 Hz",  "1666 Hz",  "2000 Hz"};
    const u8 code = settings[3];
    // Codes start at 1 while the table starts at 0: code 4 reads entry 3, 1000 Hz. Code 0 means
    // not applicable, and above 8 the value stays blank.
    const std::string frequency = code == 0   ? IhmLoadString(kTextNotApplicable)
                                  : code <= 8 ? std::string(kFrequencies[code - 1])
                                              : std::string();
    return IhmLoadString(kTextInputTypes) + " :\n" + Labelled(inputIp, ipType) + "\n" +
           Labelled(inputIq, iqType) + "\n\n" + IhmLoadString(kTextOutputTypes) + " :\n" +
           Labelled(outputOf, kind(ofPwm)) + "\n" + Labelled(outputOg, kind(ogPwm)) + "\n\n" +
           IhmLoadString(kTextRamps) + " :\n" + outputOf + " : " + ramp(ofPwm, settings[1]) + "\n" +
           outputOg + " : " + ramp(ogPwm, settings[2]) + "\n\n" + IhmLoadString(kTextPwmFrequency) +
           " : " + frequency + "\n\n";
}

// Reads four consecutive bytes in display order; the caller must keep first + 3 inside the
// settings.
std::string Dotted(const Settings& settings, std::size_t first)
{
    return std::to_string(settings[first]) + "." + std::to_string(settings[first + 1]) + "." +
           std::to_string(settings[first + 2]) + "." + std::to_string(settings[first + 3]);
}

std::string EthernetText(const Settings& settings)
{
    std::string text;
    if ((settings[4] & 0x01) != 0)
    {
        text += IhmLoadString(kTextIpAddress) + " : \n" + Dotted(settings, 6) + "\n";
        text += IhmLoadString(kTextSubnetMask) + " : \n" + Dotted(settings, 10) + "\n";
        text += IhmLoadString(kTextGateway) + " : \n" + Dotted(settings, 14) + "\n";
    }
    else
    {
        text += IhmLoadString(kTextDynamicAddress) + "\n";
    }
    // The reserved address is shown in both address modes, as soon as one of its four bytes is not
    // 0.
    if (settings[18] != 0 || settings[19] != 0 || settings[20] != 0 || settings[21] != 0)
    {
        text += IhmLoadString(kTextReservedAddress) + " : \n" + Dotted(settings, 18) + "\n";
    }
    return text + IhmLoadString(kTextTimeout) + " : " + std::to_string(settings[5]);
}

} // namespace

// Tests the kinds in the same order as ResetCommSettings, so the bytes are read with the meaning
// they were given there. Other modules use the base class text.
std::string CDevExtension::GetParameterText() const
{
    const std::string reference = GetReference();
    if (DevIsModbusExtension(reference))
    {
        return ModbusText(m_settings);
    }
    if (DevIsAnalogExtension(reference))
    {
        return AnalogueText(m_settings);
    }
    if (DevIsEthernetExtension(reference))
    {
        return EthernetText(m_settings);
    }
    if (DevIsCommModuleExtension(reference))
    {
        return IhmLoadString(kTextSeeFurtherOn);
    }
    return CDevBase::GetParameterText();
}
