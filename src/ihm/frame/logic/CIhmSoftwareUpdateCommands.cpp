/*
 * Writes new firmware to the connected controller or to its communication module. Both updates
 * follow the same path: open a link session, probe the target, check its boot version against the
 * catalogue model, obtain a firmware file, read and verify it, then start the loader's write and
 * wait for its end. A target that has only its boot code is accepted and identified by its boot
 * version. Once the session is open, each exit goes through a local `end` function that closes it
 * and returns whether the firmware was written.
 */
#include "ihm/frame/logic/CIhmSoftwareUpdateCommands.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevBinaireCible.h"
#include "dev/CDevBinaireN7Com.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevJ9.h"
#include "dev/DevCompatibilityChecks.h"
#include "dll/CDllDC46.h"
#include "dll/DllIdentity.h"
#include "ihm/doc/CIhmLoaderIdentity.h"
#include "ihm/frame/logic/CIhmLinkCommands.h"
#include "ihm/frame/logic/IIhmSoftwareUpdateHost.h"
#include "ihm/frame/logic/IhmLoaderTransfer.h"
#include "shared/ChargeurEntry.h"
#include "shared/SFirmware.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace
{

constexpr unsigned kTextRunning = 37542;
constexpr unsigned kTextChooseController = 37165;
constexpr unsigned kTextControllerBoot = 37541;
constexpr unsigned kTextModuleBoot = 37641;
constexpr unsigned kTextReplace = 36230;
constexpr unsigned kTextCorrupt = 37185;
constexpr unsigned kTextFailed = 38211;
constexpr unsigned kTextDone = 38210;
constexpr unsigned kDoneSplashMs = 2000;
constexpr unsigned kTextWriting = 41233;
constexpr unsigned kTextWritingModule = 41605;
constexpr unsigned kTextConfirmModule = 37638;
constexpr unsigned kTextUnknownController = 37105;
constexpr unsigned kFirstLanguageName = 34181;
constexpr int kLanguageNames = 6;
constexpr unsigned kTextUnknownLanguage = 34275;
/// Display language codes tried to find the controller's.
constexpr int kLanguageCodes = 10;
/// The firmware file name's field that holds the operating-mode id.
constexpr std::size_t kModeField = 4;

/// The probe of a target with error reporting off: its answer; false when it failed.
bool QuietProbe(int target, int& answer)
{
    // Error reporting is off only while this object lives, so the caller can report a failed probe
    // itself.
    const CIhmQuietLoader quiet;
    u8 buffer[CDllDC46::kSmallBufferSize] = {};
    answer = 0;
    const bool probed = target == CIhmLinkCommands::kModule
                            ? g_DllLoader.ModuleProbe(buffer, &answer)
                            : g_DllLoader.Probe(target, buffer, &answer);
    // A target without its software answers too, from its boot code.
    return probed || answer == CHARGEUR_ERR_PAS_DE_CODE;
}

/// The boot version as the boot version read gives it: major, minor, third.
SDevIdentityVersions BootVersions(const u8* buffer)
{
    // Bytes 1, 2, 3 give values[0] = 0x01000000 and values[1] = 0x0302: the major fills the top
    // byte of the first value, the minor and third the two low bytes of the second.
    SDevIdentityVersions versions;
    versions.values[0] = u32{buffer[0]} << 24;
    versions.values[1] = u32{buffer[1]} | u32{buffer[2]} << 8;
    return versions;
}

/// The operating-mode id that the firmware file's name gives; 0 when it gives none.
u16 ModeOfFile(const CDevBinaire& file)
{
    // The name is cut at each underscore and the fifth field is read: "a_b_c_d_12_e" gives 12,
    // while "a_b_c_d" has too few fields and gives 0.
    const std::string name = file.GetFileName();
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = name.find('_'); end != std::string::npos; end = name.find('_', start))
    {
        fields.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(name.substr(start));
    // The emptiness test is needed because all_of accepts an empty field, on which stoi would
    // throw. At most four digits keeps the number at 9999 or less, which fits the u16.
    if (fields.size() <= kModeField || fields[kModeField].empty() ||
        !std::all_of(fields[kModeField].begin(), fields[kModeField].end(),
                     [](char c) { return c >= '0' && c <= '9'; }) ||
        fields[kModeField].size() > 4)
    {
        return 0;
    }
    return static_cast<u16>(std::stoi(fields[kModeField]));
}

} // namespace

// Codes 0 to 5 map to texts 34181 to 34186. Any other code, such as the -1 of a language not
// found, gives the unknown-language text.
std::string CIhmSoftwareUpdateCommands::LanguageName(int code)
{
    return IhmLoadString(code >= 0 && code < kLanguageNames
                             ? kFirstLanguageName + static_cast<unsigned>(code)
                             : kTextUnknownLanguage);
}

// A length that cannot be had is passed on as 0, which ReadFirmware refuses with its corrupt-file
// message, so this failure is reported to the user as well.
bool CIhmSoftwareUpdateCommands::ReadFirmwareFile(const CDevBinaire& file, SFirmware& firmware)
{
    u32 length = 0;
    if (!file.GetFileLength(length))
    {
        length = 0;
    }
    return ReadFirmware(
        length, [&file](std::span<u8> buffer) { return file.ReadAll(buffer); }, file.GetFileName(),
        firmware);
}

// Fills `firmware` from `read`, which must deliver the file from its start at each call, as it is
// called twice. Each failure shows the corrupt-file message with `name` and gives false;
// `firmware` may then be partly filled and must not be used.
bool CIhmSoftwareUpdateCommands::ReadFirmware(u32 length, const FileReader& read,
                                              const std::string& name, SFirmware& firmware)
{
    const auto corrupt = [&name]
    {
        IhmMessageBox(IhmFormat(kTextCorrupt, {name}), MB_OK | MB_ICONERROR);
        return false;
    };
    // The length is checked before the span over firmware.data is made, so that a file too large
    // never reaches the buffer.
    if (length == 0 || length > kFirmwareMaxBytes)
    {
        return corrupt();
    }
    firmware.byteCount = length;
    const std::span<u8> data(firmware.data, length);
    if (read(data) != length)
    {
        return corrupt();
    }
    // A second read that differs from the first tells a medium that cannot be trusted; a byte
    // more of room tells a file that grew.
    std::vector<u8> again(length + 1, 0);
    // The tests run in this order: the length first, so that bytes are compared only between
    // complete reads, and the checksum last, on the copy that will be written.
    if (read(again) != length || !std::equal(data.begin(), data.end(), again.begin()) ||
        !CDevBinaire::VerifyChecksum(data))
    {
        return corrupt();
    }
    return true;
}

// Updates the controller's firmware; true only when the write finished. `fromMenu` adds the
// version comparison and the replace question, and a `presetModeId` other than 0 takes the place
// of the controller's own operating mode when the file is chosen.
bool CIhmSoftwareUpdateCommands::UpdateControllerSoftware(bool fromMenu, u16 presetModeId)
{
    if (!m_link.BeginLinkSession(CIhmLinkCommands::kController, false))
    {
        return false;
    }
    m_host.ShowProgramView();
    bool written = false;
    // Captures `written` by reference, so it returns the value at the time of the call. Each
    // return after the session opens must go through it, or the link would stay open; it also asks
    // for a run with initialisation before closing.
    const auto end = [&]
    {
        m_link.FinishOperation(CIhmLinkCommands::kModuleRunWithInit, false);
        m_link.EndLinkSession();
        return written;
    };

    int answer = 0;
    const bool answered = QuietProbe(CIhmLinkCommands::kController, answer);
    const CDevJ9* model = nullptr;
    std::unique_ptr<CIhmLoaderIdentity> identity;
    // Without software the user names the model, and `identity` stays null. That null later skips
    // the run state check, the language search and the replace question.
    if (answered && answer == CHARGEUR_ERR_PAS_DE_CODE)
    {
        if (IhmMessageBoxId(kTextChooseController, MB_YESNO | MB_ICONQUESTION) != IDYES)
        {
            return end();
        }
        model = m_host.ChooseControllerFromList();
        if (model == nullptr)
        {
            return end();
        }
        u8 boot[CDllDC46::kSmallBufferSize] = {};
        int result = 0;
        // The model chosen by hand is checked against the boot version actually read, so a wrong
        // choice can be caught before anything is written.
        if (!g_DllLoader.ReadBootVersion(CIhmLinkCommands::kController, boot, &result) ||
            !DevCheckControllerBoot(BootVersions(boot), *model, kTextControllerBoot))
        {
            return end();
        }
    }
    else if (!answered)
    {
        // The probe ran with reporting off, so its error is shown here.
        g_DllLoader.ReportError(answer, 0);
        return end();
    }
    else
    {
        identity = CIhmLoaderIdentityReader::Read();
        if (identity == nullptr)
        {
            return end();
        }
        model = static_cast<const CDevJ9*>(m_host.GetCatalogue().FindByReference(*identity, 0));
        if (model == nullptr)
        {
            IhmMessageBoxId(kTextUnknownController, MB_OK | MB_ICONERROR);
            return end();
        }
        if (!DevCheckControllerBoot(identity->GetVersions(0), *model, kTextControllerBoot))
        {
            return end();
        }
    }

    int language = -1;
    if (identity != nullptr)
    {
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int state = 0;
        if (!g_DllLoader.GetState(CIhmLinkCommands::kController, buffer, &state,
                                  &model->GetModel()))
        {
            return end();
        }
        // A running controller is refused: the user is told, and nothing is written.
        if (state == CHARGEUR_EN_MARCHE)
        {
            IhmMessageBoxId(kTextRunning, MB_OK | MB_ICONERROR);
            return end();
        }
        // The search ends at the first code the controller confirms. Codes 6 to 9 are tried too
        // but have no name of their own, and if none is confirmed `language` stays -1.
        for (int code = 0; code < kLanguageCodes && language < 0; ++code)
        {
            int result = 0;
            if (g_DllLoader.TestLanguage(CIhmLinkCommands::kController, static_cast<u8>(code),
                                         &result))
            {
                language = code;
            }
        }
    }

    // With no identity the mode is 0, and without a preset either, 0 is what the host gets.
    const u16 currentMode = identity != nullptr ? identity->GetModeId() : 0;
    const std::unique_ptr<CDevBinaireCible> file =
        m_host.ChooseFirmware(*model, presetModeId != 0 ? presetModeId : currentMode);
    if (file == nullptr)
    {
        return end();
    }
    u8 newMajor = 0;
    u8 newMinor = 0;
    file->ReadVersionBytes(newMajor, newMinor);
    if (identity != nullptr && fromMenu)
    {
        const SDevIdentityVersions versions = identity->GetVersions(0);
        const u8 currentMajor = versions.FirmwareMajor();
        const u8 currentMinor = versions.FirmwareMinor();
        // Versions are compared only when the file is for the mode already in the controller. The
        // test against 0 matters because ModeOfFile also gives 0 for a name without a mode, and
        // two unknown modes would otherwise count as equal.
        if (currentMode != 0 && currentMode == ModeOfFile(*file))
        {
            int choice = IDYES;
            // A false comparison ends the update only when `choice` is no longer IDYES; false with
            // IDYES goes on to the replace question.
            if (!DevCompareFirmwareVersions(newMajor, newMinor, 0, currentMajor, currentMinor, 0,
                                            choice, false) &&
                choice != IDYES)
            {
                return end();
            }
        }
        u8 fileLanguage = 0;
        u8 unused = 0;
        u8 third = 0;
        // Only the third byte is wanted here, as the file's language code; the first two outputs
        // share one throwaway variable.
        file->ReadIdentityBytes(unused, unused, third, false);
        fileLanguage = third;
        const std::string question =
            IhmFormat(kTextReplace, {static_cast<int>(currentMajor), static_cast<int>(currentMinor),
                                     LanguageName(language), static_cast<int>(newMajor),
                                     static_cast<int>(newMinor), LanguageName(fileLanguage)});
        if (IhmMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        {
            return end();
        }
    }

    // The loader gets a raw pointer to this buffer, so it must live until the transfer has ended;
    // it is freed when the function returns.
    auto firmware = std::make_unique<SFirmware>();
    if (!ReadFirmwareFile(*file, *firmware))
    {
        return end();
    }
    // The wait for the job runs only when the start succeeded, and a failure of either shows the
    // same message.
    if (!g_DllLoader.StartFirmwareWrite(CIhmLinkCommands::kController, firmware.get(),
                                        &model->GetModel()) ||
        !IhmFinishLoaderTransfer(m_host, CDllDC46::Job::FirmwareWrite, kTextWriting, true))
    {
        IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONERROR);
        return end();
    }
    // The language and erase commands need the session, so they come after the finished write and
    // before `end` closes it.
    int result = 0;
    g_DllLoader.SetLanguage(CIhmLinkCommands::kController, m_host.GetSimulatorLanguage(), &result);
    IhmShowSplash(kTextDone, kDoneSplashMs);
    g_DllLoader.SendEraseCommand(&result);
    // Must be set before `end` is called, which returns it.
    written = true;
    return end();
}

// Updates the communication module's firmware; true only when the write finished. The user
// confirms before the link is opened, and the file is found from the catalogue's software version
// for the module instead of being chosen.
bool CIhmSoftwareUpdateCommands::UpdateModuleSoftware()
{
    if (IhmMessageBoxId(kTextConfirmModule, MB_YESNO | MB_ICONQUESTION) != IDYES)
    {
        return false;
    }
    if (!m_link.BeginLinkSession(CIhmLinkCommands::kModule, false))
    {
        return false;
    }
    bool written = false;
    // Unlike the controller's `end`, this one sends no run command: a path that restarts the
    // module does so before calling it, while the session is still open.
    const auto end = [&]
    {
        m_link.EndLinkSession();
        return written;
    };
    const CDevExtension* module = DevFindCommModuleExtension(m_host.GetCatalogue());
    if (module == nullptr)
    {
        return end();
    }
    const std::unique_ptr<CDevBinaireN7Com> file =
        DevFindCommModuleFirmware(module->GetModel().softwareVersion[0]);
    if (file == nullptr)
    {
        return end();
    }
    int answer = 0;
    const bool answered = QuietProbe(CIhmLinkCommands::kModule, answer);
    if (!answered)
    {
        g_DllLoader.ModuleReportError(answer);
        return end();
    }
    SDevIdentityVersions versions;
    int result = 0;
    // Either branch fills `versions` for the same boot check: from the boot code when the module
    // has no software, else from its identity.
    if (answer == CHARGEUR_ERR_PAS_DE_CODE)
    {
        u8 boot[CDllDC46::kSmallBufferSize] = {};
        if (!g_DllLoader.ModuleReadBootVersion(boot, &result))
        {
            return end();
        }
        versions = BootVersions(boot);
    }
    else
    {
        u8 identity[CDllDC46::kSmallBufferSize] = {};
        if (!g_DllLoader.ModuleReadIdentity(identity, &result))
        {
            return end();
        }
        const DllIdentityVersions bytes = DllDecodeModuleIdentityVersions(DllModuleIdentityRecord(
            std::span<const u8>(identity, kModuleIdentitySize).first<kModuleIdentitySize>()));
        for (std::size_t value = 0; value < versions.values.size(); ++value)
        {
            for (std::size_t byte = 0; byte < 4; ++byte)
            {
                // Four bytes make one value, lowest first: 1, 2, 3, 4 give 0x04030201. The bytes
                // are ORed in, so the values have to start at zero.
                versions.values[value] |= u32{bytes[value * 4 + byte]} << (8 * byte);
            }
        }
    }
    if (!DevCheckModuleBoot(versions, *module, kTextModuleBoot))
    {
        // Nothing was written: the module runs its own software again.
        m_link.SendCommModuleCommand(CIhmLinkCommands::kModuleRunWithInit, false);
        return end();
    }
    auto firmware = std::make_unique<SFirmware>();
    if (!ReadFirmwareFile(*file, *firmware))
    {
        return end();
    }
    // As for the controller, the wait is skipped when the start fails, and the buffer outlives the
    // transfer.
    if (!g_DllLoader.StartModuleFirmwareWrite(firmware.get()) ||
        !IhmFinishLoaderTransfer(m_host, CDllDC46::Job::ModuleFirmwareWrite, kTextWritingModule,
                                 true))
    {
        IhmMessageBoxId(kTextFailed, MB_OK | MB_ICONERROR);
        return end();
    }
    IhmShowSplash(kTextDone, kDoneSplashMs);
    // The new software is started here, before `end` closes the session that carries the command.
    m_link.SendCommModuleCommand(CIhmLinkCommands::kModuleRunWithInit, false);
    written = true;
    return end();
}
