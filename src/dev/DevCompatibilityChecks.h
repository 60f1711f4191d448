#pragma once

// Whether a project file, its controller and extensions, the catalogue, the block libraries, a
// firmware file and the devices actually connected fit together. Each check compares a few
// version bytes (as unsigned bytes), shows its own message and returns its verdict; the caller
// acts on it.

#include "base/BaseTypes.h"
#include "dev/SDevIdentityVersions.h"
#include "dev/SDevLibraryVersion.h"

#include <vector>

class CDevBase;
class CDevCatalogue;
class CDevExtension;
class CDevJ9;
class IDevIdentity;
class IDevIdentityReader;
class IDevListDialog;
struct SVersionDll;

/// The newest project file header version this program reads.
inline constexpr u8 kDevNewestFileVersion = 32;

/// Bits of the flags that the catalogue checks set.
inline constexpr u32 kDevControllerNotInCatalogue = 1;
inline constexpr u32 kDevControllerNewerThanCatalogue = 2;
inline constexpr u32 kDevExtensionNotInCatalogue = 4;
inline constexpr u32 kDevExtensionNewerThanCatalogue = 8;

/// Kinds of DevShowMissingCatalogueInfo with an identity: the controller's text, the
/// extension's.
inline constexpr int kDevMissingControllerInfo = 2;
inline constexpr int kDevMissingExtensionInfo = 8;

/// True for a header version up to kDevNewestFileVersion; else text 37188 and false.
bool DevCheckFileVersion(u8 fileVersion);

/// Flags 0 and true when the catalogue holds the project's controller and, in that mode, is
/// not older than it in hardware or software major. Selects the mode on the catalogue's
/// controller (which registers it again). False, flags untouched, for a null controller.
bool DevCheckControllerInCatalogue(const CDevCatalogue& catalogue, const CDevJ9* project,
                                   u32& flags, u16 modeId);

/// Flags 0 and true when the catalogue holds the extension and is not older than it in
/// hardware or software major. False, flags untouched, for a null extension.
bool DevCheckExtensionInCatalogue(const CDevCatalogue& catalogue, const CDevExtension* project,
                                  u32& flags);

/// Whether the project's program, made for a firmware version, opens with the catalogue's
/// controller in that mode: a newer program is refused (37552), an older firmware major is
/// accepted after 37187, an older minor is accepted (37550 for a ladder program below 2.2).
/// Messages only with `messages`. False without message when either controller is missing.
bool DevCheckProgramVersion(const CDevCatalogue& catalogue, const CDevJ9* project, u16 modeId,
                            bool messages);

/// The message for a device that the catalogue does not describe well enough (37123 for a
/// controller, 37124 for an extension), with the device's own versions, or with those that
/// the identity gives for the part (kind kDevMissingControllerInfo or
/// kDevMissingExtensionInfo).
void DevShowMissingCatalogueInfo(const CDevBase& device, const IDevIdentity* identity, int part,
                                 int kind);

/// Whether the connected controller (identity given, or read through the reader when null) is
/// the project's model with a hardware and boot version that the catalogue describes; any
/// controller whose firmware is 2.0 passes. False with the message of the failure.
bool DevCheckConnectedController(const CDevJ9* project, const IDevIdentity* identity,
                                 IDevIdentityReader& reader);

/// DevCheckConnectedExtension for the project's extension at position 1 against part 2, then,
/// when that passed, at position 2 against part 3. False without an identity.
bool DevCheckConnectedExtensions(const CDevJ9* project, const IDevIdentity* identity);

/// True when the program uses no extension there, or when the connected one is the same model
/// and not newer in both its software and hardware majors; else false with the message of the
/// failure (another extension, none connected: 37239, or the catalogue's lack).
bool DevCheckConnectedExtension(const CDevExtension* extension, const IDevIdentity& identity,
                                int part);

/// A connected controller (37212) or extension (37213) that is not the program's.
void DevShowIncompatibleDevice(const CDevBase& device);

/// True when the new firmware version equals the current one. Otherwise asks whether to go on
/// with an older (37553) or a newer version (37555 for a program, else 37551), stores the
/// answer (IDYES or IDNO) and answers false. Versions compare by major, then middle, then
/// minor.
bool DevCompareFirmwareVersions(u8 newMajor, u8 newMinor, u8 newMiddle, u8 currentMajor,
                                u8 currentMinor, u8 currentMiddle, int& answer, bool forProgram);

/// DevCompareFirmwareVersions with the project's selected mode (firmware major and minor, the
/// software major as middle) as the new version. False for a null controller.
bool DevCheckControllerFirmware(const CDevJ9* project, u8 currentMajor, u8 currentMinor,
                                u8 currentMiddle, int& answer, bool forProgram);

/// Whether a program made for the program's firmware version can be read back by this program
/// (own version): an older one gives 37196, a newer one 37197, both false.
bool DevCheckReadProgramVersion(u8 ownMajor, u8 ownMinor, u8 programMajor, u8 programMinor);

/// Whether the connected controller's or module's boot version is the record's major with at
/// least its minor; else the text (37541, 37641) with the boot version and false.
bool DevCheckControllerBoot(const SDevIdentityVersions& versions, const CDevJ9& controller,
                            unsigned textId);
bool DevCheckModuleBoot(const SDevIdentityVersions& versions, const CDevExtension& module,
                        unsigned textId);

/// Whether the connected communication module (its hardware major, the value whose byte 2 is
/// its software major, its software minor) is the version that its record describes; a lower
/// software minor is accepted. Else 37592 to 37595 and false.
bool DevCheckCommModuleVersion(const CDevExtension& module, u8 hardwareMajor, u32 softwareValue,
                               u8 softwareMinor);

/// Whether every block library's controller binaries suit the connected controller's firmware:
/// same major, minor not above. The others are listed in the dialog (37169, 37183) and the
/// answer is false.
bool DevCheckLibraryBinaries(const std::vector<SDevLibraryVersion>& libraries, u8 firmwareMajor,
                             u8 firmwareMinor, IDevListDialog& dialog);

/// Whether a block library of that model version runs in the simulator's slots: same major,
/// minor not above.
bool DevIsLibraryCompatible(u8 major, u8 minor, const SVersionDll& slotVersion);
