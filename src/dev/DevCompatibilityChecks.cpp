/*
 * Decides whether the versions of a project, the device catalogue, connected hardware, block
 * libraries and firmware agree. The verdict is a boolean. The two catalogue checks give their
 * reasons as flags, while other checks show a message box or a list dialog themselves. Versions of
 * connected devices come from an IDevIdentity, in which part 0 is the controller and parts 2 and 3
 * are the two extension positions. The functions keep no state between calls, but two of them
 * switch the mode of the controller held by the catalogue, which later users of that controller
 * will see.
 */
#include "dev/DevCompatibilityChecks.h"

#include "app/IhmMessages.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevText.h"
#include "dev/IDevIdentity.h"
#include "dev/IDevListDialog.h"
#include "shared/SVersionDll.h"

#include <string>
#include <tuple>

namespace
{

// Of these ids, kTextMissingController, kTextMissingExtension, kTextIncompatibleExtension and
// kTextExtensionNotConnected are format texts. Their placeholders must stay in step with the
// argument lists at the calls below.
constexpr unsigned kTextNewerFile = 37188;
constexpr unsigned kTextNewerProgram = 37552;
constexpr unsigned kTextOlderFirmwareProgram = 37187;
constexpr unsigned kTextLadderPasswordChange = 37550;
constexpr unsigned kTextMissingController = 37123;
constexpr unsigned kTextMissingExtension = 37124;
constexpr unsigned kTextIncompatibleController = 37212;
constexpr unsigned kTextIncompatibleExtension = 37213;
constexpr unsigned kTextExtensionNotConnected = 37239;
constexpr unsigned kTextOlderFirmware = 37553;
constexpr unsigned kTextNewerFirmwareForProgram = 37555;
constexpr unsigned kTextNewerFirmware = 37551;
constexpr unsigned kTextReadOlderProgram = 37196;
constexpr unsigned kTextReadNewerProgram = 37197;
constexpr unsigned kTextModuleHardwareLower = 37592;
constexpr unsigned kTextModuleHardwareHigher = 37593;
constexpr unsigned kTextModuleSoftwareLower = 37594;
constexpr unsigned kTextModuleSoftwareHigher = 37595;
constexpr unsigned kTextLibrariesTitle = 37169;
constexpr unsigned kTextLibrariesIncompatible = 37183;

// Compared with the caller's mode id; it limits the password warning of DevCheckProgramVersion to
// this one mode.
constexpr u16 kLadderMode = 1;
constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;
constexpr unsigned kWarningBox = MB_OK | MB_ICONWARNING;
// Yes/No buttons make the box return IDYES or IDNO, which DevCompareFirmwareVersions hands on as
// its answer.
constexpr unsigned kQuestionBox = MB_YESNO | MB_ICONQUESTION;

// The result is not const because callers select a mode on it. A null lookup result stays null
// through the cast, and a device of another class becomes null too, so callers need a single test.
CDevJ9* CatalogueController(const CDevCatalogue& catalogue, const CDevJ9& project)
{
    return dynamic_cast<CDevJ9*>(catalogue.FindDevice(project.GetReference(), CDevJ9::kTypeCode));
}

/// The device's display name, or the name of its record when it has none.
std::string DeviceName(const CDevBase& device)
{
    if (!device.GetName().empty())
    {
        return device.GetName();
    }
    if (const auto* controller = dynamic_cast<const CDevJ9*>(&device))
    {
        return DevFieldText(controller->GetModel().name);
    }
    if (const auto* extension = dynamic_cast<const CDevExtension*>(&device))
    {
        return DevFieldText(extension->GetModel().name);
    }
    // A device that is neither a controller nor an extension has no record to take a name from.
    return {};
}

void ShowFormatted(unsigned id, std::initializer_list<CFormatArg> args, unsigned type)
{
    IhmMessageBox(IhmFormat(id, args), type);
}

// The major must match exactly and the minor may be higher. With a record of 2.3, boot 2.5 passes,
// while 2.2 and 3.0 are refused. The third boot number appears in the message but takes no part in
// the decision.
bool CheckBoot(const SDevIdentityVersions& versions, u8 recordMajor, u8 recordMinor,
               unsigned textId)
{
    if (versions.BootMajor() == recordMajor && versions.BootMinor() >= recordMinor)
    {
        return true;
    }
    ShowFormatted(textId, {versions.BootMajor(), versions.BootMinor(), versions.BootThird()},
                  kErrorBox);
    return false;
}

} // namespace

bool DevCheckFileVersion(u8 fileVersion)
{
    if (fileVersion <= kDevNewestFileVersion)
    {
        return true;
    }
    IhmMessageBoxId(kTextNewerFile, kErrorBox);
    return false;
}

bool DevCheckControllerInCatalogue(const CDevCatalogue& catalogue, const CDevJ9* project,
                                   u32& flags, u16 modeId)
{
    if (project == nullptr)
    {
        return false;
    }
    // Earlier bits are cleared here, and the extension check does the same. A caller that runs
    // both on one variable must save the first result before the second call.
    flags = 0;
    CDevJ9* known = CatalogueController(catalogue, *project);
    if (known == nullptr)
    {
        flags |= kDevControllerNotInCatalogue;
        return false;
    }
    // The mode has to be selected before GetModel is read below, because the comparison is meant
    // for the record of that mode. The selection stays in place after the return.
    known->SelectMode(modeId);
    const SModeleControleur& own = project->GetModel();
    const SModeleControleur& listed = known->GetModel();
    // Only the majors count, and one newer major is enough. A project at hardware 3 against a
    // listed 2 sets the flag, whereas 2.9 against 2.1 does not.
    if (own.hardwareVersion[0] > listed.hardwareVersion[0] ||
        own.softwareVersion[0] > listed.softwareVersion[0])
    {
        flags |= kDevControllerNewerThanCatalogue;
    }
    return flags == 0;
}

// Works like the controller check but has no mode to select, so the catalogue's extension is only
// read.
bool DevCheckExtensionInCatalogue(const CDevCatalogue& catalogue, const CDevExtension* project,
                                  u32& flags)
{
    if (project == nullptr)
    {
        return false;
    }
    flags = 0;
    const auto* known = dynamic_cast<const CDevExtension*>(
        catalogue.FindDevice(project->GetReference(), CDevExtension::kTypeCode));
    if (known == nullptr)
    {
        flags |= kDevExtensionNotInCatalogue;
        return false;
    }
    const SModeleExtension& own = project->GetModel();
    const SModeleExtension& listed = known->GetModel();
    if (own.hardwareVersion[0] > listed.hardwareVersion[0] ||
        own.softwareVersion[0] > listed.softwareVersion[0])
    {
        flags |= kDevExtensionNewerThanCatalogue;
    }
    return flags == 0;
}

// Three outcomes are tested in order: a newer program is refused, an older major is accepted with
// a warning, and an equal major is accepted, possibly with the password warning. The messages
// switch silences the boxes and never changes the verdict.
bool DevCheckProgramVersion(const CDevCatalogue& catalogue, const CDevJ9* project, u16 modeId,
                            bool messages)
{
    if (project == nullptr)
    {
        return false;
    }
    CDevJ9* known = CatalogueController(catalogue, *project);
    if (known == nullptr)
    {
        return false;
    }
    // The firmware version is read after this call so that it belongs to the requested mode. The
    // catalogue's controller keeps that mode afterwards.
    known->SelectMode(modeId);
    u8 x = 0;
    u8 y = 0;
    known->GetFirmwareVersion(x, y);
    u8 px = 0;
    u8 py = 0;
    project->GetFirmwareVersion(px, py);
    // The minor matters only between equal majors. With the catalogue at 2.4, programs 2.5 and 3.0
    // are refused here, while 1.9 goes on to the next test.
    if (px > x || (px == x && py > y))
    {
        if (messages)
        {
            IhmMessageBoxId(kTextNewerProgram, kErrorBox);
        }
        return false;
    }
    if (px < x)
    {
        if (messages)
        {
            IhmMessageBoxId(kTextOlderFirmwareProgram, kWarningBox);
        }
        return true;
    }
    // The majors are equal from here on. With the catalogue at 2.4, a ladder program of 2.1 gets
    // the warning and one of 2.2 does not.
    const bool below22 = px < 2 || (px == 2 && py <= 1);
    if (py < y && messages && modeId == kLadderMode && below22)
    {
        IhmMessageBoxId(kTextLadderPasswordChange, kWarningBox);
    }
    return true;
}

void DevShowMissingCatalogueInfo(const CDevBase& device, const IDevIdentity* identity, int part,
                                 int kind)
{
    const std::string name = DeviceName(device);
    const auto* controller = dynamic_cast<const CDevJ9*>(&device);
    const auto* extension = dynamic_cast<const CDevExtension*>(&device);
    // Without an identity the device's class chooses the text, and both part and kind are ignored.
    if (identity == nullptr)
    {
        if (controller != nullptr)
        {
            const SModeleControleur& model = controller->GetModel();
            ShowFormatted(kTextMissingController,
                          {name, model.hardwareVersion[0], model.hardwareVersion[1],
                           model.softwareVersion[0], model.softwareVersion[1]},
                          kErrorBox);
        }
        else if (extension != nullptr)
        {
            const SModeleExtension& model = extension->GetModel();
            ShowFormatted(kTextMissingExtension,
                          {name, model.hardwareVersion[0], model.hardwareVersion[1],
                           model.softwareVersion[0], model.softwareVersion[1]},
                          kErrorBox);
        }
        return;
    }
    // With an identity, kind chooses the text instead of the device's class; any other value shows
    // nothing.
    if (kind != kDevMissingControllerInfo && kind != kDevMissingExtensionInfo)
    {
        return;
    }
    const SDevIdentityVersions versions = identity->GetVersions(part);
    // The hardware minor is asked for with a flag that is true only for part 0, the controller.
    ShowFormatted(kind == kDevMissingControllerInfo ? kTextMissingController
                                                    : kTextMissingExtension,
                  {name, versions.HardwareMajor(), versions.HardwareMinor(part == 0),
                   versions.SoftwareMajor(), versions.SoftwareMinor()},
                  kErrorBox);
}

bool DevCheckConnectedController(const CDevJ9* project, const IDevIdentity* identity,
                                 IDevIdentityReader& reader)
{
    if (project == nullptr)
    {
        return false;
    }
    // Declared outside the block below because identity may point into it until the function
    // returns.
    std::unique_ptr<IDevIdentity> read;
    if (identity == nullptr)
    {
        read = reader.ReadIdentity();
        if (read == nullptr)
        {
            return false;
        }
        identity = read.get();
    }
    // The model is settled before any version, since the versions of a different model could not
    // be compared with this record.
    if (identity->GetDeviceCode(0) != project->GetKey())
    {
        DevShowIncompatibleDevice(*project);
        return false;
    }
    const SDevIdentityVersions versions = identity->GetVersions(0);
    // Firmware 2.0 is accepted on the matching device code alone; hardware and boot versions are
    // not looked at.
    if (versions.FirmwareMajor() == 2 && versions.FirmwareMinor() == 0)
    {
        return true;
    }
    const SModeleControleur& model = project->GetModel();
    // Hardware and boot majors must be equal, and the boot minor must be at least the record's.
    // For boot 1.4 in the record, 1.6 passes and 1.3 does not. The software version is not
    // compared.
    if (versions.HardwareMajor() == model.hardwareVersion[0] &&
        versions.BootMajor() == model.bootVersion[0] &&
        versions.BootMinor() >= model.bootVersion[1])
    {
        return true;
    }
    DevShowMissingCatalogueInfo(*project, identity, 0, kDevMissingControllerInfo);
    return false;
}

bool DevCheckConnectedExtensions(const CDevJ9* project, const IDevIdentity* identity)
{
    if (project == nullptr || identity == nullptr)
    {
        return false;
    }
    // The && stops at the first failure, so the user gets at most one message even when both
    // positions are wrong.
    return DevCheckConnectedExtension(project->GetExtensionPos1(), *identity, 2) &&
           DevCheckConnectedExtension(project->GetExtensionPos2(), *identity, 3);
}

bool DevCheckConnectedExtension(const CDevExtension* extension, const IDevIdentity& identity,
                                int part)
{
    // A position the project leaves empty passes without consulting the identity, so a module
    // connected there is not reported.
    if (extension == nullptr)
    {
        return true;
    }
    const u8 code = identity.GetDeviceCode(part);
    if (code != extension->GetKey())
    {
        // Code 0 is treated as nothing connected; any other mismatch is a different extension.
        if (code != 0)
        {
            DevShowIncompatibleDevice(*extension);
        }
        else
        {
            ShowFormatted(kTextExtensionNotConnected, {extension->GetLabel()}, kWarningBox);
        }
        return false;
    }
    const SDevIdentityVersions versions = identity.GetVersions(part);
    const SModeleExtension& model = extension->GetModel();
    if (model.softwareVersion[0] < versions.SoftwareMajor() &&
        model.hardwareVersion[0] < versions.HardwareMajor())
    {
        DevShowMissingCatalogueInfo(*extension, &identity, part, kDevMissingExtensionInfo);
        return false;
    }
    return true;
}

// Every device that is not a CDevJ9 is reported as an extension, with its label inserted in the
// text.
void DevShowIncompatibleDevice(const CDevBase& device)
{
    if (dynamic_cast<const CDevJ9*>(&device) != nullptr)
    {
        IhmMessageBoxId(kTextIncompatibleController, kErrorBox);
        return;
    }
    ShowFormatted(kTextIncompatibleExtension, {device.GetLabel()}, kWarningBox);
}

// The parameters come as major, minor, middle, but the comparison ranks middle above minor. The
// answer is written only when the versions differ, so callers must read it only after a false
// result.
bool DevCompareFirmwareVersions(u8 newMajor, u8 newMinor, u8 newMiddle, u8 currentMajor,
                                u8 currentMinor, u8 currentMiddle, int& answer, bool forProgram)
{
    // Tuples compare from the left. New 2.1 with middle 3 against current 2.5 with middle 2
    // becomes (2,3,1) against (2,2,5), which counts as newer despite the lower minor.
    const auto fresh = std::tie(newMajor, newMiddle, newMinor);
    const auto current = std::tie(currentMajor, currentMiddle, currentMinor);
    if (fresh == current)
    {
        return true;
    }
    const unsigned question = fresh < current ? kTextOlderFirmware
                              : forProgram    ? kTextNewerFirmwareForProgram
                                              : kTextNewerFirmware;
    answer = IhmMessageBoxId(question, kQuestionBox);
    return false;
}

bool DevCheckControllerFirmware(const CDevJ9* project, u8 currentMajor, u8 currentMinor,
                                u8 currentMiddle, int& answer, bool forProgram)
{
    if (project == nullptr)
    {
        return false;
    }
    const SModeleControleur& model = project->GetModel();
    // The software major goes in as the middle number, so the caller's currentMiddle must be the
    // same kind of value.
    return DevCompareFirmwareVersions(model.firmwareVersion[0], model.firmwareVersion[1],
                                      model.softwareVersion[0], currentMajor, currentMinor,
                                      currentMiddle, answer, forProgram);
}

// A program of the same major with a lower or equal minor can be read. For own version 2.3,
// program 2.1 passes, 1.9 is reported as older and 2.4 as newer.
bool DevCheckReadProgramVersion(u8 ownMajor, u8 ownMinor, u8 programMajor, u8 programMinor)
{
    if (ownMajor > programMajor)
    {
        IhmMessageBoxId(kTextReadOlderProgram, kErrorBox);
        return false;
    }
    // Lower program majors have already returned, so the minors decide only when the majors are
    // equal.
    if (programMajor > ownMajor || programMinor > ownMinor)
    {
        IhmMessageBoxId(kTextReadNewerProgram, kErrorBox);
        return false;
    }
    return true;
}

bool DevCheckControllerBoot(const SDevIdentityVersions& versions, const CDevJ9& controller,
                            unsigned textId)
{
    const SModeleControleur& model = controller.GetModel();
    return CheckBoot(versions, model.bootVersion[0], model.bootVersion[1], textId);
}

bool DevCheckModuleBoot(const SDevIdentityVersions& versions, const CDevExtension& module,
                        unsigned textId)
{
    const SModeleExtension& model = module.GetModel();
    return CheckBoot(versions, model.bootVersion[0], model.bootVersion[1], textId);
}

// Tests run from hardware major to software minor, and the first mismatch picks the single message
// shown.
bool DevCheckCommModuleVersion(const CDevExtension& module, u8 hardwareMajor, u32 softwareValue,
                               u8 softwareMinor)
{
    const SModeleExtension& model = module.GetModel();
    // The cast drops the top byte: 0x05020103 shifted by 16 is 0x0502, which leaves 2.
    const auto softwareMajor = static_cast<u8>(softwareValue >> 16);
    unsigned refusal = 0;
    if (hardwareMajor < model.hardwareVersion[0])
    {
        refusal = kTextModuleHardwareLower;
    }
    else if (hardwareMajor > model.hardwareVersion[0])
    {
        refusal = kTextModuleHardwareHigher;
    }
    else if (softwareMajor < model.softwareVersion[0])
    {
        refusal = kTextModuleSoftwareLower;
    }
    else if (softwareMajor > model.softwareVersion[0] || softwareMinor > model.softwareVersion[1])
    {
        refusal = kTextModuleSoftwareHigher;
    }
    if (refusal == 0)
    {
        return true;
    }
    IhmMessageBoxId(refusal, kErrorBox);
    return false;
}

bool DevCheckLibraryBinaries(const std::vector<SDevLibraryVersion>& libraries, u8 firmwareMajor,
                             u8 firmwareMinor, IDevListDialog& dialog)
{
    std::vector<std::string> names;
    // All libraries are examined before the dialog opens, so one list names every mismatch. With
    // firmware 2.4, libraries 2.4 and 2.1 suit, while 2.5 and 3.0 are listed. An empty input
    // passes without a dialog.
    for (const SDevLibraryVersion& library : libraries)
    {
        if (library.major != firmwareMajor || library.minor > firmwareMinor)
        {
            names.push_back(library.name);
        }
    }
    if (names.empty())
    {
        return true;
    }
    dialog.ShowList(IhmLoadString(kTextLibrariesTitle), IhmLoadString(kTextLibrariesIncompatible),
                    names, {});
    return false;
}

// Applies the same rule as DevCheckLibraryBinaries to a single version, without a message.
bool DevIsLibraryCompatible(u8 major, u8 minor, const SVersionDll& slotVersion)
{
    return major == slotVersion.major && minor <= slotVersion.minor;
}
