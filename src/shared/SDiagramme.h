#pragma once

// The diagram record through which the compiler reads a program and the decompiler writes one
// back: a header whose first 357 bytes have the layout of the program image's header, then the
// tables of block records. It only crosses our own libraries inside one process and holds
// native pointers, so its field order is kept and only the header (no pointers) is asserted
// byte for byte. The block manager owns it; the records it points to belong to their blocks.

#include "shared/SBlocDiagramme.h"

#include <cstddef>
#include <cstdint>

/// Table sizes of the diagram record.
inline constexpr int kDiagrammeMaxBlocks = 1024;
inline constexpr int kDiagrammeMaxExtensionBlocks = 16;

/// One extension at a position of the controller (50 bytes); all zero when none is there.
struct SDiagrammeExtension
{
    uint8_t key;                ///< the extension's key
    char reference[8];          ///< without NUL
    uint8_t hardwareVersion[2]; ///< major, minor (extension model bytes 11848, 11849)
    uint8_t softwareVersion[2]; ///< major, minor (extension model bytes 11850, 11851)
    uint8_t commSettings[36];   ///< communication settings of the extension
    uint8_t extraSettings;
};

/// The diagram of a program or of a macro definition, as the compiler receives it.
struct SDiagramme
{
    char text[128];  ///< image area: carried between the program image and the diagram
    char author[32]; ///< fixed text, NUL-padded; all 32 characters when it fills the field
    char title[24];  ///< fixed text, NUL-padded; all 24 characters when it fills the field
    uint8_t versionMajor;
    uint8_t versionMinor;
    char controllerReference[8]; ///< without NUL; written before each compile
    uint8_t controllerKey;
    uint8_t hardwareVersionA;
    uint8_t hardwareVersionB;
    uint8_t secondVersionD;
    uint8_t secondVersionE;
    uint8_t programOption;   ///< 2 in a new diagram
    uint8_t programLanguage; ///< 1 ladder, 2 FBD; written before each compile
    uint8_t modeSoftwareMajor;
    uint8_t firmwareMajor;
    uint8_t firmwareMinor;
    uint8_t frontPanelOptions; ///< low four bits 1: restricted access to the parameter menu
    uint8_t reserved205;
    uint16_t programSetting206;
    uint8_t commModulePresent; ///< 1 when the controller has the communication extension
    uint8_t programSetting209;
    uint16_t cycleFactor;   ///< program cycle = factor x the controller's base cycle
    uint8_t watchdogAction; ///< 0 inactive, 1 alarm, 2 error
    uint8_t pwmFrequency;   ///< index 0 to 5
    uint8_t inputFilter;    ///< 1 fast, 2 slow
    uint8_t dateFormat;     ///< 0, 1, 2
    /// The program's sizes as the resource check writes them: cyclic program, initialisation
    /// program, setpoint bytes, output bits, output word bytes, internal bits, internal word
    /// bytes.
    uint16_t programSizes[7];
    uint16_t password; ///< stored in its transformed form
    uint8_t reserved232[20];
    uint8_t programSettings252[5];     ///< byte 256 among them
    SDiagrammeExtension extensions[2]; ///< the extensions at positions 1 and 2
    uint8_t reserved357[155];
    uint16_t word512; ///< carried with the header when one diagram adopts another's header
    uint8_t padding514[2];
    /// Extension blocks, written by the decompiler; the list ends at the first null.
    SBlocDiagramme* extensionBlocks[kDiagrammeMaxExtensionBlocks];
    /// The blocks, packed from the start; the list ends at the first null.
    SBlocDiagramme* blocks[kDiagrammeMaxBlocks];
};

static_assert(sizeof(SDiagrammeExtension) == 50);
static_assert(offsetof(SDiagrammeExtension, reference) == 1);
static_assert(offsetof(SDiagrammeExtension, hardwareVersion) == 9);
static_assert(offsetof(SDiagrammeExtension, softwareVersion) == 11);
static_assert(offsetof(SDiagrammeExtension, commSettings) == 13);
static_assert(offsetof(SDiagrammeExtension, extraSettings) == 49);

// The header, byte for byte.
static_assert(offsetof(SDiagramme, text) == 0);
static_assert(offsetof(SDiagramme, author) == 128);
static_assert(offsetof(SDiagramme, title) == 160);
static_assert(offsetof(SDiagramme, versionMajor) == 184);
static_assert(offsetof(SDiagramme, versionMinor) == 185);
static_assert(offsetof(SDiagramme, controllerReference) == 186);
static_assert(offsetof(SDiagramme, controllerKey) == 194);
static_assert(offsetof(SDiagramme, programOption) == 199);
static_assert(offsetof(SDiagramme, programLanguage) == 200);
static_assert(offsetof(SDiagramme, frontPanelOptions) == 204);
static_assert(offsetof(SDiagramme, reserved205) == 205);
static_assert(offsetof(SDiagramme, programSetting206) == 206);
static_assert(offsetof(SDiagramme, commModulePresent) == 208);
static_assert(offsetof(SDiagramme, programSetting209) == 209);
static_assert(offsetof(SDiagramme, cycleFactor) == 210);
static_assert(offsetof(SDiagramme, watchdogAction) == 212);
static_assert(offsetof(SDiagramme, pwmFrequency) == 213);
static_assert(offsetof(SDiagramme, inputFilter) == 214);
static_assert(offsetof(SDiagramme, dateFormat) == 215);
static_assert(offsetof(SDiagramme, programSizes) == 216);
static_assert(offsetof(SDiagramme, password) == 230);
static_assert(offsetof(SDiagramme, reserved232) == 232);
static_assert(offsetof(SDiagramme, programSettings252) == 252);
static_assert(offsetof(SDiagramme, extensions) == 257);
static_assert(offsetof(SDiagramme, reserved357) == 357);
static_assert(offsetof(SDiagramme, word512) == 512);
static_assert(offsetof(SDiagramme, padding514) == 514);
// The pointer tables follow the 516-byte header, in this order.
static_assert(offsetof(SDiagramme, extensionBlocks) >= 516);
static_assert(offsetof(SDiagramme, blocks) ==
              offsetof(SDiagramme, extensionBlocks) +
                  kDiagrammeMaxExtensionBlocks * sizeof(SBlocDiagramme*));
