/*
 * Turns the raw blocks read from a controller, its program and its communication module into the
 * finished texts and flags of the diagnostics pages. Each page function first puts "?" in its
 * value texts or picks it when a read flag is false, then decodes fixed byte offsets through the
 * small helpers of the unnamed namespace. The functions keep no state between calls; what they
 * show depends on the structures passed in, the device catalogue and the loaded texts. The read
 * flags are independent, so one part of a page can be filled while another still shows "?".
 */
#include "ihm/doc/IhmDiagnosticPages.h"

#include "app/IhmMessages.h"
#include "base/BaseByteOrder.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dll/DllIdentity.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/doc/IhmModuleRecord.h"
#include "shared/ChargeurEntry.h"

#include <cstdarg>
#include <cstdio>

namespace
{

// These numbers go to IhmLoadString, except the two component labels, which go to IhmFormat with
// the component's letter as argument.
constexpr unsigned kTextRunning = 38044;
constexpr unsigned kTextStopped = 38045;
constexpr unsigned kTextBlockedInError = 38192;
constexpr unsigned kTextNoError = 38052;
constexpr unsigned kTextUnknownMode = 38146;
constexpr unsigned kTextNoExtension = 38088;
constexpr unsigned kTextEthernetFailed = 41658;
constexpr unsigned kTextEthernetSearching = 41659;
constexpr unsigned kTextEthernetReady = 41660;
constexpr unsigned kTextEthernetFallback = 41661;
constexpr unsigned kTextEnabled = 41586;
constexpr unsigned kTextDisabled = 41587;
constexpr unsigned kTextWatchdogOff = 38212;
constexpr unsigned kTextWatchdogAlarm = 38213;
constexpr unsigned kTextWatchdogError = 38214;
constexpr unsigned kTextFilterSlow = 38170;
constexpr unsigned kTextFilterFast = 38171;
constexpr unsigned kTextMs = 38020;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextComponent = 36390;
constexpr unsigned kTextKeyComponent = 36415;
constexpr unsigned kTextModemRtc = 41507;
constexpr unsigned kTextModemGsm = 41508;
constexpr unsigned kTextModemGprs = 41521;
constexpr unsigned kTextModemUmts = 41522;
constexpr unsigned kTextNoModem = 36231;
constexpr unsigned kTextModemAuto = 41504;
constexpr unsigned kTextNone = 34270;

// Also serves as a marker: IhmDiagnosticModulePage compares a ChoiceText result with it to detect
// a modem type that is not in the list.
constexpr const char* kUnknown = "?";
constexpr const char* kUnknownAddress = "???.???.???.???";
constexpr const char* kUnknownHardwareAddress = "?? - ?? - ?? - ?? - ?? - ??";
// As wide as the "%3d / %3d" that FillLadder prints, with the slash in the same column and blanks
// in place of the numbers.
constexpr const char* kNoRungs = "    /    ";

// Controller identity.
constexpr std::size_t kReferenceSize = 8;
constexpr std::size_t kHardwareVersion = 20;
constexpr std::size_t kBootVersion = 50;
constexpr std::size_t kFirmwareVersion = 54;
constexpr std::size_t kModeVersion = 59;
constexpr std::size_t kEthernetStatus = 145;
constexpr std::size_t kIpAddress = 146;
constexpr std::size_t kSubnetMask = 150;
constexpr std::size_t kGateway = 154;
constexpr std::size_t kHardwareAddress = 158;
/// Per slot XT1, XT2: the software then the hardware version pair.
constexpr std::array<std::size_t, 2> kExtensionSoftware = {93, 126};
constexpr std::array<std::size_t, 2> kExtensionHardware = {95, 128};
// The part number handed to the catalogue search for each slot. The order must match the two
// offset tables above, since one slot index is used for all three.
constexpr std::array<int, 2> kExtensionParts = {2, 3};
constexpr u8 kEthernetStatusBits = 0x07;
// Set in states 3 and 7 of the status bits, so the ready and fallback states both show the
// addresses, while the searching states 1 and 5 do not.
constexpr u8 kEthernetAddressesValid = 0x02;
constexpr u8 kFbdProgram = 2;

// Program header.
constexpr std::size_t kAuthor = 128;
constexpr std::size_t kAuthorSize = 32;
constexpr std::size_t kTitle = 160;
constexpr std::size_t kTitleSize = 24;
constexpr std::size_t kVersion = 184;
constexpr std::size_t kFrontPanel = 204;
constexpr std::size_t kPassword = 206;
constexpr std::size_t kCycleFactor = 210;
constexpr std::size_t kWatchdog = 212;
constexpr std::size_t kInputFilter = 214;
// Each size is a 16-bit word, and a total adds two of them. The two program words are adjacent,
// hence + 2 in FillMemory.
constexpr std::size_t kProgramSizes = 216;  ///< program: 216 + 218
constexpr std::size_t kParameterSize = 220; ///< parameters
// The bit and word sizes alternate (222 bits, 224 words, 226 bits, 228 words), so the second half
// of each total lies 4 bytes after the first, not 2.
constexpr std::size_t kBitSizes = 222;      ///< discrete data, tokens, booleans: 222 + 226
constexpr std::size_t kWordSizes = 224;     ///< other data: 224 + 228

// Module records.
constexpr std::size_t kModemType = 128;
constexpr std::size_t kPin = 129;
constexpr std::size_t kPinSize = 4;
constexpr std::size_t kModemNotAuto = 133;
constexpr std::size_t kStation = 135;
constexpr std::size_t kStationSize = 30;
constexpr std::size_t kEmailBySms = 165;
constexpr std::size_t kSmsServer = 185;
constexpr std::size_t kModemName = 205;
constexpr std::size_t kNumberSize = 20;
constexpr std::size_t kInitString = 0;
constexpr std::size_t kInitStringSize = 128;
// This key and the next are offsets into the module's identification block, while the modem
// offsets above apply to its device block. That is why 203 and 211 can fall among the SMS server
// and modem name fields without a clash.
constexpr std::size_t kRecipientsKey = 203;
constexpr std::size_t kMaintenanceKey = 211;
constexpr std::size_t kKeySize = 8;

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Output is cut at 63 characters plus the terminator. The callers pass only numbers, which stay
// well below that; names of free length are joined outside this function, as ProgrammingText does.
std::string Format(const char* format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Reads a fixed-size field that need not be terminated: without a NUL, find returns npos and
// substr keeps all `size` bytes. Trailing blanks are kept, unlike in IhmModuleRecordText.
std::string Text(const u8* bytes, std::size_t offset, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(bytes + offset), size);
    return text.substr(0, text.find('\0'));
}

u16 Word(const u8* bytes, std::size_t offset)
{
    return ReadLittleEndian16(bytes + offset);
}

std::string StateText(int state)
{
    switch (state)
    {
    case CHARGEUR_EN_MARCHE:
        return IhmLoadString(kTextRunning);
    case CHARGEUR_A_L_ARRET:
        return IhmLoadString(kTextStopped);
    // Any state other than running or stopped is shown as blocked in error, including values not
    // foreseen here.
    default:
        return IhmLoadString(kTextBlockedInError);
    }
}

std::string EthernetStatusText(u8 status)
{
    // Only the low three bits choose the text, so 0x0B reads as 3, ready. The even values 0, 2, 4
    // and 6 all fall to the failed text.
    switch (status & kEthernetStatusBits)
    {
    case 1:
    case 5:
        return IhmLoadString(kTextEthernetSearching);
    case 3:
        return IhmLoadString(kTextEthernetReady);
    case 7:
        return IhmLoadString(kTextEthernetFallback);
    default:
        return IhmLoadString(kTextEthernetFailed);
    }
}

std::string Address(const u8* bytes)
{
    return Format("%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

void FillEthernet(const u8* identity, SIhmHardwarePage& page)
{
    const u8 status = identity[kEthernetStatus];
    page.ethernet[0] = EthernetStatusText(status);
    // The status text is already set at this point; only the four address fields depend on the
    // valid bit. Returning here keeps address bytes that are not declared valid off the page.
    if ((status & kEthernetAddressesValid) == 0)
    {
        page.ethernet[1] = page.ethernet[2] = page.ethernet[3] = kUnknownAddress;
        page.ethernet[4] = kUnknownHardwareAddress;
        return;
    }
    page.ethernet[1] = Address(identity + kIpAddress);
    page.ethernet[2] = Address(identity + kSubnetMask);
    page.ethernet[3] = Address(identity + kGateway);
    const u8* mac = identity + kHardwareAddress;
    page.ethernet[4] =
        Format("%02X-%02X-%02X-%02X-%02X-%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

std::string ProgrammingText(const CDevJ9& device, const u8* identity)
{
    // The programming language byte is the mode id looked up in the device. If the device has no
    // such mode, the name becomes the unknown-mode text, but the version is still appended: bytes
    // 1, 2, 3 give " / 1.2.03".
    const CDevModeFonc* mode =
        device.GetModeById(identity[CIhmLoaderIdentity::kLanguageByte], false);
    const std::string name =
        mode != nullptr ? mode->GetDisplayText().GetText() : IhmLoadString(kTextUnknownMode);
    const u8* version = identity + kModeVersion;
    return name + Format(" / %d.%d.%02d", version[0], version[1], version[2]);
}

void FillExtensions(const SIhmControllerDiagnostics& controller, const CDevCatalogue& catalogue,
                    SIhmHardwarePage& page)
{
    const CIhmLoaderIdentity identity(controller.identity);
    const u8* bytes = controller.identity.data();
    for (std::size_t slot = 0; slot < page.extensions.size(); ++slot)
    {
        // A null result means the catalogue knows no extension for this slot's reference. The row
        // then says so and its versions are left empty rather than "?".
        const CDevBase* extension = catalogue.FindByReference(identity, kExtensionParts[slot]);
        auto& row = page.extensions[slot];
        if (extension == nullptr)
        {
            row = {IhmLoadString(kTextNoExtension), "", ""};
            continue;
        }
        const u8* hardware = bytes + kExtensionHardware[slot];
        const u8* software = bytes + kExtensionSoftware[slot];
        // The row order is name, hardware, software, although the software pair comes first in the
        // identity bytes. The second number takes two digits: 1 and 5 give "1.05".
        row = {extension->GetName(), Format("%d.%02d", hardware[0], hardware[1]),
               Format("%d.%02d", software[0], software[1])};
    }
}

// Returns the text of the first pair whose code equals the value, or "?" when none does. The
// module page relies on that fallback, so changing it would also change how an unlisted modem type
// is shown.
std::string ChoiceText(u8 value, std::initializer_list<std::pair<u8, unsigned>> choices)
{
    for (const auto& [code, textId] : choices)
        if (value == code)
            return IhmLoadString(textId);
    return kUnknown;
}

// Shows the two factors and does not multiply them: a cycle factor of 3 on a 2 ms base reads "3 x
// 2" and the unit. Each side becomes "?" on its own, the factor without a program, the base
// without a device.
std::string CycleText(const SIhmControllerDiagnostics& controller,
                      const SIhmProgramDiagnostics& program)
{
    const std::string factor =
        program.read ? std::to_string(Word(program.header.data(), kCycleFactor)) : kUnknown;
    const std::string base = controller.device != nullptr
                                 ? std::to_string(controller.device->GetModel().baseCycleMs)
                                 : kUnknown;
    return factor + " x " + base + " " + IhmLoadString(kTextMs);
}

void FillMemory(const SIhmControllerDiagnostics& controller, const SIhmProgramDiagnostics& program,
                bool fbd, SIhmApplicationPage& page)
{
    const u8* h = program.header.data();
    // The two arrays share one row order: parameters, bits, words, program, library slots. A
    // change to one must be made in the other, because the loop below pairs them by index.
    const int used[5] = {Word(h, kParameterSize), Word(h, kBitSizes) + Word(h, kBitSizes + 4),
                         Word(h, kWordSizes) + Word(h, kWordSizes + 4),
                         Word(h, kProgramSizes) + Word(h, kProgramSizes + 2),
                         program.librarySlotsUsed};
    int available[5] = {};
    if (controller.device != nullptr)
    {
        const SModeleControleur& model = controller.device->GetModel();
        available[0] = model.parameters.count;
        available[1] = model.bitVariables.count + model.bitOutputs.count;
        available[2] = model.byteVariables.count + model.byteOutputs.count;
        available[3] = model.programSize + model.initProgramSize;
        available[4] = model.librarySlotCount;
    }
    // The library slot row is last so that a ladder program can simply stop one row earlier.
    const int rows = fbd ? 5 : 4;
    // The two columns fail separately: with a device but no program read, a row shows "?" as used
    // and still gives the controller's capacity. The zeros that `available` holds without a device
    // are never shown.
    for (int row = 0; row < rows; ++row)
        page.memory.push_back(
            {program.read ? std::to_string(used[row]) : kUnknown,
             controller.device != nullptr ? std::to_string(available[row]) : kUnknown});
}

void FillLadder(const SIhmProgramDiagnostics& program, SIhmApplicationPage& page)
{
    // The program can have been read without ladder figures being present; the rungs then show "?"
    // and the component grid stays empty.
    if (!program.ladder)
    {
        page.rungs = kUnknown;
        return;
    }
    page.rungs = Format("%3d / %3d", program.ladder->rungsUsed, program.ladder->rungsAvailable);
    for (const SIhmLadderComponent& component : program.ladder->components)
    {
        // The two label texts take different arguments: Z and z pass the letter as a string, other
        // components pass its character code as an int. The argument type has to go with the text
        // number chosen.
        const bool key = component.letter == 'Z' || component.letter == 'z';
        const std::string label =
            key ? IhmFormat(kTextKeyComponent, {std::string(1, component.letter)})
                : IhmFormat(kTextComponent, {static_cast<int>(component.letter)});
        page.components.push_back(
            {label, std::to_string(component.used), std::to_string(component.available)});
    }
}

std::string OrNone(const std::string& text)
{
    return text.empty() ? IhmLoadString(kTextNone) : text;
}

} // namespace

SIhmHardwarePage IhmDiagnosticHardwarePage(const SIhmControllerDiagnostics& controller,
                                           const CDevCatalogue& catalogue)
{
    SIhmHardwarePage page;
    page.model = page.inputs = page.outputs = page.programming = kUnknown;
    page.hardware = page.boot = page.firmware = page.state = page.errorCode = kUnknown;
    // Past this point the device pointer is used without further tests. On this early return the
    // value texts stay "?" and the flags keep their false defaults, so no extension or Ethernet
    // grid shows.
    if (!controller.stateRead || controller.device == nullptr)
        return page;
    const CDevJ9& device = *controller.device;
    const u8* identity = controller.identity.data();
    page.state = StateText(controller.state);
    // Zero means no error and gives a text instead of a number. The same byte decides the
    // highlight, so the two cannot disagree.
    const u8 error = controller.status[0];
    page.errorHighlighted = error != 0;
    page.errorCode = error != 0 ? std::to_string(error) : IhmLoadString(kTextNoError);
    page.model = device.GetName();
    page.inputs = device.GetFirstCharacteristic();
    page.outputs = device.GetSecondCharacteristic();
    page.noModelChosen = device.GetModel().modelKey == 0;
    page.programming = ProgrammingText(device, identity);
    // Only these three versions wait for the identity flag; without it they keep the "?" set at
    // the top.
    if (controller.identityRead)
    {
        const u8* hardware = identity + kHardwareVersion;
        const u8* boot = identity + kBootVersion;
        const u8* firmware = identity + kFirmwareVersion;
        page.hardware = Format("%d.%d.XX", hardware[0], hardware[1]);
        page.boot = Format("%d.%d.%02d", boot[0], boot[1], boot[2]);
        page.firmware = Format("%d.%02d", firmware[0], firmware[1]);
    }
    // Extensions are shown when the catalogue has some that fit this device, whether or not one is
    // plugged in; an empty slot then gets its own row from FillExtensions.
    page.extensionsShown = device.CountCompatibleExtensions(catalogue) > 0;
    if (page.extensionsShown)
        FillExtensions(controller, catalogue, page);
    const CIhmLoaderIdentity loaderIdentity(controller.identity);
    // The Ethernet lines depend on reference 2 alone, independently of whether the extension rows
    // are shown.
    page.ethernetShown = DevIsEthernetExtension(loaderIdentity.GetReference(2));
    if (page.ethernetShown)
        FillEthernet(identity, page);
    return page;
}

SIhmApplicationPage IhmDiagnosticApplicationPage(const SIhmControllerDiagnostics& controller,
                                                 const SIhmProgramDiagnostics& program)
{
    SIhmApplicationPage page;
    // The language comes from the controller's identity, not from the program header, so the
    // choice between the FBD and ladder layouts does not depend on whether the program was read.
    const bool fbd = controller.identity[CIhmLoaderIdentity::kLanguageByte] == kFbdProgram;
    page.memoryHeaderId = fbd ? kIhmDiagnosticFbdMemoryHeader : kIhmDiagnosticLadderMemoryHeader;
    page.cycle = CycleText(controller, program);
    // The cycle and memory are filled before the test of program.read because both handle an
    // unread program themselves and can still show the controller's side.
    FillMemory(controller, program, fbd, page);
    page.ladderShown = !fbd;
    if (fbd)
        page.rungs = kNoRungs;
    else if (program.read)
        FillLadder(program, page);
    else
        page.rungs = kUnknown;
    // The header is decoded only below this return. Cycle, memory and rungs are already set and
    // must not be overwritten here.
    if (!program.read)
    {
        page.title = page.version = page.author = page.watchdog = page.inputFilter = kUnknown;
        page.frontPanel = page.password = kUnknown;
        return page;
    }
    const u8* h = program.header.data();
    page.title = Text(h, kTitle, kTitleSize);
    page.author = Text(h, kAuthor, kAuthorSize);
    page.version = Format("%d.%d", h[kVersion], h[kVersion + 1]);
    // Only the low four bits count: 0x11 is enabled, 0x10 and 0x02 are disabled.
    page.frontPanel = IhmLoadString((h[kFrontPanel] & 0x0F) == 1 ? kTextEnabled : kTextDisabled);
    // A value outside the list, such as 3, shows "?", as it does for the input filter below.
    page.watchdog = ChoiceText(
        h[kWatchdog], {{0, kTextWatchdogOff}, {1, kTextWatchdogAlarm}, {2, kTextWatchdogError}});
    page.inputFilter = ChoiceText(h[kInputFilter], {{2, kTextFilterSlow}, {1, kTextFilterFast}});
    // The page shows only whether the word is non-zero, never the word itself.
    page.password = IhmLoadString(Word(h, kPassword) != 0 ? kTextYes : kTextNo);
    return page;
}

SIhmModulePage IhmDiagnosticModulePage(const SIhmModuleDiagnostics& module)
{
    SIhmModulePage page;
    page.hardware = page.boot = page.software = page.errorCode = kUnknown;
    page.station = page.modemType = page.modemName = page.initString = kUnknown;
    page.smsServer = page.emailBySms = kUnknown;
    if (module.versionsRead)
    {
        // The nine decoded numbers are three triples in the order hardware, boot, software; only
        // the last number of the software version is padded to two digits.
        const DllIdentityVersions v = DllDecodeModuleIdentityVersions(module.identity);
        page.hardware = Format("%d.%d.%d", v[0], v[1], v[2]);
        page.boot = Format("%d.%d.%d", v[3], v[4], v[5]);
        page.software = Format("%d.%d.%02d", v[6], v[7], v[8]);
    }
    if (module.deviceBlockRead)
    {
        const u8* block = module.deviceBlock.data();
        // Byte 133 takes precedence: when it is zero the modem is automatic and the type byte is
        // not looked at.
        page.modemType = block[kModemNotAuto] == 0
                             ? IhmLoadString(kTextModemAuto)
                             : ChoiceText(block[kModemType], {{1, kTextModemRtc},
                                                              {2, kTextModemGsm},
                                                              {3, kTextModemGprs},
                                                              {4, kTextModemUmts}});
        // Compares the text, not the pointer. An unlisted type, 0 for example, thus reads as no
        // modem, while "?" remains for a device block that was not read.
        if (page.modemType == kUnknown)
            page.modemType = IhmLoadString(kTextNoModem);
        page.initString = IhmModuleRecordText(block, kInitString, kInitStringSize);
        page.modemName = IhmModuleRecordText(block, kModemName, kNumberSize);
        page.smsServer = IhmModuleRecordText(block, kSmsServer, kNumberSize);
        page.emailBySms = IhmModuleRecordText(block, kEmailBySms, kNumberSize);
        page.station = IhmModuleRecordText(block, kStation, kStationSize);
    }
    if (module.read)
    {
        const u8 error = module.status[0];
        // The fault can be cleared exactly when there is one to show.
        page.errorHighlighted = page.clearFaultEnabled = error != 0;
        page.errorCode = error != 0 ? std::to_string(error) : IhmLoadString(kTextNoError);
    }
    return page;
}

SIhmModuleKeyAccess IhmDiagnosticValidateKey(const SIhmModuleDiagnostics& module,
                                             const std::string& typed)
{
    const u8* block = module.identification.data();
    // The stored key loses its trailing blanks before the comparison, the typed one does not, so a
    // typed key ending in a blank is refused. Refusal returns the defaults: not granted, both
    // texts empty.
    if (!module.versionsRead || typed != IhmModuleRecordText(block, kMaintenanceKey, kKeySize))
        return {};
    const std::string pin = module.deviceBlockRead
                                ? IhmModuleRecordText(module.deviceBlock.data(), kPin, kPinSize)
                                : std::string();
    // An unread device block leaves the PIN empty, which OrNone shows with the same text as a
    // blank PIN.
    return {true, OrNone(IhmModuleRecordText(block, kRecipientsKey, kKeySize)), OrNone(pin)};
}
